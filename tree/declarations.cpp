// Module items and declarations: construction, copying, reports and the
// range of a redeclared reg or net.
//   module-item base: clamps, reports, context texts
//   parameters and defparams
//   variables, regs, events, arrays, fixed-range variables
//   nets
//   ports
//   redeclared ranges

#include "tree/declarations.h"

#include <cstring>
#include <string>

#include "driver/message_ids.h"
#include "driver/options.h"
#include "tree/connections.h"
#include "tree/expressions.h"
#include "tree/pointer_map.h"
#include "tree/references.h"
#include "tree/report_text.h"
#include "tree/verilog_writer.h"

namespace {

int maxVarWidth() { return theOptions ? theOptions->maxVarWidth : 10000; }

VRange* cloneRange(VRange* r, VDesignObject* scope) { return static_cast<VRange*>(cloneObject(r, scope)); }

// A fixed range [left:right] with number bounds, as a declaration keyword
// implies it.
VRange* fixedRange(int32_t left, int32_t right) {
  VRange* r = new VRange(new VDecimalNumber(left), new VDecimalNumber(right));
  r->setLeft(left);
  r->setRight(right);
  return r;
}

}  // namespace

void copyValueBytes(void* to, int toSize, const void* from, int fromSize) {
  if (!to || !from || to == from) return;
  const int n = toSize < fromSize ? toSize : fromSize;
  if (n > 0) std::memcpy(to, from, static_cast<std::size_t>(n));
}

// ---- Module-item base: clamps, reports, context texts.

namespace {

// The run records of the items that have one, by item.
VPointerMap<VModuleItem, VItemRun>& itemRuns() {
  static auto* runs = new VPointerMap<VModuleItem, VItemRun>();
  return *runs;
}

}  // namespace

VModuleItem::~VModuleItem() {
  if (hasRun) itemRuns().erase(this);
}

VItemRun* VModuleItem::madeRun() const { return itemRuns().find(this); }

VItemRun* VModuleItem::makeRun() {
  VItemRun* r = newRun();
  itemRuns().set(this, r);
  hasRun = 1;
  return r;
}

void VModuleItem::setWidthClamped(int w) {
  const int limit = maxVarWidth();
  width = w < limit ? w : limit;
}

void VModuleItem::setSizeClamped(int bytes) {
  const int limit = maxVarWidth();
  size = bytes < limit ? bytes : limit;
}

void VModuleItem::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  valueType = source->getValueType();
  setWidthClamped(source->getWidth());
  setSizeClamped(source->getSize());
}

int VModuleItem::report(int number, const char* detail) {
  if (!detailCanShow(number)) return VDesignObject::report(number, nullptr);
  VReportText reportText;
  std::ostream& text = reportText.stream();
  printBriefOn(text);
  if (detail) text << detail;
  return VDesignObject::report(number, reportText.c_str());
}

int VModuleItem::reportWithContext(int number, VDesignObject* other) {
  VReportText reportText;
  std::ostream& text = reportText.stream();
  const int k = kind();
  if (k == KIND_MODULE_INSTANCE) {
    if (const char* view = getViewName()) text << view;
    text << "(instance ";
    printBriefOn(text);
    text << ")";
    if (other) {
      if (const char* port = other->getName()) {
        text << ", port " << port;
      } else if (VDesignObject* e = other->getExpr()) {
        text << ", port ";
        e->printOn(text);
      } else {
        text << ", NULL port";
      }
    }
  } else if (k == KIND_GATE_INSTANCE) {
    text << getGateName() << "(instance ";
    printBriefOn(text);
    text << ")";
    if (other) {
      text << ", port ";
      other->printOn(text);
    }
  } else {
    VDesignObject* portExpr = k == KIND_PORT ? getLowConn() : nullptr;
    if (portExpr)
      portExpr->printOn(text);
    else
      printBriefOn(text);
    if (other) {
      text << " (previously in";
      const char* here = fileName();
      const char* there = other->fileName();
      if (std::strcmp(here, there) != 0) text << " file " << there << ",";
      text << " line " << other->line() << ")";
    }
  }
  return VDesignObject::report(number, reportText.c_str());
}

// ---- Parameters and defparams.

VParameterBase::VParameterBase(const char* n, VRange* r, VDesignObject* value) : name(n), range(r), valueExpr(value) {}

void VParameterBase::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  name = source->getName();
  range = source->getRange();
  valueExpr = source->getRhs();
}

VParameterDecl::VParameterDecl(const char* n, VRange* r, VDesignObject* value) : VParameterBase(n, r, value) {
  nodeInfo->kind = KIND_PARAMETER;
}

