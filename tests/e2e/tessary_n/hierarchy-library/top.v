// A child found in a library directory is expanded like any other.
module top(d);
  input [7:0] d;
  wire [1:0] w;
  cell u1 (.i(d), .o(w));
endmodule
