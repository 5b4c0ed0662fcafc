// A monitor watches every variable its arguments read: operands, bit
// selects, memory words and their index. A memory word watches its whole
// memory, so a change of another word (at 6) prints the same line again.
InteractiveMode
begin : top
  reg [7:0] a, b, mem [0:3];
  integer i;
  a = 1; b = 2; i = 0;
  #1 $monitor("at %0d sum=%0d bit=%b word=%0d i=%0d", $time, a + b, a[1], mem[i], i);
  #1 a = 3;
  #1 b = 1;
  #1 a = 2;
  #1 mem[0] = 9;
  #1 mem[1] = 7;
  #1 i = 1;
  #1 $display("no change at %0d", $time);
end
.
