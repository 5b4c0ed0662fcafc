# A FIFO or a device named as a source or include file is refused as a
# missing file without being opened (opening a FIFO without a writer would
# wait for one for ever).
mkfifo pipe.v
printf '`include "pipe.v"\nmodule m; endmodule\n' > top.v
timeout 20 "$TESSARY" -q top.v
echo "status $?"
timeout 20 "$TESSARY" -q +missing_file_ok pipe.v /dev/null top.v
echo "status $?"
