// $readmemh and $readmemb load memories from image files: "@" addresses in
// hexadecimal, comments, x and z digits, values outside the address range
// skipped, a memory declared high to low loaded from address 0 into its
// index 7 - address, an integer array, and a file that cannot be opened.
InteractiveMode
begin : top
  reg [7:0] mem [0:255];
  reg [3:0] down [7:0];
  reg [7:0] bits [0:4];
  integer words [0:3];
  $readmemh("bytes.hex", mem);
  $display("%h %h %h %h %h %h", mem[16], mem[17], mem[18], mem[19], mem[254], mem[255]);
  $readmemb("bits.bin", bits);
  $display("%b %b %b %b %b", bits[0], bits[1], bits[2], bits[3], bits[4]);
  $readmemh("down.hex", down);
  $display("%h %h %h %h", down[0], down[1], down[2], down[3]);
  $readmemh("down.hex", words);
  $display("%0d %0d %0d %0d", words[0], words[1], words[2], words[3]);
  $readmemh("no_such_image.hex", bits);
end
.
