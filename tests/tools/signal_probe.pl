#!/usr/bin/env perl
# signal_probe.pl SIGNAL program args...
# Starts the program with "wait.f" as a pipe it reads its options from, waits
# until it has opened the pipe (so its handlers are installed), sends the
# signal and reports how it ended: "exit N" or "killed by signal N".
use strict;
use warnings;
use POSIX qw(mkfifo :sys_wait_h);

my $sig = shift @ARGV;
mkfifo("wait.f", 0600) or die "mkfifo: $!";
my $pid = fork();
die "fork: $!" unless defined $pid;
if ($pid == 0) { exec @ARGV or die "exec: $!"; }
open(my $w, '>', 'wait.f') or die "open: $!";   # returns once the program reads
select(undef, undef, undef, 0.1);
kill $sig, $pid;
waitpid($pid, 0);
close($w);
if (WIFEXITED($?)) { print "exit ", WEXITSTATUS($?), "\n"; }
else { print "killed by signal ", WTERMSIG($?), "\n"; }
exit 0;
