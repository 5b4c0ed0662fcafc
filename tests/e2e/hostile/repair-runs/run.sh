# A misplaced always inside a $display argument list before a case of
# 50,000 items: each item's errors are repaired into a deeper expression,
# and trials on that stack cost its depth. After a run of repairs close
# together the tokens are passed over to the endmodule, so the run takes
# linear time (it took hours, and the limit of two minutes ends it) and
# its one message is the same. The module after it is parsed as usual.
perl -e 'print "module m(a);\n  input [15:0] a;\n  reg y;\n  initial \$display(\"x\", always @(a)\n  case (a)\n",
  (map { "    $_: y = 1;\n" } 1 .. 50000), "  endcase\nendmodule\nmodule n(b);\n  input b;\n  wire c = d;\nendmodule\n"' > items.v
timeout 120 "$TESSARY" -q items.v
echo "status $?"