VDesignObject* VParameterDecl::clone(VDesignObject* s) { return cloneAs<VParameterDecl>(this, s); }

VSpecparamDecl::VSpecparamDecl(const char* n, VRange* r, VDesignObject* value) : VParameterBase(n, r, value) {
  nodeInfo->kind = KIND_SPECPARAM;
}

VDesignObject* VSpecparamDecl::clone(VDesignObject* s) { return cloneAs<VSpecparamDecl>(this, s); }

VDefparamItem::VDefparamItem(VDesignObject* target, VDesignObject* value) : targetRef(target), valueExpr(value) {
  nodeInfo->kind = KIND_DEFPARAM;
}

VDesignObject* VDefparamItem::clone(VDesignObject* s) { return cloneAs<VDefparamItem>(this, s); }

void VDefparamItem::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  targetRef = cloneObject(source->getLhs(), scopeArg);
  valueExpr = cloneObject(source->getRhs(), scopeArg);
}

// ---- Variables, regs, events, arrays, fixed-range variables.

VVariableDecl::VVariableDecl(const char* n) : name(n) {}

void VVariableDecl::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  name = source->getName();
  direction = source->getDirection();
  if (VVariableDecl* variable = objectCast<VVariableDecl>(source)) implicitDeclaration = variable->implicitDeclaration;
}

VRegDeclBase::VRegDeclBase(const char* n, VRange* r) : VVariableDecl(n), range(r) {}

void VRegDeclBase::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VVariableDecl::copyFrom(source, scopeArg);
  range = cloneRange(source->getRange(), scopeArg);
  ports = source->getPorts();
}

void VRegDeclBase::addPort(VDesignObject* port) {
  if (!ports) ports = VObjectList::withRoomFor(1);
  ports->append(port);
}

void VRegDeclBase::setCollapsable(int flag) {
  for (int i = 0; ports && i < ports->count; ++i)
    if (VDesignObject* p = ports->items[i]) p->setCollapsable(flag);
}

VRegDecl::VRegDecl(const char* n, VRange* r) : VRegDeclBase(n, r) { nodeInfo->kind = KIND_REG_VAR; }

VDesignObject* VRegDecl::clone(VDesignObject* s) {
  VRegDecl* copy = new VRegDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

VEventDecl::VEventDecl(const char* n) : name(n) { nodeInfo->kind = KIND_NAMED_EVENT; }

VDesignObject* VEventDecl::clone(VDesignObject* s) {
  VEventDecl* copy = new VEventDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

void VEventDecl::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  name = source->getName();
}

VArrayDecl::VArrayDecl(const char* n, VRange* words) : VVariableDecl(n), arrayRange(words) {}

void VArrayDecl::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VVariableDecl::copyFrom(source, scopeArg);
  arrayRange = cloneRange(source->getMemoryRange(), scopeArg);
}

VRegMemoryDecl::VRegMemoryDecl(const char* n, VRange* words, VRange* element)
    : VArrayDecl(n, words), elementRange(element) {
  nodeInfo->kind = KIND_REG_MEMORY;
}

VDesignObject* VRegMemoryDecl::clone(VDesignObject* s) {
  VRegMemoryDecl* copy = new VRegMemoryDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

void VRegMemoryDecl::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VArrayDecl::copyFrom(source, scopeArg);
  elementRange = cloneRange(source->getRange(), scopeArg);
}

VTimeArrayDecl::VTimeArrayDecl(const char* n, VRange* words) : VArrayDecl(n, words), elementRange(fixedRange(63, 0)) {
  nodeInfo->kind = KIND_TIME_ARRAY;
}

