// All 32 slots in use: $fopen answers 0 and opens nothing; a freed slot is
// taken again; the end of the run with "." writes the open files out.
InteractiveMode
begin : top
  integer i, f, last;
  for (i = 0; i < 33; i = i + 1) begin
    f = $fopen("slots.txt");
    if (i >= 30) $display("open %0d: %h", i, f);
    if (i == 31) last = f;
  end
  $fclose(32'h20);
  f = $fopen("five.txt");
  $display("slot 5 again: %h", f);
  f = $fopen("more.txt");
  $display("none free: %h", f);
  $fdisplay(32'h20 | last, "slot 5 and slot 31");
end
.
