// Interactive commands that are accepted and do nothing: the stepping trace,
// the position, re-running and disabling a command by number.

namespace tbl_act {

void _steptracesimulation() {}
void _where() {}
void _reexecutecommand() {}
void _disablecommand() {}

}  // namespace tbl_act
