#ifndef TESSARY_TREE_CONNECTIONS_H
#define TESSARY_TREE_CONNECTIONS_H

// Small parts of module items: port connections, drive strengths, ranges,
// delays, and the driver record that ties a driving item to a net.

#include <cstdint>

#include "tree/design_object.h"
#include "tree/object_list.h"
#include "tree/routines.h"

class VPortConnection : public VDesignObject {
 public:
  explicit VPortConnection(VDesignObject* e = nullptr);
  VDesignObject* clone(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  int report(int number, const char* detail) override;
  VDesignObject* getExpr() override { return expr; }
  void resolve(VDesignObject* scope) override;
  void checkConnection(VDesignObject* scope, VDesignObject* port) override;
  void linkConnection(int position, VDesignObject* scope, VDesignObject* view) override;
  void setExpr(VDesignObject* e) override { expr = e; }
  VDesignObject* getObject() override { return port; }
  const char* getName() override { return portName; }

  // Stored by the front end for a named connection, by the link pass.
  void setPortName(const char* name) { portName = name; }
  void setPort(VDesignObject* p) { port = p; }

  VDesignObject* expr;
  VDesignObject* port = nullptr;
  const char* portName = nullptr;
};

// Strength values: supply 8, strong 7, pull 6, weak 4, highz 1; negative for
// the strength of a 0.
class VDriveStrength : public VDesignObject {
 public:
  VDriveStrength(int zero = 0, int one = 0);
  VDesignObject* clone(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void printOn(std::ostream& os) override;
  int report(int number, const char* detail) override;
  int getZeroStrength() override { return zeroStrength; }
  void setZeroStrength(int s) override { zeroStrength = s; }
  int getOneStrength() override { return oneStrength; }
  void setOneStrength(int s) override { oneStrength = s; }
  void resolve(VDesignObject* scope) override;

  int32_t zeroStrength;
  int32_t oneStrength;
};

// Ranges are shared by copies.
class VRange : public VDesignObject {
 public:
  VRange(VDesignObject* leftBound = nullptr, VDesignObject* rightBound = nullptr);
  VDesignObject* clone(VDesignObject* scope) override { return this; }
  void printOn(std::ostream& os) override;
  VDesignObject* getLeftExpr() override { return leftExpr; }
  void setLeftExpr(VDesignObject* e) override { leftExpr = e; }
  VDesignObject* getRightExpr() override { return rightExpr; }
  void setRightExpr(VDesignObject* e) override { rightExpr = e; }
  int32_t getLeft() override { return left; }
  void setLeft(int32_t v) override { left = v; }
  int32_t getRight() override { return right; }
  void setRight(int32_t v) override { right = v; }
  int getWidth() override;
  int getRangeDirection() override { return left < right ? 1 : left > right ? -1 : 0; }
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;

  VDesignObject* leftExpr;
  VDesignObject* rightExpr;
  int32_t left = 0;
  int32_t right = 0;
};

class VDelay : public VDesignObject {
 public:
  VDelay() : VDesignObject(KIND_UNSET) {}
  VDesignObject* getScope() override { return delayScope; }
  int isConstant() override;

  // The delay in simulation steps of a value read from the expression's
  // buffer, in the time unit of the delay's module.
  int32_t scaledValue(VDesignObject* expr);

  VDesignObject* delayScope = nullptr;
  VDesignObject* delayExpr = nullptr;
};

class VConstantDelay : public VDelay {
 public:
  explicit VConstantDelay(VDesignObject* number = nullptr);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  VDesignObject* clone(VDesignObject* scope) override { return this; }
  void compile() override;
  void printOn(std::ostream& os) override;
  VDesignObject* getExpr() override { return delayExpr; }
  void setExpr(VDesignObject* e) override { delayExpr = e; }
  VDesignObject* getNthExpr(int n) override { return n == 1 ? delayExpr : nullptr; }
  int32_t evalLong() override { return delayValue; }

  int32_t delayValue = 0;
};

class VNamedDelay : public VDelay {
 public:
  explicit VNamedDelay(VDesignObject* identifier = nullptr);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  VDesignObject* clone(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  VDesignObject* getExpr() override { return delayExpr; }
  void setExpr(VDesignObject* e) override { delayExpr = e; }
  VDesignObject* getNthExpr(int n) override { return n == 1 ? delayExpr : nullptr; }
  int32_t evalLong() override { return scaledValue(delayExpr); }
};

class VParenDelay : public VDelay {
 public:
  explicit VParenDelay(VDesignObject* e = nullptr);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  VDesignObject* clone(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  VDesignObject* getExpr() override { return delayExpr; }
  void setExpr(VDesignObject* e) override { delayExpr = e; }
  VDesignObject* getNthExpr(int n) override { return n == 1 ? delayExpr : nullptr; }
  int32_t evalLong() override { return scaledValue(delayExpr); }
};

class VMinTypMaxDelay : public VDelay {
 public:
  explicit VMinTypMaxDelay(VObjectList* list = nullptr);
  void resolve(VDesignObject* scope) override;
  void link(VDesignObject* scope) override;
  VDesignObject* clone(VDesignObject* scope) override;
  void copyFrom(VDesignObject* source, VDesignObject* scope) override;
  void compile() override;
  void printOn(std::ostream& os) override;
  VObjectList* getExprs() override { return delayList; }
  void setExprs(VObjectList* list) override { delayList = list; }
  VDesignObject* getNthExpr(int n) override;
  int32_t evalLong() override { return scaledValue(getNthExpr(1)); }

  VObjectList* delayList;
};

// One driver of a net (general heap).
class VNetDriver {
 public:
  VNetDriver(VDesignObject* s, int w, int target, int sourceAt)
      : width(w), targetOffset(target), sourceOffset(sourceAt), source(s) {}
  void apply() { resolveRoutine(netValue, sourceValue, width, targetOffset, sourceOffset); }

  int32_t width;
  int32_t targetOffset;  // lowest driven bit, counted from the net's right bound
  int32_t sourceOffset;  // where those bits sit in the driving item's value
  VDesignObject* source;
  void* netValue = nullptr;
  void* sourceValue = nullptr;
  VResolveRoutine resolveRoutine = noResolveRoutine;
};

#endif
