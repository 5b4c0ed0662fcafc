// One case a module: the digits of a based number against its width. The
// number trace prints each number's record.
module child;
  parameter [2:0] P3 = 0;
  parameter [3:0] P4 = 0;
  parameter [7:0] P8 = 0;
  parameter [39:0] P40 = 0;
  parameter I = 0;
endmodule

module zero_extended;  child u(); defparam u.P8 = 8'h1; endmodule   // 341
module x_extended;     child u(); defparam u.P8 = 8'hx; endmodule   // 342, 443
module z_extended;     child u(); defparam u.P8 = 8'hz; endmodule   // 343, 444
module q_extended;     child u(); defparam u.P8 = 8'h?; endmodule   // 491, 467
module implied_32;     child u(); defparam u.I = 'h1; endmodule     // 459
module written_32;     child u(); defparam u.I = 32'h1; endmodule   // 341
module extra_digit;    child u(); defparam u.P4 = 4'h1F; endmodule  // 19
module extra_bit;      child u(); defparam u.P3 = 3'hF; endmodule   // 19
module leading_zero;   child u(); defparam u.P3 = 3'h7; endmodule   // 531
module exact;          child u(); defparam u.P4 = 4'hF; endmodule   // nothing
module decimal_over;   child u(); defparam u.P4 = 4'd20; endmodule  // 19
module decimal_fits;   child u(); defparam u.P8 = 8'd255; endmodule // nothing
module underscores;    child u(); defparam u.P8 = 8'b0000_0001; endmodule  // nothing
module forty_ones;     child u(); defparam u.P40 = 40'd1099511627775; endmodule  // nothing
module forty_one_bits; child u(); defparam u.P40 = 40'd1099511627776; endmodule  // 19
