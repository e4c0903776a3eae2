#pragma once
// Layout of the board: the zoom level, where every cell and clue box lies in
// the board picture, where the picture lies in the window and how the scroll
// bars move it. The main window keeps weergave.ClientBreedte, ClientHoogte
// and StripHoogte up to date and calls the handlers below; everything else
// is decided here.
//
// The arithmetic is that of 16-bit unsigned values with truncating division,
// as the stored positions (TVak/TGetalVak Links and Boven) are 16-bit.

namespace tr {

struct Toepassing;

// The largest zoom level (1..9) at which the whole board fits, else 0.
// With `vers` (a fresh layout) the scroll bars are ignored.
int KiesVakGrootte(const Toepassing& t, bool vers);

// VakGrootte, LetterGrootte and ZoomNiveau for the level (clamped to 0..9);
// selects the item of the cell-size box without running its handler.
void ZetVakGrootte(Toepassing& t, int niveau);

// PuzzelBreedte and PuzzelHoogte for the mode; gives the screen a fresh white
// picture of that size.
void BerekenPuzzelGrootte(Toepassing& t);

// Links and Boven of every cell.
void BerekenVakPosities(Toepassing& t);

// Links and Boven of every clue box: slot layout in Modus 1 and 4, compact in
// Modus 6, and in Modus 8 whichever weergave.GetallenCompact says is in place.
void BerekenGetalPosities(Toepassing& t);

// LinksMarge and BovenMarge: the board centred when it fits, else 5.
void BerekenMarges(Toepassing& t);

// Shows, hides and sets up both scroll bars, then places the picture at
// (LinksMarge, StripHoogte + BovenMarge).
void ZetSchuifbalken(Toepassing& t);

// The scroll handlers. The window passes the bar's new position; the
// position is clamped to the bar's range (the screen is told when it had to
// be clamped) and the picture placed accordingly. Without a position they
// reapply the current one, as after every re-layout.
void HorizontalScrollBarChange(Toepassing& t, int positie);
void VerticalScrollBarChange(Toepassing& t, int positie);
void HorizontalScrollBarChange(Toepassing& t);
void VerticalScrollBarChange(Toepassing& t);

// Full re-layout and repaint at the given zoom level.
void ZoomNaar(Toepassing& t, int niveau);

// Menu items Zoom in / Zoom uit: one level up or down, within 0..9.
void ZoomInClick(Toepassing& t);
void ZoomUitClick(Toepassing& t);

// The user picked item `index` of the cell-size box.
void VakGrootteComboBoxChange(Toepassing& t, int index);

// The main window was resized (ClientBreedte/ClientHoogte already updated):
// best fit if it differs from the current level, re-centre, scroll bars,
// repaint. Making the tool bar strip as wide as the window is the window's.
void FormResize(Toepassing& t);

// The tool bar strip changed height (StripHoogte already updated).
void ControlBarResize(Toepassing& t);

// The mouse wheel over the window, in Modus 1, 4 and 6 only. With Ctrl held
// it zooms (up: in, down: out), whatever else is held; with nothing held it
// moves the vertical bar by its small step. `andersGehouden` is true when
// Shift, Alt or a mouse button is held.
void MuisWiel(Toepassing& t, bool omhoog, bool ctrl, bool andersGehouden);

}  // namespace tr
