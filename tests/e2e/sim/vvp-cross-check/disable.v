// The statements of ../disable/session.v as initial blocks.
module disable_blocks;
  initial begin : outer
    integer k;
    k = 0;
    begin : loop
      forever begin
        #1 k = k + 1;
        if (k == 4) disable loop;
      end
    end
    $display("left the loop at %0d with k=%0d", $time, k);
  end
  initial begin : waiter
    #100 $display("never printed");
  end
  initial #5 disable waiter;
  initial #6 $display("at %0d the waiter was disabled", $time);
endmodule
