MODULE Top(A);
  INPUT a;
  Wire W;
EndModule
