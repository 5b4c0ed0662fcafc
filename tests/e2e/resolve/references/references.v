module references (clk, q);
  input clk;
  output q;
  reg q;
  reg [7:0] mem [0:3];
  reg [7:0] copy;
  parameter Delay = 2;
  function f;
    input i;
    f = i;
  endfunction
  always @(posedge clk) begin
    copy = mem;
    q = top.nothing.here;
    q = top.nothing.here;
    f = 1;
  end
  specify
    specparam Settle = Delay;
  endspecify
endmodule
