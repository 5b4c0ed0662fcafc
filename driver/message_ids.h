/*
 * Each MSG row becomes an enumerator holding its number; a MSG_DUP row yields none, though
 * message_table.cpp still reads it as a table row.
 */
#ifndef TESSARY_DRIVER_MESSAGE_IDS_H
#define TESSARY_DRIVER_MESSAGE_IDS_H

// Message numbers by identifier, from the message table.

enum VMessageNumber : int {
#define MSG(number, ident, text, enabled, once, oncePerModule) ident = number,
#define MSG_DUP(number, ident, text, enabled, once, oncePerModule)
#include "driver/messages.def"
#undef MSG
#undef MSG_DUP
};

constexpr int MAX_ERRORS = 700;
static_assert(ERR_LASTERROR < MAX_ERRORS, "the message table must hold the last message");

#endif
