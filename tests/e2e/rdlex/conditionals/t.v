`define YES
`ifdef YES a `else b `endif
`ifdef NO
  c `ifdef YES d `else e `endif f `undefined `include "nowhere.v"
`else
  g
`endif
`ifdef /* comment */ NO h `endif
`ifdef NO
`define CONTINUED a \
  b
`endif
i
