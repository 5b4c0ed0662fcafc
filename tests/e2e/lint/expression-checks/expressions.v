// One case a module: the operator checks of a defparam value, of timing
// check events and of range bounds.
module child;
  parameter P1 = 1'b0;
  parameter [1:0] P2 = 0;
  parameter [3:0] P4 = 0;
endmodule

module logical_vector;  parameter [1:0] A = 1; child u(); defparam u.P1 = A && 1'b1; endmodule  // 576 at A
module negated_vector;  parameter [1:0] A = 1; child u(); defparam u.P1 = !A; endmodule        // 575 at A
module reduced_bit;     parameter B = 1'b1;    child u(); defparam u.P1 = &B; endmodule        // 563 at B
module never_negative;  parameter [1:0] A = 1; child u(); defparam u.P1 = A >= 0; endmodule    // 485 at A
module case_equality;   parameter [1:0] A = 1; child u(); defparam u.P1 = A === 2'bx1; endmodule  // 339
module compared_to_x;   parameter [1:0] A = 1; child u(); defparam u.P1 = A == 2'bx1; endmodule   // 496, 443
module real_compared;   parameter R = 1.0;     child u(); defparam u.P1 = R === R; endmodule   // 339, 292
module bit_in_vector;   parameter [1:0] A = 1; parameter B = 1'b1; child u(); defparam u.P2 = A & B; endmodule  // 180 at B
module constant_select; parameter S = 1;       child u(); defparam u.P4 = S ? 4'h1 : 4'h2; endmodule  // 161
module wide_select;     parameter [1:0] A = 1; child u(); defparam u.P4 = A ? 4'h1 : 4'h2; endmodule  // 161, nothing more
module dotted_name;     child u(); defparam u.P2 = u.P2; endmodule  // 599, 239
module z_and_x;         child u(); defparam u.P4 = 4'bz01x; endmodule  // 444, 443
module question;        child u(); defparam u.P4 = 4'b?01x; endmodule  // 467, 443

module edge_of_vector(d, clk, bus);
  input d, clk;
  input [3:0] bus;
  reg n;
  specify
    $setup(d, posedge bus, 1, n);  // 224 at bus
    $hold(posedge clk, d, 1, n);
  endspecify
endmodule

module range_bounds;
  parameter [1:0] A = 1;
  wire [8'h7:0] w;  // 341
  wire [A && 1'b1 : 0] x;  // 314: evaluating the bound converted A to one bit
endmodule
