module lone_backquote;
  ` wire a;
endmodule
