// An ifdef level, an endif too many and an else with no level.
`define A
`ifdef A
module kept;
endmodule
`else
module dropped;
endmodule
`endif
`endif
`else
module never_read;
endmodule
