`FIRST
`endif
`endif
