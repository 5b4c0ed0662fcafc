module a;
  wire x
  wire y;
endmodule
module b;
  reg ;
endmodule
