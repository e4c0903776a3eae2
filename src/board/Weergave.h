#pragma once
// Display state of the main window: the mode, the layout of the board, the
// scroll bars and the highlights that painting shows.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/BordScherm.h"
#include "board/Vernieuwen.h"
#include "model/Puzzel.h"
#include "board/CommandoScherm.h"

namespace tr {

// The modes of the main window.
// Which view the preview window shows (weergave.VoorbeeldWeergave).
enum class VoorbeeldStand : std::uint8_t {
    Fouten = 1,     // the board with its wrong cells crossed
    Huidig = 2,     // the board as it stands
    Dicht = 3,      // the window is closed
    Oplossing = 4,  // the solution
};

// Which use of the properties dialog is in progress (weergave.DialoogSoort).
enum class DialoogSoort : std::uint8_t {
    PuzzelAanpassen = 1,   // the current clue puzzle's properties
    OntwerpAanpassen = 2,  // the current design's properties
    NieuwePuzzel = 3,      // a new clue puzzle
    Geen = 4,              // no use; every mode switch sets it
    NieuwOntwerp = 5,      // a new design
    PuzzelOpnieuw = 6,     // a clue-puzzle use, shown again after a refused entry
    OntwerpOpnieuw = 7,    // a design use, shown again after a refused entry
};

enum class Modus : std::uint8_t {
    Invoeren = 1,
    GeenPuzzel = 3,
    Ontwerpen = 4,
    Oplossen = 6,
    OntwerpTest = 8,
};

inline constexpr int AantalZoomNiveaus = 10;
inline constexpr int VakGroottes[AantalZoomNiveaus] = {11, 12, 14, 16, 18, 20, 22, 24, 26, 28};
inline constexpr int LetterGroottes[AantalZoomNiveaus] = {5, 6, 7, 8, 9, 9, 10, 10, 11, 12};
// With the option GroeiendeVakken on, the zoom list and best fit go on past
// the ten levels above, to cells of up to 64 pixels; the clue font keeps
// about the proportion to the cell that it has at 28.
inline constexpr int AantalGroeiNiveaus = 17;
inline constexpr int GroeiVakGroottes[AantalGroeiNiveaus] = {11, 12, 14, 16, 18, 20, 22, 24, 26,
                                                             28, 32, 36, 40, 44, 48, 56, 64};
inline constexpr int GroeiLetterGroottes[AantalGroeiNiveaus] = {5, 6, 7, 8, 9, 9, 10, 10, 11,
                                                                12, 14, 15, 17, 19, 21, 24, 27};
// The clue font's height in board pixels for a point size: points taken at
// 96 dots per inch, the size the board was designed for. The printed page
// keeps the same proportion to the cells.
constexpr int LetterPixels(int punten) { return (punten * 96 + 36) / 72; }
inline constexpr int SchuifbalkDikte = 17;

namespace detail {
constexpr std::array<bool, static_cast<int>(Commando::Aantal)> AllemaalAan()
{
    std::array<bool, static_cast<int>(Commando::Aantal)> a{};
    a.fill(true);
    return a;
}
}  // namespace detail

// The options of the Beeld menu, all off unless the user turned them on.
struct BeeldOpties {
    bool VasteGetallen = false;  // the clue strips stay in view when the board is scrolled
    bool FoutenOpBord = false;   // Zoek fouten also marks the wrong cells on the board
    bool AutoAfvinken = false;   // a line whose cells match its numbers gets them ticked
    bool KlokTonen = false;        // the time spent on the puzzle is shown while playing
    bool GroeiendeVakken = false;  // best fit may choose cells larger than the zoom list's
    bool LijnControle = false;     // numbers of a line that can no longer match are shown in red
};

// Where a cell or clue box lies on the board picture: its top-left pixel.
struct Plek {
    std::uint16_t Boven = 0;
    std::uint16_t Links = 0;
};

// Place k (from 1) of a table of places; one not laid out lies at the
// picture's corner, as a cell or box does before its first layout.
inline Plek PlekIn(const std::vector<Plek>& plekken, int k)
{
    const std::size_t i = LijstPlaats(k);
    return i < plekken.size() ? plekken[i] : Plek{};
}

struct Weergave {
    tr::Modus Modus = tr::Modus::GeenPuzzel;
    // Every command starts enabled, as the window's controls do; the mode
    // switch then turns off what its request turns off.
    std::array<bool, static_cast<int>(Commando::Aantal)> CommandoAan = detail::AllemaalAan();

