// One timing check a line with the message it gives, or none. Each case
// names its own signals, since an error at a name silences the others.
module timing (clk, d0, d1, d2, d3, d4, d5, d6, d7, bus, en);
  input clk, en;
  input d0, d1, d2, d3, d4, d5, d6, d7;
  input [3:0] bus;
  reg n;
  reg [1:0] n2;
  wire w;
  parameter P = 3;
  specify
    specparam tSU = 2;
    // counts
    $setup(d0, posedge clk, 5, n);                  // none
    $setup(d0, clk);                                // 87
    $setup(d0, posedge clk, 5, n, 1);               // 90
    $period(posedge clk);                           // 87
    $width(posedge clk, 10, 1, n, 2);               // 90
    $setuphold(posedge clk, d0, 1, 2, n);           // none
    $setuphold(posedge clk, d0, 1);                 // 87
    $nochange(posedge clk, d0, 1, 2, d1 + d2);      // none, the fifth is not read
    // events
    $width(posedge clk, 10);                        // none
    $width(clk, 10);                                // none
    $hold(posedge clk, 5, 3);                       // 383
    $hold(posedge clk, d3 + en, 3);                 // 383
    $hold($time, d0, 3);                            // 383
    $setup(d0, posedge (d4 & en), 2);               // 255
    $setup(d0, posedge clk &&& en, tSU);            // none
    $setup(d0, posedge clk &&& 1, tSU);             // none
    $recovery(posedge clk, bus[0], 2);              // none
    $skew(negedge bus[1], bus[3:2], 2);             // none
    $setup(d0, edge [01, 10] clk, 3);               // none
    // constants
    $setup(d0, posedge clk, d5);                    // 66
    $period(posedge clk, P);                        // 340
    $width(posedge clk, 10, d6);                    // 66
    // notifiers
    $setup(d0, posedge clk, 5, n2);                 // 385
    $period(posedge clk, 10, d7);                   // 385
    $hold(posedge clk, d0, 5, 1'b0);                // 385
  endspecify
endmodule
