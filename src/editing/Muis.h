#pragma once
// The mouse on the board. The window turns its events into these calls:
// presses, moves and releases on the board picture in picture coordinates
// (the moves and the release of a drag that began on the picture arrive in
// picture coordinates even when the pointer has left it), and the window's
// own presses and moves outside the picture. The wheel is MuisWiel
// (board/Indeling.h).

#include "model/Opgelost.h"
#include "model/Puzzel.h"

namespace tr {

struct BordContext;
struct Puzzel;
struct PopupTeksten;
struct Teksten;
struct Weergave;

enum class MuisKnop { Links, Rechts, Anders };

// A press on the board picture.
void MuisNeer(BordContext& c, MuisKnop knop, bool shift, int x, int y);
// A press on the window outside the board picture.
void MuisNeerBuitenBord(BordContext& c);
// A move over the board picture, or of a drag that began on it.
void MuisBeweeg(BordContext& c, int x, int y);
// A move over the window outside the board picture, no button held.
void MuisBeweegBuitenBord(BordContext& c);
// A button went up.
void MuisOp(BordContext& c, MuisKnop knop);

// The same gestures on a cell given by its number, for the keyboard: a plain
// press on cell `vak`, and a drag of the held button entering cell `vak`.
void VakNeer(BordContext& c, MuisKnop knop, int vak);
void SleepNaarVak(BordContext& c, int vak);
// Ends a drag of the keyboard (Bewerking::ToetsSleep) as the left button's
// release ends a drag of the mouse; nothing when none goes on.
void EindToetsSleep(BordContext& c);

// After a gesture while solving: message 908 when the board matches the
// stored picture, or when every row and column shows its numbers and no
// picture is stored; 988 when the lines all show their numbers but the board
// differs from the stored picture (a second solution). Nothing otherwise.
void MeldAlsOpgelost(BordContext& c);

// The point of the window's client area at which the popup menu of clue box
// `nummer` opens: the lower right corner of the box as shown.
struct Punt {
    int x = 0;
    int y = 0;
};
Punt PopupPlek(const Weergave& w, int nummer);

// The popup texts for columns (soort 1) or rows (2), one line or several.
PopupTeksten ZetPopupTeksten(const Teksten& t, LijnSoort soort, bool meer);

// Opens the clue popup for columns (soort 1) or rows (2) at clue box `nummer`,
// over the board painted as it stands; the chosen item waits in
// Bewerking::popupKeuze for the window.
void OpenGetalPopup(BordContext& c, LijnSoort soort, bool meer, int nummer);

// Entering clues: the popup of the row or column of slot `nummer`, with the
// whole line highlighted while it is open.
void OpenInvoerPopup(BordContext& c, int nummer);

}  // namespace tr
