primitive p(q, a);
 table
 0 : 1 ;
 1 : 0 ;
endprimitive
