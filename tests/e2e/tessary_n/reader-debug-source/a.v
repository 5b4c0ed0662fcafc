module a;
  wire x;
endmodule
