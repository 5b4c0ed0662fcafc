top.v
-q /* never closed
