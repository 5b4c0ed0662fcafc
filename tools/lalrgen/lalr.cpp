/*
 * Turns a grammar into LALR(1) parse tables and a report of how its conflicts were settled.
 * buildParseTables clears both outputs and runs one builder through five stages: items are
 * numbered, LR(0) states are grown from the start rule, look-aheads are computed for the
 * reductions, each state and terminal gets one action, and the result is renumbered and packed
 * into flat lists. Each stage reads member vectors filled by earlier ones, so their order is
 * fixed. States keep their LR(0) numbers until the last stage, which assigns the final ones.
 */
#include "tools/lalrgen/lalr.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>

namespace {

// A fixed-width set of terminals in a flat array of sets.
class VTerminalSets {
 public:
  // Each set takes whole 64-bit words: 130 terminals need 3 words, and set i starts at word 3 * i.
  // Callers must keep i below count and t below terminals.
  VTerminalSets(size_t count, int terminals) : words_((terminals + 63) / 64), bits_(count * words_, 0) {}
  uint64_t* operator[](size_t i) { return &bits_[i * words_]; }
  void set(size_t i, int t) { (*this)[i][t / 64] |= uint64_t(1) << (t % 64); }
  bool test(size_t i, int t) { return ((*this)[i][t / 64] >> (t % 64)) & 1; }
  void unite(size_t into, size_t from) {
    uint64_t* a = (*this)[into];
    const uint64_t* b = (*this)[from];
    for (size_t w = 0; w < words_; ++w) a[w] |= b[w];
  }
  void copy(size_t into, size_t from) { std::copy_n((*this)[from], words_, (*this)[into]); }

 private:
  // Must stay declared before bits_, whose size is computed from it: members are initialised in
  // declaration order.
  size_t words_;
  std::vector<uint64_t> bits_;
};

// The digraph traversal of the relations method: F(x) = F'(x) united with
// F(y) for every y that x relates to, strongly connected parts sharing one set.
void digraph(const std::vector<std::vector<int>>& relation, VTerminalSets& sets) {
  // Depth of a finished node. Being larger than any stack position, it lets a later edge take over
  // that node's set without lowering the reader's depth.
  const int infinity = 1 << 30;
  size_t n = relation.size();
  std::vector<int> depth(n, 0);
  std::vector<int> stack;
  std::function<void(int)> traverse = [&](int x) {
    stack.push_back(x);
    int d = static_cast<int>(stack.size());
    depth[x] = d;
    for (int y : relation[x]) {
      if (depth[y] == 0) traverse(y);
      depth[x] = std::min(depth[x], depth[y]);
      sets.unite(x, y);
    }
    // An unchanged depth means x reached nothing older on the stack, so x is the root of its
    // connected part. With edges 0 to 1 and 1 to 0, node 1 drops to depth 1 and stays on the
    // stack; node 0 keeps depth 1, pops both and copies its complete set to node 1.
    if (depth[x] == d) {
      for (;;) {
        int top = stack.back();
        stack.pop_back();
        depth[top] = infinity;
        if (top == x) break;
        sets.copy(top, x);
      }
    }
  };
  for (size_t x = 0; x < n; ++x)
    if (depth[x] == 0) traverse(static_cast<int>(x));
}

// Only the kernel is stored; closure() recomputes the other items when the state is expanded.
// Binary searches rely on the sorted order of transitions and reductions.
struct VState {
  std::vector<int> kernel;  // item numbers, ascending
  int accessingSymbol = -1;
  std::vector<std::pair<int, int>> transitions;  // symbol, state; ascending by symbol
  std::vector<int> reductions;                   // productions, ascending
  int firstReduction = 0;                        // index of reductions[0] among all reductions

  int transition(int symbol) const {
    // States are numbered from 0, so (symbol, -1) sorts just before any entry for symbol and
    // lower_bound lands on that entry if it exists.
    auto it = std::lower_bound(transitions.begin(), transitions.end(), std::make_pair(symbol, -1));
    return it != transitions.end() && it->first == symbol ? it->second : -1;
  }
};

// The hash depends on item order, so kernels with the same items match only because both are kept
// ascending.
struct VKernelHash {
  size_t operator()(const std::vector<int>& v) const {
    size_t h = v.size();
    for (int x : v) h = h * 1000003u ^ static_cast<size_t>(x);
    return h;
  }
};

// Good for one run: makeItems and makeStates append to members that start empty. The grammar and
// both outputs are held by reference and must outlive the builder.
class VLalrBuilder {
 public:
  VLalrBuilder(const VGrammar& g, VParseTableData& t, VLalrReport& r) : g_(g), out_(t), report_(r) {}

