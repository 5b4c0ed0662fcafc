module a;
`include "a.v"
endmodule
