/*
 * Paints a small copy of the board in squares of `s` pixels, showing the solution, the player's
 * cells or those cells with the mistakes crossed out, and works out how large the copy can be and
 * where it goes. The painters walk the cells by number and turn that into a row and column, so the
 * stored cell positions play no part. One test decides what counts as a mistake, for the count and
 * the crosses alike.
 */
#include "board/Voorbeeld.h"

#include <algorithm>

#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

constexpr Rgb Wit = 0xFFFFFF;
constexpr Rgb Zwart = 0x000000;

void Vak(Doek& d, int rij, int kolom, int s)
{
    d.Rechthoek(VoorbeeldX(kolom, s), VoorbeeldY(rij, s), VoorbeeldX(kolom, s) + s, VoorbeeldY(rij, s) + s);
}

void Wis(Doek& d, const Puzzel& p, int s)
{
    d.ZetPen(Wit, 1);
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.Rechthoek(s + 5, s + 5, p.Kolommen * s + s + 5, p.Rijen * s + s + 5);
}

// Calls f(k, rij, kolom) for every cell k (from 1) of the board, row by row.
template <class F>
void ElkVak(const Puzzel& p, std::size_t aantal, F f)
{
    // At least one column, so the division below cannot fail on an empty puzzle. With 5 columns,
    // cell 7 gives i = 6, so row 2, column 2.
    const int C = std::max<int>(p.Kolommen, 1);
    for (std::size_t k = 1; k <= aantal; ++k) {
        const int i = static_cast<int>(k - 1);
        f(k, i / C + 1, i % C + 1);
    }
}

}  // namespace

// Does not clear first, unlike the other two painters: white cells leave the canvas as it was.
void VoorbeeldOplossingTekenen(Doek& d, const Puzzel& p, int s)
{
    ElkVak(p, p.Voorbeeld.size(), [&](std::size_t k, int rij, int kolom) {
        const TVoorbeeldVak& v = p.VoorbeeldVak(k);
        if (v.Kleur == VakInhoud::Wit) return;
        const Rgb kleur = PuzzelKleurRGB(KleurNaarPuzzelKleur(p, v.Kleur));
        d.ZetPen(kleur, 1);
        d.ZetKwast(kleur, KwastStijl::Vol);
        Vak(d, rij, kolom, s);
    });
}

void VoorbeeldHuidigTekenen(Doek& d, const Puzzel& p, int s)
{
    Wis(d, p, s);
    ElkVak(p, p.Vakken.size(), [&](std::size_t k, int rij, int kolom) {
        const std::uint8_t pk = p.Vak(k).PuzzelKleur;
        if (pk == PaletWit || pk == PaletStip) return;
        d.ZetPen(PuzzelKleurRGB(pk), 1);
        d.ZetKwast(PuzzelKleurRGB(pk), KwastStijl::Vol);
        Vak(d, rij, kolom, s);
    });
}

// A cell still white is undecided, not wrong; a dot is wrong only where the solution has a colour.
// Cells without a counterpart in the solution are never wrong.
bool VakFout(const Puzzel& p, std::size_t k)
{
    if (k < 1 || k > p.Vakken.size() || k > p.Voorbeeld.size()) return false;
    const TVak& v = p.Vak(k);
    const TVoorbeeldVak& e = p.VoorbeeldVak(k);
    if (v.PuzzelKleur == PaletWit) return false;
    if (v.PuzzelKleur == PaletStip) return e.Kleur != VakInhoud::Wit;
    return v.PuzzelKleur != KleurNaarPuzzelKleur(p, e.Kleur);
}

int AantalFouten(const Puzzel& p)
{
    int n = 0;
    for (std::size_t k = 1; k <= p.Vakken.size(); ++k) n += VakFout(p, k);
    return n;
}

int VoorbeeldFoutenTekenen(Doek& d, const Puzzel& p, int s)
{
    Wis(d, p, s);
    const int h = s / 2;
    int fouten = 0;
    ElkVak(p, p.Vakken.size(), [&](std::size_t k, int rij, int kolom) {
        const std::uint8_t pk = p.Vak(k).PuzzelKleur;
        // Leaving here loses no mistake, as VakFout is false for these cells; the returned count
        // therefore matches AantalFouten.
        if (pk == PaletWit) return;
        const int x = VoorbeeldX(kolom, s), y = VoorbeeldY(rij, s);
        if (pk == PaletStip) {
            d.ZetPen(Zwart, 1);
            d.ZetKwast(Wit, KwastStijl::Vol);
            Vak(d, rij, kolom, s);
            d.ZetKwast(Zwart, KwastStijl::Vol);
            d.Rechthoek(x + h - 1, y + h - 1, x + h + 1, y + h + 1);
        } else {
            d.ZetPen(PuzzelKleurRGB(pk), 1);
            d.ZetKwast(PuzzelKleurRGB(pk), KwastStijl::Vol);
            Vak(d, rij, kolom, s);
        }
        if (!VakFout(p, k)) return;
        ++fouten;
        d.ZetPen(pk == PaletStip ? Zwart : ContrastKleur(pk), 1);
        d.Lijn(x, y, x + s - 1, y + s - 1);
        d.Lijn(x + s - 1, y, x, y + s - 1);
    });
    return fouten;
}

VoorbeeldPlaats KiesVoorbeeldPlaats(const VoorbeeldRuimte& r, int C, int R)
{
    VoorbeeldPlaats v;
    v.links = r.vensterLinks + r.bordLinks + r.bordBreedte + 20;
    v.boven = r.vensterBoven + r.stripHoogte + 70;
    int s = VoorbeeldMaxVak;
    // Shrink to fit beside the board; at the smallest size, against the screen's edge.
    while (r.werkBreedte - r.vensterLinks - r.linksMarge - r.bordBreedte < s * C + VoorbeeldExtraBreedte) {
        // Size 4 is the last one tried: when it does not fit either, the step to 3 ends the
        // search, which would otherwise run on below zero.
        if (--s <= 3) {
            s = VoorbeeldMinVak;
            v.links = r.werkBreedte - s * C - VoorbeeldExtraBreedte;
            break;
        }
    }
    // Goes on from the size the width allowed, so the tighter of the two directions decides.
    while (r.werkHoogte - r.vensterBoven - r.bovenMarge - r.stripHoogte < s * R + VoorbeeldExtraHoogte) {
        if (--s <= 3) {
            s = VoorbeeldMinVak;
            v.boven = r.werkHoogte - s * R - VoorbeeldExtraHoogte;
            break;
        }
    }
    v.vak = s;
    v.breedte = C * s + VoorbeeldExtraBreedte;
    v.hoogte = R * s + VoorbeeldExtraHoogte;
    return v;
}

int VoorbeeldVakNaMaat(int breedte, int hoogte, int C, int R)
{
    // Rounds down so that all columns fit: 205 pixels left for 20 columns give 10, before the
    // limits apply. The smaller result of both directions is used, keeping the cells square.
    const int s1 = std::clamp((breedte - VoorbeeldExtraBreedte) / std::max(C, 1), VoorbeeldMinVak, VoorbeeldMaxVak);
    const int s2 = std::clamp((hoogte - VoorbeeldExtraHoogte) / std::max(R, 1), VoorbeeldMinVak, VoorbeeldMaxVak);
    return std::min(s1, s2);
}

}  // namespace tr
