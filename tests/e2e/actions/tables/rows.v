// Bad edges and an initial statement without its register.
primitive bad (q, clk, d);
  output q;
  reg q;
  input clk, d;
  initial state = 1;
  table
    (00) 0 : ? : 0;
    (1x) 1 : ? : 1;
    (bb) ? : ? : -;
    1 (xx) : ? : -;
  endtable
endprimitive

module top (q, clk, d);
  output q;
  input clk, d;
  bad u1 (q, clk, d);
  always @(edge [01, 11] clk) ;
endmodule
