-zz "open
more
