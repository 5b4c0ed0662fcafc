// "." on an empty queue ends the run at once.
InteractiveMode
.
