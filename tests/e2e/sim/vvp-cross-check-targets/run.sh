# The memory-word and non-blocking target sessions against vvp.
VVP_SESSIONS="memory-words nonblocking-target-index" . "$TESSARY_TESTS/e2e/sim/vvp-cross-check/run.sh"
