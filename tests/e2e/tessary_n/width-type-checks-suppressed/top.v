// With the logical-class warning suppressed, the width step of the same
// operand still runs.
module logical_and_integer(y, a); output y; input a; assign y = a && 1; endmodule
module not_of_vector(y, b); output y; input [7:0] b; assign y = !b; endmodule
