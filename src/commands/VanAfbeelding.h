#pragma once
// Bestand > Nieuw > Van afbeelding: an image file becomes a new design.

namespace tr {

struct Toepassing;

// Message kind shown when the chosen file cannot be read as an image.
inline constexpr int BerichtGeenAfbeelding = 943;

// Asks about unsaved changes, then for an image file, and opens its picture
// as a new design: scaled to fit 80 cells a side, in white and the palette
// colours nearest to its main colours (as many as cover a noticeable share,
// at most three), named after the file and marked changed.
void VanAfbeeldingClick(Toepassing& t);

}  // namespace tr
