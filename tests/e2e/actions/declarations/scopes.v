module scopes;
  reg r;
  wire r;
  event ready;
  reg ready;
  parameter P = 1, P = 2;
  task t;
    reg r;
    input i;
    ;
  endtask
  function f;
    input f;
    f = 1'b0;
  endfunction
endmodule
module second;
endmodule
reg outside;
event done;
