#pragma once
// What the editing rules work on: the pieces of the application state and
// the roles of the screen they use. The commands build one from the
// application object; tests from their own pieces.

#include <string>

#include "editing/Bewerking.h"

namespace tr {

struct Puzzel;
struct Weergave;
struct Teksten;
class BordScherm;
class CommandoScherm;
class BerichtScherm;

// Captions and hints of the two items of the clue popup menu.
struct PopupTeksten {
    std::string invoegen, invoegenHint;
    std::string verwijderen, verwijderenHint;
};

// What the editing rules ask of the window beyond the board, the commands
// and the messages.
class BewerkScherm {
public:
    virtual ~BewerkScherm() = default;
    // Repaint the preview window from the board as it stands. Called only
    // while the preview shows the current board or the errors.
    virtual void VernieuwVoorbeeld() = 0;
    // Open the clue popup menu with these texts at a point of the window's
    // client area; returns the chosen item once the menu has closed. The item
    // does not run here.
    virtual PopupKeuze OpenPopup(const PopupTeksten& teksten, int x, int y) = 0;
    // Give the keyboard focus to the window itself, away from the scroll
    // bars and the tool bar controls, so that keys reach the board.
    virtual void FocusNaarVenster() = 0;
};

struct BordContext {
    Puzzel& puzzel;
    Weergave& weergave;
    Bewerking& bewerking;
    Teksten& teksten;
    BordScherm& bord;
    CommandoScherm& commandos;
    BerichtScherm& berichten;
    BewerkScherm& scherm;
    bool& afbreken;  // the application's cancel request, which a message's Annuleer sets
};

}  // namespace tr

namespace tr {

// The board picture needs a full repaint (board/Vernieuwen.h).
void MarkeerBord(BordContext& c);

// Only these lines changed (their cells, clue boxes and hover frames): bands
// across the whole board are painted rather than all of it.
void MarkeerRij(BordContext& c, int rij);
void MarkeerKolom(BordContext& c, int kolom);
// Only the cells in the rectangle spanned by cells a and b changed.
void MarkeerVakken(BordContext& c, int a, int b);
// The hover frames moved from row `rij` and column `kolom` to where the
// display state now has them.
void MarkeerMuisKader(BordContext& c, int rij, int kolom);

// The preview window follows the board while it shows the current board or
// the errors; `alleenHuidig` limits that to the current board.
void MarkeerVoorbeeld(BordContext& c, bool alleenHuidig = false);

// Paints what was marked (by the rules, the layout, the mode switch or the
// solver): the board, then the preview, each once. Run at the end of every
// event, at the solver's pauses, and before anything (a message, a menu)
// covers the board in the middle of one.
void TekenVeranderingen(BordContext& c);

// The item the clue popup gave during the last event, taken once.
PopupKeuze NeemPopupKeuze(Bewerking& b);

}  // namespace tr
