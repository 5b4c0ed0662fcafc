module m;
`else
