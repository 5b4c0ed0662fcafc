`ifdef NO
module m;
