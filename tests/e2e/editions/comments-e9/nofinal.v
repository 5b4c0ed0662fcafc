module Other;
endmodule // Other