#!/usr/bin/env bash
# Writes the seed inputs of the fuzz targets from the fixtures under tests/.
#
#   seeds.sh <source-dir> <out-dir>
#
# <out-dir>/frontend: every Verilog fixture under 64 KB, and each end-to-end
# case's source behind a "// fuzz-args:" line of its options (tessary_n's
# cases aside).
# <out-dir>/cmdline: each end-to-end case's arguments with its option files.
# <out-dir>/memimage: the memory-image fixtures (*.hex, *.bin) under tests/.
# <out-dir>/tessary_n: the same fixtures behind a "// fuzz-args:" line that
# picks the reader, every second one +newparser and the others +parseall or
# the default, and each of tessary_n's end-to-end cases with its options,
# once as it is and once under the other reader.
set -eu
src=$(cd "$1" && pwd)
out=$2
rm -rf "$out/frontend" "$out/cmdline" "$out/memimage" "$out/tessary_n"
mkdir -p "$out/frontend" "$out/cmdline" "$out/memimage" "$out/tessary_n"
n=0
while IFS= read -r f; do
  [ "$(stat -c %s "$f")" -le 65536 ] || continue
  n=$((n + 1))
  # tessary_n's own cases seed its target only: some of them are written to
  # push its readers' limits, which tessary meets in other ways.
  case $f in
    "$src"/tests/e2e/tessary_n/*) ;;
    *) cp "$f" "$out/frontend/fixture-$n" ;;
  esac
  case $((n % 4)) in
    0 | 2) reader=+newparser ;;
    1) reader=+parseall ;;
    *) reader= ;;
  esac
  { printf '// fuzz-args: %s\n' "$reader"; cat "$f"; } > "$out/tessary_n/fixture-$n"
done < <(find "$src/tests" "$src/samples" -type f \( -name '*.v' -o -name '*.vh' -o -name '*.vo' \) | sort)

n=0
while IFS= read -r args; do
  case_dir=$(dirname "$args")
  n=$((n + 1))
  # Options without paths; the first Verilog file of the case as the source.
  opts=$(grep -E '^[-+]' "$args" | grep -v / | tr '\n' ' ' || true)
  v=$(find "$case_dir" -maxdepth 1 -type f -name '*.v' | sort | head -n 1)
  if [ -n "$v" ] && [ "$(stat -c %s "$v")" -le 65000 ] && ! grep -qx 'tessary_n/tessary_n' "$case_dir/bin" 2>/dev/null; then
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

# tessary_n's cases: those whose program is tessary_n, with a source.
n=0
while IFS= read -r bin; do
  case_dir=$(dirname "$bin")
  grep -qx 'tessary_n/tessary_n' "$bin" || continue
  [ -f "$case_dir/args" ] || continue
  v=$(find "$case_dir" -maxdepth 1 -type f -name '*.v' | sort | head -n 1)
  [ -n "$v" ] && [ "$(stat -c %s "$v")" -le 65000 ] || continue
  n=$((n + 1))
  opts=$(grep -E '^[-+]' "$case_dir/args" | grep -v / | tr '\n' ' ' || true)
  { printf '// fuzz-args: %s\n' "$opts"; cat "$v"; } > "$out/tessary_n/case-$n"
  case " $opts" in
    *" +newparser "*) other=$(printf '%s' "$opts" | sed 's/+newparser/+parseall/') ;;
    *) other="+newparser $opts" ;;
  esac
  { printf '// fuzz-args: %s\n' "$other"; cat "$v"; } > "$out/tessary_n/case-$n-other"
done < <(find "$src/tests/e2e" -name bin | sort)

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
# tessary_n's reader: its keywords, operators and directives, and its options.
{
  sed -n 's/^RD_KEYWORD("\(.*\)", [0-9]*)$/"\1"/p' "$src/LUMBRA/rd_keywords.def" | sed 's/\\/\\\\/g'
  for w in '$display' '$setup' '$hold' '$width' '$period' '$time' '$random' "4'b" "8'h" "'bx" "'d" '1e3' \
    '1.5' '`timescale' '`define' '`ifdef' '`else' '`endif' '`include' '`default_nettype' '`celldefine' \
    '`uselib' '`file' '`line' '`resetall' '/*' '*/' '//' '"' '\' '// fuzz-args: ' '+newparser' '+parseall' \
    '-u' '-w' '-w637' '+define+' '+mindelays' '+typdelays' '+maxdelays' '+delay_mode_path' \
    '+delay_mode_distributed' '+delay_mode_unit' '+delay_mode_zero' '+synopsys_translate' '+libext+' \
    '+nolibcell' '+liborder' '+librescan' 'synopsys translate_off' 'synopsys translate_on'; do
    printf '"%s"\n' "$(printf '%s' "$w" | sed 's/\\/\\\\/g; s/"/\\"/g')"
  done
} > "$out/tessary_n.dict"
# The marks of memory-image files and the bytes the tokenizer treats apart.
{
  for w in '@' '@10' '//' '/*' '*/' 'x' 'z' '_' 'ff' '01'; do
    printf '"%s"\n' "$w"
  done
  printf '"\\x1a"\n"\\x00"\n"\\xff"\n'
} > "$out/memimage.dict"
