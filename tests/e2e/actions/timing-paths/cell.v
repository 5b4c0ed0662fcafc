// A top-level timing check is dropped without a message.
$setup(d, posedge clk, 1);

module cell (q, qn, clk, d, en);
  output q, qn;
  input clk, d, en;
  reg flag;
  specify
    specparam tpd = 2, tsu = 1:2:3;
    (clk => q) = tpd;
    (clk *> q, qn) = (1, 2);
    (en -=> qn) = 3;
    (d +*> q) = (1:2:3);
    (posedge clk => (q +: d)) = (tpd, 3);
    if (en) (negedge clk *> (qn -: d)) = 4;
    $setup(d, posedge clk &&& en, tsu);
    $hold(posedge clk, d, 1);
    $setuphold(posedge clk, d, 1, 2, flag);
    $period(posedge clk, 10);
    $width(negedge clk, 5);
    $skew(posedge clk, negedge en, 2);
    $recovery(posedge en, posedge clk, 3);
    $nochange(posedge clk, en, 0, 0);
  endspecify
endmodule
