wire first;
