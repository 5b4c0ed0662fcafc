// The root of every design object and the positioned base of the concrete
// ones. Every operation has a neutral default; a class overrides only what it
// stores. The operations are kept in their fixed slot order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct VpiValue;
class VObject;

// A growable list of handles. A list of one keeps it in place; a longer
// one keeps its storage in the design's arena: room for 2, then doubling,
// and storage a list has outgrown (or a destroyed object's list) serves the
// next list that needs room of that size. Iterators keep an index into it,
// so appending never invalidates them.
class VHandleList {
public:
  VHandleList() = default;
  VHandleList(const VHandleList&) = delete;
  VHandleList& operator=(const VHandleList&) = delete;
  ~VHandleList() { release(); }

  void add(VObject* handle) {
    if (size_ == capacity_) grow();
    if (capacity_ == 1)
      single_ = handle;
    else
      items_[size_] = handle;
    ++size_;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  VObject* at(std::size_t index) const {
    if (index >= size_) return nullptr;
    return capacity_ == 1 ? single_ : items_[index];
  }
  void release();

private:
  void grow();

  union {
    VObject** items_ = nullptr;
    VObject* single_;
  };
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
};

// Objects come from the current design's arena and are never released one
// by one: destruction only resets an object and frees nothing.
void* designAlloc(std::size_t bytes);
// Storage of a power-of-2 count of words for a growing table, and its return
// when outgrown: it serves the next request of that size.
void* takeDesignWords(uint32_t words);
void giveDesignWords(void* block, uint32_t words);

const char* buildFullName(VObject* object, std::string& buffer);

class VObject {
public:
  static void* operator new(std::size_t bytes) { return designAlloc(bytes); }
  static void operator delete(void*) {}

  // Construction, naming and one-to-one relations (slots 0-35).
  virtual ~VObject() = default;
  virtual void addNamedObject(VObject*) {}
  virtual VObject* findNamedObject(const char*) { return nullptr; }
  virtual VObject* getCondition() { return nullptr; }
  virtual VObject* getPathAux() { return nullptr; }
  virtual VObject* getDelay() { return nullptr; }
  virtual VObject* getDelayControl() { return nullptr; }
  virtual VObject* getElseStmt() { return nullptr; }
  virtual VObject* getSpareHandle() { return nullptr; }
  virtual VObject* getEventControl() { return nullptr; }
  virtual VObject* getExpr() { return nullptr; }
  virtual VObject* getForIncStmt() { return nullptr; }
  virtual VObject* getForInitStmt() { return nullptr; }
  virtual VObject* getFunction() { return nullptr; }
  virtual VObject* getHighConn() { return nullptr; }
  virtual VObject* getIndex() { return nullptr; }
  virtual VObject* getLhs() { return nullptr; }
  virtual VObject* getLowConn() { return nullptr; }
  virtual VObject* getMemoryWord() { return nullptr; }
  virtual VObject* getLink() { return nullptr; }
  virtual VObject* getVariableWordA() { return nullptr; }
  virtual VObject* getVariableWordB() { return nullptr; }
  virtual VObject* getNamedEvent() { return nullptr; }
  virtual VObject* getParent() { return nullptr; }
  virtual VObject* getLeftRange() { return nullptr; }
  virtual VObject* getRightRange() { return nullptr; }
  virtual VObject* getRepeatControl() { return nullptr; }
  virtual VObject* getRhs() { return nullptr; }
  virtual VObject* getScope() { return getParent(); }
  virtual VObject* getStmt() { return nullptr; }
  virtual VObject* getTask() { return nullptr; }
  virtual VObject* getTchkRefTerm() { return nullptr; }
  virtual VObject* getTchkDataTerm() { return nullptr; }
  virtual VObject* getTchkNotifier() { return nullptr; }
  virtual VObject* getUdpDefn() { return nullptr; }
  virtual VObject* getDefinition() { return nullptr; }

  // Class name and string properties (slots 36-41).
  virtual const char* className() { return "vpiUndefined"; }
  virtual const char* getDefFile() { return nullptr; }
  virtual const char* getDefName() { return nullptr; }
  virtual const char* getFile() { return nullptr; }
  virtual const char* getFullName(std::string& buffer) { return buildFullName(this, buffer); }
  virtual const char* getName() { return nullptr; }

