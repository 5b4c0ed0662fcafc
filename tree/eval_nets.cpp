// Net routines: drivers resolved into a net's value, then the net-level step.
//   bits of each representation
//   driver resolution into one-bit and byte-vector nets
//   driver resolution into packed nets
//   net-level routines: trireg, tri0, tri1
//
// The compile pass stores a resolution routine only when the driver's span
// lies inside both values, so the routines do not test it again.

#include "tree/eval_routines.h"
#include "tree/logic_values.h"

namespace {

// ---- Bits of each representation.

unsigned char bitOf(int rep, const void* value, int at) {
  switch (rep) {
    case VALUE_PACKED: {
      if (at < 0 || at >= 32) return LOGIC_Z;
      const uint32_t* pair = static_cast<const uint32_t*>(value);
      return static_cast<unsigned char>(((pair[0] >> at) & 1u) | (((pair[1] >> at) & 1u) << 1));
    }
    case VALUE_BYTES:
      return static_cast<unsigned char>(logicIndex(static_cast<const unsigned char*>(value)[at]));
    default:
      return static_cast<unsigned char>(logicIndex(*static_cast<const unsigned char*>(value)));
  }
}

void setBitOf(int rep, void* value, int at, unsigned char code) {
  if (rep == VALUE_BYTES)
    static_cast<unsigned char*>(value)[at] = code;
  else
    *static_cast<unsigned char*>(value) = code;
}

// ---- Driver resolution into one-bit and byte-vector nets, bit by bit
// through the kind's table.

void resolveByTable(const unsigned char* table, int netRep, int sourceRep, void* net, const void* source, int count,
                    int netOffset, int sourceOffset) {
  const int n = netRep == VALUE_BIT || sourceRep == VALUE_BIT ? (count > 0 ? 1 : 0) : count;
  for (int k = 0; k < n; ++k) {
    const int at = netRep == VALUE_BIT ? 0 : netOffset + k;
    const unsigned char d = bitOf(sourceRep, source, sourceRep == VALUE_BIT ? 0 : sourceOffset + k);
    setBitOf(netRep, net, at, logicOf(table, bitOf(netRep, net, at), d));
  }
}

// ---- Driver resolution into packed nets, on whole planes. The driver's
// bits are moved to their net positions; every other position holds a Z,
// which leaves the net bit as it is in all three tables.

struct VPlanes {
  uint32_t value;
  uint32_t unknown;
};

uint32_t shiftedLeft(uint32_t w, int by) { return by >= 32 || by < 0 ? 0u : w << by; }
uint32_t shiftedRight(uint32_t w, int by) { return by >= 32 || by < 0 ? 0u : w >> by; }

VPlanes driverPlanes(int sourceRep, const void* source, int count, int netOffset, int sourceOffset) {
  const int n = sourceRep == VALUE_BIT ? (count > 0 ? 1 : 0) : count;
  const uint32_t span = shiftedLeft(lowMaskOf(n), netOffset);
  VPlanes d{0, 0};
  if (sourceRep == VALUE_PACKED) {
    const uint32_t* pair = static_cast<const uint32_t*>(source);
    d.value = shiftedLeft(shiftedRight(pair[0], sourceOffset), netOffset);
    d.unknown = shiftedLeft(shiftedRight(pair[1], sourceOffset), netOffset);
  } else {
    for (int k = 0; k < n; ++k) {
      const unsigned char code = bitOf(sourceRep, source, sourceRep == VALUE_BIT ? 0 : sourceOffset + k);
      d.value |= shiftedLeft(code & 1u, netOffset + k);
      d.unknown |= shiftedLeft((code >> 1) & 1u, netOffset + k);
    }
  }
  return VPlanes{(d.value & span) | ~span, (d.unknown & span) | ~span};
}

enum VResolution { RESOLVE_WIRE, RESOLVE_WAND, RESOLVE_WOR };

VPlanes resolvePlanes(VResolution kind, VPlanes r, VPlanes d) {
  const uint32_t v = r.value, u = r.unknown, c = d.value, e = d.unknown;
  switch (kind) {
    case RESOLVE_WIRE:
      return VPlanes{c & v, (~u & v & ~c) | (~e & c & ~v) | (u & ~v) | (e & ~c) | (e & u)};
    case RESOLVE_WAND: {
      // A known 0 on either side wins; 1 or Z on both sides gives 1 (Z when
      // both are Z); anything else is X.
      const uint32_t notZero = (v | u) & (c | e);
      return VPlanes{v & c, (notZero & ~(v & c)) | (v & u & c & e)};
    }
    default: {
      // A known 1 on either side wins; 0 or Z on both sides gives 0 (Z when
      // both are Z); anything else is X.
      const uint32_t one = (v & ~u) | (c & ~e);
      const uint32_t zeroOrZ = ~(v ^ u) & ~(c ^ e);
      const uint32_t bothZ = v & u & c & e;
      return VPlanes{one | bothZ, (~one & ~zeroOrZ) | bothZ};
    }
  }
}

void resolveIntoPacked(VResolution kind, int sourceRep, void* net, const void* source, int count, int netOffset,
                       int sourceOffset) {
  uint32_t* pair = static_cast<uint32_t*>(net);
  const VPlanes r =
      resolvePlanes(kind, VPlanes{pair[0], pair[1]}, driverPlanes(sourceRep, source, count, netOffset, sourceOffset));
  pair[0] = r.value;
  pair[1] = r.unknown;
}

const unsigned char* tableOf(VResolution kind) {
  return kind == RESOLVE_WIRE ? wireTable : kind == RESOLVE_WAND ? wandTable : worTable;
}

}  // namespace

