module missing_endmodule;
  wire a;
