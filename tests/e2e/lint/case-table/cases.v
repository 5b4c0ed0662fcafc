// One case statement per module, each in a combinational block.
module uncovered(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    case (s)
      2'd0: y = 1'b0;
      2'd1: y = 1'b1;
      2'd2: y = 1'b0;
    endcase
endmodule

module covered_no_default(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    case (s)
      2'd0, 2'd3: y = 1'b0;
      2'd1, 2'd2: y = 1'b1;
    endcase
endmodule

module uncovered_default(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    case (s)
      2'd0: y = 1'b0;
      default: y = 1'b1;
    endcase
endmodule

module full_case_default(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    case (s) // synopsys full_case
      2'd0: y = 1'b0;
      default: y = 1'b1;
    endcase
endmodule

module full_parallel_uncovered(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    case (s) // synopsys full_case parallel_case
      2'd0: y = 1'b0;
      2'd1: y = 1'b1;
    endcase
endmodule

module parallel_uncovered(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    case (s) // synopsys parallel_case
      2'd0: y = 1'b0;
      2'd1: y = 1'b1;
    endcase
endmodule

module overlapping(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    case (s)
      2'b00: y = 1'b0;
      2'b01, 2'b01: y = 1'b1;
      2'b00: y = 1'b1;
      default: y = 1'b0;
    endcase
endmodule

module casez_wildcards(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    casez (s)
      2'b1?: y = 1'b0;
      2'b0z: y = 1'b1;
    endcase
endmodule

module casez_x_is_no_wildcard(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    casez (s)
      2'b1x: y = 1'b0;
      2'b0?: y = 1'b1;
    endcase
endmodule

module casex_x_wildcard(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    casex (s)
      2'b1x: y = 1'b0;
      2'b0?: y = 1'b1;
      2'b11: y = 1'b1;
    endcase
endmodule

module out_of_range(s, y);
  input [2:0] s;
  output y;
  reg y;
  always @(s)
    case (s)
      9: y = 1'b0;
      default: y = 1'b1;
    endcase
endmodule

module too_wide(s, y);
  input [11:0] s;
  output y;
  reg y;
  always @(s)
    case (s)
      12'd0: y = 1'b0;
    endcase
endmodule

module casex_too_wide(s, y);
  input [7:0] s;
  output y;
  reg y;
  always @(s)
    casex (s)
      8'b1xxxxxxx: y = 1'b0;
      default: y = 1'b1;
    endcase
endmodule

module variable_items(s, a, b, y);
  input [1:0] s, a, b;
  output y;
  reg y;
  always @(s or a or b)
    case (s)
      a: y = 1'b0;
      b: y = 1'b1;
    endcase
endmodule

module constant_select(a, y);
  input [1:0] a;
  output y;
  reg y;
  always @(a)
    case (2'd1)
      2'd1: y = 1'b0;
      default: y = 1'b1;
    endcase
endmodule
