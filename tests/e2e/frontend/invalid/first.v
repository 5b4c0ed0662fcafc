module first;
  wire a
  wire b;
