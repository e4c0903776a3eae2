#pragma once
// A screen for the board benchmarks that shows the board as the window does:
// the part a view of ClientBreedte x ClientHoogte shows, brought up to date
// by Toon as the window's paint event does.

#include <algorithm>
#include <vector>

#include "board/Indeling.h"
#include "board/QtZicht.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"

namespace tr {

class ZichtScherm : public StilScherm {
public:
    QtZicht zicht;
    int links = 0, boven = 0;
    void NieuwBord(int b, int h) override { zicht.NieuwBord(b, h); }
    void PlaatsBord(int l, int b) override { links = l, boven = b; }
    void HertekenBord(const Puzzel&, const Weergave&) override { zicht.Verouderd(); }
    void HertekenVlakken(const Puzzel&, const Weergave&, const std::vector<DoekVlak>& delen) override
    {
        for (const DoekVlak& d : delen) zicht.Vuil(d);
    }
    // What the view shows, in board pixels.
    DoekVlak Zicht(const Weergave& w) const
    {
        return {-links, w.StripHoogte - boven, w.ClientBreedte - links, w.ClientHoogte - boven};
    }
    const QImage& Toon(const Puzzel& p, const Weergave& w) { return zicht.Bijwerken(p, w, Zicht(w)); }
};

// Both scroll bars moved by the user to these positions (clamped to their range).
inline void ScrolNaar(Toepassing& t, ZichtScherm& s, int x, int y)
{
    Scrollen(t.puzzel, t.weergave, s, false, x);
    Scrollen(t.puzzel, t.weergave, s, true, y);
}

// The board scrolled to the middle of both ranges.
inline void ScrolNaarMidden(Toepassing& t, ZichtScherm& s)
{
    ScrolNaar(t, s, t.weergave.Horizontaal.maximum / 2, t.weergave.Verticaal.maximum / 2);
}

}  // namespace tr
