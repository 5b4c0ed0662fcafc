module m; `protected secret stuff `endprotected wire a;
`protected
encrypted junk // not a comment
more `endprotected wire b;
endmodule
