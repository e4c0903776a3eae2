#pragma once
// The solve command of the main window (F9, the tool button, Help > Oplossen).

namespace tr {

struct Toepassing;

// In solving mode: solves the puzzle from the board as it stands and reports
// 908 (solved) or 909 (not solved). In design mode: tests whether the solver
// can solve the clues of the picture, then offers to save it (931) or to go
// back to the design (932).
void OplossenZonderClick(Toepassing& t);

}  // namespace tr
