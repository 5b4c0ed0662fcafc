// Before any $dumpvars or $dumpfile, $dumpall, $dumpoff and $dumpon are
// reported and $dumpflush and $dumplimit only print their lines. $dumpvars
// makes the writer on "verilog.dump"; $finish writes the file out.
InteractiveMode
$dumpall;
$dumpoff;
$dumpon;
$dumpflush;
$dumplimit(1000);
begin : b
  reg a;
  wire [1:0] w;
  $dumpvars;
  $dumpfile("late.dump");
  $dumpall;
  #2 $finish;
end
.
