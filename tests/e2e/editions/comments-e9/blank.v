
/*+FHDR*/
module Blank;
endmodule // Blank
