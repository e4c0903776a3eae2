#pragma once
// Mouse and keyboard state of the board and the undo history.

#include <array>
#include <cstdint>
#include <vector>

#include "board/Doek.h"
#include "editing/Geschiedenis.h"
#include "model/Puzzel.h"

namespace tr {

// SleepSoort: what the current gesture does, set by the press that starts it.
enum class Sleep : std::uint8_t { Geen = 0, Vinken = 1, Selecteren = 2, Ontvinken = 3, Vakken = 4 };

// The item chosen from the clue popup menu. The window runs it as a command
// of its own once the event that opened the menu is over.
enum class PopupKeuze : std::uint8_t { Geen, Invoegen, Verwijderen };

struct Bewerking {
    bool LinksIngedrukt = false;
    bool RechtsIngedrukt = false;
    // The palette index each mouse button paints with (a puzzle colour,
    // white or a dot), as the colour bar shows it.
    std::uint8_t KleurLinks = PaletZwart;
    std::uint8_t KleurRechts = PaletStip;
    Sleep SleepSoort = Sleep::Geen;
    int StartVak = 0;
    int LaatsteVak = 0;
    int AnkerVak = 0;
    VakInhoud AnkerKleur{};  // none before the first press
    // Contents of the start cell's column (rows 1..R) and row (columns
    // 1..C), taken at a plain press in solving mode; index 0 unused.
    std::array<VakInhoud, MaxLijnen + 1> BewaardeKolom{};
    std::array<VakInhoud, MaxLijnen + 1> BewaardeRij{};
    // The press of the current gesture started an undo step, and (solving)
    // saved the start cell's lines. Moves paint only then, so that a Shift
    // press that painted nothing cannot add entries to an older gesture, nor
    // restore lines saved for another start cell.
    bool GebaarStap = false;
    bool LijnenBewaard = false;

    // A Shift-move of the keyboard cursor is painting as a left-button drag
    // does; the left button counts as held until Shift goes up.
    bool ToetsSleep = false;

    bool CijferGetypt = false;
    bool SolverBezig = false;  // the automatic solver is running

    // The undo history (OngedaanStappen, OngedaanPositie) and what can be redone.
    OngedaanGeschiedenis geschiedenis;

    PopupKeuze popupKeuze = PopupKeuze::Geen;
};

}  // namespace tr
