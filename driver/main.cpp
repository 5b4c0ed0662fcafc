// The tessary entry point.

#include "driver/entry.h"

int main(int argc, char** argv) { tessaryMain(argc, argv); }
