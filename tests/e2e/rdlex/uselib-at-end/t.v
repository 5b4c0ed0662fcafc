wire w;
`uselib dir=x