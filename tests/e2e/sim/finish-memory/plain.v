// $finish without an argument prints no memory line.
InteractiveMode
#3 $finish;
.
