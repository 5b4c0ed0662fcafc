// Name: m History: first Copyright 2027 Description: a test
module m (a, b, y);
  // the first input
  input a;
  input b;
  output y;
  reg y;
  always @(a or b)
    y = a & b;
  // combines
  always @(a)
    y = a;
  task t;
    y = 0;
  endtask
  // a function
  function f;
    input x;
    f = x;
  endfunction
endmodule // m

// m2
module m2;
endmodule //m2

module m3;
endmodule /* m3*/
module m4;
endmodule