  void run() {
    makeItems();
    makeStates();
    computeLookaheads();
    resolve();
    layOut();
  }

 private:
  // Items: for production p, positions itemStart_[p] .. itemStart_[p] + |rhs|;
  // item_[i] is the symbol after the dot, or -(p + 1) at the end.
  void makeItems() {
    int symbols = static_cast<int>(g_.symbols.size());
    productionsOf_.assign(symbols, {});
    for (size_t p = 0; p < g_.productions.size(); ++p) {
      const VProduction& pr = g_.productions[p];
      itemStart_.push_back(static_cast<int>(item_.size()));
      for (int s : pr.rhs) item_.push_back(s);
      // The end mark is shifted by one to tell production 0 from symbol 0. If production 0 has two
      // symbols, it owns items 0 to 2 with -1 at item 2, and production 1 starts at item 3. Moving
      // the dot is then adding one to the item number.
      item_.push_back(-static_cast<int>(p) - 1);
      productionsOf_[pr.lhs].push_back(static_cast<int>(p));
    }
    // Nonterminals that can begin a derivation of each nonterminal, itself included.
    leftClosure_.assign(symbols, {});
    for (int a = g_.terminalCount; a < symbols; ++a) {
      std::vector<char> seen(symbols, 0);
      std::vector<int> work{a};
      seen[a] = 1;
      while (!work.empty()) {
        int b = work.back();
        work.pop_back();
        leftClosure_[a].push_back(b);
        for (int p : productionsOf_[b]) {
          const std::vector<int>& rhs = g_.productions[p].rhs;
          if (!rhs.empty() && !g_.isTerminal(rhs[0]) && !seen[rhs[0]]) {
            seen[rhs[0]] = 1;
            work.push_back(rhs[0]);
          }
        }
      }
    }
    nullable_.assign(symbols, 0);
    // Repeats until a pass adds nothing, since a rule may depend on nonterminals found nullable
    // later. An empty right side leaves all true and so seeds the search; terminals stay 0 and
    // block their rule.
    for (bool changed = true; changed;) {
      changed = false;
      for (const VProduction& p : g_.productions) {
        if (nullable_[p.lhs]) continue;
        bool all = true;
        for (int s : p.rhs) all = all && nullable_[s];
        if (all) nullable_[p.lhs] = changed = true;
      }
    }
  }

  // Adds the first item of each production that can start at a dot. leftClosure_ is already
  // transitive, so one pass over the kernel is enough; finished items have a negative symbol and
  // add nothing.
  std::vector<int> closure(const std::vector<int>& kernel) {
    std::vector<char> expand(g_.symbols.size(), 0);
    for (int i : kernel) {
      int s = item_[i];
      if (s >= 0 && !g_.isTerminal(s))
        for (int b : leftClosure_[s]) expand[b] = 1;
    }
    std::vector<int> items = kernel;
    for (size_t b = g_.terminalCount; b < expand.size(); ++b)
      if (expand[b])
        for (int p : productionsOf_[b]) items.push_back(itemStart_[p]);
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
  }

