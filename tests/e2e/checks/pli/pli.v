// Unknown system tasks and functions, one module each, since their
// messages are shown once per module.
module tasks;
  initial $mytask(1);
endmodule

module other_tasks;
  initial $other;
endmodule

module functions;
  reg [31:0] a;
  initial a = $myfunc(a);
endmodule

module plusargs;
  reg a;
  initial a = $test$plusargs("trace");
endmodule
