// Each default item after the first is reported once for every default
// before it, at the end of its statement.
module m(s, y);
  input [1:0] s;
  output y;
  reg y;
  always @(s)
    case (s)
      default: y = 0;
      2'd1: y = 1;
      default
        y = 1;
      2'd2: y = 0;
      default: begin
        y = 0;
      end
    endcase
endmodule
