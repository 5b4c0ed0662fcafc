// Task and function arguments that hide names of the module report 121 as
// other declarations do; a name given twice in one task reports 358 only.
module hides(a, b, c, y);
  input a, b, c;
  output y;
  reg y, d;
  task t;
    input a;
    output b;
    inout c;
    input e;
    reg d;
    y = a;
  endtask
  task twice;
    input e;
    input e;
    ;
  endtask
  function f;
    input [3:0] d;
    input [3:0] e;
    f = d[0] ^ e[0];
  endfunction
endmodule
