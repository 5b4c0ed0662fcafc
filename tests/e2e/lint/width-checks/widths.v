// One case a module: a defparam gives the child's parameter a value of
// another width or representation.
module child;
  parameter P1 = 1'b0;
  parameter [2:0] P3 = 0;
  parameter [3:0] P4 = 0;
  parameter [4:0] P5 = 0;
  parameter [5:0] P6 = 0;
  parameter [7:0] P8 = 0;
  parameter I = 1;
  parameter R = 1.0;
endmodule

module lost_bits;        child u(); defparam u.P4 = 8'hF0; endmodule  // 163
module lost_decimal;     child u(); defparam u.P4 = 20; endmodule     // 163
module leading_zeros;    child u(); defparam u.P4 = 8'h0F; endmodule  // 328 (off by default)
module fits;             child u(); defparam u.P4 = 15; endmodule     // nothing
module carry_lost;       child u(); defparam u.P4 = 4'd3 + 4'd4; endmodule  // 484
module carry_kept;       child u(); defparam u.P5 = 4'd3 + 4'd4; endmodule  // nothing
module sum_extended;     child u(); defparam u.P6 = 4'd3 + 4'd4; endmodule  // 180
module product_lost;     child u(); defparam u.P4 = 4'd3 * 4'd4; endmodule  // 131
module product_kept;     child u(); defparam u.P8 = 4'd3 * 4'd4; endmodule  // nothing
module shift_overflow;   child u(); defparam u.P4 = 3'd1 << 2; endmodule    // 486
module vector_to_bit;    child u(); defparam u.P1 = 4'h3; endmodule   // 314
module integer_to_bit;   child u(); defparam u.P1 = 2; endmodule      // 313
module one_to_bit;       child u(); defparam u.P1 = 1; endmodule      // 327 (off by default)
module integer_to_real;  child u(); defparam u.R = 2; endmodule       // 306
module vector_to_real;   child u(); defparam u.R = 4'h3; endmodule    // 307
module real_to_integer;  child u(); defparam u.I = 1.5; endmodule     // 308
module real_to_vector;   child u(); defparam u.P4 = 1.5; endmodule    // 311
module real_to_bit;      child u(); defparam u.P1 = 1.5; endmodule    // 312
module vector_extended;  child u(); defparam u.P8 = 4'h3; endmodule   // 180
module integer_extended; child u(); defparam u.I = 2; endmodule       // 316 (off by default)
module by_branch;
  parameter S = 1;
  child u();
  defparam u.P4 = S ? 8'hF0 : 8'h0F;  // 161, 163, 328 (off by default)
endmodule
