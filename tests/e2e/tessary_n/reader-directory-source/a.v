module a;
`include "dir"
endmodule
