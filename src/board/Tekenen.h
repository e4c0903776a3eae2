#pragma once
// The four painting routines of the board. Each paints its whole layer on
// the canvas it is given, from the puzzle and the display state: the screen
// paints through them, and so do the preview and the printer. What lies
// wholly outside the canvas's visible part (Doek::Zichtbaar) is skipped.

namespace tr {

class Doek;
class BordScherm;
struct Puzzel;
struct Weergave;

void TekenVakken(Doek& d, const Puzzel& p, const Weergave& w);
void TekenGetallen(Doek& d, const Puzzel& p, const Weergave& w);
void TekenBlokLijnen(Doek& d, const Puzzel& p, const Weergave& w);
void TekenRand(Doek& d, const Weergave& w);

// The cells in which two solutions of a design differ, framed in red.
void TekenVerschillen(Doek& d, const Puzzel& p, const Weergave& w);

// The hint on the board: its line framed in orange, each cell it decides
// outlined in the colour it gets, or with an orange dot when it is empty.
void TekenTip(Doek& d, const Puzzel& p, const Weergave& w);

// The keyboard's cell cursor, a frame inside its cell, once it is shown.
void TekenCursor(Doek& d, const Puzzel& p, const Weergave& w);
// With the option on, after Zoek fouten: a cross in every wrong cell.
void TekenFouten(Doek& d, const Puzzel& p, const Weergave& w);

// The clue strips where they stay in view on a scrolled board (nothing when
// they are in their place), with the blank corner and the blue lines through
// them; painted over the cells and lines, before the frame.
void TekenVasteStroken(Doek& d, const Puzzel& p, const Weergave& w);

// Every layer above in the usual order (cells only where the mode shows
// them), on a canvas that holds the whole board or a part of it.
void TekenLagen(Doek& d, const Puzzel& p, const Weergave& w);

// A full repaint of the screen's board, then the screen is asked to show it.
void TekenBord(const Puzzel& p, const Weergave& w, BordScherm& s);

}  // namespace tr
