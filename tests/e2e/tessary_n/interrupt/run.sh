perl "$TESSARY_TESTS/tools/signal_probe.pl" INT "$TESSARY" -f wait.f
