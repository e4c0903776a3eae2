#pragma once
// The four painting routines of the board, each painting its whole layer on
// the screen's board canvas.

namespace tr {

struct Toepassing;

void TekenVakken(Toepassing& t);
void TekenGetallen(Toepassing& t);
void TekenBlokLijnen(Toepassing& t);
void TekenRand(Toepassing& t);

// A full repaint in the usual order (cells only where the mode shows them),
// then the screen is asked to show it.
void TekenBord(Toepassing& t);

}  // namespace tr
