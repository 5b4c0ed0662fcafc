modul misspelt_keyword;
endmodule
