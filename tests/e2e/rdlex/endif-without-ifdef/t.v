module m;
`endif
