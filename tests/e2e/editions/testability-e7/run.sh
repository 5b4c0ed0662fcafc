# The testability report: clocks and their cones (local stops at flip-flops,
# global looks through them), both edges, tied clocks, latches, tristates,
# unconnected inputs, shift registers, counters and the memory ports named by
# +<memory>+control+ and +<memory>+data+.
"$TESSARY" -q +ram+control+we+oe +ram+data+dout testab.v
echo "status $?"
# The closure's trace.
"$TESSARY" -q +bramwell_debug_cones cones.v
echo "status $?"
# A design without clocks or facts: the empty line alone; after errors no
# report.
"$TESSARY" -q clean.v
echo "status $?"
"$TESSARY" -q broken.v
echo "status $?"
