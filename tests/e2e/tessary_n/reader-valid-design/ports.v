// Port lists: plain, empty positions, renamed, concatenated and selected.
module plain(a, b, c);
  input a, b;
  output c;
  assign c = a & b;
endmodule

module empty_positions(a, , b, );
  input a;
  output b;
endmodule

module renamed(.in(a), .out({b, c}), .none(), d[3], e[7:4], {f, g[1:0]});
  input a, d, e, f, g;
  output b, c;
endmodule

macromodule no_ports;
endmodule

module empty_list();
endmodule
