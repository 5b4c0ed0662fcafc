// The statements of ../fork-join/session.v in an initial block.
module fork_join;
  initial begin
    fork : f
      #3 $display("branch a at %0d", $time);
      #1 $display("branch b at %0d", $time);
      begin
        #2 $display("branch c at %0d", $time);
        #2 $display("branch c again at %0d", $time);
      end
    join
    $display("joined at %0d", $time);
    fork
    join
    $display("an empty fork goes on at once, at %0d", $time);
  end
endmodule
