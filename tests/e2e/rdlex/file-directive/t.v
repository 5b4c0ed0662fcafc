a
`file 100
b
`file 7 "renamed.v"
c
`file /* c */ 20 ""
d
