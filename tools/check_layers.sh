#!/usr/bin/env bash
# The folders of a checkout as layers: no folder includes a folder that
# includes it back, directly or through others. tests/ stands aside (a test
# may reach any folder). Prints the folders from the ground floor up; on a
# circle prints it with one include that makes each step, and fails.
#   check_layers.sh [SOURCE_DIR]
set -euo pipefail
root=${1:-.}
cd "$root"

# The top-level folders of sources: not tests/, hidden ones or a build
# directory (one that holds a CMakeCache.txt).
folders=""
for dir in */; do
  dir=${dir%/}
  [ -d "$dir" ] || continue
  [ "$dir" = tests ] || [ -f "$dir/CMakeCache.txt" ] || folders="$folders $dir"
done

# One line per include of another top-level folder: FROM TO FILE:LINE.
edges() {
  local file
  [ -n "$folders" ] || return 0
  # shellcheck disable=SC2086
  find $folders -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \
    -o -name '*.def' -o -name '*.inc' \) | LC_ALL=C sort | while IFS= read -r file; do
      awk -v file="$file" -v folders=" $folders " '
        match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\//) {
          to = substr($0, RSTART, RLENGTH - 1)
          sub(/^.*"/, "", to)
          from = file
          sub(/\/.*/, "", from)
          if (to != from && index(folders, " " to " ")) print from, to, file ":" FNR
        }' "$file"
    done
}

edges | awk '
  {
    key = $1 SUBSEP $2
    if (!(key in via)) {
      via[key] = $3
      out[$1] = out[$1] " " $2
    }
    seen[$1] = 1
    seen[$2] = 1
  }
  # Depth-first search; a folder met again while still open closes a circle.
  function visit(f,    n, i, next_, parts, k, circle) {
    state[f] = 1
    stack[++depth] = f
    n = split(out[f], parts, " ")
    for (i = 1; i <= n; ++i) {
      next_ = parts[i]
      if (state[next_] == 1) {
        circle = ""
        for (k = depth; stack[k] != next_; --k) {}
        for (; k <= depth; ++k) {
          to = (k < depth) ? stack[k + 1] : next_
          circle = circle "  " stack[k] "/ includes " to "/ (" via[stack[k], to] ")\n"
        }
        printf "layers: a circle of folders:\n%s", circle
        circles++
      } else if (state[next_] == 0) {
        visit(next_)
      }
      if (floor_[next_] + 1 > floor_[f]) floor_[f] = floor_[next_] + 1
    }
    --depth
    state[f] = 2
  }
  END {
    for (f in seen) if (!(f in state)) { state[f] = 0; floor_[f] = 0 }
    names = ""
    for (f in seen) names = names " " f
    n = split(names, list, " ")
    # Sorted by name so that every report reads the same.
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && list[j - 1] > list[j]; --j) { t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
    for (i = 1; i <= n; ++i) if (state[list[i]] == 0) visit(list[i])
    if (circles) exit 1
    top = 0
    for (f in seen) if (floor_[f] > top) top = floor_[f]
    for (level = 0; level <= top; ++level) {
      line = ""
      for (i = 1; i <= n; ++i) if (floor_[list[i]] == level) line = line " " list[i] "/"
      printf "floor %d:%s\n", level, line
    }
    print "layers: no folder includes one that includes it back"
  }'
