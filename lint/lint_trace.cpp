#include "lint/lint_trace.h"

int debugPaths = 0;
int debugSets = 0;
int debugFileNames = 0;
int debugLoops = 0;
int debugNumbers = 0;
int debugPorts = 0;
int debugClocks = 0;
int debugFeeders = 0;
int debugInstances = 0;
int debugReferences = 0;
int debugObservability = 0;
