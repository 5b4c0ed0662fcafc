# One syntax-error message per run of errors in a file, at the line of the
# offending token, with the rest of that line (or <eol>, <eof>) as detail.
for f in missing_semicolon missing_endmodule stray_token misspelt_keyword bad_operand unbalanced_paren \
         else_after_assignment lone_backquote unterminated_string bad_table_symbol interactive_later \
         unfinished_block no_line_end two_errors with_include; do
  echo "== $f"
  "$TESSARY" -q "$f.v"
  echo "status $?"
done
echo "== first second"
"$TESSARY" -q first.v second.v
echo "status $?"
exit 0
