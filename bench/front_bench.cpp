// Runs tessary's design run with its later passes left out, so that the
// benchmark can time each stage of the front end on its own:
//   front_bench build|resolve|all <tessary arguments>
// build reads the sources and builds the design, resolve adds resolution,
// all adds the lint as tessary does.

#include <cstdio>
#include <cstring>
#include <new>

#include "driver/application.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/platform.h"
#include "driver/suppression.h"
#include "run/design_run.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: front_bench build|resolve|all <tessary arguments>\n");
    return 2;
  }
  const char* stage = argv[1];
  const bool resolve = strcmp(stage, "resolve") == 0 || strcmp(stage, "all") == 0;
  const bool lint = strcmp(stage, "all") == 0;
  if (!resolve && strcmp(stage, "build") != 0) {
    fprintf(stderr, "front_bench: unknown stage %s\n", stage);
    return 2;
  }
  argv[1] = argv[0];
  --argc;
  ++argv;

  theMessageManager = new VMessageManager;
  theSuppressionTable = new VSuppressionTable;
  theApp = new VApplication;
  app_setup_signals(argv, theApp->productName, theApp->versionText);
  app_raise_stack_limit();
  theOptions = new VOptions(argc, argv);
  theOptions->applyOptions();
  theApp->printBanner();
  theDesignRun = new VDesignRun(theOptions);
  if (!resolve) theDesignRun->resolvePass = nullptr;
  if (!lint) theDesignRun->lintPass = nullptr;
  if (theMessageManager->errorCount() == 0) theDesignRun->run();
  theApp->exit(theMessageManager->errorCount() ? 1 : 0, 1);
}
