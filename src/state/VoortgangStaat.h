#pragma once
// What the program keeps of the puzzle being played for the progress store:
// its key, the board as last written, its time and whether it was solved,
// and the clocks and the write plan the window hands in.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/VoortgangOpslag.h"

namespace tr {

struct VoortgangStaat {
    // The puzzle followed; empty: none (no puzzle, a design, no store).
    std::string sleutel;
    std::string pad, titel;
    // The board and ticks as last written, to tell a change.
    std::vector<std::uint8_t> vakken, vinkjes;
    // Milliseconds played before the stretch that runs now.
    std::int64_t gespeeldMs = 0;
    // The clock's time when the running stretch began; empty: paused.
    std::optional<std::int64_t> loopt;
    // The window is active and not minimised.
    bool actief = true;
    bool opgelost = false;
    bool metHulp = false;
    std::optional<std::int64_t> besteTijd, besteMetHulp;
    // The solver or a hint runs: what it changes on the board counts as help.
    bool hulpBezig = false;
    // A change waits to be written; when the last write was (clock ms).
    bool teSchrijven = false;
    std::optional<std::int64_t> geschreven;
    // The seconds the last solve took, shown at the solved moment; empty
    // when the board is not solved in this session.
    std::optional<std::int64_t> opgelostIn;
    // The store failed: said once, then its failures are quiet.
    bool foutGemeld = false;

    // Milliseconds of a steady clock; null: std::chrono::steady_clock.
    std::function<std::int64_t()> klok;
    // Seconds since 1970 of the wall clock; null: std::chrono::system_clock.
    std::function<std::int64_t()> wandklok;
    // Asks for SchrijfVoortgang after `ms` milliseconds (the window's timer,
    // after the paint); null: written at once.
    std::function<void(int ms)> planSchrijven;
};

}  // namespace tr
