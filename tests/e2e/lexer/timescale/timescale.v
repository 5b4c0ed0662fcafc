// Good, coarse and malformed time scales.
`timescale 1ns/1ps
`timescale 1ps/1ns
`timescale 2ns/1ns
`timescale 1ns 1ps
`timescale 1000ns/1ns
module ts;
endmodule
