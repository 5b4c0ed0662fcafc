module behaviour (clk, sel, q);
  input clk;
  input [1:0] sel;
  output [7:0] q;
  reg [7:0] q, count;
  integer big;

  always @(posedge clk) begin : update
    reg [7:0] next;
    next = count + 1;
    count <= next;
    big = 4294967296;
    q <= missing + missing;
  end

  always @(sel or count)
    case (sel) // synopsys full_case parallel_case
      default: q = 0;
      2'b01: q = count;
      default: q = 1;
    endcase

  task update;
    ;
  endtask

  task clear;
    reg count;
    begin : count
    end
  endtask

  child u1 (.a(loose), .b(clk));
endmodule

initial $display("outside");
always #1 ;
