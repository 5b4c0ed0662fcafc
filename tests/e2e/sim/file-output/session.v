// $fopen fills the lowest free slot and answers its bit; a file that cannot
// be opened (here a directory) answers 0 and leaves its slot free;
// descriptors select several files; $fclose frees slots; writes to a closed
// slot are lost; $finish writes every open file out.
InteractiveMode
begin : top
  reg [7:0] a;
  integer f1, f2, f3, bad, both;
  a = 8'h2a;
  f1 = $fopen("one.txt");
  bad = $fopen(".");
  f2 = $fopen("two.txt");
  f3 = $fopen("three.txt");
  $display("descriptors %h %h %h %h", f1, bad, f2, f3);
  both = f1 | f3;
  $fdisplay(both, "to the first and the third, a=%0d", a);
  $fdisplayh(f1, "fdisplayh ", a);
  $fdisplayo(f1, "fdisplayo ", a);
  $fdisplayb(f1, "fdisplayb ", a);
  $fwrite(f2, "fwrite ", a);
  $fwriteh(f2, "|", a, "|");
  $fwriteo(f2, a, "|");
  $fwriteb(f2, a);
  $fdisplay(f2);
  $fdisplay(8, "bit 3 has no file: lost");
  #1 $fstrobe(f3, "fstrobe a=%0d", a);
  $fstrobeh(f3, " fstrobeh ", a);
  a = 1;
  #1 $fdisplay(f3);
  $fmonitor(f1, "fmonitor at %0d a=%0d", $time, a);
  #1 a = 2;
  #1 $fclose(f2);
  $fdisplay(f2, "closed: lost");
  f2 = $fopen("four.txt");
  $display("the freed slot is taken again: %h", f2);
  $fdisplay(f2 | f3, "four and three");
  $fclose(f3 | 64);
  #1 a = 3;
  #1 $finish;
end
.
