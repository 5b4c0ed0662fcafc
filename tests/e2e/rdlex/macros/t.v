`define THREE a \
  b \
  c
`define COMMENTED x + y // not in the body
`define EMPTY
`define ONE /* kept */ q
`define B p q r
`define A `B s t u v w
`THREE ; `COMMENTED ; `EMPTY ; `ONE ;
`A ;
`define THREE z
`THREE `undefined_name ok
`undef THREE
`undef NEVER
`THREE
`CMD `FLAG
`define B p q r
`define CMD 7
