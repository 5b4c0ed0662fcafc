// disable of the enclosing block from within, and of a waiting block from
// another command.
InteractiveMode
begin : outer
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
begin : waiter
  #100 $display("never printed");
end
#5 disable waiter;
#6 $display("at %0d the waiter was disabled", $time);
.
