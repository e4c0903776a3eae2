#pragma once
// The undo history of mouse gestures, and redo of undone gestures. Each
// gesture on the board is one step: the cells it painted, or the clue
// numbers it ticked or unticked. The last 20 steps are kept.

#include <cstdint>

namespace tr {

struct Puzzel;
struct Bewerking;
struct BordContext;
enum class VakInhoud : std::uint8_t;

// Shifts the history by one (the oldest step is lost) and empties step 0.
void NieuweOngedaanStap(Bewerking& b);

// The start of a gesture that changes the board: a new step of this Soort,
// recording from entry 1, undo enabled; what was undone can no longer be
// redone.
void StartOngedaanStap(BordContext& c, std::uint8_t soort);

// The hint shown on the board goes once the board changes.
void VergeetTip(BordContext& c);

// Sets cell k to the contents and records its old palette index in the
// newest step. Nothing is recorded between an undo and the next gesture, nor
// past the step's last entry; the cell is set all the same. No repaint.
void ZetVak(Puzzel& p, Bewerking& b, int k, VakInhoud kleurCode);

// Records the tick state (OudGevinkt or OudNietGevinkt) of clue box `nummer`
// before the gesture changes it. A full step keeps overwriting its last entry.
void NoteerVinkje(Bewerking& b, int nummer, std::uint8_t oud);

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
