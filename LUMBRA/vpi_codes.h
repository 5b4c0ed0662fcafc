// The numbers through which the object model is built and read. Each
// numbering space is its own enum: the spaces overlap (81 is both the parent
// relation and the parenthesized property).
#pragma once

enum VpiType {
#define LB_TYPE(name, number) name = number,
#include "LUMBRA/vpi_types.def"
#undef LB_TYPE
};

enum VpiRelation {
#define LB_RELATION(name, number) name = number,
#include "LUMBRA/vpi_relations.def"
#undef LB_RELATION
};

enum VpiProperty {
#define LB_PROPERTY(name, number) name = number,
#include "LUMBRA/vpi_properties.def"
#undef LB_PROPERTY
};

enum VpiFormat {
#define LB_FORMAT(name, number) name = number,
#include "LUMBRA/vpi_formats.def"
#undef LB_FORMAT
};

// Values that the integer properties answer by default.
enum VpiPropertyValue {
#define LB_VALUE(name, number) name = number,
#define LB_FLAG(name, number)
#include "LUMBRA/vpi_values.def"
#undef LB_VALUE
#undef LB_FLAG
};

// Flags of vpi_put_value.
enum VpiPutFlag {
#define LB_VALUE(name, number)
#define LB_FLAG(name, number) name = number,
#include "LUMBRA/vpi_values.def"
#undef LB_VALUE
#undef LB_FLAG
};

// Values of the subtype properties.
enum VpiOpType {
#define LB_OPERATOR(name, number) name = number,
#include "LUMBRA/vpi_operators.def"
#undef LB_OPERATOR
};

enum VpiConstType {
#define LB_CONSTANT_TYPE(name, number) name = number,
#include "LUMBRA/vpi_constant_types.def"
#undef LB_CONSTANT_TYPE
};

enum VpiTchkType {
#define LB_TIMING_CHECK(name, number) name = number,
#include "LUMBRA/vpi_timing_checks.def"
#undef LB_TIMING_CHECK
};

enum VpiNetType {
#define LB_NET_TYPE(name, number) name = number,
#include "LUMBRA/vpi_net_types.def"
#undef LB_NET_TYPE
};
