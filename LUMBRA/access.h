// The procedural access functions: each turns a code into one operation of
// VObject; codes that no class stores live in process-wide property maps.
#pragma once

#include "LUMBRA/object.h"
#include "LUMBRA/value.h"
#include "LUMBRA/vpi_codes.h"

using vpiHandle = VObject*;

int vpi_get(int code, vpiHandle object);
void vpi_put_int(int code, vpiHandle object, int value);
const char* vpi_get_str(int code, vpiHandle object);
void vpi_put_str(int code, vpiHandle object, const char* text);
vpiHandle vpi_handle(int code, vpiHandle object);
void vpi_put_handle(int code, vpiHandle object, vpiHandle value);
vpiHandle vpi_iterate(int code, vpiHandle object);
vpiHandle vpi_scan(vpiHandle iterator);
int vpi_free_object(vpiHandle object);
vpiHandle vpi_handle_by_name(const char* name, vpiHandle scope);
vpiHandle vpi_create(int type);
void vpi_add_handle(int code, vpiHandle object, vpiHandle added);
void vpi_get_value(vpiHandle object, VpiValue* value);
vpiHandle vpi_put_value(vpiHandle object, VpiValue* value, void* time, int flags);

