primitive p(q, c, d);
  table
  // c d : q : q+
     r 0 : ? : 0 ;
     (01) 1 : b : 1 ;
     f x : 0 : - ;
     * ? : 1 : x ;
  endtable
endprimitive
module s; specify $setup(d, edge[01, 10, x1] clk, 1); $hold(edge [0x] clk, rb, 2); endspecify endmodule
