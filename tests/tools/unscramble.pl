#!/usr/bin/env perl
# unscramble.pl < output
# Reads a program's standard output that ends in a scrambled stream (marker
# "A", a 32-bit little-endian key word count N, N key words, then the text
# combined byte by byte with the key bytes in turn), written independently
# of the program's own reader. Prints the plain bytes before the marker as
# they are, a line naming the key size, then the text. Exits 1 when there is
# no well-formed stream.
use strict;
use warnings;

binmode STDIN;
binmode STDOUT;
local $/;
my $all = <STDIN>;
$all = '' unless defined $all;
my $at = index($all, 'A');
if ($at < 0) { print $all, "--- no scrambled stream ---\n"; exit 1; }
print substr($all, 0, $at);
if (length($all) < $at + 5) { print "--- truncated header ---\n"; exit 1; }
my $n = unpack('l<', substr($all, $at + 1, 4));
if ($n < 1 || $n > 10 || length($all) < $at + 5 + 4 * $n) {
  print "--- bad key word count $n ---\n";
  exit 1;
}
my @key = unpack('C*', substr($all, $at + 5, 4 * $n));
my @body = unpack('C*', substr($all, $at + 5 + 4 * $n));
my $text = pack('C*', map { $body[$_] ^ $key[$_ % @key] } 0 .. $#body);
# A stream whose key is all zero bytes would be plain text.
my $zero = grep { $_ == 0 } @key;
print "--- scrambled stream, $n key words", ($zero == @key ? ", KEY IS ZERO" : ""), " ---\n";
print $text;
exit 0;
