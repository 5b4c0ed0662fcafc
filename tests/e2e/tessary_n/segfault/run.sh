# The crash report names the program by its path; the case masks it.
perl "$TESSARY_TESTS/tools/signal_probe.pl" SEGV "$TESSARY" -f wait.f 2> report.txt
sed "s#$TESSARY#tessary_n#" report.txt >&2
