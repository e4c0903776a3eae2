#pragma once
// Layout of the board: the zoom level, where every cell and clue box lies in
// the board picture (from the grid geometry, board/Geometrie.h), where the
// picture lies in the window and how the scroll bars move it. The main window
// keeps weergave.ClientBreedte, ClientHoogte and StripHoogte up to date and
// calls the handlers below; everything else is decided here. A handler that
// changes the picture marks it (weergave.vernieuwen, board/Vernieuwen.h):
// the end of the event paints it.
//
// The stored positions (Plek Links and Boven, kept in the display state) and
// the margins are 16-bit unsigned values.

#include "board/Geometrie.h"
#include "board/Weergave.h"

#include <vector>

namespace tr {

struct Puzzel;
struct Weergave;
class BordScherm;

// The zoom levels to choose from: the ten, or with the option
// GroeiendeVakken on all of GroeiVakGroottes; and their cell sizes, as the
// cell-size box lists them.
int AantalNiveaus(const Weergave& w);
std::vector<int> ZoomLijst(const Weergave& w);

// The option GroeiendeVakken was turned on or off: the cell-size box gets
// its list, and the board the best fit among the levels it now has.
void GroeiendeVakkenGewisseld(Puzzel& p, Weergave& w, BordScherm& s);

// The largest zoom level (1..9, or up to the last growing level) at which the whole board fits, else 0.
// With `vers` (a fresh layout) the scroll bars are ignored.
int KiesVakGrootte(const Puzzel& p, const Weergave& w, bool vers);

// VakGrootte, LetterGrootte and ZoomNiveau for the level (clamped to the levels there are);
// selects the item of the cell-size box without running its handler.
void ZetVakGrootte(Weergave& w, BordScherm& s, int niveau);

// PuzzelBreedte and PuzzelHoogte for the mode; gives the screen a fresh white
// picture of that size.
void BerekenPuzzelGrootte(const Puzzel& p, Weergave& w, BordScherm& s);

// Links and Boven of every cell (Weergave::VakPlekken).
void BerekenVakPosities(const Puzzel& p, Weergave& w);

// Links and Boven of every clue box (Weergave::GetalPlekken), in the layout of
// the list in place (puzzel.GetallenCompact). Nothing outside Invoeren,
// Ontwerpen, Oplossen and OntwerpTest, where no clues are shown.
void BerekenGetalPosities(const Puzzel& p, Weergave& w);

// LinksMarge and BovenMarge: the board centred when it fits, else 5.
void BerekenMarges(Weergave& w);

// Shows, hides and sets up both scroll bars, then places the picture at
// (LinksMarge, StripHoogte + BovenMarge).
void ZetSchuifbalken(Weergave& w, BordScherm& s);

// The scroll handlers. The window passes the bar's new position; the
// position is clamped to the bar's range (the screen is told when it had to
// be clamped) and the picture placed accordingly. Without a position they
// reapply the current one, as after every re-layout.
void HorizontalScrollBarChange(Weergave& w, BordScherm& s, int positie);
void VerticalScrollBarChange(Weergave& w, BordScherm& s, int positie);
void HorizontalScrollBarChange(Weergave& w, BordScherm& s);
void VerticalScrollBarChange(Weergave& w, BordScherm& s);

// With the option on and the board scrolled while solving: how far the clue
// strips are moved so that they stay at the left and top of the view, over
// the cells they describe. Zero otherwise (the preview and the printer never
// move them).
StrookVerschuiving VasteStroken(const Puzzel& p, const Weergave& w);

// A scroll bar moved by the user to `positie`: as the scroll handler, and
// the board marked for a repaint when the clue strips kept in view move with it.
void Scrollen(const Puzzel& p, Weergave& w, BordScherm& s, bool verticaal, int positie);

// Whether the mode shows clue strips, and whether it shows cells.
bool ToontGetallen(Modus modus);
bool ToontVakken(Modus modus);

// Full re-layout at the given zoom level; the whole board marked for a repaint.
void ZoomNaar(Puzzel& p, Weergave& w, BordScherm& s, int niveau);

// Menu items Zoom in / Zoom uit: one level up or down, within the levels there are.
void ZoomInClick(Puzzel& p, Weergave& w, BordScherm& s);
void ZoomUitClick(Puzzel& p, Weergave& w, BordScherm& s);

// The user picked item `index` of the cell-size box.
void VakGrootteComboBoxChange(Puzzel& p, Weergave& w, BordScherm& s, int index);

// The main window was resized (ClientBreedte/ClientHoogte already updated):
// best fit if it differs from the current level, re-centre, scroll bars,
// the board marked for a repaint. Making the tool bar strip as wide as the window is the window's.
void FormResize(Puzzel& p, Weergave& w, BordScherm& s);

// The tool bar strip changed height (StripHoogte already updated).
void ControlBarResize(Weergave& w, BordScherm& s);

// The mouse wheel over the window, in Invoeren, Ontwerpen and Oplossen only. With Ctrl held
// it zooms (up: in, down: out), whatever else is held; with nothing held it
// moves the vertical bar by its small step. `andersGehouden` is true when
// Shift, Alt or a mouse button is held.
void MuisWiel(Puzzel& p, Weergave& w, BordScherm& s, bool omhoog, bool ctrl, bool andersGehouden);

// The other ways of scrolling, in the same modes as the wheel. The wheel
// turned sideways, or with Shift held: the horizontal bar by its small
// step, towards the left or the right.
void MuisWielOpzij(Puzzel& p, Weergave& w, BordScherm& s, bool naarLinks);
// A touchpad's two-finger movement: the picture follows the fingers by these
// pixels (positive: right and down, which moves the bars back).
void SchuifPixels(Puzzel& p, Weergave& w, BordScherm& s, int dx, int dy);
// A pinch: `stappen` zoom levels in (negative: out), the board point at
// (x, y) of the client area kept under the pointer as far as the bars allow.
void KnijpZoom(Puzzel& p, Weergave& w, BordScherm& s, int stappen, int x, int y);

}  // namespace tr
