// top > mid (twice) > leaf, and a second top-level module.
module top;
  mid m1 ();
  mid m2 ();
endmodule
module mid;
  leaf l ();
endmodule
module leaf;
endmodule
module other;
endmodule
