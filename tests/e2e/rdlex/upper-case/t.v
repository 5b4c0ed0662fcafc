MODULE m; module n; wire w; $time $Time $fopen; `define low 1
`LOW endmodule
