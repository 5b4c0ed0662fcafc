// Port connections, drive strengths, ranges and delays.

#include "tree/connections.h"

#include <cstdlib>

#include "tree/report_text.h"
#include "tree/time_scale.h"

// ---- Port connections.

VPortConnection::VPortConnection(VDesignObject* e) : VDesignObject(KIND_UNSET), expr(e) {
  nodeInfo->kind = KIND_PORT_CONNECTION;
}

VDesignObject* VPortConnection::clone(VDesignObject* s) { return cloneAs<VPortConnection>(this, s); }

void VPortConnection::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  expr = cloneObject(source->getExpr(), scopeArg);
  portName = source->getName();
}

int VPortConnection::report(int number, const char* detail) {
  if (!detailCanShow(number)) return VDesignObject::report(number, nullptr);
  VReportText reportText;
  std::ostream& text = reportText.stream();
  VDesignObject::printBriefOn(text);
  if (detail) text << detail;
  return VDesignObject::report(number, reportText.c_str());
}

// ---- Drive strengths.

VDriveStrength::VDriveStrength(int zero, int one) : VDesignObject(KIND_UNSET), zeroStrength(zero), oneStrength(one) {
  nodeInfo->kind = KIND_DRIVE_STRENGTH;
}

VDesignObject* VDriveStrength::clone(VDesignObject* s) { return cloneAs<VDriveStrength>(this, s); }

void VDriveStrength::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  zeroStrength = source->getZeroStrength();
  oneStrength = source->getOneStrength();
}

int VDriveStrength::report(int number, const char* detail) {
  if (!detailCanShow(number)) return VDesignObject::report(number, nullptr);
  VReportText reportText;
  std::ostream& text = reportText.stream();
  printOn(text);
  return VDesignObject::report(number, reportText.c_str());
}

// ---- Ranges.

VRange::VRange(VDesignObject* leftBound, VDesignObject* rightBound)
    : VDesignObject(KIND_UNSET), leftExpr(leftBound), rightExpr(rightBound) {
  nodeInfo->kind = KIND_RANGE;
}

int VRange::getWidth() {
  const int64_t span = static_cast<int64_t>(left) - right;
  const int64_t w = (span < 0 ? -span : span) + 1;
  return w > INT32_MAX ? INT32_MAX : static_cast<int>(w);
}

// ---- Delays.

int VDelay::isConstant() {
  VDesignObject* first = getNthExpr(1);
  return first ? first->isConstant() : 0;
}

int32_t VDelay::scaledValue(VDesignObject* expr) {
  if (!expr) return 0;
  expr->interpretGetValue();
  const double* v = static_cast<const double*>(expr->getAddress());
  const int unit = buildScope() ? buildScope()->getTimeUnit() : -1;
  return scaleDelay(v ? *v : 0.0, designFinestPrecision(), unit);
}

VConstantDelay::VConstantDelay(VDesignObject* number) {
  nodeInfo->kind = KIND_CONSTANT_DELAY;
  delayExpr = number;
}

VNamedDelay::VNamedDelay(VDesignObject* identifier) {
  nodeInfo->kind = KIND_NAMED_DELAY;
  delayExpr = identifier;
}

VDesignObject* VNamedDelay::clone(VDesignObject* s) { return cloneAs<VNamedDelay>(this, s); }

void VNamedDelay::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  delayExpr = cloneObject(source->getExpr(), scopeArg);
}

VParenDelay::VParenDelay(VDesignObject* e) {
  nodeInfo->kind = KIND_PAREN_DELAY;
  delayExpr = e;
}

VDesignObject* VParenDelay::clone(VDesignObject* s) { return cloneAs<VParenDelay>(this, s); }

void VParenDelay::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  delayExpr = cloneObject(source->getExpr(), scopeArg);
}

VMinTypMaxDelay::VMinTypMaxDelay(VObjectList* list) : delayList(list) { nodeInfo->kind = KIND_MINTYPMAX_DELAY; }

VDesignObject* VMinTypMaxDelay::clone(VDesignObject* s) { return cloneAs<VMinTypMaxDelay>(this, s); }

void VMinTypMaxDelay::copyFrom(VDesignObject* source, VDesignObject* scopeArg) {
  VDesignObject::copyFrom(source, scopeArg);
  delayList = cloneList(source->getExprs(), scopeArg);
}

VDesignObject* VMinTypMaxDelay::getNthExpr(int n) {
  return delayList && n >= 1 && n <= delayList->count ? delayList->items[n - 1] : nullptr;
}
