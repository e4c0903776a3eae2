#pragma once
// The full solver: exact line logic, probing and search, beside the line
// solver Oplosser (which it does not use). It works on a plain description
// of the clues, finds up to two solutions and says whether the clues have
// none, exactly one or more than one, and how hard the puzzle is.
//
// A cell's content is 0 (empty) or a colour 1..3 (A, B, C).

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace tr {

struct Puzzel;
enum class VakInhoud : std::uint8_t;

// One clue number: the length of its run and its colour (1..3).
struct VolGetal {
    int lengte = 0;
    int kleur = 1;
    bool operator==(const VolGetal&) const = default;
};
using VolLijnGetallen = std::vector<VolGetal>;

struct VolPuzzel {
    int breedte = 0;  // columns
    int hoogte = 0;   // rows
    int kleuren = 1;  // 1..3
    std::vector<VolLijnGetallen> rijen;     // hoogte lines, top to bottom
    std::vector<VolLijnGetallen> kolommen;  // breedte lines, left to right
};

inline constexpr std::uint8_t VolLeeg = 0;
// In a partial board: a cell that is not decided.
inline constexpr std::uint8_t VolOnbeslist = 255;

enum class VolUitkomst {
    Geen,      // the clues contradict each other
    Uniek,     // exactly one solution, proven
    Meerdere,  // two different solutions found
    Gestopt,   // a time, node or line limit reached, or stopped by the caller
};

struct VolOpties {
    // 0: no limit.
    std::chrono::milliseconds tijdslimiet{0};
    std::uint64_t knoopLimiet = 0;
    // The work it may do (VolResultaat::werk never passes it); 0: no limit.
    // Work counted rather than time, so that a run cut short by it stops at
    // the same place on every machine.
    std::uint64_t werkLimiet = 0;
    // Asked now and then; true stops the run.
    std::function<bool()> stoppen;
    // Told the work done so far whenever stoppen is asked.
    std::function<void(std::uint64_t werk)> voortgang;
    // Probing after line logic stalls; without it the search branches at once.
    bool proberen = true;
    // With colours: the work of the search's first start before it starts
    // again with the other branch rule (each start may do twice the work of
    // the one before); 0: the solver's own amount.
    std::uint64_t herstartWerk = 0;
};

struct VolResultaat {
    VolUitkomst uitkomst = VolUitkomst::Gestopt;
    // Uniek: one; Meerdere: two different ones; each checked against every clue.
    std::vector<std::vector<std::uint8_t>> oplossingen;
    // Meerdere: the cells (row-major index) where the two solutions differ.
    std::vector<int> verschillen;
    // Gestopt: the cells decided before the search began, VolOnbeslist elsewhere.
    std::vector<std::uint8_t> bord;
    // 1 line logic in at most MaxLichtePassen passes, 2 line logic in more,
    // 3 probing needed, 4 search needed (or probing off and line logic stalled);
    // 0 when stopped before it was known.
    int moeilijkheid = 0;
    int passen = 0;              // passes of the first line logic
    std::uint64_t knopen = 0;    // search nodes (branches tried)
    int diepte = 0;              // deepest branch
    std::uint64_t proeven = 0;   // probes made
    std::uint64_t lijnen = 0;    // lines solved
    // The work: of each line solved, (cells + 1) x (numbers + 1), the size
    // of the line logic's tables, which its time follows.
    std::uint64_t werk = 0;
    // Gestopt because the next line would have taken the work past werkLimiet.
    bool werkOp = false;
    double tijdMs = 0;
};

// Line logic that decides a puzzle in at most this many passes counts as
// easy; a pass looks once at every line that changed in the pass before.
inline constexpr int MaxLichtePassen = 12;

// Lines of any count of numbers, of at most 127 cells (std::invalid_argument
// beyond, as for lists that do not agree with the size).
VolResultaat LosVolledig(const VolPuzzel& puzzel, const VolOpties& opties = {});

// Whether the picture (row-major, hoogte x breedte contents) has exactly the
// runs of every row and column clue.
bool VoldoetAanGetallen(const VolPuzzel& puzzel, const std::vector<std::uint8_t>& cellen);

// The runs of one line of contents.
VolLijnGetallen RunsVan(const std::uint8_t* cellen, int lengte, int stap);

// Exact line logic on one line: `mogelijk` holds per cell the bits
// (1 << content) it can still hold and is narrowed to the contents some
// placement of the numbers gives it. False when no placement fits (the line
// is then left as it was).
bool LosVolLijn(const VolLijnGetallen& getallen, std::vector<std::uint8_t>& mogelijk);

// The clues of a puzzle as the model holds them (compact or slot layout).
VolPuzzel VolPuzzelUitGetallen(const Puzzel& p);
// The clues of the puzzle's example picture.
VolPuzzel VolPuzzelUitVoorbeeld(const Puzzel& p);
// The clues of a picture of contents (row-major).
VolPuzzel VolPuzzelUitBeeld(int breedte, int hoogte, const std::vector<std::uint8_t>& cellen);
// A solution as the model's colour codes: colours A..C, empty white. In a
// partial board (gedeeltelijk) a decided empty cell is a dot and an
// undecided cell white.
std::vector<VakInhoud> ModelKleuren(const std::vector<std::uint8_t>& cellen, bool gedeeltelijk = false);

}  // namespace tr
