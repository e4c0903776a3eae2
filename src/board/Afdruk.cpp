#include "board/Afdruk.h"

#include <algorithm>

#include "board/Geometrie.h"
#include "board/Indeling.h"
#include "board/Weergave.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

constexpr Rgb Wit = 0xFFFFFF;
constexpr Rgb Zwart = 0x000000;
constexpr Rgb Blauw = 0x0000FF;

}  // namespace

bool AfdrukLiggend(const Puzzel& p) { return p.Rijen < p.Kolommen; }

AfdrukIndeling BerekenAfdruk(const Puzzel& p, int S, const AfdrukPagina& pagina)
{
    AfdrukIndeling a;
    a.L = pagina.dx / 2;
    a.boven = pagina.dy / 2;
    a.U = pagina.breedte - 2 * a.L;
    a.V = pagina.hoogte - 2 * a.boven;
    const int breed = std::max(1, (p.Kolommen + p.MaxRij) * S);
    const int hoog = std::max(1, (p.Rijen + p.MaxKolom) * S);
    a.k = std::max(0, std::min(a.U / breed, a.V / hoog));
    return a;
}

namespace {

// The scale from the cells alone leaves out the gaps, the edges and the title
// above the board, so the picture could run off the bottom or the right of
// the page; take the scale down until all of it fits.
void PasOpPagina(AfdrukIndeling& a, const Weergave& w, const std::function<int(int)>& titelHoogte)
{
    auto past = [&](int k) {
        const int titel = titelHoogte ? (3 * titelHoogte(2 * k)) / 2 : 0;
        return k * w.PuzzelBreedte <= a.U && titel + k * w.PuzzelHoogte <= a.V;
    };
    while (a.k > 1 && !past(a.k)) --a.k;
}

}  // namespace

AfdrukIndeling KiesAfdrukBord(Puzzel& p, Weergave& w, const AfdrukPagina& pagina,
                              const std::function<int(int)>& titelHoogte)
{
    AfdrukIndeling a = BerekenAfdruk(p, w.VakGrootte, pagina);
    PasOpPagina(a, w, titelHoogte);
    if (a.k > 0) return a;
    // Too large at the cell size shown: the smallest cells, laid out anew.
    w.ZoomNiveau = 0;
    w.VakGrootte = static_cast<std::uint8_t>(VakGroottes[0]);
    w.LetterGrootte = static_cast<std::uint8_t>(LetterGroottes[0]);
    const Rooster r = Rooster::Van(p, w.VakGrootte);
    w.PuzzelBreedte = static_cast<std::uint16_t>(r.Breedte());
    w.PuzzelHoogte = static_cast<std::uint16_t>(r.Hoogte());
    BerekenVakPosities(p, w);
    BerekenGetalPosities(p, w);
    a = BerekenAfdruk(p, w.VakGrootte, pagina);
    PasOpPagina(a, w, titelHoogte);
    if (a.k > 0) return a;
    // Still too large: the whole board shrunk onto the usable area.
    a.k = 1;
    a.verkleining = std::min(static_cast<double>(std::max(a.U, 1)) / w.PuzzelBreedte,
                             static_cast<double>(std::max(a.V, 1)) / (w.PuzzelHoogte + 40));
    return a;
}

void TekenAfdruk(Doek& d, const Puzzel& p, const Weergave& w, const AfdrukIndeling& a, const std::string& titel)
{
    const int k = a.k, L = a.L, S = w.VakGrootte;

    // The title, centred over the usable width.
    d.ZetLetter(2 * k, Zwart);
    d.ZetKwast(Wit, KwastStijl::Leeg);
    const int titelBreedte = d.TekstMaat(titel).first;
    d.Tekst(L + a.U / 2 - titelBreedte / 2, a.boven, titel);
    const int T = a.boven + (3 * d.TekstMaat("X").second) / 2;

    d.ZetLetter(k, Zwart);
    // Cells.
    const int h = S / 2;
    for (const TVak& v : p.Vakken) {
        const bool leeg = v.PuzzelKleur == PaletWit || v.PuzzelKleur == PaletStip;
        const Rgb kleur = PuzzelKleurRGB(v.PuzzelKleur);
        d.ZetPen(leeg ? Zwart : kleur, k);
        d.ZetKwast(leeg ? Wit : kleur, KwastStijl::Vol);
        const int x = L + k * v.Links, y = T + k * v.Boven;
        d.Rechthoek(x, y, x + k * S - 1, y + k * S - 1);
        if (v.PuzzelKleur == PaletStip) {
            d.ZetKwast(Zwart, KwastStijl::Vol);
            d.Rechthoek(L + k * (v.Links + h - 1), T + k * (v.Boven + h - 1), L + k * (v.Links + h + 1),
                        T + k * (v.Boven + h + 1) - 1);
        }
    }

    // Clue numbers: no outline, the number centred, a tick as a line.
    d.ZetPen(Zwart, k);
    d.ZetKwast(Wit, KwastStijl::Leeg);
    for (const TGetalVak& g : p.GetalVakken) {
        const int x = L + k * g.Links, y = T + k * g.Boven;
        if (!g.Tekst.empty()) {
            d.ZetLetter(k, PuzzelKleurRGB(g.PuzzelKleur));
            const auto [tb, th] = d.TekstMaat(g.Tekst);
            d.Tekst(x + (k * S - tb) / 2, y + (k * S - th) / 2, g.Tekst);
        }
        if (g.Gevinkt) {
            d.ZetPen(Zwart, k);
            d.Lijn(x, y + k * S - 1, x + k * S - 1, y);
        }
    }

    // Block lines and the frame.
    const Rooster r = Rooster::Van(p, S);
    const int W = k * w.PuzzelBreedte, H = k * w.PuzzelHoogte;
    d.ZetPen(Blauw, 2 * k);
    for (int i = 0; i <= r.R / 5; ++i) {
        const int y = T + k * r.HorizontaleBlokLijnY(i);
        d.Lijn(L + 2 * k, y, L + W + k, y);
    }
    for (int j = 0; j <= r.C / 5; ++j) {
        const int x = L + k * r.VerticaleBlokLijnX(j);
        d.Lijn(x, T + 2 * k, x, T + H + k);
    }
    d.ZetPen(Blauw, 4 * k);
    d.ZetKwast(Blauw, KwastStijl::Leeg);
    d.Rechthoek(L, T, L + W, T + H);
}

}  // namespace tr
