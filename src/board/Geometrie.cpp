#include "board/Geometrie.h"

#include "model/Puzzel.h"

namespace tr {
namespace {

// Line 1..n under a coordinate, from the first pixel of the grid `begin` and
// the end `einde` of the last line; the grid's first pixel counts as outside
// and every 2-pixel gap after a fifth line as the line after it.
int LijnVan(int v, int begin, int einde, int S)
{
    if (v <= begin || v >= einde) return 0;
    const int f = v - begin;
    const int groep = 5 * S + 2;
    return (f % groep) / S + (f / groep) * 5 + 1;
}

int PlaatsInStrook(int v, int plaatsen, int S)
{
    if (v < 3) return 0;
    return v < plaatsen * S + 2 ? (v - 2) / S + 1 : 0;
}

}  // namespace

Rooster Rooster::Van(const Puzzel& p, int vakGrootte) { return {p.Kolommen, p.Rijen, p.MaxRij, p.MaxKolom, vakGrootte}; }

int Rooster::KolomVanX(int x) const { return LijnVan(x, RoosterX(), KolomX(C) + S, S); }
int Rooster::RijVanY(int y) const { return LijnVan(y, RoosterY(), RijY(R) + S, S); }
int Rooster::PlaatsInLinkerStrook(int x) const { return PlaatsInStrook(x, MR, S); }
int Rooster::PlaatsInBovenStrook(int y) const { return PlaatsInStrook(y, MK, S); }

int Rooster::VakOnder(int x, int y) const
{
    const int kolom = KolomVanX(x), rij = RijVanY(y);
    return kolom != 0 && rij != 0 ? (rij - 1) * C + kolom : 0;
}

void TerugNaarStroken(const Rooster& r, StrookVerschuiving v, int& x, int& y)
{
    // A moved strip reaches from its new place up to the grid's first pixel
    // beyond it, its edge included.
    if (v.x > 0 && x >= v.x && x < v.x + r.RoosterX()) x -= v.x;
    if (v.y > 0 && y >= v.y && y < v.y + r.RoosterY()) y -= v.y;
}

int GetalVakOnder(const Rooster& r, const Puzzel& p, bool slots, int x, int y)
{
    auto aantal = [](const auto& info, int lijn) {
        return lijn >= 1 && lijn <= MaxLijnen ? int{info[static_cast<std::size_t>(lijn)].Aantal} : 0;
    };
    // Left strip: the boxes of row `rij`.
    if (const int plaats = r.PlaatsInLinkerStrook(x), rij = r.RijVanY(y); plaats != 0 && rij != 0) {
        if (slots) return (rij - 1) * r.MR + plaats;
        const int n = aantal(p.RijInfo, rij);
        if (plaats <= r.MR - n) return 0;  // an empty position before the row's numbers
        int voor = 0;
        for (int i = 1; i < rij; ++i) voor += aantal(p.RijInfo, i);
        return voor + plaats - (r.MR - n);
    }
    // Top strip: the boxes of column `kolom`, after all row boxes.
    if (const int kolom = r.KolomVanX(x), plaats = r.PlaatsInBovenStrook(y); kolom != 0 && plaats != 0) {
        if (slots) return r.R * r.MR + (kolom - 1) * r.MK + plaats;
        const int n = aantal(p.KolomInfo, kolom);
        if (plaats <= r.MK - n) return 0;
        int voor = 0;
        for (int i = 1; i <= r.R; ++i) voor += aantal(p.RijInfo, i);
        for (int i = 1; i < kolom; ++i) voor += aantal(p.KolomInfo, i);
        return voor + plaats - (r.MK - n);
    }
    return 0;
}

}  // namespace tr
