# The memory figure follows the sizes of the design's objects in this build,
# so only its form is compared.
for session in session.v plain.v; do
  "$TESSARY" -q "$session" | sed -E 's/^Data structure takes [1-9][0-9]* bytes of memory$/Data structure takes <N> bytes of memory/'
  echo "status ${PIPESTATUS[0]}"
done