    // Layout
    int ZoomNiveau = 0;  // the selected item of the cell-size box
    std::uint8_t VakGrootte = 11;
    std::uint8_t LetterGrootte = 5;
    std::uint16_t LinksMarge = 5;
    std::uint16_t BovenMarge = 5;
    std::uint16_t PuzzelBreedte = 0;
    std::uint16_t PuzzelHoogte = 0;
    // Where the cells and the clue boxes lie, in the order of the puzzle's
    // lists, at this layout's cell size: laid out from the grid geometry
    // (board/Geometrie.h) by BerekenVakPosities and BerekenGetalPosities, so
    // that a zoom changes the display and never the puzzle.
    std::vector<Plek> VakPlekken;
    std::vector<Plek> GetalPlekken;
    // Cell k and clue box n, numbered from 1 as the puzzle's lists are.
    Plek VakPlek(int k) const { return PlekIn(VakPlekken, k); }
    Plek GetalPlek(int nummer) const { return PlekIn(GetalPlekken, nummer); }

    // Window metrics, kept up to date by the main window.
    int ClientBreedte = 800;
    int ClientHoogte = 600;
    int StripHoogte = 0;   // height of the tool bar strip
    SchuifbalkStand Horizontaal;
    SchuifbalkStand Verticaal;
    int BordLinks = 5;     // where the board picture is placed in the client area
    int BordBoven = 5;

    // Highlights read by painting (set by the mode switch, mouse and keys).
    std::uint16_t HuidigVak = 0;
    std::uint16_t RijVak = 0;
    std::uint16_t KolomVak = 0;
    // Cells (numbered from 1) in which two solutions of the design differ,
    // marked on the design until it is next changed.
    std::vector<int> OntwerpVerschillen;
    // The hint shown on the board in solving mode until the board next
    // changes: its line framed, and the cells it decides with what they get.
    struct TipMarkering {
        LijnSoort soort = LijnSoort::Geen;  // Geen: no hint shown
        int lijn = 0;                        // from 1
        std::vector<std::pair<int, VakInhoud>> vakken;  // cell (from 1), and its content (Stip: empty)
    } TipOpBord;
    // The wrong cells are marked on the board, from Zoek fouten until the
    // board next changes.
    bool FoutenGemarkeerd = false;
    int SelectieBegin = 0;
    int SelectieEinde = 0;
    LijnSoort SelectieSoort = LijnSoort::Geen;
    int MuisRij = 0;
    int MuisKolom = 0;
    // The keyboard's cell cursor in designing and solving (row and column
    // from 1). Its frame shows only once the keyboard has moved or used it,
    // so that a board played by mouse alone looks as it always did.
    int CursorRij = 1;
    int CursorKolom = 1;
    bool CursorGetoond = false;

    // Which view the preview window shows.
    VoorbeeldStand VoorbeeldWeergave = VoorbeeldStand::Dicht;
    tr::DialoogSoort DialoogSoort = tr::DialoogSoort::Geen;

    BeeldOpties Opties;

    // The live line check (option LijnControle), kept by board/LijnControle:
    // what each line was last checked on and whether it can still match,
    // and per clue box (list order) 1 when its line can no longer match.
    struct LijnStand {
        std::vector<std::uint8_t> sleutel;  // the cells' possible contents and the numbers
        bool rood = false;
    };
    struct RodeLijnenStand {
        std::vector<LijnStand> rijen, kolommen;
        std::vector<std::uint8_t> getallen;
    } RodeLijnen;

    // What changed that the screen does not show yet.
    Vernieuwen vernieuwen;
};

}  // namespace tr
