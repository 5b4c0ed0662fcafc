// One display call a line with the message it gives, or none. Each case
// names its own values, since an error at a name silences the others.
module display;
  reg [7:0] a0, a1, a2, a3, a4, a5, a6, a7, a8, a9;
  reg [7:0] s;
  real r;
  integer f;
  parameter FMT = "%d and %h";
  initial begin
    $display("%d %h", a0);                 // 168 at the format
    $display("%c%d", a1);                  // 168 at a1, taken last
    $display("%d%c", a2);                  // 168 at a2, taken last
    $display("%0d %0x", a3);               // 168 at a3
    $display("%d %b %H %X %F", a4, a4, a4, a4, a4);  // none
    $display("100%%");                     // none
    $display("%s %t %m %o %5", s);         // none
    $display("%s", "%d");                  // 168, the second text is a format too
    $display("%0f %0s", a5);               // none: only b, d, h, x take a zero
    $display(FMT, a6);                     // 168 at the parameter
    $display("%d", , a7);                  // 169
    $display("%d %d", a8, , a9);           // 169
    $display("%0");                        // none
    $display("%");                         // none
    $display("ab%0");                      // none
    $displayo("%d");                       // none, no check
    $write("%d");                          // 168
    $strobeb("%h");                        // 168
    $monitorh("%b");                       // 168
    $fdisplay(, "x");                      // 169 at the call
    $fdisplay(r, "x");                     // 176 at r
    $fwrite(f, "%d");                      // 168
    $fstrobe(f, "%d %d", f, f);            // none
    $fmonitorb(f);                         // none
  end
endmodule
