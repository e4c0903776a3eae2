// tegelraadsel-make: makes a puzzle from an image or from the picture of a
// puzzle file, tests it with the program's solver and writes it.

#include "MaakProgramma.h"

int main(int argc, char** argv) { return tr::MaakProgramma(argc, argv); }
