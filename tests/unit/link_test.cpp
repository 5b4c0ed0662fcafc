// The link pass over resolved designs: conversions to the widths a context
// asks for, statement threads, value buffers, drivers, triggers and the
// events put on the design run's queue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "driver/options.h"
#include "sim/event_queue.h"
#include "tests/unit/resolve_fixture.h"
#include "tests/unit/tree_fixture.h"
#include "tree/connections.h"
#include "tree/declarations.h"
#include "tree/expressions.h"
#include "tree/references.h"
#include "tree/statements.h"

namespace {

// Builds on the resolve fixture: a test resolves a text, links unit m and then inspects the linked
// tree or the run's event queue.
class LinkTest : public ResolveTest {
 protected:
  // Linking may wrap an expression in one or more conversions to reach a width, so they are peeled
  // off before a test casts to the node it is after.
  static VDesignObject* withoutConversion(VDesignObject* e) {
    while (VConversion* c = objectCast<VConversion>(e)) e = c->getExpr();
    return e;
  }
  // Resolves the text and links unit m in itself.
  VDesignUnit* linked(const std::string& text) {
    // The text must resolve without messages. Tests that expect some call resolveText and link
    // themselves.
    EXPECT_EQ(resolveText(text), "");
    VDesignUnit* m = unit("m");
    m->link(m);
    return m;
  }
  // The events waiting in the queue's current slot, in order.
  std::vector<VEvent*> queued() {
    std::vector<VEvent*> events;
    VTimeSlot* slot = run().getEventQueue()->firstSlot();
    if (!slot) return events;
    // The slot's events form a ring around a head that is not an event to report, so the walk
    // starts behind the head and ends on coming back to it.
    for (VEvent* e = slot->events.next; e != &slot->events; e = e->next) events.push_back(e);
    return events;
  }
  // Picks a process by its kind and its position among those of that kind, counted from 0, and
  // returns the statement it runs.
  VStatement* body(VDesignUnit* m, int kind, int which = 0) {
    return ofKind(m, kind)[static_cast<size_t>(which)]->getStmt();
  }
};

TEST_F(LinkTest, OperandsTakeTheWidthTheContextAsks) {
  resolveText("module m;\n  reg [7:0] a, b;\n  wire [15:0] w;\n  assign w = a + b;\nendmodule\n");
  VArithmeticOp* sum = objectCast<VArithmeticOp>(assignedValues("m")[0]);
  ASSERT_NE(sum, nullptr);
  // The operands have to be widened before the addition, not the sum after it: 200 + 100 is 300,
  // which eight bits would cut to 44.
  sum->linkExpr(unit("m"), 16);
  EXPECT_EQ(sum->getWidth(), 16);
  for (int i = 0; i < 2; ++i) {
    VConversion* c = objectCast<VConversion>(sum->operand(i));
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(c->getWidth(), 16);
    EXPECT_EQ(c->getType(), sum->operandType);
  }
}

TEST_F(LinkTest, AContinuousAssignmentDrivesItsLeftSideFromItsRightSide) {
  VDesignUnit* m = linked("module m;\n  reg [3:0] a;\n  wire [7:0] w;\n  assign w = a;\nendmodule\n");
  VContinuousAssign* assign = objectCast<VContinuousAssign>(ofKind(m, KIND_CONTINUOUS_ASSIGN)[0]);
  VConversion* widened = objectCast<VConversion>(assign->getRhs());
  ASSERT_NE(widened, nullptr);
  EXPECT_EQ(widened->getWidth(), 8);
  // The assignment hangs its trigger on the net it reads and a driver on the net it writes, so a
  // change of a leads to a new value for w.
  EXPECT_EQ(local(m, "a")->getTriggerList()->first(), &assign->assignRun().evalTrigger);
  EXPECT_EQ(local(m, "w")->getDriverList()->count(), 1);
  const std::vector<VEvent*> events = queued();
  // Linking itself queues the first evaluation, so w does not have to wait for a to change.
  EXPECT_NE(std::find(events.begin(), events.end(), &assign->assignRun().evalEvent), events.end());
  EXPECT_NE(assign->getCurrentAddress(), nullptr);
}

TEST_F(LinkTest, ProcessesAndLoopsFormThreads) {
  VDesignUnit* m = linked(
      "module m;\n  reg [7:0] a;\n  reg [39:0] n;\n  initial begin : blk\n    a = 1;\n    a = 2;\n  end\n"
      "  always #1 a = ~a;\n  initial forever #1 a = 0;\n  initial repeat (n) a = 1;\n"
      "  initial for (a = 0; a < 4; a = a + 1) n = a;\n  initial fork a = 1; a = 2; join\nendmodule\n");
  VNamedBlock* blk = objectCast<VNamedBlock>(body(m, KIND_INITIAL, 0));
  ASSERT_NE(blk, nullptr);
  EXPECT_EQ(blk->stmts->at(0)->getNextStmt(), blk->stmts->at(1));
  // The last statement of a block leads back to the block, which then decides how its thread goes
  // on.
  EXPECT_EQ(blk->stmts->at(1)->getNextStmt(), blk);
  VStatement* always = body(m, KIND_ALWAYS);
  // A statement that repeats for ever is its own successor; forever below is linked the same way.
  EXPECT_EQ(always->getNextStmt(), always);
  VStatement* forever = body(m, KIND_INITIAL, 1)->getStmt();
  EXPECT_EQ(forever->getNextStmt(), forever);
  VRepeatStatement* repeat = objectCast<VRepeatStatement>(body(m, KIND_INITIAL, 2));
  ASSERT_NE(repeat, nullptr);
  EXPECT_EQ(repeat->getStmt()->getNextStmt(), repeat);
  // The count expression n has 40 bits but is converted to a single 32-bit word.
  EXPECT_EQ(repeat->getExpr()->getType(), VALUE_WORD);
  EXPECT_EQ(repeat->getExpr()->getWidth(), 32);
  VForStatement* loop = objectCast<VForStatement>(body(m, KIND_INITIAL, 3));
  ASSERT_NE(loop, nullptr);
  // The loop closes as a ring: body, step assignment, then the for statement again, where the
  // condition is tested.
  EXPECT_EQ(loop->getStmt()->getNextStmt(), loop->getStepAssignment());
  EXPECT_EQ(loop->getStepAssignment()->getNextStmt(), loop);
  VParallelBlock* fork = objectCast<VParallelBlock>(body(m, KIND_INITIAL, 4));
  ASSERT_NE(fork, nullptr);
  ASSERT_EQ(fork->branchCount, 2);
  EXPECT_EQ(fork->branchThreads[1]->statement, fork->stmts->at(1));
  // A branch ends at the fork itself, which gives join one place where the branches meet.
  EXPECT_EQ(fork->stmts->at(0)->getNextStmt(), fork);
  // One thread per process.
  int threads = 0;
  for (VEvent* e : queued())
    if (dynamic_cast<VThreadEvent*>(e)) ++threads;
  // The six are one always and five initial processes. The fork's branch threads are not queued
  // yet at this point. The cast sorts out the threads, since evaluation events may wait in the
  // same slot.
  EXPECT_EQ(threads, 6);
}

TEST_F(LinkTest, CallArgumentsTakeTheirDeclarationsWidthsWithoutWalkingPastTheList) {
  EXPECT_EQ(
      resolveText("module m;\n  reg [3:0] a;\n  reg [7:0] r;\n  function [7:0] f;\n    input [7:0] x, y;\n"
                  "    f = x;\n  endfunction\n  initial begin\n    r = f(a);\n    r = f(a, a);\n  end\nendmodule\n"),
      "(E89)   t.v, line   9: Too few function arguments: f (a)\n");
  VDesignUnit* m = unit("m");
  VObjectList* s = body(m, KIND_INITIAL)->getStmts();
  VFunctionCall* one = objectCast<VFunctionCall>(s->at(0)->getRhs());
  VFunctionCall* empty = objectCast<VFunctionCall>(s->at(1)->getRhs());
  ASSERT_TRUE(one && empty);
  // Besides the call that is one argument short, this makes one whose second argument is null.
  // Linking must stop at the number of arguments given, not at the two declared inputs, and pass
  // over the empty place.
  empty->arguments->set(1, nullptr);
  m->link(m);
  ASSERT_EQ(one->arguments->count, 1);
  EXPECT_EQ(one->arguments->at(0)->getWidth(), 8);
  ASSERT_EQ(empty->arguments->count, 2);
  EXPECT_EQ(empty->arguments->at(0)->getWidth(), 8);
  EXPECT_EQ(empty->arguments->at(1), nullptr);
}

TEST_F(LinkTest, NetsStartFromTheValueTheirTypeForces) {
  VDesignUnit* m = linked("module m;\n  supply1 [3:0] vdd;\n  supply0 gnd;\n  wire w;\nendmodule\n");
  const uint32_t* planes = static_cast<const uint32_t*>(objectCast<VNetDecl>(local(m, "vdd"))->run().defaultValue);
  ASSERT_NE(planes, nullptr);
  // The four bits of vdd are packed into two planes: 15 sets the lower four bits of the first, and
  // the second stays 0, which together mean four ones. The one-bit nets below hold a single logic
  // value in a byte instead.
  EXPECT_EQ(planes[0], 15u);
  EXPECT_EQ(planes[1], 0u);
  EXPECT_EQ(*static_cast<const unsigned char*>(objectCast<VNetDecl>(local(m, "gnd"))->run().defaultValue), LOGIC_0);
  // A plain wire has nothing that forces a value, so it starts at high impedance.
  EXPECT_EQ(*static_cast<const unsigned char*>(objectCast<VNetDecl>(local(m, "w"))->run().defaultValue), LOGIC_Z);
  const std::vector<VEvent*> events = queued();
  EXPECT_NE(std::find(events.begin(), events.end(), local(m, "w")->getEvalEvent()), events.end());
}

TEST_F(LinkTest, GatesDriveTheirOutputAndWatchTheirInputs) {
  VDesignUnit* m = linked("module m;\n  wire o1, o2, a, b;\n  and g1 (o1, a, b);\n  buf g2 (o2, o1, a);\nendmodule\n");
  std::vector<VDesignObject*> gates = ofKind(m, KIND_GATE_INSTANCE);
  VGateInstance* g1 = objectCast<VGateInstance>(gates[0]);
  VGateInstance* g2 = objectCast<VGateInstance>(gates[1]);
  ASSERT_TRUE(g1 && g2);
  EXPECT_EQ(local(m, "o1")->getDriverList()->count(), 2);  // g1's output, g2's first output
  EXPECT_EQ(local(m, "o2")->getDriverList()->count(), 1);
  // For an and gate the first terminal is the output and the others are inputs. A buf is the other
  // way round: its last terminal is the input and those before it are outputs, so g2 drives both
  // o2 and o1.
  EXPECT_EQ(local(m, "b")->getTriggerList()->first(), g1->eventTrigger);
  EXPECT_EQ(local(m, "a")->getTriggerList()->count(), 2);  // g1's input, g2's last terminal
}

TEST_F(LinkTest, AnInstanceCollapsesPortNetsAndOverridesParameters) {
  EXPECT_EQ(resolveText("module leaf (i, o);\n  parameter W = 1;\n  input i;\n  output o;\n  assign o = i;\n"
                        "endmodule\nmodule m;\n  wire x, y;\n  leaf #(5) u (x, y);\nendmodule\n"),
            "");
  VDesignUnit* m = unit("m");
  // Linking m also links the instance below it, so the results are read from leaf without linking
  // that unit directly.
  m->link(m);
  VDesignUnit* leaf = unit("leaf");
  EXPECT_EQ(leaf->getInstanceName(), std::string("u"));
  // A port connected to a plain net gets no net of its own in the simulation; it stands for the
  // net outside, so no value has to be copied between them.
  EXPECT_EQ(local(leaf, "i")->getSimulatedNet(), local(m, "x"));
  EXPECT_EQ(local(leaf, "o")->getSimulatedNet(), local(m, "y"));
  // The 5 from the instance replaces the default of 1.
  EXPECT_EQ(firstWord(local(leaf, "W")->getCurrentAddress()), 5u);
}

TEST_F(LinkTest, WritesPastTheStoredBitsAreDropped) {
  EXPECT_EQ(
      resolveText("module m;\n  reg [7:0] r;\n  reg [39:0] wide;\n  initial begin\n    r[11:4] = 0;\n"
                  "    wide[43:36] = 0;\n  end\nendmodule\n"),
      "(E267)  t.v, line   5: Range index out of bound: 11\n(E267)  t.v, line   6: Range index out of bound: 43\n");
  VDesignUnit* m = unit("m");
  m->link(m);
  // The range errors do not stop the design from being linked and compiled, so the writes can be
  // carried out and have to stay within the stored bits.
  m->compile();
  VObjectList* s = body(m, KIND_INITIAL)->getStmts();
  VPartSelect* packed = objectCast<VPartSelect>(withoutConversion(s->at(0)->getLhs()));
  VPartSelect* bytes = objectCast<VPartSelect>(withoutConversion(s->at(1)->getLhs()));
  ASSERT_TRUE(packed && bytes);

  // The select's address is the buffer that holds the value to be written; interpretSetValue moves
  // it from there into the register.
  uint32_t* selected = static_cast<uint32_t*>(packed->getAddress());
  uint32_t* r = static_cast<uint32_t*>(local(m, "r")->getCurrentAddress());
  ASSERT_TRUE(selected && r);
  r[0] = r[1] = 0;
  selected[0] = 0xFF;
  selected[1] = 0;
  packed->interpretSetValue();
  // The eight ones are aimed at bits 4 to 11. Bits 4 to 7 exist and give 0xF0; the other four are
  // dropped instead of landing in the rest of the word.
  EXPECT_EQ(r[0], 0xF0u);  // bits 11 to 8 lie past r's eight
  EXPECT_EQ(r[1], 0u);

  unsigned char* eight = static_cast<unsigned char*>(bytes->getAddress());
  unsigned char* w = static_cast<unsigned char*>(local(m, "wide")->getCurrentAddress());
  ASSERT_TRUE(eight && w);
  // The 40-bit register keeps one byte per bit, so the clearing covers 40 bytes and the select's
  // buffer 8.
  std::memset(w, LOGIC_0, 40);
  std::memset(eight, LOGIC_1, 8);
  bytes->interpretSetValue();
  // Of the eight ones meant for bits 36 to 43, the four for bits 36 to 39 are stored and the rest
  // are dropped.
  for (int bit = 0; bit < 40; ++bit) EXPECT_EQ(w[bit], bit >= 36 ? LOGIC_1 : LOGIC_0) << bit;
}

// A $width(posedge c, 5) check in a module, resolved and linked.
VTimingCheck* linkedWidthCheck(VDesignUnit* m, VEdgeExpr*& rising) {
  // The check is built by hand and not parsed. The edge goes back through the reference parameter,
  // so a test can see whether linking changed it.
  rising = new VEdgeExpr(EDGE_POSEDGE, listOf({new VIdentifier("c")}));
  VTimingCheck* width = new VTimingCheck(TC_WIDTH, listOf({rising, new VDecimalNumber(5)}));
  // The check is declared in the unit and resolved there before it is linked, because linking
  // needs the name c bound to its net.
  m->declare(width);
  width->resolve(m);
  EXPECT_EQ(captureStdout([&] { width->link(m); }), "");
  return width;
}

TEST_F(LinkTest, AWidthCheckWatchesTheOppositeEdgeForItsData) {
  EXPECT_EQ(resolveText("module m;\n  wire c;\nendmodule\n"), "");
  VEdgeExpr* rising = nullptr;
  VTimingCheck* width = linkedWidthCheck(unit("m"), rising);
  VEdgeExpr* falling = objectCast<VEdgeExpr>(width->dataEdge);
  ASSERT_NE(falling, nullptr);
  // A pulse that starts with the rising edge ends with the falling one. The data side therefore
  // gets a copy with the opposite edge, and the expression given as reference must keep its own.
  EXPECT_EQ(falling->getEdge(), EDGE_NEGEDGE);
  EXPECT_EQ(rising->getEdge(), EDGE_POSEDGE);
  EXPECT_EQ(width->limit, 5);
  // The reference side watches the edge, the data side its copy, both on c.
  EXPECT_EQ(local(unit("m"), "c")->getTriggerList()->count(), 2);
}

TEST_F(LinkTest, WithoutTimingChecksAWidthCheckWatchesNothing) {
  // The option has to be set before the check is linked, since it is in linking that the triggers
  // would be attached.
  applyArgs({"-q", "+notimingchecks"});
  EXPECT_EQ(resolveText("module m;\n  wire c;\nendmodule\n"), "");
  VEdgeExpr* rising = nullptr;
  VTimingCheck* width = linkedWidthCheck(unit("m"), rising);
  // With timing checks off, linking leaves the check without a trigger and without the opposite
  // edge, so changes of c cost the run nothing for it.
  EXPECT_EQ(width->referenceTrigger, nullptr);
  EXPECT_EQ(width->dataEdge, nullptr);
  EXPECT_TRUE(local(unit("m"), "c")->getTriggerList()->empty());
}

}  // namespace
