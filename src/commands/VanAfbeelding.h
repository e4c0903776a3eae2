#pragma once
// Bestand > Nieuw > Van afbeelding: an image file becomes a new design.

namespace tr {

struct Toepassing;

// Message kinds: the chosen file is no image we read (title 1, set 6); it is
// damaged or too large (title 1, set 8, help 945; T1 the file, T2 the cause);
// the progress line while a large picture is reduced (T1 the percentage).
inline constexpr int BerichtGeenAfbeelding = 943;
inline constexpr int BerichtAfbeeldingOnleesbaar = 945;
inline constexpr int BerichtAfbeeldingVoortgang = 946;

// Pictures of more pixels than this take long enough to reduce (about a
// second on a slow machine) to show the progress line, which can cancel.
inline constexpr long long TraagBeeld = 4LL * 1000 * 1000;

// Asks about unsaved changes, then for an image file, and opens its picture
// as a new design: scaled to fit 80 cells a side, in white and the palette
// colours nearest to its main colours (as many as cover a noticeable share,
// at most three), named after the file and marked changed.
void VanAfbeeldingClick(Toepassing& t);

}  // namespace tr
