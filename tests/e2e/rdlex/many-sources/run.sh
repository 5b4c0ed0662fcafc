# 120 source files, more than the stack of open sources holds.
files=()
for i in $(seq 1 120); do echo "wire w$i;" > f$i.v; files+=(f$i.v); done
"$TESSARY" +newparser -q "${files[@]}" | tail -n 5
exit "${PIPESTATUS[0]}"
