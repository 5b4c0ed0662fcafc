/*+FHDR*
 DEPARTMENT: chips
 Release history: none
 PURPOSE: test
 KEYWORDS: none
 GLOBAL VARIABLES: none
 DEPENDENCIES: none
 -FHDR*/
module Jc (a, y);
  // an input
  input a;
  output y;
  reg y;
  reg else_done;
  always @(a) begin
    if (a)
      y = 1;
    else begin
      y = 0;
    end
    else_done = 1;
  end // comb
  always @(a) begin
    case (a)
      1'b0: y = 0;
      default: y = 1;
    endcase
  end
  task Tt;
    y = 0;
  endtask // Tt
  function Ff;
    input x;
    Ff = x;
  endfunction
endmodule // Jc
