`timescale 1ns/1ns
// Gates, continuous assignments, tasks, functions and parameters, one case
// a module.
module enabled_buffer(a, en, o);  input a, en; output o;  bufif1 b1(o, a, en);  endmodule  // 541
module mos_switch(a, g, o);  input a, g; output o;  nmos n1(o, a, g);  endmodule  // 541, 599
module pass_gate(a, b);  inout a, b;  tran t1(a, b);  endmodule  // 599
module fanout_buffer(i, o1, o2);  input i; output o1, o2;  buf b2(o1, o2, i);  endmodule  // o1 and o2 driven
module wide_terminal(a, w, o);  input a; input [1:0] w; output o;  and g1(o, a, w);  endmodule  // 107
module expression_terminal(a, b, c, o);  input a, b, c; output o;  and g1(o, a & b, c);  endmodule  // 407, 492, 522

module direct(i, o);  input i; output o;  assign o = i;  endmodule  // 523
module complex(a, b, y);  input [3:0] a, b; output [4:0] y;  assign y = a + b;  endmodule  // 522, complex assign
module concatenated(a, b, y);  input [3:0] a, b; output [7:0] y;  assign y = {a, b};  endmodule
module tristate(en, data, bus);  input en; input [7:0] data; output [7:0] bus;
  assign bus = en ? data : 8'bz;  // 541, 615, eight tristates
endmodule
module variable_delay(a, d, y);  input a; input [3:0] d; output y;  assign #(d) y = a;  endmodule  // 129
module real_delay(a, y);  input a; output y;  assign #1.5 y = a;  endmodule  // 126
module unknown_delay(a, y);  input a; output y;  assign #(1'bx) y = a;  endmodule  // 127, 443

module functions(a, y, z, w);
  input [3:0] a;
  output y, w;
  output [3:0] z;
  function shown;  // 489
    input i;
    begin
      shown = i;
      $display("done");
    end
  endfunction
  function [3:0] low_bit;  // 499
    input [3:0] i;
    low_bit[0] = i[0];
  endfunction
  function whole;
    input i;
    whole = i;
  endfunction
  assign y = shown(a[0]);
  assign z = low_bit(a);
  assign w = whole(a[1]);
endmodule

module tasks(a, y);
  input a;
  output y;
  reg y;
  task copy;  // 120 for the unused local
    input i;
    reg spare;
    y = i;
  endtask
endmodule

module parameters(y);
  output [3:0] y;
  parameter [3:0] NARROW = 8'hff;  // 163
  parameter [7:0] FITS = 8'h0f;
  assign y = NARROW + FITS;
endmodule
