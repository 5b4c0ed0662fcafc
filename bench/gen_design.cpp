// Writes a large synthetic Verilog-1995 design for the parse benchmarks:
//   gen_design <target-lines> <output-file>
// The design is a chain of mixed RTL modules (ports, parameters, regs and
// wires, clocked and combinational always blocks, case statements, continuous
// assignments, gates, functions, tasks and instances of the previous module)
// closed by a top module, so every module is reachable.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A small deterministic generator so runs are repeatable.
unsigned seed = 12345;
unsigned next() {
  seed = seed * 1103515245u + 12345u;
  return (seed >> 16) & 0x7fff;
}

long lines = 0;
FILE* out = nullptr;

void line(const std::string& s) {
  fputs(s.c_str(), out);
  fputc('\n', out);
  ++lines;
}

std::string n(unsigned v) { return std::to_string(v); }

void writeModule(int index) {
  const int width = 4 + static_cast<int>(next() % 28);
  const std::string w = "[" + n(width - 1) + ":0]";
  const std::string name = "unit" + n(index);
  line("// " + name + ": datapath slice with control");
  line("module " + name + " (clk, rst_n, en, sel, din, dout, flag);");
  line("  parameter WIDTH = " + n(width) + ";");
  line("  parameter DEPTH = " + n(2 + next() % 6) + ";");
  line("  input clk, rst_n, en;");
  line("  input [1:0] sel;");
  line("  input " + w + " din;");
  line("  output " + w + " dout;");
  line("  output flag;");
  line("  reg " + w + " acc, stage0, stage1;");
  line("  reg " + w + " dout;");
  line("  reg [3:0] count;");
  line("  wire " + w + " sum, diff, mix;");
  line("  wire parity, flag;");
  line("  integer i;");
  line("");
  line("  assign sum = acc + din;");
  line("  assign diff = acc - (din >> 1);");
  line("  assign mix = (sel == 2'b01) ? (sum ^ stage0) : (diff & ~stage1);");
  line("  assign parity = ^mix;");
  line("  and g0 (flag, parity, en);");
  line("");
  line("  function " + w + " rotate;");
  line("    input " + w + " value;");
  line("    begin");
  line("      rotate = {value[" + n(width - 2) + ":0], value[" + n(width - 1) + "]};");
  line("    end");
  line("  endfunction");
  line("");
  line("  always @(posedge clk or negedge rst_n)");
  line("    if (!rst_n) begin");
  line("      acc <= " + n(width) + "'b0;");
  line("      stage0 <= 0;");
  line("      stage1 <= 0;");
  line("      count <= 4'h0;");
  line("    end else if (en) begin");
  line("      acc <= sum;");
  line("      stage0 <= rotate(mix);");
  line("      stage1 <= stage0 | diff;");
  line("      count <= count + 1;");
  line("    end");
  line("");
  line("  always @(sel or stage0 or stage1 or acc)");
  line("    case (sel)");
  line("      2'b00: dout = stage0;");
  line("      2'b01: dout = stage1 + " + n(next() % 100) + ";");
  line("      2'b10: dout = acc & stage1;");
  line("      default: dout = {WIDTH{1'b0}};");
  line("    endcase");
  line("");
  // Chains of 16 modules, each instantiating the one before it.
  if (index % 16 != 0) {
    line("  wire " + w + " child_out;");
    line("  wire child_flag;");
    line("  unit" + n(index - 1) + " #(WIDTH) u_prev (.clk(clk), .rst_n(rst_n), .en(en), .sel(sel),");
    line("    .din(din), .dout(child_out), .flag(child_flag));");
  }
  line("");
  line("  task clear_stages;");
  line("    begin");
  line("      for (i = 0; i < DEPTH; i = i + 1)");
  line("        stage0 = stage0 >> 1;");
  line("    end");
  line("  endtask");
  line("endmodule");
  line("");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: gen_design <target-lines> <output-file>\n");
    return 2;
  }
  long target = atol(argv[1]);
  out = fopen(argv[2], "w");
  if (!out) {
    perror(argv[2]);
    return 1;
  }
  int index = 0;
  while (lines < target - 12 - target / 250) writeModule(index++);
  line("module top (clk, rst_n, en, sel, din, dout, flag);");
  line("  input clk, rst_n, en;");
  line("  input [1:0] sel;");
  line("  input [31:0] din;");
  line("  output [31:0] dout;");
  line("  output flag;");
  // The last module of every chain.
  for (int i = 15; i < index + 15; i += 16) {
    int last = i < index ? i : index - 1;
    line("  wire [31:0] d" + n(last) + ";");
    line("  wire f" + n(last) + ";");
    line("  unit" + n(last) + " u" + n(last) + " (clk, rst_n, en, sel, din, d" + n(last) + ", f" + n(last) + ");");
  }
  line("  assign dout = d" + n(index - 1) + ";");
  line("  assign flag = f" + n(index - 1) + ";");
  line("endmodule");
  fclose(out);
  printf("%ld lines, %d modules\n", lines, index + 1);
  return 0;
}
