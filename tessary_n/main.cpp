/*
 * Passes the command line to program_main and returns its exit status.
 */
#include "tessary_n/lint_app.h"

int main(int argc, char** argv) { return program_main(argc, argv); }
