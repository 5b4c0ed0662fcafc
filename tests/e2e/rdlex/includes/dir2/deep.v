wire deep; `include "other.v"
