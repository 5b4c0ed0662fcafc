perl "$TESSARY_TESTS/tools/signal_probe.pl" INT "$TESSARY" -q -f wait.f
