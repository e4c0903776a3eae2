#pragma once
// The batch solver: solves a puzzle file with the program's own solver,
// without a window, and prints the board. See its usage text.

#include <functional>

namespace tr {

// Runs the batch solver on the command line `argv` and returns its exit
// status. `bijGebeurtenis` runs wherever the solver lets pending events run
// (tests use it to step in during a run).
int SolveProgramma(int argc, char** argv, const std::function<void()>& bijGebeurtenis = {});

}  // namespace tr