  // Integer properties and the value (slots 42-77). The neutral values are
  // those the object model gives: 16 large charge, 3 unknown polarity,
  // 5 no direction, -1 undefined.
  virtual int getBlocking() { return 0; }
  virtual int getCellInstance() { return 0; }
  virtual int getChargeStrength() { return 16; }
  virtual int getConnByName() { return 16; }
  virtual int getDataPolarity() { return 3; }
  virtual int getDelayMode() { return 1; }
  virtual int getDefLineNo() { return 0; }
  virtual int getDefNetType() { return 0; }
  virtual int getDirection() { return 5; }
  virtual int getEdge() { return 0; }
  virtual int getSpareProperty() { return 3; }
  virtual int getExplicitName() { return 0; }
  virtual int getValueFormat() { return -1; }
  virtual int getType() { return -1; }
  virtual int getImplicitDecl() { return 0; }
  virtual int getNetDeclAssign() { return 0; }
  virtual int getScopeWord() { return 0; }
  virtual int getLineNo() { return 0; }
  virtual int getSpareInteger() { return 0; }
  virtual int getParenthesized() { return 0; }
  virtual int getPolarity() { return 3; }
  virtual int getPortIndex() { return 0; }
  virtual int getTermIndex() { return 0; }
  virtual int getTermAux() { return 0; }
  virtual int getScalar() { return getLeftRange() == nullptr && getRightRange() == nullptr ? 1 : 0; }
  virtual int getSize() { return 0; }
  virtual int getStrength1() { return 0; }
  virtual int getStrength0() { return 0; }
  virtual int getSubType() { return -1; }
  virtual int getTimePrecision() { return 0; }
  virtual int getTimeUnit() { return 0; }
  virtual int getTopModule() { return 0; }
  virtual int getSpareWordB() { return 0; }
  virtual int getVector() { return getScalar() ? 0 : 1; }
  virtual int getSpareWordA() { return 0; }
  virtual VpiValue* getValue() { return nullptr; }

  // Setters, the mirrors of the getters (slots 78-148).
  virtual void setBlocking(int) {}
  virtual void setCellInstance(int) {}
  virtual void setChargeStrength(int) {}
  virtual void setConnByName(int) {}
  virtual void setCondition(VObject*) {}
  virtual void setSpareWordA(int) {}
  virtual void setPathAux(VObject*) {}
  virtual void setDataPolarity(int) {}
  virtual void setDelayMode(int) {}
  virtual void setDefFile(const char*) {}
  virtual void setDefLineNo(int) {}
  virtual void setDefName(const char*) {}
  virtual void setDefNetType(int) {}
  virtual void setDelay(VObject*) {}
  virtual void setDelayControl(VObject*) {}
  virtual void setDirection(int) {}
  virtual void setFile(const char*) {}
  virtual void setEdge(int) {}
  virtual void setSpareProperty(int) {}
  virtual void setElseStmt(VObject*) {}
  virtual void setEventControl(VObject*) {}
  virtual void setExplicitName(int) {}
  virtual void setExpr(VObject*) {}
  virtual void setValueFormat(int) {}
  virtual void setForIncStmt(VObject*) {}
  virtual void setForInitStmt(VObject*) {}
  virtual void setFunction(VObject*) {}
  virtual void setHighConn(VObject*) {}
  virtual void setType(int) {}
  virtual void setImplicitDecl(int) {}
  virtual void setNetDeclAssign(int) {}
  virtual void setIndex(VObject*) {}
  virtual void setLhs(VObject*) {}
  virtual void setScopeWord(int) {}
  virtual void setLineNo(int) {}
  virtual void setLowConn(VObject*) {}
  virtual void setMemoryWord(VObject*) {}
  virtual void setName(const char*) {}
  virtual void setLink(VObject*) {}
  virtual void setVariableWordA(VObject*) {}
  virtual void setVariableWordB(VObject*) {}
  virtual void setNamedEvent(VObject*) {}
  virtual void setParent(VObject*) {}
  virtual void setParenthesized(int) {}
  virtual void setPolarity(int) {}
  virtual void setPortIndex(int) {}
  virtual void setTermIndex(int) {}
  virtual void setTermAux(int) {}
  virtual void setLeftRange(VObject*) {}
  virtual void setRightRange(VObject*) {}
  virtual void setSpareInteger(int) {}
  virtual void setRepeatControl(VObject*) {}
  virtual void setRhs(VObject*) {}
  virtual void setSpareHandle(VObject*) {}
  virtual void setScope(VObject*) {}
  virtual void setSize(int) {}
  virtual void setStmt(VObject*) {}
  virtual void setStrength1(int) {}
  virtual void setStrength0(int) {}
  virtual void setSubType(int) {}
  virtual void setTask(VObject*) {}
  virtual void setTchkRefTerm(VObject*) {}
  virtual void setTchkDataTerm(VObject*) {}
  virtual void setTchkNotifier(VObject*) {}
  virtual void setSpareValue(VpiValue*) {}
  virtual void setTimePrecision(int) {}
  virtual void setTimeUnit(int) {}
  virtual void setTopModule(int) {}
  virtual void setSpareWordB(int) {}
  virtual void setValue(VpiValue*) {}
  virtual void setDefinition(VObject*) {}

