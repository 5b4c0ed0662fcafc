module stray_token;
  wire a;;
endmodule
