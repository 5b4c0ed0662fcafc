module no_line_end;
  wire a
  wire b; endmodule