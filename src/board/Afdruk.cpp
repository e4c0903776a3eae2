#include "board/Afdruk.h"

#include <algorithm>
#include <climits>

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

int AfdrukGetalLetter(const Weergave& w, int k) { return std::max(1, k * LetterPixels(w.LetterGrootte)); }

int AfdrukTitelLetter(const std::string& titel, const Weergave& w, int k, int breedte, const TekstMeter& meet)
{
    int n = 2 * AfdrukGetalLetter(w, k);
    if (!meet) return n;
    // Widths grow about in step with the size, but not exactly: step down
    // by the ratio, at least a pixel at a time, until it fits.
    for (int b = meet(n, titel).first; n > 1 && b > breedte; b = meet(n, titel).first)
        n = std::clamp(static_cast<int>(static_cast<long long>(n) * std::max(breedte, 0) / b), 1, n - 1);
    return n;
}

namespace {

// The frame's pen is this many pixels wide at scale k, centred on the
// board's edge; the board lies half of it inside the margins.
int FrameDikte(int k) { return 4 * k; }

// From the top margin to the board's edge: one and a half lines of the title.
int TitelRuimte(int titelLetter, const TekstMeter& meet)
{
    return meet ? (3 * meet(titelLetter, "X").second) / 2 : 0;
}

// Whether the board at scale k fits the usable area with its frame and title.
bool Past(const AfdrukIndeling& a, const Weergave& w, int k, const std::string& titel, const TekstMeter& meet)
{
    const int rand = FrameDikte(k);
    const int titelRuimte = TitelRuimte(AfdrukTitelLetter(titel, w, k, a.U, meet), meet);
    return k * w.PuzzelBreedte + rand <= a.U && titelRuimte + k * w.PuzzelHoogte + rand <= a.V;
}

// The scale from the cells alone leaves out the gaps, the edges, the frame
// and the title above the board, so the picture could run off the page; take
// the scale down until all of it fits, to 0 when not even k = 1 does.
void PasOpPagina(AfdrukIndeling& a, const Weergave& w, const std::string& titel, const TekstMeter& meet)
{
    while (a.k > 0 && !Past(a, w, a.k, titel, meet)) --a.k;
}

}  // namespace

AfdrukIndeling KiesAfdrukBord(const Puzzel& p, Weergave& w, const AfdrukPagina& pagina, const std::string& titel,
                              const TekstMeter& meet)
{
    AfdrukIndeling a = BerekenAfdruk(p, w.VakGrootte, pagina);
    PasOpPagina(a, w, titel, meet);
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
    PasOpPagina(a, w, titel, meet);
    if (a.k > 0) return a;
    // Still too large: the whole page shrunk onto the usable area at k = 1.
    // The title is made to fit the widened area, so its full size bounds
    // the room it takes.
    a.k = 1;
    const int rand = FrameDikte(1);
    const int titelRuimte = TitelRuimte(AfdrukTitelLetter(titel, w, 1, INT_MAX, {}), meet);
    a.verkleining = std::min({1.0, static_cast<double>(std::max(a.U, 1)) / (w.PuzzelBreedte + rand),
                              static_cast<double>(std::max(a.V, 1)) / (titelRuimte + w.PuzzelHoogte + rand)});
    return a;
}

void TekenAfdruk(AfdrukDoek& d, const Puzzel& p, const Weergave& w, const AfdrukIndeling& a, const std::string& titel)
{
    const int k = a.k, S = w.VakGrootte;
    // The usable width as the drawing sees it: wider when the page is shrunk.
    const int U = a.verkleining < 1.0 ? static_cast<int>(a.U / a.verkleining) : a.U;
    const TekstMeter meet = [&d](int pixels, const std::string& tekst) {
        d.ZetLetterPixels(pixels, Zwart);
        return d.TekstMaat(tekst);
    };

    // The title, centred over the usable width.
    const int titelLetter = AfdrukTitelLetter(titel, w, k, U, meet);
    d.ZetLetterPixels(titelLetter, Zwart);
    d.ZetKwast(Wit, KwastStijl::Leeg);
    const int titelBreedte = d.TekstMaat(titel).first;
    d.Tekst(a.L + U / 2 - titelBreedte / 2, a.boven, titel);

    // The board's top-left corner.
    const int L = a.L + FrameDikte(k) / 2;
    const int T = a.boven + TitelRuimte(titelLetter, meet) + FrameDikte(k) / 2;

    // Cells.
    const int h = S / 2;
    for (std::size_t i = 0; i < p.Vakken.size(); ++i) {
        const TVak& v = p.Vakken[i];
        const Plek plek = w.VakPlek(static_cast<int>(i + 1));
        const bool leeg = v.PuzzelKleur == PaletWit || v.PuzzelKleur == PaletStip;
        const Rgb kleur = PuzzelKleurRGB(v.PuzzelKleur);
        d.ZetPen(leeg ? Zwart : kleur, k);
        d.ZetKwast(leeg ? Wit : kleur, KwastStijl::Vol);
        const int x = L + k * plek.Links, y = T + k * plek.Boven;
        d.Rechthoek(x, y, x + k * S - 1, y + k * S - 1);
        if (v.PuzzelKleur == PaletStip) {
            d.ZetKwast(Zwart, KwastStijl::Vol);
            d.Rechthoek(L + k * (plek.Links + h - 1), T + k * (plek.Boven + h - 1), L + k * (plek.Links + h + 1),
                        T + k * (plek.Boven + h + 1) - 1);
        }
    }

    // Clue numbers: no outline, the number centred, a tick as a line.
    const int getalLetter = AfdrukGetalLetter(w, k);
    d.ZetPen(Zwart, k);
    d.ZetKwast(Wit, KwastStijl::Leeg);
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) {
        const TGetalVak& g = p.GetalVakken[i];
        const Plek plek = w.GetalPlek(static_cast<int>(i + 1));
        const int x = L + k * plek.Links, y = T + k * plek.Boven;
        if (!g.Tekst.empty()) {
            d.ZetLetterPixels(getalLetter, PuzzelKleurRGB(g.PuzzelKleur));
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
    d.ZetPen(Blauw, FrameDikte(k));
    d.ZetKwast(Blauw, KwastStijl::Leeg);
    d.Rechthoek(L, T, L + W, T + H);
}

}  // namespace tr
