#pragma once
// The board surface of the main window: the picture the board is painted on,
// where it is shown, the two scroll bars and the cell-size box.

#include <vector>

#include "board/Doek.h"

namespace tr {

struct Puzzel;
struct Weergave;

struct SchuifbalkStand {
    bool zichtbaar = false;
    int maximum = 0;
    int pagina = 0;
    int kleineStap = 1;
    int groteStap = 1;
    int positie = 0;
};

class BordScherm {
public:
    virtual ~BordScherm() = default;
    // A fresh white picture of the given size.
    virtual void NieuwBord(int breedte, int hoogte) = 0;
    // The canvas of that picture.
    virtual Doek& BordDoek() = 0;
    // Its top-left corner in the client area.
    virtual void PlaatsBord(int links, int boven) = 0;
    // Show what was painted.
    virtual void Herteken() = 0;
    // The whole board changed: paint it afresh and show it. By default that
    // happens at once on BordDoek(); a screen that shows only part of the
    // board may paint that part when it shows it.
    virtual void HertekenBord(const Puzzel& p, const Weergave& w);
    // Only these parts of the board (board pixels) changed. By default the
    // whole board is painted.
    virtual void HertekenVlakken(const Puzzel& p, const Weergave& w, const std::vector<DoekVlak>& delen);
    virtual void ZetSchuifbalk(bool verticaal, const SchuifbalkStand& stand) = 0;
    // Selects the item of the cell-size box; runs no handler.
    virtual void ZetZoomNiveau(int niveau) = 0;
    // The cell sizes the cell-size box lists (they change with the option
    // GroeiendeVakken); a screen without the box ignores them.
    virtual void ZetZoomLijst(const std::vector<int>& groottes) { (void)groottes; }
};

}  // namespace tr
