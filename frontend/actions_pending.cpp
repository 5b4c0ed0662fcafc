// Grammar action routines whose bodies are not written yet, empty so that the
// parse tables link; whoever writes one moves it from here into its own source.

namespace tbl_act {

void _interactivecommand() {}
void _startsimulation() {}
void _stepsimulation() {}
void _steptracesimulation() {}
void _where() {}
void _reexecutecommand() {}
void _disablecommand() {}

}  // namespace tbl_act
