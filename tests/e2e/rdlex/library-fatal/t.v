wire w;
