`uselib a `uselib b
