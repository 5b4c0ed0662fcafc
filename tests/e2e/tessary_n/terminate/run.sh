perl "$TESSARY_TESTS/tools/signal_probe.pl" TERM "$TESSARY" -f wait.f
