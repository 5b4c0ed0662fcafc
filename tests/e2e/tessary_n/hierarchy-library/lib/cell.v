module cell(i, o);
  input [3:0] i;
  output [3:0] o;
  assign o = i;
endmodule
