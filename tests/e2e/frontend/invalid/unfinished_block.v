module unfinished_block;
  initial begin