  void makeStates() {
    std::unordered_map<std::vector<int>, int, VKernelHash> byKernel;
    VState start;
    start.kernel.push_back(itemStart_[0]);
    byKernel[start.kernel] = 0;
    states_.push_back(start);
    // states_ is both the result and the work queue, and grows while the loop runs. It is indexed
    // afresh each time because push_back may move the elements and leave a reference dangling.
    for (size_t s = 0; s < states_.size(); ++s) {
      std::vector<int> items = closure(states_[s].kernel);
      // The map yields symbols in ascending order, so transitions come out sorted, terminals
      // before nonterminals. Advancing sorted items by one keeps each kernel ascending as well,
      // which byKernel needs to recognise a kernel reached from another state.
      std::map<int, std::vector<int>> next;
      std::vector<int> reductions;
      for (int i : items) {
        if (item_[i] >= 0)
          next[item_[i]].push_back(i + 1);
        else
          reductions.push_back(-item_[i] - 1);
      }
      std::sort(reductions.begin(), reductions.end());
      states_[s].reductions = reductions;
      for (auto& [symbol, kernel] : next) {
        auto found = byKernel.find(kernel);
        int target;
        if (found == byKernel.end()) {
          target = static_cast<int>(states_.size());
          byKernel.emplace(kernel, target);
          VState st;
          st.kernel = kernel;
          st.accessingSymbol = symbol;
          states_.push_back(st);
        } else {
          target = found->second;
        }
        states_[s].transitions.emplace_back(symbol, target);
      }
    }
    // The accept state: the start rule with its end-of-input terminal shifted.
    acceptState_ = -1;
    int last = itemStart_[0] + static_cast<int>(g_.productions[0].rhs.size());
    for (size_t s = 0; s < states_.size(); ++s)
      if (states_[s].kernel.size() == 1 && states_[s].kernel[0] == last) acceptState_ = static_cast<int>(s);
    report_.lr0StateCount = static_cast<int>(states_.size());
  }

  // Look-aheads of every (state, reduction) by DeRemer and Pennello's relations.
  void computeLookaheads() {
    int reductionCount = 0;
    for (VState& st : states_) {
      // Reductions are numbered in one row across the states: with 2 in state 0 and 3 in state 1,
      // state 1 owns numbers 2 to 4.
      st.firstReduction = reductionCount;
      reductionCount += static_cast<int>(st.reductions.size());
    }
    // Nonterminal transitions.
    std::vector<std::pair<int, int>> transitions;  // from state, index into its transition list
    std::unordered_map<int64_t, int> transitionIndex;
    int symbols = static_cast<int>(g_.symbols.size());
    for (size_t s = 0; s < states_.size(); ++s)
      for (size_t k = 0; k < states_[s].transitions.size(); ++k)
        if (!g_.isTerminal(states_[s].transitions[k].first)) {
          transitionIndex[int64_t(s) * symbols + states_[s].transitions[k].first] = static_cast<int>(transitions.size());
          transitions.emplace_back(static_cast<int>(s), static_cast<int>(k));
        }
    size_t n = transitions.size();
    VTerminalSets follow(n, g_.terminalCount);
    std::vector<std::vector<int>> reads(n), includes(n);
    std::vector<std::vector<int>> lookback(reductionCount);
    // Seeds each set with the terminals that can be shifted right after the nonterminal. A
    // nullable nonterminal there may vanish, so the set of its own transition is joined in through
    // reads.
    for (size_t x = 0; x < n; ++x) {
      int to = states_[transitions[x].first].transitions[transitions[x].second].second;
      for (auto [symbol, target] : states_[to].transitions) {
        if (g_.isTerminal(symbol))
          follow.set(x, symbol);
        else if (nullable_[symbol])
          reads[x].push_back(transitionIndex[int64_t(to) * symbols + symbol]);
      }
    }
    digraph(reads, follow);

    std::vector<int> path;
    for (size_t x = 0; x < n; ++x) {
      int from = transitions[x].first;
      int lhs = states_[from].transitions[transitions[x].second].first;
      for (int p : productionsOf_[lhs]) {
        const std::vector<int>& rhs = g_.productions[p].rhs;
        path.assign(1, from);
        // The walk finds a transition at each step: the closure of from holds the first item of
        // each production of lhs, and makeStates gave every advanced item a state. Afterwards
        // path[i] is the state before rhs[i].
        for (int s : rhs) path.push_back(states_[path.back()].transition(s));
        const VState& end = states_[path.back()];
        // The walk ends in a state where p is finished, so this finds p itself, and its offset
        // gives the reduction's number.
        auto r = std::lower_bound(end.reductions.begin(), end.reductions.end(), p);
        lookback[end.firstReduction + (r - end.reductions.begin())].push_back(static_cast<int>(x));
        // Scans from the right for as long as the remainder can be empty. In A: 'b' C D with D
        // nullable, the transitions on D and C both take in what may follow A; were D not
        // nullable, only D would.
        for (size_t i = rhs.size(); i-- > 0;) {
          if (g_.isTerminal(rhs[i])) break;
          includes[transitionIndex[int64_t(path[i]) * symbols + rhs[i]]].push_back(static_cast<int>(x));
          if (!nullable_[rhs[i]]) break;
        }
      }
    }
    digraph(includes, follow);

    // One reduction may complete several nonterminal transitions whose paths merge in its state,
    // so its look-ahead is the union of their follow sets.
    lookahead_ = VTerminalSets(reductionCount, g_.terminalCount);
    for (int r = 0; r < reductionCount; ++r)
      for (int x : lookback[r]) {
        uint64_t* a = lookahead_[r];
        const uint64_t* b = follow[x];
        for (int w = 0; w < (g_.terminalCount + 63) / 64; ++w) a[w] |= b[w];
      }
  }

