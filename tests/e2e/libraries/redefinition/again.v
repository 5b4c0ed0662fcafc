module dup;
  wire w;
endmodule
