// The library's entry points.
#include "LUMBRA/library.h"

#include <unistd.h>

#include <cstdio>
#include <new>

#include "LUMBRA/access.h"
#include "LUMBRA/frontend.h"
#include "LUMBRA/process.h"

namespace {

// Allocates nothing: it runs when memory is gone.
void outOfMemory() {
  static const char message[] = "Error: Out of memory!\n";
  std::fflush(stdout);
  ssize_t ignored = write(STDERR_FILENO, message, sizeof(message) - 1);
  (void)ignored;
  _exit(1);
}

}  // namespace

int lb_init(int argc, const char* const* argv) {
  setLibraryInitialised(false);
  // Only entries inside the vector are read: with no arguments there is no
  // second entry to compare.
  if (argc > 1 && argv[1] && strcasecmpAscii(argv[1], "--version") == 0) {
    std::fputs("lumbra, version 2.15\n", stdout);
    std::fflush(stdout);
    app_exit(0);
  }
  app_setup_signals(argc > 0 ? argv[0] : nullptr, "");
  std::set_new_handler(outOfMemory);
  setLibraryInitialised(true);
  return 0;
}

VDesign* lb_newDesign() {
  if (!libraryInitialised()) return nullptr;
  auto* design = new VDesign;
  setCurrentDesign(design);
  return design;
}

VDesign* lb_setDesign(VDesign* design) {
  if (!libraryInitialised()) return nullptr;
  VDesign* previous = currentDesign();
  setCurrentDesign(design);
  return previous;
}

int lb_readDesign(int argc, const char* const* argv) {
  if (!libraryInitialised()) return 0;
  CFrontEnd* frontEnd = theFrontEnd();
  if (!frontEnd) frontEnd = new CFrontEnd(argc, argv);
  frontEnd->processOptions();
  if (!frontEnd->commandLine().complete()) return 1;
  if (frontEnd->setUpReader() != 0) return 1;
  if (frontEnd->compileDesign() != 0) return 1;
  return 0;
}

int lb_buildTopInstances() {
  VDesign* design = currentDesign();
  if (!design) return 0;
  VObject* definitions = vpi_iterate(vpiModule, nullptr);
  while (VObject* definition = vpi_scan(definitions)) {
    if (vpi_get(vpiTopModule, definition) == 0) continue;
    // A null handle in the list would end every later iteration early.
    if (VObject* instance = lb_copyObject(nullptr, definition)) design->addTopInstance(instance);
  }
  design->setTopInstancesBuilt();
  return 0;
}
