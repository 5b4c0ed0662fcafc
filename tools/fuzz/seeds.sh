#!/usr/bin/env bash
# Writes the seed inputs of the fuzz targets from the fixtures under tests/.
#
#   seeds.sh <source-dir> <out-dir>
#
# <out-dir>/frontend: every Verilog fixture under 64 KB, and each end-to-end
# case's source behind a "// fuzz-args:" line of its options.
# <out-dir>/cmdline: each end-to-end case's arguments with its option files.
# <out-dir>/memimage: the memory-image fixtures (*.hex, *.bin) under tests/.
set -eu
src=$(cd "$1" && pwd)
out=$2
rm -rf "$out/frontend" "$out/cmdline" "$out/memimage"
mkdir -p "$out/frontend" "$out/cmdline" "$out/memimage"
n=0
while IFS= read -r f; do
  [ "$(stat -c %s "$f")" -le 65536 ] || continue
  n=$((n + 1))
  cp "$f" "$out/frontend/fixture-$n"
done < <(find "$src/tests" "$src/samples" -type f \( -name '*.v' -o -name '*.vh' -o -name '*.vo' \) | sort)

n=0
while IFS= read -r args; do
  case_dir=$(dirname "$args")
  n=$((n + 1))
  # Options without paths; the first Verilog file of the case as the source.
  opts=$(grep -E '^[-+]' "$args" | grep -v / | tr '\n' ' ' || true)
  v=$(find "$case_dir" -maxdepth 1 -type f -name '*.v' | sort | head -n 1)
  if [ -n "$v" ] && [ "$(stat -c %s "$v")" -le 65000 ]; then
    { printf '// fuzz-args: %s\n' "$opts"; cat "$v"; } > "$out/frontend/case-$n"
  fi
  {
    cat "$args"
    while IFS= read -r f; do
      [ "$(stat -c %s "$f")" -le 16384 ] || continue
      printf '\0%s\n' "$(basename "$f")"
      cat "$f"
    done < <(find "$case_dir" -maxdepth 1 -type f \( -name '*.f' -o -name '*.v' \) | sort)
  } > "$out/cmdline/case-$n"
done < <(find "$src/tests/e2e" -name args | sort)

n=0
while IFS= read -r f; do
  n=$((n + 1))
  cp "$f" "$out/memimage/image-$n"
done < <(find "$src/tests" -type f \( -name '*.hex' -o -name '*.bin' \) | sort)

# A dictionary of the language's words: the fuzzer cannot learn them from
# the comparisons, which happen in the children.
{
  sed -n 's/^TERMINAL([0-9]*, "\([^<"][^"]*\)")$/"\1"/p' "$src/frontend/terminals.def"
  sed -n 's/^DIRECTIVE("\([^"]*\)".*$/"`\1"/p' "$src/frontend/directives.def"
  for w in '$display' '$setup' '$hold' '$width' '$period' '$time' '$random' "4'b" "8'h" "'bx" "'d" '1e3' \
    '// Tessary' 'ON' 'OFF' 'STICKY_OFF' 'synopsys translate_off' 'synopsys translate_on' 'full_case' \
    'parallel_case' '/*' '*/' '//' '"' '\'; do
    printf '"%s"\n' "$(printf '%s' "$w" | sed 's/\\/\\\\/g; s/"/\\"/g')"
  done
} > "$out/frontend.dict"
{
  for w in -f -v -y -c -q -u -g -L -Ls -w -wi -wc -ws -wl -help --version +define+ +incdir+ +libext+ \
    +top_module+ +no_subtree +scan_libraries +report +max_case+ +max_casexz+ +max_var_width+ +w+ \
    +synopsys_translate +missing_file_ok +regression +generate_file_list +tessary+ -K -R -J +ncde \
    '//' '/*' '*/' '"' '$'; do
    printf '"%s"\n' "$(printf '%s' "$w" | sed 's/\\/\\\\/g; s/"/\\"/g')"
  done
} > "$out/cmdline.dict"
# The marks of memory-image files and the bytes the tokenizer treats apart.
{
  for w in '@' '@10' '//' '/*' '*/' 'x' 'z' '_' 'ff' '01'; do
    printf '"%s"\n' "$w"
  done
  printf '"\\x1a"\n"\\x00"\n"\\xff"\n'
} > "$out/memimage.dict"
