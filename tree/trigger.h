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

// The base of the engine's trigger that moves an event into the current time
// slot; a statement that keeps its trigger may point it at another thread.
class VEventTriggerBase : public VTrigger {
 public:
  explicit VEventTriggerBase(VEvent* e) : event(e) {}
  VEvent* event;
};

// The trigger that moves an object's evaluation event into the current time
// slot. The simulation engine installs the maker; until then none is made.
extern VTrigger* (*makeEventTrigger)(VEvent* event);

// A circular doubly linked list with a sentinel node, newest entry first.
// Entries removed while a walk is under way are only emptied and swept when
// the outermost walk ends, so a firing may remove any entry, not only itself.
// The sentinel and the walk state are made on the first entry: most lists of
// a design stay empty, and each then costs one pointer.
template <class T>
class VNodeRing {
 public:
  struct Node {
    Node* next;
    Node* previous;
    T* item;
  };
  VNodeRing() = default;
  ~VNodeRing() {
    if (!ring) return;
    Node* n = ring->sentinel.next;
    while (n != &ring->sentinel) {
      Node* following = n->next;
      delete n;
      n = following;
    }
    delete ring;
  }
  VNodeRing(const VNodeRing&) = delete;
  VNodeRing& operator=(const VNodeRing&) = delete;

  void addFront(T* item) {
    if (!ring) ring = new Ring();
    Node* n = new Node{ring->sentinel.next, &ring->sentinel, item};
    ring->sentinel.next->previous = n;
    ring->sentinel.next = n;
  }
  // Removes the first entry holding the item; nothing when it is absent.
  void remove(T* item) {
    if (!ring) return;
    for (Node* n = ring->sentinel.next; n != &ring->sentinel; n = n->next) {
      if (n->item != item) continue;
      if (ring->walking) {
        n->item = nullptr;
        ring->needsSweep = true;
      } else {
        unlink(n);
      }
      return;
    }
  }
  template <class F>
  void walk(F f) {
    if (!ring) return;
    Ring* r = ring;
    ++r->walking;
    for (Node* n = r->sentinel.next; n != &r->sentinel; n = n->next) {
      if (n->item) f(n->item);
    }
    if (--r->walking == 0 && r->needsSweep) sweep();
  }
  bool empty() const { return !ring || ring->sentinel.next == &ring->sentinel; }
  int count() const {
    int c = 0;
    if (!ring) return c;
    for (const Node* n = ring->sentinel.next; n != &ring->sentinel; n = n->next)
      if (n->item) ++c;
    return c;
  }
  T* first() const {
    if (!ring) return nullptr;
    for (const Node* n = ring->sentinel.next; n != &ring->sentinel; n = n->next)
      if (n->item) return n->item;
    return nullptr;
  }

 private:
  struct Ring {
    Ring() { sentinel.next = sentinel.previous = &sentinel; }
    Node sentinel{nullptr, nullptr, nullptr};
    int walking = 0;
    bool needsSweep = false;
  };
  void unlink(Node* n) {
    n->previous->next = n->next;
    n->next->previous = n->previous;
    delete n;
  }
  void sweep() {
    ring->needsSweep = false;
    Node* n = ring->sentinel.next;
    while (n != &ring->sentinel) {
      Node* following = n->next;
      if (!n->item) unlink(n);
      n = following;
    }
  }
  Ring* ring = nullptr;
};

class VNetDriver;
using VTriggerList = VNodeRing<VTrigger>;
using VDriverList = VNodeRing<VNetDriver>;

// Fires every trigger of a list.
inline void fireTriggers(VTriggerList& list) {
  list.walk([](VTrigger* t) { t->fire(); });
}

#endif
