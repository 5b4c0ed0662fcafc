module top;
endmodule
module dup;
endmodule
