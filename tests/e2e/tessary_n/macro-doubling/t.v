`define m1 `m2, `m2
`define m2 `m3, `m3
`define m3 `m4, `m4
`define m4 `m5, `m5
`define m5 `m6, `m6
`define m6 `m7, `m7
`define m7 `m8, `m8
`define m8 `m9, `m9
`define m9 `m10, `m10
`define m10 `m11, `m11
`define m11 `m12, `m12
`define m12 `m13, `m13
`define m13 `m14, `m14
`define m14 `m15, `m15
`define m15 `m16, `m16
`define m16 `m17, `m17
`define m17 `m18, `m18
`define m18 `m19, `m19
`define m19 `m20, `m20
`define m20 `m21, `m21
`define m21 `m22, `m22
`define m22 `m23, `m23
`define m23 `m24, `m24
`define m24 `m25, `m25
`define m25 `m26, `m26
`define m26 `m27, `m27
`define m27 `m28, `m28
`define m28 `m29, `m29
`define m29 `m30, `m30
`define m30 `m31, `m31
`define m31 `m32, `m32
`define m32 `m33, `m33
`define m33 `m34, `m34
`define m34 `m35, `m35
`define m35 `m36, `m36
`define m36 `m37, `m37
`define m37 `m38, `m38
`define m38 `m39, `m39
`define m39 `m40, `m40
`define m40 1'b1
// Each macro uses the next twice: the one use below would expand 2^40 times.
module m(x);
  output x;
  assign x = {`m1};
endmodule
