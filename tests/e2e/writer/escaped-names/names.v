// Names that only an escape makes: a digit or dollar sign first, a keyword,
// a dot or brackets; an escaped plain name is written bare.
module \top.1 (clk, \6A );
  input clk;
  input \6A ;
  reg \6A_q , \module , \$x , \a.b , \plain ;
  reg [3:0] \v[0] ;
  always @(posedge clk) begin
    \6A_q <= \6A ;
    \module <= \6A_q ;
    \$x <= \module ;
    \a.b <= \$x ;
    \plain <= \a.b ;
    \v[0] [1] <= \plain ;
    $display("%b", \v[0] );
  end
endmodule
