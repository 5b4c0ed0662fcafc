// The tessary program: creates the service objects in their fixed order,
// decides whether a design run happens and turns the counts into the status.

#include <cstdio>
#include <cstring>
#include <new>

#include "run/entry.h"

#include "driver/application.h"
#include "driver/edition.h"
#include "driver/flatten_args.h"
#include "driver/message_manager.h"
#include "driver/options.h"
#include "driver/outputs.h"
#include "driver/platform.h"
#include "driver/rule_sets.h"
#include "driver/suppression.h"
#include "lint/comment_rules.h"
#include "run/design_run.h"

namespace {

void outOfMemory() {
  if (theMessageManager) theMessageManager->reportOutOfMemory();
  // Out of memory before the message table exists: nothing can be reported.
  static const char text[] = "Out of memory\n";
  writeAll(1, text, sizeof text - 1);
  app_exit(6);
}

}  // namespace

void tessaryMain(int argc, char** argv, VEntryScope scope) {
  std::set_new_handler(outOfMemory);
  theMessageManager = new VMessageManager;
  theSuppressionTable = new VSuppressionTable;
  theApp = new VApplication;
  app_setup_signals(argv, theApp->productName, theApp->versionText);
  app_raise_stack_limit();
  app_return_large_blocks();

  if (argc == 1 || (argc == 2 && strcmp(argv[1], "-help") == 0)) {
    printUsage();
    theApp->exit(0, 1);
  }
  if (argc == 2 && strcmp(argv[1], "--version") == 0) {
    printf("%s, version %s\n", theApp->productName, theApp->versionText);
    flushStandardOutput();
    theApp->exit(0, 1);
  }

  theOptions = new VOptions(argc, argv);
  // A broken option file leaves the command line incomplete: no design run.
  const bool commandLineComplete = FlattenArgs::errorText.empty();
  theOptions->applyOptions();
  theApp->printBanner();
  if (theOptions->getPlusOption("interactive")) theMessageManager->setInteractive(1);

  installCommentChecks();
  theDesignRun = new VDesignRun(theOptions);
  if (!commandLineComplete) theMessageManager->countError();
  if (theMessageManager->errorCount() == 0 && scope == ENTRY_WHOLE_RUN) theDesignRun->run();

  VMessageManager& mm = *theMessageManager;
  int classCode = 0;
  if (mm.syntaxErrorCount())
    classCode = 7;
  else if (mm.otherErrorCount() || (mm.warningCount() && theApp->anyRuleSetActive()))
    classCode = 8;

  if (editionCode == 10) theApp->exit(classCode, 1);
  long long count = mm.warningCount() + mm.syntaxErrorCount() + mm.otherErrorCount();
  if (VRuleSet* rules = theApp->activeRuleSet()) count = rules->reportedCount();
  theApp->exit(composeExitStatus(count, classCode), 1);
}