  // Per state and terminal: a shift (target state), a reduction or an error.
  void resolve() {
    size_t count = states_.size();
    shiftOn_.assign(count, {});
    reduceOn_.assign(count, std::vector<int>(g_.terminalCount, -1));
    for (size_t s = 0; s < count; ++s) {
      const VState& st = states_[s];
      for (int t = 0; t < g_.terminalCount; ++t) {
        int chosen = -1;
        // Productions come in ascending order, so the one earliest in the grammar wins a
        // reduce/reduce conflict. Each loser is recorded, and only the winner competes with a
        // shift below.
        for (size_t k = 0; k < st.reductions.size(); ++k) {
          if (!lookahead_.test(st.firstReduction + k, t)) continue;
          int p = st.reductions[k];
          if (chosen < 0) {
            chosen = p;
          } else {
            VConflict c;
            c.kind = VConflict::reduceReduce;
            c.lr0State = static_cast<int>(s);
            c.token = t;
            c.kept = chosen;
            c.rejected = p;
            report_.conflicts.push_back(c);
          }
        }
        int target = st.transition(t);
        if (target >= 0 && chosen >= 0) {
          const VProduction& pr = g_.productions[chosen];
          const VSymbol& tok = g_.symbols[t];
          if (pr.preferReduce) {
            ++report_.precedenceResolutions;
            target = -1;
          } else if (pr.precedence && tok.precedence) {
            ++report_.precedenceResolutions;
            // Equal precedence shifts for a right-associative token and reduces otherwise. After a
            // - b, with a left-associative '-' giving the rule its precedence, another '-' reduces
            // while a higher '*' is shifted.
            bool shift = tok.precedence > pr.precedence || (tok.precedence == pr.precedence && tok.assoc == VAssoc::right);
            if (shift)
              chosen = -1;
            else
              target = -1;
          } else {
            // Without two precedences to compare, the shift wins and the conflict is reported;
            // kept stays -1.
            VConflict c;
            c.kind = VConflict::shiftReduce;
            c.lr0State = static_cast<int>(s);
            c.token = t;
            c.rejected = chosen;
            report_.conflicts.push_back(c);
            chosen = -1;
          }
        }
        if (target >= 0) shiftOn_[s].emplace_back(t, target);
        reduceOn_[s][t] = chosen;
      }
    }
  }

