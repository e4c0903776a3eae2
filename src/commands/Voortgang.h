#pragma once
// The progress kept for the player: every board played is kept in the store
// under its puzzle's key, found again when the puzzle is opened, with its time.
//
// Which board is shown when a puzzle with kept progress is opened: the kept
// one, unless the puzzle comes from a file of ours with a board (.trfm) that
// was written after the board was last kept (saved on another computer, or
// by another copy of the program). The board not shown is one Undo away:
// putting the kept board on the board is an undoable step of its own.
// Closing with "Nee" to the question to save leaves the file as it was, and
// the kept board as it was played: the next opening continues from it.

#include <cstdint>
#include <string>
#include <vector>

#include "state/VoortgangOpslag.h"

namespace tr {

struct Toepassing;

// The least time between two writes of the same puzzle's progress, in ms.
inline constexpr int VoortgangSchrijfMs = 1000;

// The store of the session, from start-up: `reden` how opening it went (any
// reason but Gelukt is said once, with `pad`; the program goes on without a
// store unless it was opened after all: Beschadigd), `achtergelaten` the
// boards a session that was killed or crashed left (said once).
void StartVoortgang(Toepassing& t, VoortgangOpslag* opslag, VoortgangReden reden, const std::string& pad,
                    const std::vector<VoortgangStand>& achtergelaten);

// The puzzle just read for solving (from any file, a bundle or the
// generator) is followed from now on: its kept board, ticks and time come
// back. `pad` the file it came from, `titel` its name; `bestandTijd` the time
// the file was last written (seconds since 1970; 0 unknown).
void VolgPuzzel(Toepassing& t, const std::string& pad, const std::string& titel, std::int64_t bestandTijd);

// Writes what waits and stops following the puzzle: before another puzzle
// comes, at closing, before a design.
void LaatPuzzelLos(Toepassing& t);

// After every command: a board that changed waits to be written (at once,
// or after the rest of a second since the last write); the moment it is
// solved, its time and best time.
void NaOpdracht(Toepassing& t);

// Writes the progress that waits, now.
void SchrijfVoortgang(Toepassing& t);

// The window is active and not minimised (or not): the time runs only then,
// and only while a followed puzzle is not solved.
void ZetSpeelActief(Toepassing& t, bool actief);

// The seconds played on the puzzle followed; 0 when none.
std::int64_t SpeelSeconden(const Toepassing& t);

// A time as m:ss, or h:mm:ss from an hour.
std::string KlokTekst(std::int64_t seconden);

// What the clock shows: the time played, or the time of the solve with the
// best time (and "with help") once solved; empty when no puzzle is followed.
std::string KlokRegel(const Toepassing& t);

// The solver or a hint begins to fill cells: what it changes counts as help.
void BeginHulp(Toepassing& t);

// Clears the board to start the puzzle again, as one undoable step; its
// time starts again from 0 (the best times stay).
void VanVoorAfClick(Toepassing& t);

}  // namespace tr
