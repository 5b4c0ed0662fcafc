// Reads a design as tessary_n does (same options, same reader choice) and
// prints every definition back as Verilog, then each top instance tree, so
// that two readers can be compared on what they built.
#include <cstdio>
#include <iostream>

#include "LUMBRA/access.h"
#include "LUMBRA/library.h"
#include "LUMBRA/printer.h"
#include "LUMBRA/process.h"

int main(int argc, char** argv) {
  lb_init(argc, argv);
  lb_setDesign(lb_newDesign());
  if (lb_readDesign(argc, argv) != 0) {
    std::fflush(stdout);
    std::fputs("Errors were found in the design\n", stderr);
    return 1;
  }
  std::fflush(stdout);
  VObject* modules = vpi_iterate(vpiModule, nullptr);
  while (VObject* module = vpi_scan(modules)) {
    lb_print(std::cout, module, 0);
    std::cout << "\n";
  }
  std::cout.flush();
  return 0;
}
