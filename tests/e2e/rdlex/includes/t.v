module m; `include "first.v" wire after;
`include "deep.v"
endmodule
