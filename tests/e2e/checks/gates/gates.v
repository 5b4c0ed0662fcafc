// One case a line: the message a gate or primitive gives, or none.
module gates (o, a, b, en, w, w2);
  output o;
  input a, b, en;
  inout w, w2;
  // delay values
  buf #(1, 2, 3) d1 (o, a);                    // 205
  bufif1 #(1, 2, 3) d2 (o, a, en);             // none
  notif0 #(1, 2, 3, 4) d3 (o, a, en);          // 206
  pullup #1 d4 (w);                            // 204
  tran #1 d5 (w, w2);                          // 204
  tranif0 #(1, 2) d6 (w, w2, en);              // none
  tranif1 #(1, 2, 3) d7 (w, w2, en);           // 205
  cmos #(1, 2, 3) d8 (o, a, en, b);            // none
  // terminals
  and t1 (o);                                  // 196
  not t2 (o, a, b);                            // none
  xor t3 (o, a, b, en);                        // none
  bufif0 t4 (o, a);                            // 199
  notif1 t5 (o, a, b, en);                     // 199
  pulldown t6 (w, w2);                         // 197
  tran t7 (w);                                 // 198
  rtran t8 (w, w2, a);                         // 198
  rtranif0 t9 (w, w2);                         // 199
  rpmos t10 (o, a, b, en);                     // 199
  cmos t11 (o, a, en);                         // 200
  // drive strengths
  and (strong0, strong1) s1 (o, a, b);         // none
  tran (strong0, strong1) s2 (w, w2);          // 273
  tranif1 (strong0, strong1) s3 (w, w2, en);   // 273
  nmos (strong0, strong1) s4 (o, a, en);       // 273
  rcmos (strong0, strong1) s5 (o, a, en, b);   // 273
  tran (strong0, strong1) s6 (w, w2, a);       // 198, the count first
endmodule

// A sequential row where the output is a net: once, the rest of the table
// is left alone.
primitive seq_in_comb (o, a);
  output o;
  input a;
  table
    0 : 1 : 1;                                 // 451
    0 : 1 : 0;                                 // none
  endtable
endprimitive

primitive comb_in_seq (q, a);
  output q;
  reg q;
  input a;
  table
    0 : 1;                                     // 452
  endtable
endprimitive

primitive lengths (o, a, b);
  output o;
  input a, b;
  table
    0 1 1 : 1;                                 // 46
    0 : 1;                                     // 45
    0 1 : 1;                                   // none
    0 ? : 0;                                   // 158
  endtable
endprimitive

// Edge rows make a level-sensitive table edge-sensitive.
primitive edges (q, c, d);
  output q;
  reg q;
  input c, d;
  initial q = 1'b0;                            // none
  table
    1 1 : ? : 1;                               // none
    r 0 : ? : 0;                               // none
    (01) 0 : ? : 1;                            // 158
    r 0 1 : ? : 1;                             // 46
    f : ? : -;                                 // 45
  endtable
endprimitive

primitive init_values (q, a);
  output q;
  reg q;
  input a;
  initial q = 2;                               // 324
  table
    0 : ? : 1;
  endtable
endprimitive

primitive init_input (o, a);
  output o;
  input a;
  initial a = 1;                               // 7
  table
    0 : 1;
  endtable
endprimitive

primitive init_net (o, a);
  output o;
  input a;
  initial o = 1'b1;                            // 12
  table
    0 : 1;
  endtable
endprimitive

primitive one_port (o);                        // 4
  output o;
  table
    1 : 1;
  endtable
endprimitive

primitive directions (o, a, b);                // 5 at o, 6 at a
  input o;
  output a;
  input b;
  table
    0 0 : 1;
  endtable
endprimitive

// An output that is neither a net nor a reg: the "!!Error: " line.
primitive integer_output (o, a);
  output o;
  integer o;
  input a;
  table
    0 : 1;
  endtable
endprimitive

primitive undeclared_input (o, a, b);          // 6 at b
  output o;
  input a;
  table
    0 0 : 1;
  endtable
endprimitive
