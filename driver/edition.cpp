/*
 * Compiling stops unless the build defines TESSARY_EDITION, which becomes editionCode.
 */
#include "driver/edition.h"

#ifndef TESSARY_EDITION
#error "TESSARY_EDITION must be defined by the build"
#endif

const int editionCode = TESSARY_EDITION;
