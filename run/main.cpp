// The tessary entry point.

#include "run/entry.h"

int main(int argc, char** argv) { tessaryMain(argc, argv); }
