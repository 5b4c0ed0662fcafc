#ifndef TESSARY_SIM_OUTPUT_TASKS_H
#define TESSARY_SIM_OUTPUT_TASKS_H

// The output tasks of the registry: $display, $write, $strobe and $monitor in
// their radix and file variants, $monitoron and $monitoroff, and the file
// table that $fopen fills and $fclose empties.

#include <cstdint>

class VOutputFile;
class VSystemFunction;
class VSystemTask;

// Radix: 0 hexadecimal, 1 decimal, 2 octal, 3 binary. With the file flag
// the first argument is a descriptor that selects files of the table.
VSystemTask* newDisplayTask(const char* name, int radix, int fileFlag);
VSystemTask* newWriteTask(const char* name, int radix, int fileFlag);
VSystemTask* newStrobeTask(const char* name, int radix, int fileFlag);
VSystemTask* newMonitorTask(const char* name, int radix, int fileFlag);
VSystemTask* newMonitorSwitchTask(const char* name, int turnsOn);
VSystemTask* newFcloseTask(const char* name);
VSystemFunction* newFopenFunction(const char* name, int width, int type);

// A descriptor's bit i selects slot i; there is no standard-output slot.
constexpr int FILE_SLOTS = 32;

// The file of a slot, or null when the slot is empty.
VOutputFile* fileInSlot(int slot);

// Opens the named file for writing in the lowest empty slot; answers the
// descriptor with that slot's bit, or 0 when the file cannot be opened or
// every slot is in use (the slot then stays empty).
uint32_t openFileSlot(const char* path);

// Closes the file of every slot whose descriptor bit is set.
void closeFileSlots(uint32_t descriptor);

#endif
