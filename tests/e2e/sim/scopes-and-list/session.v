// $showscopes lists the instances of the current scope, names it and lists
// the top-level modules; $list prints the current scope as source text and
// $printtimescale its time unit and precision. Interactive commands run in
// a scope of their own, which holds no instances.
InteractiveMode
$showscopes;
$list;
$printtimescale;
begin : b
  reg r;
  $showscopes;
  $printtimescale;
end
