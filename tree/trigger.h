#ifndef TESSARY_TREE_TRIGGER_H
#define TESSARY_TREE_TRIGGER_H

// Triggers that design objects fire when their values change, and the ring
// lists that hold triggers and net drivers.

#include <ostream>

class VDesignObject;
class VEvent;

// The simulation engine derives its triggers from this base.
class VTrigger {
 public:
  virtual ~VTrigger() = default;
  virtual void print(std::ostream& os);
  virtual void fire() {}
};

// Re-evaluates an object at once.
class VEvalTrigger : public VTrigger {
 public:
  explicit VEvalTrigger(VDesignObject* o) : object(o) {}
  void print(std::ostream& os) override;
  void fire() override;
  VDesignObject* object;
};

// Tells a timing check that its data signal changed.
class VDataTrigger : public VTrigger {
 public:
  explicit VDataTrigger(VDesignObject* check) : timingCheck(check) {}
  void print(std::ostream& os) override;
  void fire() override;
  VDesignObject* timingCheck;
};

// Tells a timing check that its reference signal changed.
class VReferenceTrigger : public VTrigger {
 public:
  explicit VReferenceTrigger(VDesignObject* check) : timingCheck(check) {}
  void print(std::ostream& os) override;
  void fire() override;
  VDesignObject* timingCheck;
};

// The trigger that moves an object's evaluation event into the current time
// slot. The simulation engine installs the maker; until then none is made.
extern VTrigger* (*makeEventTrigger)(VEvent* event);

// A circular doubly linked list with a sentinel node, newest entry first.
// Entries removed while a walk is under way are only emptied and swept when
// the outermost walk ends, so a firing may remove any entry, not only itself.
template <class T>
class VNodeRing {
 public:
  struct Node {
    Node* next;
    Node* previous;
    T* item;
  };

  VNodeRing() { sentinel.next = sentinel.previous = &sentinel; }
  ~VNodeRing() {
    Node* n = sentinel.next;
    while (n != &sentinel) {
      Node* following = n->next;
      delete n;
      n = following;
    }
  }
  VNodeRing(const VNodeRing&) = delete;
  VNodeRing& operator=(const VNodeRing&) = delete;

  void addFront(T* item) {
    Node* n = new Node{sentinel.next, &sentinel, item};
    sentinel.next->previous = n;
    sentinel.next = n;
  }

  // Removes the first entry holding the item; nothing when it is absent.
  void remove(T* item) {
    for (Node* n = sentinel.next; n != &sentinel; n = n->next) {
      if (n->item != item) continue;
      if (walking) {
        n->item = nullptr;
        needsSweep = true;
      } else {
        unlink(n);
      }
      return;
    }
  }

  template <class F>
  void walk(F f) {
    ++walking;
    for (Node* n = sentinel.next; n != &sentinel; n = n->next) {
      if (n->item) f(n->item);
    }
    if (--walking == 0 && needsSweep) sweep();
  }

  bool empty() const { return sentinel.next == &sentinel; }
  int count() const {
    int c = 0;
    for (const Node* n = sentinel.next; n != &sentinel; n = n->next)
      if (n->item) ++c;
    return c;
  }
  T* first() const {
    for (const Node* n = sentinel.next; n != &sentinel; n = n->next)
      if (n->item) return n->item;
    return nullptr;
  }

 private:
  void unlink(Node* n) {
    n->previous->next = n->next;
    n->next->previous = n->previous;
    delete n;
  }
  void sweep() {
    needsSweep = false;
    Node* n = sentinel.next;
    while (n != &sentinel) {
      Node* following = n->next;
      if (!n->item) unlink(n);
      n = following;
    }
  }

  Node sentinel{nullptr, nullptr, nullptr};
  int walking = 0;
  bool needsSweep = false;
};

class VNetDriver;
using VTriggerList = VNodeRing<VTrigger>;
using VDriverList = VNodeRing<VNetDriver>;

// Fires every trigger of a list.
inline void fireTriggers(VTriggerList& list) {
  list.walk([](VTrigger* t) { t->fire(); });
}

#endif
