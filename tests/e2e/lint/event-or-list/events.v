// Event controls in statements: an or-list passes as a whole, and its
// operands meet the expression lint once; a lone parameter, a bitwise and a
// logical operator are questioned. The always block classifies its list.
module events(a, b, q);
  input a, b;
  output q;
  reg q;
  parameter P = 1;
  always @(posedge a or P) q <= b;
  initial begin
    @(posedge a or P) q = b;
    @(a or b or P) q = b;
    @(P) q = b;
    @(a | b) q = b;
    @(a & b) q = b;
    @(a || b) q = b;
  end
endmodule
