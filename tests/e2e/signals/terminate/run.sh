perl "$TESSARY_TESTS/tools/signal_probe.pl" TERM "$TESSARY" -q -f wait.f
