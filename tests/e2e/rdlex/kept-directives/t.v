`timescale 1 ns / 10 ps
`timescale /* c */ 1ns/1ps // why
`timescale 1ns
`resetall `celldefine module m; `endcelldefine
`switch `rs_technology wire w;
endmodule
