#pragma once
// The library: the collections of puzzles to play, with what the player has
// done in each, the next unsolved puzzle, and the statistics.

namespace tr {

struct Toepassing;

void BibliotheekClick(Toepassing& t);
void VolgendeOnopgelostClick(Toepassing& t);
void StatistiekenClick(Toepassing& t);

}  // namespace tr
