// Always blocks by class, and the synthesis type each module ends with.
`timescale 1ns/1ns
module comb_only(y, a, b);
  output y;
  input a, b;
  reg y;
  always @(a or b) y = a & b;
endmodule

module seq_only(q, clk, d);
  output q;
  input clk, d;
  reg q;
  always @(posedge clk) q <= d;
endmodule

module comb_seq(y, q, clk, a, b);
  output y, q;
  input clk, a, b;
  reg y, q;
  always @(posedge clk) q <= a;
  always @(a or b) y = a | b;
endmodule

module with_initial(y, q, clk, a, b);
  output y, q;
  input clk, a, b;
  reg y, q;
  always @(a or b) y = a ^ b;
  always @(posedge clk) q <= a;
  initial q = 0;
endmodule

module initial_first(y, a);
  output y;
  input a;
  reg y;
  initial y = 0;
  always @(a) y = a;
endmodule

module clock_gen(clk);
  output clk;
  reg clk;
  always #5 clk = ~clk;
endmodule

module stepped(c, a, b, d);
  output c;
  input a, b, d;
  reg c, e;
  always begin
    e = b;
    #1 c = d;
  end
endmodule

module muxes(y, z, sel, a, b);
  output y, z;
  input sel, a, b;
  reg y, z;
  always @(sel or a or b)
    case (sel)
      1'b0: y = a;
      default: y = b;
    endcase
  always @(sel or a or b)
    case (sel) // synopsys parallel_case
      1'b0: z = a;
      default: z = b;
    endcase
endmodule

module questionable(y, q, clk, a, b);
  output y, q;
  input clk, a, b;
  reg y, q;
  always @(posedge clk or a) q <= b;
  always @(a | b) y = a;
endmodule
