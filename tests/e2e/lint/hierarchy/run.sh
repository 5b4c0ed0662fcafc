# The module list and the instance tree on standard output with the default
# and with given markers, and into files; a file that cannot be opened is
# passed over without a word.
run() {
  echo "=== $*"
  "$TESSARY" -q -w "$@" -v lib.v design.v
  echo "status $?"
}
run +hierarchy_to_stdout
run +hierarchy_to_stdout+A+B
run +hierarchy_to_stdout+1+2+3+4+5
run +module_hierarchy_file+modules.txt +instance_hierarchy_file+instances.txt
echo "--- modules.txt"
cat modules.txt
echo "--- instances.txt"
cat instances.txt
mkdir taken
run +module_hierarchy_file+taken +instance_hierarchy_file
