// Defaults of the root's operations: the internal-error report, except
// for the few operations whose default answer is harmless.

#include "tree/design_object.h"

// Supplies the behaviour an object shows when its class does not override one of the root's
// virtual operations. Nearly all bodies pass the operation's name to pliError and go no further.
// The rest do nothing, give a neutral value such as null, 0 or VALUE_NONE, mark the object
// resolved, or forward to another virtual operation. The bodies themselves write a single field,
// the resolved flag in the node information. A call lands here when no class between the object's
// own and the root overrides that exact signature, so an override with a different parameter list
// leaves the default in force.
void VDesignObject::printOn(std::ostream& os) { pliError("printOn"); }
// Resolving an object with no work of its own still has to be recorded, or isResolved would go on
// answering 0. An override replaces this body entirely, so it must call it or set the flag itself.
// The write goes through the handle: when a copy's own kind is 255, get() follows the stored
// address, and resolving the copy also turns isResolved to 1 on its source. The scope is not used.
void VDesignObject::resolve(VDesignObject* scope) { nodeInfo->resolved = 1; }
void VDesignObject::checkConnection(VDesignObject* scope, VDesignObject* port) { pliError("checkConnection"); }
void VDesignObject::checkCaseItem(VDesignObject* scope, int caseType, VDesignObject* caseExpr) { pliError("checkCaseItem"); }
// Doing nothing is a valid answer here, so a pass may link an object without first asking for its
// class. Unlike resolve, this default leaves no mark on the object, and an override loses nothing
// by not calling it.
void VDesignObject::link(VDesignObject* scope) {}
// Does not fall back on link. A class whose objects are linked with a context width must override
// this one, even if the empty link above suits it.
void VDesignObject::linkExpr(VDesignObject* scope, int contextWidth) { pliError("linkExpr"); }
void VDesignObject::linkConnection(int position, VDesignObject* scope, VDesignObject* view) { pliError("linkConnection"); }
void VDesignObject::compile() { pliError("compile"); }
// There is no return statement because pliError is declared [[noreturn]]. Should it ever come
// back, this body and the others with a result type would run off their end, which is undefined
// behaviour; a default that no longer calls it must return a value.
unsigned char VDesignObject::getEdge() { pliError("getEdge"); }
void VDesignObject::setEdge(unsigned char code) { pliError("setEdge"); }
VSymbolTable* VDesignObject::getObjectTable() { pliError("getObjectTable"); }
void VDesignObject::printHierarchicalInstanceName(std::ostream& os) { pliError("printHierarchicalInstanceName"); }
VDesignObject* VDesignObject::getObject() { pliError("getObject"); }
VObjectList* VDesignObject::getObjects() { pliError("getObjects"); }
VDesignObject* VDesignObject::getParent() { pliError("getParent"); }
// A setter without an override ends the run instead of dropping the value, so a caller never goes
// on believing that something was stored.
void VDesignObject::setParent(VDesignObject* scope) { pliError("setParent"); }
VObjectList* VDesignObject::getStmts() { pliError("getStmts"); }
void VDesignObject::setStmts(VObjectList* list) { pliError("setStmts"); }
// This notice and dataChanged below are empty, so a caller can send them to an object that takes
// no interest in timing checks. An override has nothing to pass on to the root.
void VDesignObject::referenceChanged() {}
void VDesignObject::dataChanged() {}
VDesignObject* VDesignObject::getLowConn() { pliError("getLowConn"); }
// The lower-case h is part of the name, although the setter is spelled setHighConn. An override
// written getHighConn would be a new function, and calls through the root would still end here;
// marking overrides with "override" lets the compiler catch that.
VDesignObject* VDesignObject::gethighConn() { pliError("gethighConn"); }
int64_t VDesignObject::getEarliestChangeTime() { pliError("getEarliestChangeTime"); }
void VDesignObject::setEarliestChangeTime(int64_t time) { pliError("setEarliestChangeTime"); }
int VDesignObject::getCollapsable() { pliError("getCollapsable"); }
void VDesignObject::setCollapsable(int flag) { pliError("setCollapsable"); }
VObjectList* VDesignObject::getPorts() { pliError("getPorts"); }
void VDesignObject::setPorts(VObjectList* list) { pliError("setPorts"); }
void VDesignObject::addPort(VDesignObject* port) { pliError("addPort"); }
int VDesignObject::getNetType() { pliError("getNetType"); }
void VDesignObject::setNetType(int type) { pliError("setNetType"); }
void VDesignObject::call(VThreadEvent* caller) { pliError("call"); }
VObjectList* VDesignObject::getSpecifyBlock() { pliError("getSpecifyBlock"); }
int VDesignObject::getTimeUnit() { pliError("getTimeUnit"); }
void VDesignObject::setTimeUnit(int unit) { pliError("setTimeUnit"); }
int VDesignObject::getTimePrecision() { pliError("getTimePrecision"); }
void VDesignObject::setTimePrecision(int precision) { pliError("setTimePrecision"); }
void VDesignObject::setCell(int flag) { pliError("setCell"); }
int VDesignObject::getCell() { pliError("getCell"); }
VDesignObject* VDesignObject::getInitialObject() { pliError("getInitialObject"); }
VDesignObject* VDesignObject::getInitialNumber() { pliError("getInitialNumber"); }
int VDesignObject::getLibType() { pliError("getLibType"); }
int VDesignObject::getNPorts() { pliError("getNPorts"); }
void VDesignObject::setNPorts(int count) { pliError("setNPorts"); }
// Both overloads report the same name, so the text does not tell a lookup by name from one by
// position. A literal 0 selects the position form and nullptr the name form. A class that
// overrides just one of them hides the other for calls made through its own type.
VDesignObject* VDesignObject::getPort(const char* name) { pliError("getPort"); }
VDesignObject* VDesignObject::getPort(int position) { pliError("getPort"); }
VDesignObject* VDesignObject::getView() { pliError("getView"); }
const char* VDesignObject::getInstanceName() { pliError("getInstanceName"); }
void VDesignObject::setInstanceName(const char* name) { pliError("setInstanceName"); }
VStatement* VDesignObject::interpret(VThreadEvent* context) { pliError("interpret"); }
// Even a yes-or-no question has no default "no" here. Ask it just of objects whose class is known
// to answer it.
int VDesignObject::isHidden() { pliError("isHidden"); }
VDesignObject* VDesignObject::getCondition() { pliError("getCondition"); }
VStatement* VDesignObject::getThenStmt() { pliError("getThenStmt"); }
VStatement* VDesignObject::getElseStmt() { pliError("getElseStmt"); }
VStatement* VDesignObject::getInitialAssignment() { pliError("getInitialAssignment"); }
VStatement* VDesignObject::getStepAssignment() { pliError("getStepAssignment"); }
VDesignObject* VDesignObject::getEventControl() { pliError("getEventControl"); }
VDesignObject* VDesignObject::getReference() { pliError("getReference"); }
int VDesignObject::getBlocking() { pliError("getBlocking"); }
VDesignObject* VDesignObject::getRepeat() { pliError("getRepeat"); }
VDesignObject* VDesignObject::getDelayControl() { pliError("getDelayControl"); }
VDesignObject* VDesignObject::getSelection() { pliError("getSelection"); }
int VDesignObject::getCaseType() { pliError("getCaseType"); }
int VDesignObject::getCaseSynType() { pliError("getCaseSynType"); }
void VDesignObject::setCaseSynType(int type) { pliError("setCaseSynType"); }
int VDesignObject::isDefault() { pliError("isDefault"); }
int VDesignObject::getMaxWidth() { pliError("getMaxWidth"); }
VValueType VDesignObject::getMaxType() { pliError("getMaxType"); }
void VDesignObject::setTypeAndWidth(VDesignObject* scope, VValueType type, int width) { pliError("setTypeAndWidth"); }
// The three comparisons stand alone: a class that overrides one does not gain the other two, and a
// call to either of those still ends the run.
int VDesignObject::compareRegular(const void* value, int width, int size) { pliError("compareRegular"); }
int VDesignObject::compareX(const void* value, int width, int size) { pliError("compareX"); }
int VDesignObject::compareZ(const void* value, int width, int size) { pliError("compareZ"); }
VObjectList* VDesignObject::getEventExprs() { pliError("getEventExprs"); }
int32_t VDesignObject::evalLong() { pliError("evalLong"); }
VDesignObject* VDesignObject::getNthExpr(int n) { pliError("getNthExpr"); }
void VDesignObject::incapacitate() { pliError("incapacitate"); }
void VDesignObject::setNextStmt(VStatement* statement) { pliError("setNextStmt"); }
VStatement* VDesignObject::getNextStmt() { pliError("getNextStmt"); }
VDesignObject* VDesignObject::getLeftExpr() { pliError("getLeftExpr"); }
void VDesignObject::setLeftExpr(VDesignObject* expr) { pliError("setLeftExpr"); }
VDesignObject* VDesignObject::getRightExpr() { pliError("getRightExpr"); }
void VDesignObject::setRightExpr(VDesignObject* expr) { pliError("setRightExpr"); }
int32_t VDesignObject::getLeft() { pliError("getLeft"); }
void VDesignObject::setLeft(int32_t value) { pliError("setLeft"); }
int32_t VDesignObject::getRight() { pliError("getRight"); }
void VDesignObject::setRight(int32_t value) { pliError("setRight"); }
int VDesignObject::getRangeDirection() { pliError("getRangeDirection"); }
void VDesignObject::expandRange(VRange* range) { pliError("expandRange"); }
// VALUE_NONE tells the caller that the object has no value type, so this may be asked of an object
// of unknown class. getType further down gives no such answer and ends the run.
VValueType VDesignObject::getValueType() { return VALUE_NONE; }
// Null means the object has no name. Test the result before comparing it with strcmp or writing it
// to a stream, since neither accepts a null string.
const char* VDesignObject::getName() { return nullptr; }
VDesignObject* VDesignObject::getSimulatedNet() { pliError("getSimulatedNet"); }
void VDesignObject::setSimulatedNet(VDesignObject* net) { pliError("setSimulatedNet"); }
VDesignObject* VDesignObject::getImplicitAssignment() { pliError("getImplicitAssignment"); }
void VDesignObject::force(VDesignObject* expr) { pliError("force"); }
void VDesignObject::release() { pliError("release"); }
VEvent* VDesignObject::getEvalEvent() { pliError("getEvalEvent"); }
VEvent* VDesignObject::getSetValueEvent() { pliError("getSetValueEvent"); }
int VDesignObject::getForced() { pliError("getForced"); }
void VDesignObject::setForced(int flag) { pliError("setForced"); }
void VDesignObject::collapse(VDesignObject* net) { pliError("collapse"); }
void VDesignObject::setHighConn(VDesignObject* connection) { pliError("setHighConn"); }
void VDesignObject::addDriverToNet(VNetDriver* driver) { pliError("addDriverToNet"); }
VDriverList* VDesignObject::getDriverList() { pliError("getDriverList"); }
// There is no null answer for a missing list: an object without an override cannot be probed for
// triggers or drivers through these getters.
VTriggerList* VDesignObject::getTriggerList() { pliError("getTriggerList"); }
void VDesignObject::execTriggerList() { pliError("execTriggerList"); }
void VDesignObject::addTrigger(VTrigger* trigger) { pliError("addTrigger"); }
void VDesignObject::removeTrigger(VTrigger* trigger) { pliError("removeTrigger"); }
VObjectList* VDesignObject::getExprs() { pliError("getExprs"); }
VObjectList* VDesignObject::getConnections() { pliError("getConnections"); }
void VDesignObject::setConnections(VObjectList* list) { pliError("setConnections"); }
const char* VDesignObject::getPortName() { pliError("char *getPortName"); }
int VDesignObject::getPosition() { pliError("getPosition"); }
void VDesignObject::setPosition(int n) { pliError("setPosition"); }
void VDesignObject::setViewName(const char* name) { pliError("setViewName"); }
void VDesignObject::setStmt(VStatement* statement) { pliError("setStmt"); }
VStatement* VDesignObject::getStmt() { pliError("getStmt"); }
const char* VDesignObject::getViewName() { pliError("getViewName"); }
void VDesignObject::setParameters(VObjectList* list) { pliError("setParameters"); }
VObjectList* VDesignObject::getParameters() { pliError("getParameters"); }
void VDesignObject::setExprs(VObjectList* list) { pliError("setExprs"); }
void VDesignObject::setDriveStrength(VDriveStrength* strength) { pliError("setDriveStrength"); }
VDriveStrength* VDesignObject::getDriveStrength() { pliError("getDriveStrength"); }
int VDesignObject::getOneStrength() { pliError("getOneStrength"); }
void VDesignObject::setOneStrength(int strength) { pliError("setOneStrength"); }
int VDesignObject::getZeroStrength() { pliError("getZeroStrength"); }
void VDesignObject::setZeroStrength(int strength) { pliError("setZeroStrength"); }
void VDesignObject::setGateType(int type) { pliError("setGateType"); }
int VDesignObject::getGateType() { pliError("getGateType"); }
const char* VDesignObject::getGateName() { pliError("getGateName"); }
void VDesignObject::setScope(VDesignObject* scope) { pliError("setScope"); }
VDesignObject* VDesignObject::getScope() { pliError("getScope"); }
void VDesignObject::setDelay(VDelay* delay) { pliError("setDelay"); }
VDelay* VDesignObject::getDelay() { pliError("getDelay"); }
void VDesignObject::setChargeStrength(int strength) { pliError("setChargeStrength"); }
int VDesignObject::getChargeStrength() { pliError("getChargeStrength"); }
void VDesignObject::setUsed(int flag) { pliError("setUsed"); }
int VDesignObject::getUsed() { pliError("getUsed"); }
void VDesignObject::setRange(VRange* range) { pliError("setRange"); }
// Null stands for "no range", so callers must test it before reading bounds. The matching setter
// still ends the run: asking is allowed on an object without a range, giving it one is not.
VRange* VDesignObject::getRange() { return nullptr; }
void VDesignObject::setMemoryRange(VRange* range) { pliError("setMemoryRange"); }
// Differs from getRange in that it has no "none" answer. Establish that the class supports memory
// ranges before calling it.
VRange* VDesignObject::getMemoryRange() { pliError("getMemoryRange"); }
void VDesignObject::setDirection(int direction) { pliError("setDirection"); }
// The 0 cannot be told from a 0 returned by an override. hasDirection does not build on this
// value; it has its own default, which ends the run.
int VDesignObject::getDirection() { return 0; }
int VDesignObject::hasXZ(int xAllowed) { pliError("hasXZ"); }
int VDesignObject::isDefined() { pliError("isDefined"); }
void VDesignObject::setExpr(VDesignObject* expr) { pliError("setExpr"); }
VDesignObject* VDesignObject::getExpr() { pliError("getExpr"); }
void VDesignObject::setLhs(VDesignObject* expr) { pliError("setLhs"); }
VDesignObject* VDesignObject::getLhs() { pliError("getLhs"); }
void VDesignObject::setRhs(VDesignObject* expr) { pliError("setRhs"); }
VDesignObject* VDesignObject::getRhs() { pliError("getRhs"); }
void VDesignObject::dump(std::ostream& os) { pliError("dump"); }
void VDesignObject::eval() { pliError("eval"); }
void VDesignObject::setValue() { pliError("setValue"); }
int VDesignObject::getSensitive() { pliError("getSensitive"); }
void VDesignObject::setSensitive(int flag) { pliError("setSensitive"); }
// Null says that the object holds no such buffer. The current and next getters answer alike, so on
// an object with none of these overrides any two of the addresses compare equal; equality alone
// does not show that a buffer exists.
void* VDesignObject::getPreviousAddress() { return nullptr; }
void VDesignObject::setPreviousAddress(void* buffer) { pliError("setPreviousAddress"); }
void* VDesignObject::getCurrentAddress() { return nullptr; }
void VDesignObject::setCurrentAddress(void* buffer) { pliError("setCurrentAddress"); }
void* VDesignObject::getNextAddress() { return nullptr; }
void VDesignObject::setNextAddress(void* buffer) { pliError("setNextAddress"); }
// Unlike the three value buffers above, the memory buffer cannot be probed for on an unknown
// object.
void* VDesignObject::getMemoryAddress() { pliError("getMemoryAddress"); }
void VDesignObject::setMemoryAddress(void* buffer) { pliError("setMemoryAddress"); }
// The readers of a constant do not convert for one another: a class that overrides
// getFloatingNumber alone still ends the run when asked for a decimal number or a string.
int32_t VDesignObject::getDecimalNumber() { pliError("getDecimalNumber"); }
void VDesignObject::setDecimalNumber(int32_t value) { pliError("setDecimalNumber"); }
const char* VDesignObject::getString() { pliError("getString"); }
double VDesignObject::getFloatingNumber() { pliError("getFloatingNumber"); }
int VDesignObject::getBase() { pliError("getBase"); }
const char* VDesignObject::getRepresentation() { pliError("getRepresentation"); }
int VDesignObject::getNumberWidth() { pliError("getNumberWidth"); }
int VDesignObject::getWasWidthed() { pliError("getWasWidthed"); }
int32_t VDesignObject::getIndex() { pliError("getIndex"); }
int32_t VDesignObject::getIndexLeft() { pliError("getIndexLeft"); }
int32_t VDesignObject::getIndexRight() { pliError("getIndexRight"); }
VValueType VDesignObject::getType() { pliError("getType"); }
// A width of 0 is the answer for an object that has none, so a caller that divides by the width or
// subtracts 1 from it must handle zero first. getSize and getMinWidth are not derived from this
// and need overrides of their own.
int VDesignObject::getWidth() { return 0; }
int VDesignObject::getSize() { pliError("getSize"); }
int VDesignObject::getMinWidth() { pliError("getMinWidth"); }
int VDesignObject::getExpDirection() { pliError("getExpDirection"); }
void* VDesignObject::getAddress() { pliError("getAddress"); }
void VDesignObject::setType(VValueType type) { pliError("setType"); }
VValueType VDesignObject::getSubType() { pliError("getSubType"); }
int VDesignObject::getOp() { pliError("getOp"); }
void VDesignObject::setOp(int code) { pliError("setOp"); }
int VDesignObject::getTCType() { pliError("getTCType"); }
void VDesignObject::setTCType(int type) { pliError("setTCType"); }
VObjectList* VDesignObject::getIns() { pliError("getIns"); }
void VDesignObject::setIns(VObjectList* list) { pliError("setIns"); }
VObjectList* VDesignObject::getOuts() { pliError("getOuts"); }
void VDesignObject::setOuts(VObjectList* list) { pliError("setOuts"); }
VObjectList* VDesignObject::getDelays() { pliError("getDelays"); }
void VDesignObject::setDelays(VObjectList* list) { pliError("setDelays"); }
VDesignObject* VDesignObject::getDataIn() { pliError("getDataIn"); }
void VDesignObject::setDataIn(VDesignObject* expr) { pliError("setDataIn"); }
int VDesignObject::getPolarity() { pliError("getPolarity"); }
void VDesignObject::setPolarity(int polarity) { pliError("setPolarity"); }
int VDesignObject::getDataPolarity() { pliError("getDataPolarity"); }
void VDesignObject::setDataPolarity(int polarity) { pliError("setDataPolarity"); }
int VDesignObject::getEdgePolarity() { pliError("getEdgePolarity"); }
void VDesignObject::setEdgePolarity(int polarity) { pliError("setEdgePolarity"); }
int VDesignObject::getConnection() { pliError("getConnection"); }
void VDesignObject::setConnection(int value) { pliError("setConnection"); }
int VDesignObject::getPrecedence() { pliError("getPrecedence"); }
const char* VDesignObject::getOperatorString() { pliError("getOperatorString"); }
// Does not fall back on printOn. An expression class that can be printed inside another expression
// needs this override as well as the plain one.
void VDesignObject::printParenOn(std::ostream& os, int precedence) { pliError("printParenOn"); }
int VDesignObject::hasType(int kind) { pliError("hasType"); }
int VDesignObject::hasDirection(int direction) { pliError("hasDirection"); }
int VDesignObject::isConstant() { pliError("isConstant"); }
int VDesignObject::isString() { pliError("isString"); }
// Cannot serve as a class test on an arbitrary object, because the default ends the run instead of
// answering 0. objectCast gives null for a class that does not match and suits that purpose.
int VDesignObject::isReference() { pliError("isReference"); }
int VDesignObject::isDottedReference() { pliError("isDottedReference"); }
int VDesignObject::isNonWidthedNumber() { pliError("isNonWidthedNumber"); }
void VDesignObject::checkRValue() { pliError("checkRValue"); }
// An event expression is by default held to the same check as a value being read. The call is
// virtual, so a class that overrides checkRValue alone gets its own check here too; with neither
// overridden, the run ends and the name reported is checkRValue, not checkEventExpr.
void VDesignObject::checkEventExpr() { checkRValue(); }
// The procedural and continuous checks are separate, with no fallback from one to the other. A
// class that may stand on the left of both kinds of assignment must override both.
void VDesignObject::checkProceduralLValue(VDesignObject* scope) { pliError("checkProceduralLValue"); }
void VDesignObject::checkContinuousLValue(VDesignObject* scope) { pliError("checkContinuousLValue"); }
void VDesignObject::interpretGetValue() { pliError("interpretGetValue"); }
void VDesignObject::interpretSetValue() { pliError("interpretSetValue"); }
void VDesignObject::addDriver(VDesignObject* item, int offset) { pliError("addDriver"); }
// The root ties no table type to a table. The type and the three table getters fail independently,
// so a class has to override each one that its callers use.
int VDesignObject::getTableType() { pliError("getTableType"); }
void VDesignObject::setTableType(int type) { pliError("setTableType"); }
VCombinationalTable* VDesignObject::getCombinationalTable() { pliError("getCombinationalTable"); }
void VDesignObject::setCombinationalTable(VCombinationalTable* table) { pliError("setCombinationalTable"); }
VSequentialTable* VDesignObject::getSequentialTable() { pliError("getSequentialTable"); }
void VDesignObject::setSequentialTable(VSequentialTable* table) { pliError("setSequentialTable"); }
VEdgeTable* VDesignObject::getEdgeTable() { pliError("getEdgeTable"); }
void VDesignObject::setEdgeTable(VEdgeTable* table) { pliError("setEdgeTable"); }
