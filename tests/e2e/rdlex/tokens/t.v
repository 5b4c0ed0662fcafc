// leading comment of module
module m; /* trailing */ wire /* inside */ b;
  /* over
     three
     lines */ reg r;
  x = "a\"b" "c\\" 1.5 2e3 3.0e-2 4E+1 1_000 8'hFF 4 'b 01;
  \plain \a+b \module \9lives y$1 _z;
  $time $random $display $test$plusargs;
  a +=> b += c +*> d -=> e -*> f +: g -: h ~| i ^| j ^~ k ~^ l &&& m === n !== o;
  @(posedge c) #1 {a,b}[0] ? : % < <= << > >= >> ! != == = ~& & && | || ^ ~ . * *> -> ( ) ;
endmodule module n; endmodule

primitive p; endprimitive
