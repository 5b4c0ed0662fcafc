// A file that includes itself.
module recursion;
`include "recursion.v"
endmodule
