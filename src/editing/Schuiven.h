#pragma once
// Scrolling the board for the editing rules: bringing a place of the board
// picture into view, and scrolling while a drag is held at the edge of the
// view.

namespace tr {

struct BordContext;

// The window's timer calls SchuifTijdensSlepen this often while a drag is
// held at the edge.
inline constexpr int SleepTikMs = 50;

// Scrolls, in whole large steps of the scroll bars, until the square of one
// cell size at (links, boven) of the board picture is fully in view.
void ToonPlek(BordContext& c, int links, int boven);

// Pixels to scroll on one tick for a pointer at `punt` of a view running from
// `begin` to `eind` (exclusive): 0 well inside, negative toward the start and
// positive toward the end once the pointer is within a few pixels of an edge
// or past it; a few cells a second at the edge, faster further out.
int SleepSchuifStap(int punt, int begin, int eind, int vakGrootte);

// A move of a drag that began on the board picture, the pointer at (x, y) of
// the client area. For a drag that paints cells the point is kept inside the
// view along each axis the board scrolls on, so that a drag past the edge
// goes on at the edge and paints no cell out of sight.
void SleepBeweeg(BordContext& c, int x, int y);

// One tick of a cell drag held at the edge, the pointer at (x, y) of the
// client area: scrolls the board and goes on with the drag at the cell under
// the pointer, taken at the edge of the view so that no cell is painted out
// of sight. False when there is nothing to scroll for (no cell drag, the
// pointer well inside the view): the timer can stop.
bool SchuifTijdensSlepen(BordContext& c, int x, int y);

}  // namespace tr
