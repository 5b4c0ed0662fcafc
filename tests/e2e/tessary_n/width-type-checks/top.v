// One small module per finding of the width and type checks. Every module
// that nobody instantiates is a top-level module; they are walked in the
// order of their definitions.
module trunc_net(y, a); output [3:0] y; input [7:0] a; assign y = a; endmodule
module extend_net(y, a); output [3:0] y; input [1:0] a; assign y = a; endmodule
module hex_no_loss(y); output [3:0] y; assign y = 8'h0f; endmodule
module hex_loss(y); output [3:0] y; assign y = 8'h1f; endmodule
module oct_no_loss(y); output [3:0] y; assign y = 8'o17; endmodule
module bin_underscores(y); output [3:0] y; assign y = 8'b0000_1111; endmodule
module one_into_bit(y); output y; assign y = 1; endmodule
module two_into_bit(y); output y; assign y = 2; endmodule
module five_into_four(y); output [3:0] y; assign y = 5; endmodule
module logical_and_integer(y, a); output y; input a; assign y = a && 1; endmodule
module not_of_vector(y, b); output y; input [7:0] b; assign y = !b; endmodule
module equality_operand(y, a); output y; input [7:0] a; assign y = a == 4'b0001; endmodule
module equality_result(y, a, b); output [3:0] y; input [7:0] a, b; assign y = a == b; endmodule
module time_into_reg; reg [31:0] r; initial r = $time; endmodule
module vector_into_real(a); input [3:0] a; real r; initial r = a; endmodule
module vector_shift_count(y, a, b); output [3:0] y; input [3:0] a, b; assign y = a << b; endmodule
module integer_in_concat(y, a); output [7:0] y; input [3:0] a; assign y = {a, 4}; endmodule
module vector_into_time(a); input [3:0] a; time t; initial t = a; endmodule
module memory_word(y); output [3:0] y; reg [7:0] mem [0:3]; assign y = mem[1]; endmodule
module port_child(a); input [1:0] a; wire [3:0] n = a; endmodule
module port_connection; wire [7:0] w; port_child u(w); endmodule
module task_argument; reg [7:0] a; task t; input [3:0] x; ; endtask initial t(a); endmodule
module event_argument; event e; task t; input x; ; endtask initial t(e); endmodule
module task_as_argument; task t; input x; ; endtask initial t(t); endmodule
module hierarchical_source(y); output [3:0] y; assign y = top.x; endmodule
