// Message details name a declaration as it is, without its escape.
module \m.1 (\in[0] , \1out );
  input \in[0] ;
  output \1out ;
  reg \c+d , \module , \$x ;
  wire \a.b ;
  assign \1out = \in[0] & \a.b ;
  task \t+1 ;
    input \c+d ;
    \$x = \c+d ;
  endtask
  initial \undeclared.1 = \in[0] ;
  initial \module = top.\u[1] .q;
endmodule