VDesignObject* VTimeArrayDecl::clone(VDesignObject* s) {
  VTimeArrayDecl* copy = new VTimeArrayDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

VIntegerArrayDecl::VIntegerArrayDecl(const char* n, VRange* words)
    : VArrayDecl(n, words), elementRange(fixedRange(31, 0)) {
  nodeInfo->kind = KIND_INTEGER_ARRAY;
}

VDesignObject* VIntegerArrayDecl::clone(VDesignObject* s) {
  VIntegerArrayDecl* copy = new VIntegerArrayDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

VRealArrayDecl::VRealArrayDecl(const char* n, VRange* words) : VArrayDecl(n, words) {
  nodeInfo->kind = KIND_REAL_ARRAY;
}

VDesignObject* VRealArrayDecl::clone(VDesignObject* s) {
  VRealArrayDecl* copy = new VRealArrayDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

VTimeDecl::VTimeDecl(const char* n) : VVariableDecl(n), range(fixedRange(63, 0)) { nodeInfo->kind = KIND_TIME_VAR; }

VDesignObject* VTimeDecl::clone(VDesignObject* s) {
  VTimeDecl* copy = new VTimeDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

VIntegerDecl::VIntegerDecl(const char* n) : VVariableDecl(n), range(fixedRange(31, 0)) {
  nodeInfo->kind = KIND_INTEGER_VAR;
}

VDesignObject* VIntegerDecl::clone(VDesignObject* s) {
  VIntegerDecl* copy = new VIntegerDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

VRealDecl::VRealDecl(const char* n) : VVariableDecl(n) { nodeInfo->kind = KIND_REAL_VAR; }

VDesignObject* VRealDecl::clone(VDesignObject* s) {
  VRealDecl* copy = new VRealDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

// ---- Nets.

VNetDeclBase::VNetDeclBase(const char* n, int type, VRange* r, VDelay* d, VDriveStrength* strength, int withAssignment)
    : VVariableDecl(n),
      netType(type),
      implicitAssignment(static_cast<int16_t>(withAssignment)),
      delay(d),
      range(r),
      driveStrength(strength) {}

void VNetDeclBase::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VVariableDecl::copyFrom(source, scopeArg);
  netType = source->getNetType();
  range = cloneRange(source->getRange(), scopeArg);
  delay = static_cast<VDelay*>(cloneObject(source->getDelay(), scopeArg));
  driveStrength = source->getDriveStrength();
  implicitAssignment = source->getImplicitAssignment() != nullptr;
  ports = source->getPorts();
}

void VNetDeclBase::addPort(VDesignObject* port) {
  if (!ports) ports = VObjectList::withRoomFor(1);
  ports->append(port);
}

void VNetDeclBase::setEarliestChangeTime(int64_t time) {
  for (int i = 0; ports && i < ports->count; ++i)
    if (VDesignObject* p = ports->items[i]) p->setEarliestChangeTime(time);
}

void VNetDeclBase::setCollapsable(int flag) {
  for (int i = 0; ports && i < ports->count; ++i)
    if (VDesignObject* p = ports->items[i]) p->setCollapsable(flag);
}

VNetDecl::VNetDecl(const char* n, int type, VRange* r, VDelay* d, VDriveStrength* strength, int withAssignment)
    : VNetDeclBase(n, type, r, d, strength, withAssignment) {
  nodeInfo->kind = KIND_NET;
}

VDesignObject* VNetDecl::clone(VDesignObject* s) {
  VNetDecl* copy = new VNetDecl(name);
  copy->copyFrom(this, s);
  return copy;
}

// ---- Ports.

VModulePortBase::VModulePortBase(VDesignObject* portExpr, const char* n) : portName(n), lowConn(portExpr) {}

void VModulePortBase::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VModuleItem::copyFrom(source, scopeArg);
  direction = source->getDirection();
  portName = source->getPortName();
  delay = static_cast<VDelay*>(cloneObject(source->getDelay(), scopeArg));
  if (VModulePortBase* other = objectCast<VModulePortBase>(source)) highConn = cloneObject(other->highConn, scopeArg);
  lowConn = cloneObject(source->getLowConn(), scopeArg);
  position = source->getPosition();
  collapsable = source->getCollapsable();
}

VModulePort::VModulePort(VDesignObject* portExpr, const char* n) : VModulePortBase(portExpr, n) {
  nodeInfo->kind = KIND_PORT;
}

VDesignObject* VModulePort::clone(VDesignObject* s) { return cloneAs<VModulePort>(this, s); }

// ---- Redeclared ranges.

namespace {

// The range a reg or net takes when it is declared again.
void expandDeclaredRange(VModuleItem* variable, VRange*& held, VRange* given) {
  if (!held && !given) return;
  if (!given) {
    variable->report(ERR_INCOMPAT_VEC_DECL, nullptr);
    return;
  }
  VRange* old = held;
  held = given;
  if (!old) {
    variable->reportWithObject(WARN_ADDING_RANGE, nullptr, given, "New declaration");
    return;
  }
  if (exprsDiffer(old->getLeftExpr(), given->getLeftExpr()) && given->getLeftExpr())
    given->getLeftExpr()->reportWithObject(WARN_REPLACING_RANGE, nullptr, old->getLeftExpr(), "Previous declaration");
  if (exprsDiffer(old->getRightExpr(), given->getRightExpr()) && given->getRightExpr())
    given->getRightExpr()->reportWithObject(WARN_REPLACING_RANGE, nullptr, old->getRightExpr(), "Previous declaration");
}

}  // namespace

void VRegDeclBase::expandRange(VRange* r) { expandDeclaredRange(this, range, r); }

void VNetDeclBase::expandRange(VRange* r) { expandDeclaredRange(this, range, r); }
