// The statements of ../nonblocking-target-index/session.v in an initial block.
module nonblocking_target_index;
  initial begin : b
    reg [3:0] a;
    reg [1:0] c;
    reg [7:0] mem [0:3];
    reg e;
    integer i, j;
    a = 0;
    e = 0;
    i = 1;
    j = 0;
    {a[i], c, mem[j]} <= 11'b1_10_01011010;
    i = 3;
    j = 2;
    #1 $display("a=%b c=%b mem[0]=%h mem[2]=%h", a, c, mem[0], mem[2]);
    {mem[j], a[i]} <= #2 9'h1ff;
    i = 0;
    j = 1;
    #3 $display("after a delay: a=%b mem[1]=%h mem[2]=%h", a, mem[1], mem[2]);
    a[i] <= @(posedge e) 1'b1;
    i = 2;
    #1 e = 1;
    #1 $display("after an event: a=%b", a);
  end
endmodule
