module nets (y);
  output y;
  wire w;
  and (y, w, floating);
  child u1 (.p(w)), u1 (.p(w));
  child w (.p(y));
  child u2 (.p(unknown), .q(other));
endmodule
module more;
  buf (first, second);
endmodule
and (q, r);
