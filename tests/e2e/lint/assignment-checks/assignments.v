// Procedural assignments by kind of block, task enables and system tasks.
module clocked(clk, en, d, q, r, cnt, sr, o);
  input clk, en;
  input [7:0] d;
  output [7:0] q, r, cnt, sr, o;
  reg [7:0] q, r, cnt, sr, o;
  always @(posedge clk)
    q = d;
  always @(posedge clk)
    r <= #1 d;
  always @(posedge clk)
    cnt <= cnt + 1;
  always @(posedge clk)
    sr <= sr << 1;
  always @(posedge clk)
    o <= en ? d : 8'bzzzzzzzz;
endmodule

module mixed_style(clk, d, q);
  input clk, d;
  output q;
  reg q, p;
  always @(posedge clk)
    p = #1 d;
  always @(posedge clk)
    q = #1 p;
endmodule

module combinational(a, b, y, z, w);
  input a, b;
  output y, z, w;
  reg y, z, w;
  always @(a or b)
    y <= a;
  always @(a or b)
    z <= #1 b;
  always @(a or b)
    w = #1 a;
endmodule

module behavioural(clk, a, b);
  input clk;
  output a, b;
  reg a, b;
  task pulse;
    input k;
    output [3:0] v;
    v = {4{k}};
  endtask
  initial begin
    a = repeat (3) @(posedge clk) b;
    a = a;
    pulse(b, a);
    $display(a);
    $dumpvars(0, behavioural);
  end
endmodule
