#pragma once
// A screen for the board benchmarks that shows the board as the window does:
// the part a view of ClientBreedte x ClientHoogte shows, brought up to date
// by Toon as the window's paint event does.

#include <vector>

#include "board/QtZicht.h"
#include "state/StilScherm.h"

namespace tr {

class ZichtScherm : public StilScherm {
public:
    QtZicht zicht;
    int links = 0, boven = 0;
    void NieuwBord(int b, int h) override { zicht.NieuwBord(b, h); }
    Doek& BordDoek() override { return zicht.LosDoek(); }
    void PlaatsBord(int l, int b) override { links = l, boven = b; }
    void HertekenBord(const Puzzel&, const Weergave&) override { zicht.Verouderd(); }
    void HertekenVlakken(const Puzzel&, const Weergave&, const std::vector<DoekVlak>& delen) override
    {
        for (const DoekVlak& d : delen) zicht.Vuil(d);
    }
    const QImage& Toon(const Puzzel& p, const Weergave& w)
    {
        return zicht.Bijwerken(p, w, {-links, w.StripHoogte - boven, w.ClientBreedte - links, w.ClientHoogte - boven});
    }
};

}  // namespace tr
