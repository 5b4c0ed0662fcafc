module Top (clk, data_1, bus_t, q, y2);
  input clk;
  input data_1;
  output bus_t;
  output q;
  output y2;
  reg q;
  wire CLK;
  wire a__b;
  wire a_b__c;
  wire \odd+name ;
  integer Count;
  parameter width = 4;
  assign CLK = clk;
  assign a__b = data_1;
  assign a_b__c = a__b;
  assign \odd+name = a_b__c;
  assign bus_t = data_1 ? 1'bz : q;
  always @(posedge clk) begin : loop
    q <= data_1;
  end
  Child u1 (.a(data_1), .y(y2));
  Child Child_2 (.a(a), .y());
  and g1 (y3, a, b);
endmodule

module Child (a, y);
  input a;
  output y;
  assign y = a;
endmodule