#define RESOLVE_BY_TABLE(kind, code, net, from, netRep, sourceRep)                                      \
  void resolve##kind##net##From##from(void* netValue, const void* source, int count, int netOffset,     \
                                      int sourceOffset) {                                               \
    resolveByTable(tableOf(code), netRep, sourceRep, netValue, source, count, netOffset, sourceOffset); \
  }
#define RESOLVE_INTO_PACKED(kind, code, from, sourceRep)                                             \
  void resolve##kind##PackedFrom##from(void* netValue, const void* source, int count, int netOffset, \
                                       int sourceOffset) {                                           \
    resolveIntoPacked(code, sourceRep, netValue, source, count, netOffset, sourceOffset);            \
  }
#define RESOLVE_KIND(kind, code)                                         \
  RESOLVE_BY_TABLE(kind, code, Bit, Bit, VALUE_BIT, VALUE_BIT)           \
  RESOLVE_BY_TABLE(kind, code, Bit, Packed, VALUE_BIT, VALUE_PACKED)     \
  RESOLVE_BY_TABLE(kind, code, Bit, Bytes, VALUE_BIT, VALUE_BYTES)       \
  RESOLVE_INTO_PACKED(kind, code, Bit, VALUE_BIT)                        \
  RESOLVE_INTO_PACKED(kind, code, Packed, VALUE_PACKED)                  \
  RESOLVE_INTO_PACKED(kind, code, Bytes, VALUE_BYTES)                    \
  RESOLVE_BY_TABLE(kind, code, Bytes, Bit, VALUE_BYTES, VALUE_BIT)       \
  RESOLVE_BY_TABLE(kind, code, Bytes, Packed, VALUE_BYTES, VALUE_PACKED) \
  RESOLVE_BY_TABLE(kind, code, Bytes, Bytes, VALUE_BYTES, VALUE_BYTES)
RESOLVE_KIND(Wire, RESOLVE_WIRE)
RESOLVE_KIND(Wand, RESOLVE_WAND)
RESOLVE_KIND(Wor, RESOLVE_WOR)
#undef RESOLVE_KIND
#undef RESOLVE_INTO_PACKED
#undef RESOLVE_BY_TABLE

// ---- Net-level routines, after the last driver.

// A Z bit keeps the charge of the value before.
void holdChargeBit(void* next, const void* current, int) {
  unsigned char& r = *static_cast<unsigned char*>(next);
  if (r == LOGIC_Z) r = *static_cast<const unsigned char*>(current);
}

void holdChargePacked(void* next, const void* current, int) {
  uint32_t* r = static_cast<uint32_t*>(next);
  const uint32_t* before = static_cast<const uint32_t*>(current);
  const uint32_t z = r[0] & r[1];
  r[0] = (r[0] & ~z) | (before[0] & z);
  r[1] = (r[1] & ~z) | (before[1] & z);
}

void holdChargeBytes(void* next, const void* current, int width) {
  unsigned char* r = static_cast<unsigned char*>(next);
  const unsigned char* before = static_cast<const unsigned char*>(current);
  for (int i = 0; i < width; ++i)
    if (r[i] == LOGIC_Z) r[i] = before[i];
}

void pullZeroBit(void* next, const void*, int) {
  unsigned char& r = *static_cast<unsigned char*>(next);
  if (r == LOGIC_Z) r = LOGIC_0;
}

void pullZeroPacked(void* next, const void*, int) {
  uint32_t* r = static_cast<uint32_t*>(next);
  const uint32_t v = r[0], u = r[1];
  r[0] = v & ~u;
  r[1] = u & ~v;
}

void pullZeroBytes(void* next, const void*, int width) {
  unsigned char* r = static_cast<unsigned char*>(next);
  for (int i = 0; i < width; ++i)
    if (r[i] == LOGIC_Z) r[i] = LOGIC_0;
}

void pullOneBit(void* next, const void*, int) {
  unsigned char& r = *static_cast<unsigned char*>(next);
  if (r == LOGIC_Z) r = LOGIC_1;
}

void pullOnePacked(void* next, const void*, int) {
  uint32_t* r = static_cast<uint32_t*>(next);
  r[1] &= ~r[0];
}

void pullOneBytes(void* next, const void*, int width) {
  unsigned char* r = static_cast<unsigned char*>(next);
  for (int i = 0; i < width; ++i)
    if (r[i] == LOGIC_Z) r[i] = LOGIC_1;
}
