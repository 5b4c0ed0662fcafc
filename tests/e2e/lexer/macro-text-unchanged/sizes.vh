// Included twice: the same texts again are no redefinition.
`define AW 3
`define R `AW'd1
