module leaf (a, b);
  input a;
  output b;
endmodule

module gap (a, , c);
  input a, c;
endmodule

module ports (in, out, loose);
  input in;
  input [3:0] out;
  reg [3:0] out;
  reg r;
  wire w, x;
  leaf named (.a(in), .nothere(w));
  leaf extra (in, w, x);
  gap holes (in, w, in);
  leaf driven (in, r);
  missing first (in);
  missing second (in);
  leaf (in, w);
  leaf (highz0, highz1) floating (in, w);
endmodule
