module tasks (a, b);
  input a;
  output b;
  reg b, x;
  event ev;
  task pair;
    input i;
    output o;
    o = i;
  endtask
  function noinput;
    reg q;
    noinput = q;
  endfunction
  function two;
    input i, j;
    begin
      #1 two = i;
      @(i) two = j;
      wait (i) two = j;
      -> ev;
      pair(i, two);
    end
  endfunction
  initial begin
    pair(a);
    pair(a, x, x);
    pair(a, a);
    nosuchtask;
    x;
    disable nosuchblock;
    disable nosuchblock;
    disable b;
    -> x;
    x = two(a);
    x = two(a, a, a);
    x = two();
    x = pair(a);
    x = nosuchfunction(a);
    x = nosuchfunction(a);
    case (a)
      1'b0: x = 0;
      default: x = 1;
      default: x = 2;
    endcase
  end
endmodule
