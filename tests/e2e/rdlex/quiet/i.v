wire i;