  // Iteration and one-to-many relations (slots 149-179). Iterators are new
  // objects, or null when the class keeps no such list.
  virtual VObject* scan() { return nullptr; }
  virtual VObject* iterateArgument() { return nullptr; }
  virtual VObject* iterateCaseItem() { return nullptr; }
  virtual VObject* iterateExpr() { return nullptr; }
  virtual VObject* iterateModPathIn() { return nullptr; }
  virtual VObject* iterateSpare() { return nullptr; }
  virtual VObject* iterateModDataPathIn() { return nullptr; }
  virtual VObject* iterateInternalScope() { return nullptr; }
  virtual VObject* iterateContents() { return nullptr; }
  virtual VObject* iterateModPathOut() { return nullptr; }
  virtual VObject* iterateOperand() { return nullptr; }
  virtual VObject* iterateParamAssign() { return nullptr; }
  virtual VObject* iteratePort() { return nullptr; }
  virtual VObject* iteratePrimTerm() { return nullptr; }
  virtual VObject* iterateStmt() { return nullptr; }
  virtual VObject* iterateTableEntry() { return nullptr; }
  virtual void addArgument(VObject*) {}
  virtual void addCaseItem(VObject*) {}
  virtual void addExpr(VObject*) {}
  virtual void addModPathIn(VObject*) {}
  virtual void addMemoryWord(VObject*) {}
  virtual void addModDataPathIn(VObject*) {}
  virtual void addContents(VObject*) {}
  virtual void addOperand(VObject*) {}
  virtual void addModPathOut(VObject*) {}
  virtual void addParamAssign(VObject*) {}
  virtual void addPort(VObject*) {}
  virtual void addPrimTerm(VObject*) {}
  virtual void addStmt(VObject*) {}
  virtual void addTableEntry(VObject*) {}
  virtual void spareOperation() {}
};

// File names as small numbers: every distinct text pointer given gets the
// next number, 0 standing for none, and each number gives back its pointer.
uint32_t fileNumberOf(const char* file);
const char* fileAtNumber(uint32_t number);

// The spare words of positioned objects, which nothing reads in a normal
// run: kept beside the objects, by object, only once one is set.
int spareWordOf(const VObject* object, int which);
void setSpareWordOf(const VObject* object, int which, int word);

// The base of every concrete design object: its place in the source and the
// object that encloses it. The file is kept as its number and the spare
// words beside the object, which keeps the root at 24 bytes.
class VPositioned : public VObject {
public:
  const char* getFile() override { return fileAtNumber(file_); }
  void setFile(const char* file) override { file_ = fileNumberOf(file); }
  int getLineNo() override { return line_; }
  void setLineNo(int line) override { line_ = line; }
  VObject* getParent() override { return parent_; }
  void setParent(VObject* parent) override { parent_ = parent; }
  int getSpareWordA() override { return spareWordOf(this, 0); }
  void setSpareWordA(int word) override { setSpareWordOf(this, 0, word); }
  int getSpareWordB() override { return spareWordOf(this, 1); }
  void setSpareWordB(int word) override { setSpareWordOf(this, 1, word); }

private:
  VObject* parent_ = nullptr;
  uint32_t file_ = 0;
  int32_t line_ = 0;
};
