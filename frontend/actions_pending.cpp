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
void _udpinitialstatement() {}
void _tabledefinition() {}
void _tablekeyword() {}
void _endtablekeyword() {}
void _tableentries() {}
void _combinationalentry() {}
void _levelsequentialentry() {}
void _edgesequentialentry() {}
void _nulllevelinputlist() {}
void _levelinputlist() {}
void _edge() {}
void _udpsymbol0() {}
void _udpsymbol1() {}
void _udpsymbolx() {}
void _udpsymbolb() {}
void _udpsymbolquestion() {}
void _udpsymbolr() {}
void _udpsymbolf() {}
void _udpsymbolp() {}
void _udpsymboln() {}
void _udpsymbolstar() {}
void _udpsymboldash() {}
void _pathdeclaration() {}
void _ifpathdeclaration() {}
void _regularparallelconnection() {}
void _plusparallelconnection() {}
void _minusparallelconnection() {}
void _regularfullconnection() {}
void _plusfullconnection() {}
void _minusfullconnection() {}
void _regularcolonconnection() {}
void _pluscolonconnection() {}
void _minuscolonconnection() {}
void _pathdescription() {}
void _edgepathdescription() {}
void _setuptimingcheck() {}
void _holdtimingcheck() {}
void _periodtimingcheck() {}
void _widthtimingcheck() {}
void _skewtimingcheck() {}
void _recoverytimingcheck() {}
void _setupholdtimingcheck() {}
void _nochangetimingcheck() {}

}  // namespace tbl_act
