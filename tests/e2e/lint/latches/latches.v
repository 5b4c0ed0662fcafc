// Latches of combinational blocks: a variable assigned on some paths only.
`timescale 1ns/1ns
module if_no_else(y, a, b);
  output y;
  input a, b;
  reg y;
  always @(a or b) if (a) y = b;
endmodule

module full_if_else(y, a, b);
  output y;
  input a, b;
  reg y;
  always @(a or b) if (a) y = b; else y = 0;
endmodule

module other_variables(y, z, a, b);
  output y, z;
  input a, b;
  reg y, z;
  always @(a or b) if (a) y = b; else z = b;
endmodule

module constant_conditions(y, z, a, b);
  output y, z;
  input a, b;
  reg y, z;
  always @(a or b) if (0) y = a; else y = b;
  always @(a or b) if (1) z = a;
endmodule

module case_without_default(y, s, a, b);
  output y;
  input [1:0] s;
  input a, b;
  reg y;
  always @(s or a or b)
    case (s)
      2'b00: y = a;
      2'b01: y = b;
    endcase
endmodule

module case_with_default(y, s, a, b);
  output y;
  input [1:0] s;
  input a, b;
  reg y;
  always @(s or a or b)
    case (s)
      2'b00: y = a;
      default: y = b;
    endcase
endmodule

module if_then_case(y, z, s, a, b);
  output y, z;
  input [1:0] s;
  input a, b;
  reg y, z;
  always @(s or a or b) begin
    if (a) z = b;
    else z = 0;
    case (s)
      2'b00: y = a;
      2'b01: y = b;
    endcase
  end
endmodule
