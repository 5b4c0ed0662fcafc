# Assignments in clocked, combinational and initial blocks: blocking and
# delayed styles (505 once per run), counters, shift registers, a clocked
# tristate, repeat controls, self-assignment, a task enable, system tasks.
"$TESSARY" -q assignments.v
echo "status $?"
