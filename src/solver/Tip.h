#pragma once
// A hint that says why: from the board as it stands, one line whose own
// logic decides cells that are not on the board yet, with the simplest
// reason that decides them and the numbers that reason needs; or, when no
// single line decides anything, one cell that trying it out decides, with
// the chain of lines that leads from it to a line without a placement.
// Trying out is bounded by a count of work and can be stopped. The hint
// carries its reason and numbers; its sentences are made by the commands.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/Puzzel.h"
#include "solver/Volledig.h"

namespace tr {

enum class TipSoort {
    Opgelost,        // nothing left to decide
    FoutOpBord,      // cells on the board disagree with the solution (fouten)
    Tegenspraak,     // line logic finds no placement in this line
    Lijn,            // one line decides cells
    MeerdereLijnen,  // no line alone decides anything; trying out one cell does
    Zoeken,          // neither: the puzzle needs search from here
    Grens,           // trying out reached its limit of work before it decided a cell
    Gestopt,         // the caller stopped the trying out
};

// From the simplest to the most general.
enum class TipReden {
    Overlap,              // a number's leftmost and rightmost places overlap
    Afgesloten,           // a run on the board is complete: its ends are empty
    TeKleineRuimte,       // a gap between empty cells too small for every number
    Onbereikbaar,         // cells that no number can reach
    KleurenZonderRuimte,  // overlap in a line whose neighbours of different colours may touch
    Algemeen,             // every placement of the numbers agrees
};

// A decided cell: its place in the line (from 0), the board cell (row-major,
// from 0) and the content (0 empty, 1..3 a colour).
struct TipVak {
    int plek = 0;
    int vak = 0;
    std::uint8_t waarde = 0;
    bool operator==(const TipVak&) const = default;
};

// What the explanation names. Cells are 1-based places in the line.
struct TipGetallen {
    VolGetal getal;         // the number the reason is about
    int getalNummer = -1;   // its place among the line's numbers, from 0
    VolGetal ander;         // Onbereikbaar: the number after the gap
    int anderNummer = -1;   // -1: the gap is after the last number
    int van = 0;            // Overlap: the cells the numbers fit in; Afgesloten: the run;
    int tot = 0;            // TeKleineRuimte: the gap; Onbereikbaar: the last end of getal and
                            // the first start of ander (0 and length + 1 at the line's ends)
    int nodig = 0;          // Overlap: the cells the numbers need at least
    bool langste = false;   // Afgesloten: the run is as long as the longest number of its colour
    int deelVan = 0;        // Overlap, Onbereikbaar: the whole stretch the reason covers, known
    int deelTot = 0;        // cells included (0: none)
    int lengte = 0;         // the line's length
};

// One line in the chain of a cell tried out: it decides (narrows) this many
// cells once the lines before it have.
struct TipStap {
    LijnSoort lijnSoort = LijnSoort::Geen;
    int lijn = -1;  // from 0
    int vakken = 0;
    bool operator==(const TipStap&) const = default;
};

struct Tip {
    TipSoort soort = TipSoort::Opgelost;
    // Lijn and Tegenspraak: the line; MeerdereLijnen: the line that had no
    // placement when the cell was tried out.
    LijnSoort lijnSoort = LijnSoort::Geen;
    int lijn = -1;  // from 0
    TipReden reden = TipReden::Algemeen;
    std::vector<TipVak> vakken;  // Lijn: the cells the reason decides, in line order
    TipGetallen getallen;
    VolLijnGetallen lijnGetallen;  // the numbers of lijn
    int kleuren = 1;               // of the puzzle: whether numbers need their letter
    // MeerdereLijnen: the cell (row-major), the content it gets, and the content
    // that, tried out, left lijn without a placement.
    int vak = -1;
    int vakRij = -1, vakKolom = -1;  // of vak, from 0
    std::uint8_t waarde = 0;
    std::uint8_t proefWaarde = 0;
    // MeerdereLijnen: the lines that, one after the other, decide the cells
    // that leave lijn without a placement once the cell is tried out.
    std::vector<TipStap> keten;
    std::vector<int> fouten;  // FoutOpBord: the wrong cells, row-major
    std::uint64_t werk = 0;   // the work trying out took, in cells of line solves
};

// How much trying out may do: a count of work, the same on every machine,
// in cells of the line solves it runs. On the largest boards it is a few
// tenths of a second.
inline constexpr std::uint64_t TipWerkLimiet = 4'000'000;

struct TipOpties {
    std::uint64_t werkLimiet = TipWerkLimiet;
    // Asked now and then while trying out, with the work done so far; true
    // stops it (TipSoort::Gestopt).
    std::function<bool(std::uint64_t werk)> stoppen;
};

// The board is row-major: VolOnbeslist unknown, 0 a dot (known empty), 1..3 a
// colour. The solution, when given, is row-major 0..3; a board with cells that
// disagree with it is never reasoned from. Throws std::invalid_argument when
// the board or solution does not fit the puzzle's size.
// Trying out runs within opties.werkLimiet: at the limit the hint is Grens.
// Lines of any count of numbers, of at most MaxKernVakken cells.
Tip ZoekTip(const VolPuzzel& puzzel, const std::vector<std::uint8_t>& bord,
            const std::vector<std::uint8_t>& oplossing = {}, const TipOpties& opties = {});

// The hint of one line alone (cellen: the line's board contents as above):
// soort Lijn with the reason and cells, Tegenspraak, or Opgelost when the line
// decides nothing new. vak of each cell is its place; lijn is not set.
Tip LijnTip(const VolLijnGetallen& getallen, const std::vector<std::uint8_t>& cellen, int kleuren = 1);

// The cells one simple rule decides in a line on its own (none for Algemeen,
// or when no placement fits), whether or not it is the rule a hint would name.
std::vector<TipVak> RegelVakken(TipReden reden, const VolLijnGetallen& getallen, const std::vector<std::uint8_t>& cellen,
                                int kleuren = 1);

// The board and solution of a puzzle in the model: its cells, its example
// picture (empty when it has none).
std::vector<std::uint8_t> TipBord(const Puzzel& p);
std::vector<std::uint8_t> TipOplossing(const Puzzel& p);

}  // namespace tr
