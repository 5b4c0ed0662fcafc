// The parse-tree walker of the recursive-descent reader: it turns each
// parsed description into design objects by calling the grammar actions
// of lumbra::actions directly (the direct binding, dl_act), in the order
// in which the table-driven reader's reductions call them, so that both
// readers build the same object model.
//
// Builders of the rules live in one unit per grammar part:
//   rd_walk_core.cpp         machinery, descriptions, ports
//   rd_walk_items.cpp        module items, declarations, tasks, functions,
//                            gates and instances
//   rd_walk_udp.cpp          user-defined primitives
//   rd_walk_statements.cpp   statements and timing controls
//   rd_walk_expressions.cpp  expressions, lvalues, numbers
//   rd_walk_specify.cpp      specify blocks
// A unit's own sub-rules are free functions in it; the builders other
// units call are declared here.
#pragma once

#include <cstdint>

#include "LUMBRA/grammar_actions.h"
#include "LUMBRA/rd_parser.h"

class VObject;

namespace lumbra {

// The direct binding's own action state, apart from the table binding's;
// objects and messages take the position of the walker's current node.
ActionState& directActionState();
// The reader whose walker is building now (null when none): the direct
// binding's objects take its current node's place.
void setWalkingReader(CParser* reader);

namespace dl_act {

// A based constant from the whole token text ("8'hFF", "8 'h FF", "'b01").
VObject* basedNumber(ActionState& s, const char* text);
// The directive actions the walker replays.
void timescale(ActionState& s, const char* unitNumber, const char* unit, const char* precisionNumber,
               const char* precision);
void resetall(ActionState& s);
void celldefine(ActionState& s);
void endcelldefine(ActionState& s);
void defaultNettype(ActionState& s, const char* word);
// The power of ten of a time number and unit ("10", "ps" gives -11); 0 and a
// "syntax Error" line on standard output for a bad one.
int timeExponent(const char* number, const char* unit);
// Whether the two texts are the same without regard to case.
bool sameWord(const char* a, const char* b);

}  // namespace dl_act

namespace rd {

// The action of a primitive table or edge-list symbol, by its text.
void tableSymbolAction(ActionState& s, const char* text);

class Walker {
public:
  explicit Walker(CParser& parser);
  ~Walker();
  Walker(const Walker&) = delete;
  Walker& operator=(const Walker&) = delete;

  // The entry: a description node (rule 1001).
  void buildDescription(ParseNode* node);

  // Navigation. Each move that reaches a node makes it the current node
  // (its position is every new object's) and replays the directives read
  // before its token; at the end of a list they give null and leave the
  // current node where it was.
  ParseNode* first(ParseNode* node);
  ParseNode* next(ParseNode* node);
  // Whether the node is there and has the code; replays its directives.
  bool isCode(ParseNode* node, int32_t code);
  static int32_t alternativeOf(const ParseNode* node) { return node ? node->alternative : 0; }
  static int32_t codeOf(const ParseNode* node) { return node ? node->code : 0; }
  static const char* textOf(const ParseNode* node) { return node ? node->text : ""; }
  // The text of the node's first child, made current (the name of a
  // name_of_... rule).
  const char* firstChildText(ParseNode* node);
  // An alternative this walker does not know: fatal, status 1.
  [[noreturn]] static void internalError();

  void replayDirectives(const ParseNode* node);
  // The texts of the list's records of the kind, joined; null when empty.
  const char* collectComments(const AttachmentList* list, int32_t kind);
  // The last leaf under the node (the node itself when it has no children).
  static ParseNode* lastLeaf(ParseNode* node);

  CParser& parser() { return parser_; }
  ActionState& state() { return s_; }

  // Builders shared across units. Each takes its rule's node; scope is the
  // module, primitive, task, function or named block the objects go in.
  void buildModuleItem(ParseNode* node, VObject* scope);
  // tf_declaration (1031) and block_declaration (1089).
  void buildTfDeclaration(ParseNode* node, VObject* scope);
  void buildBlockDeclaration(ParseNode* node, VObject* scope);
  // A declaration of any kind itself (parameter_declaration,
  // input_declaration, ... event_declaration), as a primitive holds them.
  void buildDeclarationRule(ParseNode* node, VObject* scope);
  VObject* buildPrimitive(ParseNode* node);
  void buildSpecifyBlock(ParseNode* node, VObject* scope);
  // statement_or_null (1080) or statement (1081); null for a null statement
  // only when the table binding makes none.
  VObject* buildStatementOrNull(ParseNode* node);
  VObject* buildStatement(ParseNode* node);
  VObject* buildDelayControl(ParseNode* node);
  VObject* buildEventControl(ParseNode* node);
  // Any expression rule (expression, constant_expression,
  // mintypmax_expression, primary, ...).
  VObject* buildExpression(ParseNode* node);
  VObject* buildLvalue(ParseNode* node);
  VObject* buildNumber(ParseNode* node);
  // A hierarchical name's leaves joined with '.'.
  const char* joinedName(ParseNode* identifier);

private:
  VObject* buildModule(ParseNode* node);
  void buildListOfPorts(ParseNode* node, VObject* module);
  void buildPort(ParseNode* node, VObject* module);
  VObject* buildPortExpression(ParseNode* node);
  VObject* buildPortReference(ParseNode* node);

  CParser& parser_;
  ActionState& s_;
};

}  // namespace rd
}  // namespace lumbra
