`ifdef
module m;
