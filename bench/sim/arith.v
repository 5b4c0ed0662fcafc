// The statements of arith.session.v in an initial block.
module arith;
  integer i, s;
  initial begin
    s = 0;
    for (i = 0; i < 1000000; i = i + 1)
      s = s + i * 3 - (i >> 2);
    $display("s=%0d", s);
  end
endmodule
