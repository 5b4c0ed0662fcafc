// Message-control comments and synthesis pragmas.
module pragmas (sel, a, y);
  input [1:0] sel;
  input a;
  output y;
  reg y;
  // Tessary 201
  // Tessary 201 MAYBE
  // Tessary translate OFF
  // Tessary translate OFF
  initial $display("not read");
  // Tessary translate ON
  // Tessary translate ON
  // synopsys translate_off
  // synopsys translate_off
  // synopsys translate_on
  // synopsys translate_on
  // synopsys parallel_cases
  // synopsys state_vector sel
  always @(sel or a)
    case (sel) // synopsys full_case parallel_case
      2'b00: y = a;
      default: y = 1'b0;
    endcase
endmodule
