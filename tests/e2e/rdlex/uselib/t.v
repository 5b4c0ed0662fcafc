`uselib file=lib.v dir=libs \
  libext=.v
module m;
`uselib
endmodule
