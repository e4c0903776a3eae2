#pragma once
// Mouse and keyboard state of the board and the undo history.

#include <array>
#include <cstdint>
#include <vector>

#include "board/Doek.h"
#include "model/Puzzel.h"

namespace tr {

inline constexpr int MaxWijzigingen = 255;      // entries of one undo step
inline constexpr int AantalOngedaanStappen = 20;

// Soort of an undo step.
enum : std::uint8_t { StapLeeg = 1, StapVinkjes = 2, StapVakken = 3 };

// Oud of a tick entry: the box was ticked, or it was not.
enum : std::uint8_t { OudGevinkt = 33, OudNietGevinkt = 35 };

// SleepSoort: what the current gesture does.
enum : std::uint8_t { SleepVinken = 1, SleepSelecteren = 2, SleepOntvinken = 3, SleepVakken = 4 };

// What an event changed that the screen does not show yet. The rules only
// mark it; the boundary every event passes (commands/Veilig.h) paints it
// once, so that a move that changes several things paints once.
struct Vernieuwen {
    bool bord = false;
    // Without `bord`: only these parts of the board (board pixels) changed.
    std::vector<DoekVlak> vlakken;
    // The preview follows: 0 no, 1 when it shows the current board, 2 when
    // it shows the current board or the errors.
    std::uint8_t voorbeeld = 0;
};
inline constexpr std::uint8_t VoorbeeldAlleenHuidig = 1, VoorbeeldHuidigOfFouten = 2;

// The item chosen from the clue popup menu. The window runs it as a command
// of its own once the event that opened the menu is over.
enum class PopupKeuze : std::uint8_t { Geen, Invoegen, Verwijderen };

struct Wijziging {
    std::uint16_t Nummer = 0;  // cell number, or clue box Nummer in a tick step
    std::uint8_t Oud = 0;      // palette index before, or OudGevinkt / OudNietGevinkt
};

// One mouse gesture: entries 1..AantalWijzigingen are valid.
struct TOngedaanStap {
    std::uint8_t AantalWijzigingen = 0;
    std::uint8_t Soort = StapLeeg;
    std::array<Wijziging, MaxWijzigingen> Wijzigingen{};
    // The ticks the gesture's end set or cleared for finished lines (a box
    // Nummer and OudGevinkt or OudNietGevinkt), taken back with its cells.
    // Each flipped its box, and a gesture can finish many long lines at
    // once, so they are kept apart from the entries and their limit.
    std::vector<Wijziging> Vinkjes;

    Wijziging& Entry(int i) { return Wijzigingen.at(static_cast<std::size_t>(i - 1)); }
    const Wijziging& Entry(int i) const { return Wijzigingen.at(static_cast<std::size_t>(i - 1)); }
};

// An undone gesture that can be applied again: the step as it was recorded
// (so that it can be undone once more) and, per entry, the value the gesture
// had left.
struct TOpnieuwStap {
    TOngedaanStap stap;
    std::array<std::uint8_t, MaxWijzigingen> Nieuw{};
};

struct Bewerking {
    bool LinksIngedrukt = false;
    bool RechtsIngedrukt = false;
    // The palette index each mouse button paints with (a puzzle colour,
    // white or a dot), as the colour bar shows it.
    std::uint8_t KleurLinks = PaletZwart;
    std::uint8_t KleurRechts = PaletStip;
    std::uint8_t SleepSoort = 0;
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

    // Undo history: index 0 the newest step.
    std::array<TOngedaanStap, AantalOngedaanStappen> OngedaanStappen{};
    // Entry number of the next change in step 0; 0 records nothing, and
    // past MaxWijzigingen cell changes are no longer recorded.
    int OngedaanPositie = 0;
    // Undone gestures, the last undone at the back.
    std::vector<TOpnieuwStap> OpnieuwStappen;

    Vernieuwen vernieuwen;
    PopupKeuze popupKeuze = PopupKeuze::Geen;
};

}  // namespace tr
