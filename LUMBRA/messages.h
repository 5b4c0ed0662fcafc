// The library's message printer: every text it prints goes through here.
#pragma once

#include <cstdarg>

// Formats the text and writes it to standard output and channel 2 of the
// current design (standard output alone while no design is current);
// returns its length. Formats are always literals: input texts are
// arguments, never formats.
int printMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
int printMessageV(const char* format, std::va_list args) __attribute__((format(printf, 1, 0)));
