// sources and switches of the run
top.v +define+WIDTH=8 "+incdir+inc dir"
-u -q /* library
 search */ +libext+.v -y "lib dir" -f more.f
