// Quotes in comments and escaped names open no string: the escaped names
// below keep their backslash and read as one name each. A " quote here.
module m;
  wire \bus[0] ;
  /* and " another */
  wire \q"x ;
  wire \r[1] ;
endmodule
