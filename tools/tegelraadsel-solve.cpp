// tegelraadsel-solve: solves a puzzle file with the program's own solver,
// without a window, and prints the board.

#include "SolveProgramma.h"

int main(int argc, char** argv) { return tr::SolveProgramma(argc, argv); }