  void layOut() {
    size_t count = states_.size();
    int productions = static_cast<int>(g_.productions.size());
    // Default reductions: the reduction chosen for most tokens; the others
    // become look-ahead exceptions.
    std::vector<int> defaultOf(count, syntaxErrorDefault);
    std::vector<std::vector<std::pair<int, int>>> exceptions(count);
    std::vector<char> pure(count, 0);
    for (size_t s = 0; s < count; ++s) {
      std::map<int, int> uses;
      for (int p : reduceOn_[s])
        if (p >= 0) ++uses[p];
      // Production 0 becomes the default here whatever its look-ahead, and skipping the rest
      // leaves pure at 0, so the accept state is not folded.
      if (s == static_cast<size_t>(acceptState_)) {
        defaultOf[s] = 0;
        continue;
      }
      if (uses.empty()) continue;
      int best = -1, bestUses = 0;
      // The strict comparison over ascending keys gives a tie to the lower production number.
      for (auto [p, u] : uses)
        if (u > bestUses) best = p, bestUses = u;
      if (uses.size() == 1) {
        defaultOf[s] = best;
      } else {
        // The minus sign marks a state with exceptions. If production 7 is chosen on five tokens
        // and 9 on two, the default is -7 and the two tokens are listed with 9; a state that
        // reduces only by 7 stores plain 7.
        defaultOf[s] = -best;
        for (int t = 0; t < g_.terminalCount; ++t)
          if (reduceOn_[s][t] >= 0 && reduceOn_[s][t] != best) exceptions[s].emplace_back(t, reduceOn_[s][t]);
      }
      bool hasGoto = false;
      for (auto [symbol, target] : states_[s].transitions) hasGoto = hasGoto || !g_.isTerminal(symbol);
      // Such a state can do nothing but one reduction, so its number can be replaced by the
      // production's. shiftOn_ is tested instead of the transitions because resolve may have
      // dropped shifts. Having no goto also rules out a reduction by an empty production, so the
      // symbol leading here is the last of the right side, the same for every state folded into
      // that production.
      pure[s] = uses.size() == 1 && shiftOn_[s].empty() && !hasGoto;
    }

    // Keep the states reachable through the final shifts and gotos; the
    // accept state goes last.
    std::vector<char> reached(count, 0);
    std::vector<int> work{0};
    reached[0] = 1;
    auto reach = [&](int target) {
      if (!pure[target] && !reached[target]) {
        reached[target] = 1;
        work.push_back(target);
      }
    };
    while (!work.empty()) {
      int s = work.back();
      work.pop_back();
      for (auto [t, target] : shiftOn_[s]) reach(target);
      for (auto [symbol, target] : states_[s].transitions)
        if (!g_.isTerminal(symbol)) reach(target);
    }
    std::vector<int> number(count, -1);
    int kept = 0;
    for (size_t s = 0; s < count; ++s)
      if (reached[s] && static_cast<int>(s) != acceptState_) number[s] = kept++;
    if (acceptState_ >= 0 && reached[acceptState_]) number[acceptState_] = kept++;
    for (size_t s = 0; s < count; ++s) {
      // A pure state counts as folded even when no kept state leads to it.
      if (pure[s]) ++report_.foldedStateCount;
      else if (!reached[s]) ++report_.unreachableStateCount;
    }
    // The sign separates the two kinds of target: 12 is state 12, while -7 stands for a folded
    // state that reduces by production 7.
    auto targetOf = [&](int s) { return pure[s] ? -defaultOf[s] : number[s]; };
    for (VConflict& c : report_.conflicts) c.state = number[c.lr0State];

    VParseTableData& o = out_;
    o.terminalCount = g_.terminalCount;
    o.nonterminalCount = g_.nonterminalCount();
    o.productionCount = productions;
    o.stateCount = kept;
    o.acceptState = acceptState_ >= 0 ? number[acceptState_] : -1;
    std::vector<int> order(kept);
    for (size_t s = 0; s < count; ++s)
      if (number[s] >= 0) order[number[s]] = static_cast<int>(s);

    // Offsetting by the production count lets both kinds of target share one array: with 50
    // productions, target -7 uses entry 43 and state 3 uses entry 53. The start state has no
    // accessing symbol and keeps the filler.
    o.accessingSymbol.assign(productions + kept, noAccessingSymbol);
    auto symbolCode = [&](int symbol) { return g_.isTerminal(symbol) ? symbol : -symbol; };
    for (int n = 0; n < kept; ++n)
      if (states_[order[n]].accessingSymbol >= 0) o.accessingSymbol[productions + n] = symbolCode(states_[order[n]].accessingSymbol);

    std::map<std::vector<int>, int> sharedShifts, sharedGotos;
    o.shiftIndex.assign(kept, 0);
    o.gotoIndex.assign(kept, 0);
    o.defaultReduction.assign(kept, 0);
    o.exceptionStart.assign(kept + 1, 0);
    for (int n = 0; n < kept; ++n) {
      int s = order[n];
      std::vector<int> shifts, gotos;
      for (auto [t, target] : shiftOn_[s]) shifts.push_back(targetOf(target));
      // Ends the list. No shift can target state 0, whose kernel is item 0, because an advanced
      // item is numbered at least 1.
      shifts.push_back(0);
      for (auto [symbol, target] : states_[s].transitions)
        if (!g_.isTerminal(symbol)) gotos.push_back(targetOf(target));
      for (auto [symbol, target] : states_[s].transitions)
        if (pure[target]) o.accessingSymbol[productions + targetOf(target)] = symbolCode(symbol);
      // Stores identical lists once and returns where the list starts. Only a goto list can be
      // empty; it gets index 0 and takes no space.
      auto place = [](std::map<std::vector<int>, int>& shared, std::vector<int>& list, const std::vector<int>& entries) {
        if (entries.empty()) return 0;
        auto it = shared.find(entries);
        if (it != shared.end()) return it->second;
        int at = static_cast<int>(list.size());
        list.insert(list.end(), entries.begin(), entries.end());
        shared.emplace(entries, at);
        return at;
      };
      o.shiftIndex[n] = place(sharedShifts, o.shiftList, shifts);
      o.gotoIndex[n] = place(sharedGotos, o.gotoList, gotos);
      o.defaultReduction[n] = defaultOf[s];
      o.exceptionStart[n] = static_cast<int>(o.exceptionToken.size());
      for (auto [t, p] : exceptions[s]) {
        o.exceptionToken.push_back(t);
        o.exceptionProduction.push_back(p);
      }
      if (!exceptions[s].empty()) ++report_.exceptionStateCount;
    }
    // Closes the last range, so that the exceptions of any state n run from exceptionStart[n] up
    // to, but not including, exceptionStart[n + 1].
    o.exceptionStart[kept] = static_cast<int>(o.exceptionToken.size());

    std::vector<int> actionIndex = g_.actionIndices();
    for (int p = 0; p < productions; ++p) {
      const VProduction& pr = g_.productions[p];
      o.leftSide.push_back(pr.lhs);
      // An empty right side gives -1, three symbols give 2.
      o.length.push_back(static_cast<int>(pr.rhs.size()) - 1);
      o.flags.push_back(static_cast<int>(pr.flags));
      o.action.push_back(actionIndex[p]);
    }
    o.actionNames = g_.actionNames();
    o.actionCount = static_cast<int>(o.actionNames.size());
    for (int t = 0; t < g_.terminalCount; ++t) {
      o.tokenStep.push_back(g_.symbols[t].step);
      o.tokenDatum.push_back(g_.symbols[t].step ? t : 0);
    }
    for (const VSymbol& s : g_.symbols) o.symbolNames.push_back(s.name);
  }

