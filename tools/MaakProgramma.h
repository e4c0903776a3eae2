#pragma once
// tegelraadsel-make: makes a puzzle from a picture (an image file, or the
// example picture or board of a puzzle file) without a window. See its usage
// text.

namespace tr {

// Runs the program on the command line `argv` and returns its exit status.
int MaakProgramma(int argc, char** argv);

}  // namespace tr
