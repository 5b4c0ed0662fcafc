perl "$TESSARY_TESTS/tools/signal_probe.pl" SEGV "$TESSARY" -q -f wait.f
