// Control statements in initial and always blocks: blocks, nested and
// dangling ifs, loops and their indices, event and delay controls, wait,
// disable, the held assignments and fork-join. The leaves are event
// triggers, forces and releases.
`timescale 1ns/1ns
module statements(a, b, d, v);
  input a, b;
  input [3:0] d;
  output [3:0] v;
  reg [3:0] v;
  reg r;
  integer i;
  real t;
  event e;
  parameter P = 1;

  initial begin : blocks
    begin : empty end
    -> e; -> e;
    if (a) if (b) -> e; else release r;
    if (1) -> e;
    if (d) -> e;
    if (d + 1) -> e;
    if (a) ;
  end

  initial begin : loops
    while (1) -> e;
    repeat (3) -> e;
    forever -> e;
  end

  always @(a or b) begin
    for (i = 0; i < 4; i = i + 1)
      for (i = 0; i < 2; i = i + 1) force r = a;
    for (i = 0; i < 4; i = i + 1) force i = b;
    for (v[0] = 0; i < 4; i = i + 1) -> e;
  end

  always @(d) begin
    @(a | b) -> e;
    @(a & b) -> e;
    @(P) -> e;
    #(d) -> e;
    #1.5 -> e;
    #(1'bx) -> e;
    wait (a) -> e;
    disable blk;
    fork -> e; join
    assign r = a;
    deassign r;
    force r = b;
    release r;
  end

  always @(b) begin : blk
    if (b) force r = 1; else if (a) force r = 0;
  end
endmodule
