# -L writes every name that is not a plain identifier escaped, so that the
# text reads back as the same design: read again it gives the same text, and
# checked it gives the messages of the source, details included. -Ls text
# reads back too.
"$TESSARY" -L names.v | grep -v '^(' > first.v
cat first.v
"$TESSARY" -L first.v | grep -v '^(' > second.v
if cmp -s first.v second.v; then echo "read back: the same text"; else diff first.v second.v; fi
# Without the banner comment, which is no message-control comment.
grep -v '^// ' first.v > written.v
"$TESSARY" -q names.v | sed -E 's/^(\([A-Z][0-9]+\)) +[^,]*, line +[0-9]+:/\1/' > source.messages
"$TESSARY" -q written.v > written.txt
sed -E 's/^(\([A-Z][0-9]+\)) +[^,]*, line +[0-9]+:/\1/' written.txt > written.messages
if cmp -s source.messages written.messages; then echo "checked: the messages of the source"; else diff source.messages written.messages; fi
cat written.txt
"$TESSARY" -Ls names.v | grep -v '^(' > scrambled.v
"$TESSARY" -q scrambled.v > scrambled.txt
echo "scrambled text read back: $(grep -c '^(E' scrambled.txt) errors"
