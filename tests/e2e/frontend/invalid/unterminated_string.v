module unterminated_string;
  initial $display("no end);
endmodule
