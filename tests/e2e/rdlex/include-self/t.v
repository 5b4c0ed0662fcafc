wire w;
`include "t.v"
