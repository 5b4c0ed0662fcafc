  wire b
  wire e;
