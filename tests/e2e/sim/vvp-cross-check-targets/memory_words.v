// The statements of ../memory-words/session.v in initial blocks, one per command.
module memory_words;
  initial begin : b
    reg [7:0] mem [0:3];
    integer words [3:0];
    integer i;
    i = 2;
    mem[i] = 8'h5a;
    mem[0] = mem[i] + 1;
    words[3] = -7;
    words[i - 2] = words[3] * 3;
    $display("mem[0]=%h mem[2]=%h words[0]=%0d words[3]=%0d", mem[0], mem[2], words[0], words[3]);
    i = 1;
    mem[i] <= 8'h11;
    i = 3;
    mem[i] <= 8'h33;
    $display("before the updates at %0d: mem[1]=%h mem[3]=%h", $time, mem[1], mem[3]);
    #1 $display("after them: mem[1]=%h mem[3]=%h", mem[1], mem[3]);
    i = 4;
    mem[i] = 8'hff;
    $display("an address out of range reads %h and writes nothing", mem[i]);
    {mem[1], mem[2]} = 16'hbeef;
    $display("words in a concatenation: mem[1]=%h mem[2]=%h", mem[1], mem[2]);
  end
  initial @(b.mem[3]) $display("mem[3] is %h at %0d", b.mem[3], $time);
  initial #5 b.mem[3] = b.mem[3] + 1;
  initial #6 $display("another command made mem[3] %h", b.mem[3]);
endmodule
