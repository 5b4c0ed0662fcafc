-v
libs