  const VGrammar& g_;
  VParseTableData& out_;
  VLalrReport& report_;
  std::vector<int> item_;
  std::vector<int> itemStart_;
  std::vector<std::vector<int>> productionsOf_;
  std::vector<std::vector<int>> leftClosure_;
  std::vector<char> nullable_;
  std::vector<VState> states_;
  int acceptState_ = -1;
  // Holds no sets until computeLookaheads assigns one per reduction; the class has no default
  // constructor.
  VTerminalSets lookahead_{0, 1};
  std::vector<std::vector<std::pair<int, int>>> shiftOn_;
  std::vector<std::vector<int>> reduceOn_;
};

}  // namespace

void buildParseTables(const VGrammar& grammar, VParseTableData& tables, VLalrReport& report) {
  tables = VParseTableData();
  report = VLalrReport();
  VLalrBuilder(grammar, tables, report).run();
}

std::string describeConflict(const VGrammar& g, const VConflict& c) {
  std::string where = c.state >= 0 ? "state " + std::to_string(c.state) : "folded state";
  std::string token = "'" + g.symbols[c.token].name + "'";
  auto rule = [&](int p) { return "production " + std::to_string(p) + " (" + g.productionText(p) + ")"; };
  if (c.kind == VConflict::shiftReduce)
    return where + ": shift/reduce conflict on " + token + ": shift chosen over " + rule(c.rejected);
  return where + ": reduce/reduce conflict on " + token + ": " + rule(c.kept) + " chosen over " + rule(c.rejected);
}
