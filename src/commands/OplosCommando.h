#pragma once
// The solve command of the main window (F9, the tool button, Help > Oplossen).

#include <string>

namespace tr {

struct Toepassing;
struct Teksten;

// In solving mode: solves the puzzle from the board as it stands and reports
// 908 (solved) or 909 (not solved). In design mode: tests whether the solver
// can solve the clues of the picture, then offers to save it (931) or to go
// back to the design (932).
void OplossenZonderClick(Toepassing& t);

// In solving mode: solves the puzzle completely from its clues with the full
// solver (search, no time limit, cancelled by Annuleer or Escape), puts the
// solution (or, when stopped, the cells it was sure of) on the board and says
// the outcome. A puzzle without a stored solution takes a unique one as its
// example.
void VolledigOplossenClick(Toepassing& t);

// In solving mode: the hint. A board whose every line shows its numbers is
// solved. Wrong cells on the board are named, with the offer to show them;
// otherwise one line where line logic decides cells not yet on the board is
// framed, the cells it decides are outlined, and the reason is told in the
// panel beside the board, which offers to fill them in. A second press
// fills in the cells still shown, as one gesture. Trying out cells runs
// within a limit of work, under a progress line that Annuleer and Escape
// stop when it takes long.
void TipClick(Toepassing& t);

// The panel's Close and Escape: the hint goes from the board.
void SluitTipClick(Toepassing& t);

// The name of a difficulty 1..4 in the current language.
std::string MoeilijkheidNaam(const Teksten& teksten, int niveau);

}  // namespace tr
