#ifndef TESSARY_DRIVER_EDITION_H
#define TESSARY_DRIVER_EDITION_H

// The edition the program was built as (0 is the plain lint). Fixed at build
// time: each program links exactly one definition of it.
extern const int editionCode;

#endif
