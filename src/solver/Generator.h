#pragma once
// The generator: from a seed, a size, a number of colours and a difficulty it
// draws a picture of shapes (not noise) and mends it until its clues have
// exactly one solution at the difficulty asked, by the full solver.
//
// Everything it draws comes from its own seeded engine, never from the
// platform, so the same seed and settings give the same puzzle everywhere.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/Puzzel.h"
#include "solver/Volledig.h"

namespace tr {

// SplitMix64: small, fast, and the same numbers on every machine and library.
class Dobbelsteen {
public:
    explicit Dobbelsteen(std::uint64_t zaad) : toestand_(zaad) {}
    std::uint64_t Volgende()
    {
        std::uint64_t z = (toestand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; n > 0.
    int Onder(int n) { return static_cast<int>(Volgende() % static_cast<std::uint64_t>(n)); }
    // True in `promille` of 1000 cases.
    bool Kans(int promille) { return Onder(1000) < promille; }

private:
    std::uint64_t toestand_;
};

// The solver runs one generation may make, and the full solver's work in
// them all (VolResultaat::werk), before it settles for the unique picture
// nearest the difficulty asked. The work is counted, not timed, so that a
// seed gives the same puzzle on every machine.
inline constexpr int MaxGeneratorPogingen = 600;
// For difficulty 4, whose runs are most often cut short after a few search
// nodes and whose pictures need more mending: more runs, within the same
// bound of work.
inline constexpr int MaxGeneratorPogingenZoeken = 6000;
// For difficulty 2 when no picture reached it: the runs of the climb from the
// unique picture found, a few cells at a time, to more passes of line logic.
inline constexpr int MaxGeneratorPogingenKlimmen = 6000;
inline constexpr std::uint64_t GeneratorWerk = 4'000'000'000;

struct GeneratorOpties {
    std::uint64_t zaad = 0;
    int breedte = 20;       // columns, 1..MaxLijnen
    int hoogte = 20;        // rows, 1..MaxLijnen
    int kleuren = 1;        // 1..3
    int moeilijkheid = 1;   // the full solver's scale, 1..4
    // The full solver's work allowed in all for this puzzle (see
    // GeneratorWerk); tests set a smaller one. Never less than what the last
    // resort keeps back: 2 x (rows x (columns + 1)^2 + columns x (rows + 1)^2).
    std::uint64_t werkGrens = GeneratorWerk;
    // Asked now and then; true stops the generator.
    std::function<bool()> stoppen;
    // Told how far it is, 0..100 percent of the work it may do, never less
    // than it told before.
    std::function<void(int procent)> voortgang;
};

enum class GeneratorUitkomst {
    Gelukt,              // exactly one solution at the difficulty asked
    AndereMoeilijkheid,  // exactly one solution, but no picture reached the difficulty asked
    Gestopt,             // stopped by the caller: no puzzle
};

struct Generatie {
    GeneratorUitkomst uitkomst = GeneratorUitkomst::Gestopt;
    int breedte = 0;
    int hoogte = 0;
    int kleuren = 1;
    // Row-major contents: 0 empty, 1..kleuren a colour (the full solver's terms).
    std::vector<std::uint8_t> cellen;
    int moeilijkheid = 0;  // the difficulty the full solver gives it
    int pogingen = 0;      // solver runs it took
    std::uint64_t werk = 0;  // the full solver's work for it
};

// A seed nobody chose, from the machine's random device and the clock; below
// a thousand million, so that it is short enough to pass on.
std::uint64_t TrekZaad();

// Throws std::invalid_argument when a setting is out of its range.
Generatie Genereer(const GeneratorOpties& opties);

// The palette colours of the generated puzzles' colours A, B and C: black,
// crimson and forest green.
inline constexpr std::uint8_t GeneratorPalet[3] = {PaletZwart, 14, 2};

// The generated picture as a puzzle the way the program holds an empty puzzle
// read from a file: the clues derived from the picture (compact), the picture
// as its example, every cell white, PuzzelLeeg set. SchrijfPuzzel writes it
// as the make tool writes a puzzle made from a picture.
Puzzel PuzzelVanGeneratie(const Generatie& g);

}  // namespace tr
