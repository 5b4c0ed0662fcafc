a
`file 3 x.v
