wire v;
wire "open;
