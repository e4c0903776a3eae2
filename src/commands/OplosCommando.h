#pragma once
// The solve command of the main window (F9, the tool button, Help > Oplossen).

namespace tr {

struct Toepassing;

// In solving mode: solves the puzzle from the board as it stands and reports
// 908 (solved) or 909 (not solved).
void OplossenZonderClick(Toepassing& t);

}  // namespace tr
