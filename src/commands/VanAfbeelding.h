#pragma once
// Bestand > Nieuw > Van afbeelding: an image file becomes a new design.

#include "text/Berichten.h"

namespace tr {

struct Toepassing;

// Pictures of more pixels than this take long enough to reduce (about a
// second on a slow machine) to show the progress line, which can cancel.
inline constexpr long long TraagBeeld = 4LL * 1000 * 1000;

// Asks about unsaved changes, then for an image file, and opens its picture
// as a new design: scaled to fit 80 cells a side, in white and the palette
// colours nearest to its main colours (as many as cover a noticeable share,
// at most three), named after the file and marked changed.
void VanAfbeeldingClick(Toepassing& t);

}  // namespace tr
