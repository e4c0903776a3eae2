#pragma once
// The undo and redo commands and the start of a gesture's step, on the
// history of editing/Geschiedenis.h. Each gesture on the board is one step:
// the cells it painted, or the clue numbers it ticked or unticked. The last
// 20 steps are kept.

#include <cstdint>

namespace tr {

struct Puzzel;
struct Bewerking;
struct BordContext;
enum class StapSoort : std::uint8_t;
enum class VakInhoud : std::uint8_t;

// The start of a gesture that changes the board: a new step of this Soort,
// recording from entry 1, undo enabled; what was undone can no longer be
// redone.
void StartOngedaanStap(BordContext& c, StapSoort soort);

// The hint shown on the board goes once the board changes.
void VergeetTip(BordContext& c);

// Sets cell k to the contents and records its old palette index in the
// newest step. Nothing is recorded between an undo and the next gesture, nor
// past the step's last entry; the cell is set all the same. No repaint.
void ZetVak(Puzzel& p, Bewerking& b, int k, VakInhoud kleurCode);

// The undo command: takes back the newest step, drops it and repaints.
void OngedaanMakenClick(BordContext& c);

// The redo command: applies the last undone step again and makes it the
// newest step of the history.
void OpnieuwClick(BordContext& c);

// Empties the history and the redo list and disables both commands; run by
// every mode switch.
void WisOngedaan(BordContext& c);

// Forgets what can be redone and disables redo: a new gesture, a solver run.
// The hint shown on the board goes with it, and so do the wrong cells
// Zoek fouten marked on it.
void WisOpnieuw(BordContext& c);

}  // namespace tr
