a
`file "x.v"
