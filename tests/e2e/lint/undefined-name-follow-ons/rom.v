// An undeclared 8-bit target and undeclared dotted names: the error or
// warning for the name is the one message about its width; the rest of the
// design, and the names' other uses, are linted as before.
module rom(clk, addr, q, r);
  input clk;
  input [1:0] addr;
  output [7:0] q;
  output [7:0] r;
  reg [7:0] q;
  wire [7:0] r;
  always @(addr or q)
    case (addr)
      2'd0: data = 8'h3c;
      2'd1: data = 8'ha5;
      2'd2: data = q + 8'h01;
      default: data = {q[3:0], q[7:4]};
    endcase
  always @(posedge clk) begin
    q <= data;
    q <= {data, 7'b0};
    q <= test.u0.x;
    q[3:0] <= r;
  end
  assign r = test.u0.w;
  sub s(.a(test.u0.y), .b(r));
  defparam s.P = 5;
endmodule

module sub(a, b);
  parameter P = 1;
  input [7:0] a;
  input [7:0] b;
endmodule
