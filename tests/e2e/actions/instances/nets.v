module nets (y);
  output y;
  wire w;
  and (y, w, floating);
  child u1 (.p(w)), u1 (.p(w));
  child w (.p(y));
  child u2 (.p(unknown), .q(other));
  pullup (strong1) (y);
  and (strong0) g4 (y, w, w);
  pulldown (strong0, weak1) (w);
  nor (strong0, strong1, weak0) (y, w, w);
  assign (weak1) y = w;
endmodule
module more;
  buf (first, second);
endmodule
and (q, r);
