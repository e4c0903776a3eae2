#pragma once
// The solver run for the application: the adapter that binds the solver's
// observer to the screen and the cancel flag, and the checks before a run.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "commands/Verloop.h"
#include "board/CommandoScherm.h"
#include "solver/OplosWaarnemer.h"
#include "solver/Oplosser.h"

namespace tr {

struct Toepassing;

// Messages and the progress line through the message routine, the board
// and the preview marked when the solver changed them and painted when it
// pauses (and before a message), events let through, and Afbreken (set by
// the progress line's Annuleer and by Escape) asked for a stop.
class SchermWaarnemer : public OplosWaarnemer {
public:
    explicit SchermWaarnemer(Toepassing& t) : t_(t) {}
    void Melding(BerichtSoort soort, const std::string& t1, const std::string& t2, const std::string& t3) override;
    void Voortgang(BerichtSoort soort, const std::string& t1, const std::string& t2, const std::string& t3) override;
    void SluitVoortgang() override;
    void BordVeranderd() override;
    void Gebeurtenissen() override;
    bool Stoppen() override;
    // Paints what is marked: the board and the preview, each once.
    void Teken();

private:
    Toepassing& t_;
};

// The commands that could change or replace the puzzle are off while a
// solver runs, and put back however it ends.
class SolverBezig {
public:
    explicit SolverBezig(Toepassing& t);
    ~SolverBezig();
    SolverBezig(const SolverBezig&) = delete;
    SolverBezig& operator=(const SolverBezig&) = delete;

private:
    Toepassing& t_;
    std::array<bool, static_cast<std::size_t>(Commando::Aantal)> aan_;
    bool bezig_;
};

// The first line (rows first, then columns) with more numbers than the
// step-by-step solver's tables hold (MaxGetallen): its name as messages
// give it ("Row 3") and its count of numbers. None when every line fits.
struct TeLangeLijn {
    std::string naam;
    int aantal = 0;
};
std::optional<TeLangeLijn> EersteTeLangeLijn(const Puzzel& p, const Teksten& teksten);

// Checks that the solver's tables can hold every line; shows message 936 for
// the first line with more than 20 numbers. Gelukt or Gestopt.
Verloop ControleerOplosbaar(Toepassing& t);

// Solves the current puzzle from the board as it stands: Opgelost,
// NietOpgelost (also after a contradiction or a cancel), or Geweigerd before
// solving.
// The commands that could change or replace the puzzle are off meanwhile.
OplosUitkomst PuzzelOplossen(Toepassing& t, const OplosOpties& opties = {});

}  // namespace tr
