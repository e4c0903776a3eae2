#include "board/Tekenen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/BordScherm.h"
#include "board/Doek.h"
#include "board/Geometrie.h"
#include "board/Indeling.h"
#include "board/LijnControle.h"
#include "board/Voorbeeld.h"
#include "board/Weergave.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

constexpr Rgb Wit = 0xFFFFFF;
constexpr Rgb Zwart = 0x000000;
constexpr Rgb Geel = 0xFFFF00;
constexpr Rgb Kastanje = 0x800000;  // behind yellow numbers, which would not show on white
constexpr Rgb Blauw = 0x0000FF;
constexpr Rgb Rood = 0xFF0000;
constexpr Rgb Oranje = 0xFF8C00;  // the hint: apart from every colour a cell can have

void Vierkant(Doek& d, int x, int y, int s) { d.Rechthoek(x, y, x + s, y + s); }

// Whether a clue box at (links, boven) can show on the canvas: its number may
// spill over the box on both sides.
bool GetalInZicht(const DoekVlak& z, int links, int boven, int s)
{
    return z.Raakt(links - 2 * s, boven - s, links + 3 * s, boven + 2 * s);
}

// Calls f(box, its place) for every clue box that can show on the canvas,
// in list order.
template <typename F>
void VoorGetallenInZicht(const Doek& d, const Puzzel& p, const Weergave& w, F f)
{
    const DoekVlak z = d.Zichtbaar();
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) {
        const Plek plek = w.GetalPlek(static_cast<int>(i + 1));
        if (GetalInZicht(z, plek.Links, plek.Boven, w.VakGrootte)) f(p.GetalVakken[i], plek);
    }
}

// Of the lines 1..n whose first pixel is `begin(i)` (rising) and which are s
// pixels wide, the first and last that reach into [van, tot); first > last
// when none does.
template <typename F>
std::pair<int, int> LijnenIn(int van, int tot, int n, int s, F begin)
{
    int lo = 1, hi = n + 1;  // the first line ending after van
    while (lo < hi) {
        const int m = (lo + hi) / 2;
        if (begin(m) + s > van) hi = m; else lo = m + 1;
    }
    const int eerste = lo;
    lo = eerste - 1;
    hi = n;  // the last line starting before tot
    while (lo < hi) {
        const int m = (lo + hi + 1) / 2;
        if (begin(m) < tot) lo = m; else hi = m - 1;
    }
    return {eerste, lo};
}

// Calls f(k) for every cell (numbered from 1, in row-major order) that reaches
// into the canvas's visible part. The cells lie on the grid of board/Geometrie.h,
// so the rows and columns in view follow from its edges; cells placed otherwise
// (in the middle of a re-layout) are each tested.
template <typename F>
void VakkenInZicht(const Doek& d, const Puzzel& p, const Weergave& w, F f)
{
    const DoekVlak z = d.Zichtbaar();
    const std::size_t n = p.Vakken.size();
    if (n == 0 || z.Leeg()) return;
    const int C = p.Kolommen, R = p.Rijen, S = w.VakGrootte;
    const Rooster r = Rooster::Van(p, S);
    const Plek a = w.VakPlek(1);
    const Plek b = w.VakPlek(static_cast<int>(n));
    const bool rooster = C > 0 && R > 0 && n == static_cast<std::size_t>(C) * static_cast<std::size_t>(R) &&
                         a.Links == r.KolomX(1) && a.Boven == r.RijY(1) && b.Links == r.KolomX(C) &&
                         b.Boven == r.RijY(R);
    if (!rooster) {
        for (std::size_t k = 1; k <= n; ++k) {
            const Plek v = w.VakPlek(static_cast<int>(k));
            if (z.Raakt(v.Links, v.Boven, v.Links + S, v.Boven + S)) f(static_cast<int>(k));
        }
        return;
    }
    const auto [k1, k2] = LijnenIn(z.x1, z.x2, C, S, [&](int k) { return r.KolomX(k); });
    const auto [r1, r2] = LijnenIn(z.y1, z.y2, R, S, [&](int i) { return r.RijY(i); });
    for (int i = r1; i <= r2; ++i)
        for (int k = k1; k <= k2; ++k) f((i - 1) * C + k);
}

// The box's number centred on the box; `hoger` lifts it a pixel in the modes
// where the boxes are typed into. Division truncates toward zero, so a text
// wider than the box spills over both sides.
void Getal(Doek& d, int links, int boven, const std::string& tekst, int s, int hoger)
{
    if (tekst.empty()) return;
    const auto [w, h] = d.TekstMaat(tekst);
    d.Tekst(links + (s - w) / 2, boven + (s - h) / 2 - hoger, tekst);
}

void Getal(Doek& d, Plek plek, const TGetalVak& g, int s, int hoger) { Getal(d, plek.Links, plek.Boven, g.Tekst, s, hoger); }

void GetallenInvoeren(Doek& d, const Puzzel& p, const Weergave& w)
{
    const int S = w.VakGrootte, MR = p.MaxRij, MK = p.MaxKolom;
    const int huidig = w.HuidigVak, rij = w.RijVak, kolom = w.KolomVak;
    d.ZetPen(Wit, 1);
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.ZetLetter(w.LetterGrootte, Zwart);
    VoorGetallenInZicht(d, p, w, [&](const TGetalVak& g, const Plek& plek) {
        const int n = g.Nummer;
        const bool licht = n == huidig || (rij != 0 && rij <= n && n < rij + MR) ||
                           (kolom != 0 && kolom <= n && n < kolom + MK);
        const bool geel = g.PuzzelKleur == PaletGeel;
        if (licht) {
            d.ZetKwast(geel ? Kastanje : Geel, KwastStijl::Vol);
            d.ZetPen(Geel, 1);
            Vierkant(d, plek.Links, plek.Boven, S);
            d.ZetLetter(w.LetterGrootte, PuzzelKleurRGB(g.PuzzelKleur));
            Getal(d, plek, g, S, 1);
            if (geel) {
                // The maroon box would hide the highlight: outline it in yellow.
                d.ZetKwast(Kastanje, KwastStijl::Leeg);
                Vierkant(d, plek.Links, plek.Boven, S);
            }
            d.ZetPen(Wit, 1);
            d.ZetKwast(Wit, KwastStijl::Vol);
        } else {
            const Rgb achter = geel ? Kastanje : Wit;
            d.ZetKwast(achter, KwastStijl::Vol);
            d.ZetPen(achter, 1);
            Vierkant(d, plek.Links, plek.Boven, S);
            d.ZetLetter(w.LetterGrootte, PuzzelKleurRGB(g.PuzzelKleur));
            Getal(d, plek, g, S, 1);
        }
    });
}

void GetallenOntwerpen(Doek& d, const Puzzel& p, const Weergave& w)
{
    const int S = w.VakGrootte;
    const bool selectie = w.HuidigVak != 0;
    const int begin = w.SelectieBegin, einde = w.SelectieEinde;
    d.ZetLetter(w.LetterGrootte, Zwart);
    VoorGetallenInZicht(d, p, w, [&](const TGetalVak& g, const Plek& plek) {
        // In design mode a box's number is its line's number, so the
        // selection of lines compares directly with it.
        const bool licht = selectie && begin <= g.Nummer && g.Nummer <= einde;
        const Rgb achter = licht ? Geel : Wit;
        d.ZetPen(achter, 1);
        d.ZetKwast(achter, KwastStijl::Vol);
        d.ZetLetter(w.LetterGrootte, PuzzelKleurRGB(g.PuzzelKleur));
        Vierkant(d, plek.Links, plek.Boven, S);
        Getal(d, plek, g, S, 1);
    });
    d.ZetPen(Wit, 1);
    d.ZetKwast(Wit, KwastStijl::Vol);
}

// The strips of the solving modes, each moved by `v` (the left strip
// across, the top strip down) when they are kept in view.
void GetallenOplossen(Doek& d, const Puzzel& p, const Weergave& w, StrookVerschuiving v = {})
{
    const Rooster r = Rooster::Van(p, w.VakGrootte);
    const int S = r.S, C = r.C, R = r.R;
    // The strips' inner edges, beside and above the grid.
    const int strookRechts = r.RoosterX() - 2, strookOnder = r.RoosterY() - 2;

    // Clear both strips first: a line whose clue got shorter must not keep
    // the boxes of its old, longer clue. The left one is cleared two pixels
    // past the last row, into the frame, which is painted last.
    d.ZetPen(Wit, 1);
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.Rechthoek(strookRechts, 2 + v.y, r.KolomX(C) + S, strookOnder + v.y);
    d.Rechthoek(2 + v.x, r.RoosterY(), strookRechts + v.x, r.RijY(R) + S + 2);

    const DoekVlak z = d.Zichtbaar();
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) {
        const Plek plek = w.GetalPlek(static_cast<int>(i + 1));
        // A row's boxes lie left of the grid, a column's above it.
        const bool rij = plek.Links < strookRechts;
        const int links = plek.Links + (rij ? v.x : 0), boven = plek.Boven + (rij ? 0 : v.y);
        if (!GetalInZicht(z, links, boven, S)) continue;
        const TGetalVak& g = p.GetalVakken[i];
        Rgb achter = g.PuzzelKleur == PaletGeel ? Kastanje : Wit;
        Rgb letter = PuzzelKleurRGB(g.PuzzelKleur);
        if (GetalRood(w, i)) {
            // A line that can no longer match: red numbers, or white on red
            // where the numbers are red already.
            achter = letter == Rood ? Rood : Wit;
            letter = letter == Rood ? Wit : Rood;
        }
        d.ZetKwast(achter, KwastStijl::Vol);
        d.ZetPen(achter, 1);
        Vierkant(d, links, boven, S);
        d.ZetLetter(w.LetterGrootte, letter);
        Getal(d, links, boven, g.Tekst, S, 0);
        if (g.Gevinkt) {
            d.ZetPen(Zwart, 2);
            d.Lijn(links + 2, boven + S - 2, links + S - 2, boven + 2);
        }
    }

    // The hover frames keep the pen width of the last box painted: 2 after a
    // ticked box, else 1.
    const int penBreedte = !p.GetalVakken.empty() && p.GetalVakken.back().Gevinkt ? 2 : 1;
    const std::size_t aantalVakken = p.Vakken.size();
    if (w.MuisKolom > 0 && w.MuisKolom <= C && static_cast<std::size_t>(w.MuisKolom) <= aantalVakken) {
        const int x = w.VakPlek(w.MuisKolom).Links;
        d.ZetPen(Rood, penBreedte);
        d.ZetKwast(Rood, KwastStijl::Leeg);
        d.Rechthoek(x, 2 + v.y, x + S, strookOnder + v.y);
    }
    if (w.MuisRij > 0 && w.MuisRij <= R) {
        const std::size_t eerste = static_cast<std::size_t>(w.MuisRij - 1) * static_cast<std::size_t>(C);
        if (eerste < aantalVakken) {
            const int y = w.VakPlek(static_cast<int>(eerste) + 1).Boven;
            d.ZetPen(Rood, penBreedte);
            d.ZetKwast(Rood, KwastStijl::Leeg);
            d.Rechthoek(2 + v.x, y, strookRechts + v.x, y + S);
        }
    }
}

}  // namespace

namespace {

// An empty cell is white with a black outline, a coloured one a solid square.
void ZetVakKleur(Doek& d, std::uint8_t puzzelKleur, bool leeg)
{
    if (leeg) {
        d.ZetPen(Zwart, 1);
        d.ZetKwast(Wit, KwastStijl::Vol);
    } else {
        const Rgb kleur = PuzzelKleurRGB(puzzelKleur);
        d.ZetPen(kleur, 1);
        d.ZetKwast(kleur, KwastStijl::Vol);
    }
}

}  // namespace

void TekenVakken(Doek& d, const Puzzel& p, const Weergave& w)
{
    const int S = w.VakGrootte;
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.ZetPen(Zwart, 1);

    if (w.Modus == Modus::Ontwerpen && w.HuidigVak != 0) {
        const int C = p.Kolommen, R = p.Rijen;
        // The selected lines as 0-based rows or columns.
        int van = 1, tot = 0;
        if (w.SelectieSoort == LijnSoort::Rijen) {
            van = w.SelectieBegin - 1;
            tot = w.SelectieEinde - 1;
        } else if (w.SelectieSoort == LijnSoort::Kolommen) {
            van = w.SelectieBegin - R - 1;
            tot = w.SelectieEinde - R - 1;
        }
        VakkenInZicht(d, p, w, [&](int k) {
            const TVak& v = p.Vakken[static_cast<std::size_t>(k - 1)];
            const Plek plek = w.VakPlek(k);
            ZetVakKleur(d, v.PuzzelKleur, v.PuzzelKleur == PaletWit);
            Vierkant(d, plek.Links, plek.Boven, S);
            const int lijn = w.SelectieSoort == LijnSoort::Rijen ? (k - 1) / C : (k - 1) % C;
            if (van <= lijn && lijn <= tot) {
                d.ZetKwast(ContrastKleur(v.PuzzelKleur), KwastStijl::Kruis);
                Vierkant(d, plek.Links, plek.Boven, S);
            }
        });
        return;
    }

    const int h = S / 2;
    // The dot: 2 pixels up to the usual cell sizes, and in the same
    // proportion in the larger cells that grow with the window.
    const int stip = std::max(2, (S + 7) / 14), voor = h - stip / 2;
    VakkenInZicht(d, p, w, [&](int k) {
        const TVak& v = p.Vakken[static_cast<std::size_t>(k - 1)];
        const Plek plek = w.VakPlek(k);
        ZetVakKleur(d, v.PuzzelKleur, v.PuzzelKleur == PaletWit || v.PuzzelKleur == PaletStip);
        Vierkant(d, plek.Links, plek.Boven, S);
        if (v.PuzzelKleur == PaletStip) {
            d.ZetKwast(Zwart, KwastStijl::Vol);  // a dot larger than its outline is solid
            d.Rechthoek(plek.Links + voor, plek.Boven + voor, plek.Links + voor + stip, plek.Boven + voor + stip);
            d.ZetKwast(Wit, KwastStijl::Vol);
        }
    });
}

void TekenGetallen(Doek& d, const Puzzel& p, const Weergave& w)
{
    switch (w.Modus) {
    case Modus::Invoeren: GetallenInvoeren(d, p, w); break;
    case Modus::Ontwerpen: GetallenOntwerpen(d, p, w); break;
    case Modus::Oplossen:
    case Modus::OntwerpTest: GetallenOplossen(d, p, w); break;
    default: break;
    }
}

void TekenBlokLijnen(Doek& d, const Puzzel& p, const Weergave& w)
{
    const Rooster r = Rooster::Van(p, w.VakGrootte);

    int eersteHorizontaal = 10, horizontaal = 10, eersteVerticaal = 10, verticaal = 10;
    if (w.Modus == Modus::Invoeren) {
        // No cells: the grid's top and left edges run across the board, the
        // other lines only mark every fifth line in the clue strips.
        eersteHorizontaal = w.PuzzelBreedte;
        horizontaal = r.RoosterX() - 2;
        eersteVerticaal = w.PuzzelHoogte;
        verticaal = r.RoosterY() - 2;
    } else if (ToontVakken(w.Modus)) {
        eersteHorizontaal = horizontaal = w.PuzzelBreedte;
        eersteVerticaal = verticaal = w.PuzzelHoogte;
    }

    d.ZetPen(Blauw, 2);
    for (int i = 0; i <= r.R / 5; ++i) {
        const int y = r.HorizontaleBlokLijnY(i);
        d.Lijn(1, y, i == 0 ? eersteHorizontaal : horizontaal, y);
    }
    for (int j = 0; j <= r.C / 5; ++j) {
        const int x = r.VerticaleBlokLijnX(j);
        d.Lijn(x, 1, x, j == 0 ? eersteVerticaal : verticaal);
    }
}

void TekenRand(Doek& d, const Weergave& w)
{
    d.ZetPen(Blauw, 3);
    d.ZetKwast(Blauw, KwastStijl::Leeg);
    d.Rechthoek(0, 0, w.PuzzelBreedte, w.PuzzelHoogte);
    // Every full repaint leaves a solid brush and a 1-pixel pen behind.
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.ZetPen(Blauw, 1);
}

void TekenVerschillen(Doek& d, const Puzzel& p, const Weergave& w)
{
    if (w.Modus != Modus::Ontwerpen || w.OntwerpVerschillen.empty()) return;
    const int S = w.VakGrootte;
    d.ZetPen(Rood, 2);
    d.ZetKwast(Rood, KwastStijl::Leeg);
    for (const int k : w.OntwerpVerschillen) {
        if (k < 1 || static_cast<std::size_t>(k) > p.Vakken.size()) continue;
        const Plek v = w.VakPlek(k);
        d.Rechthoek(v.Links + 2, v.Boven + 2, v.Links + S - 1, v.Boven + S - 1);
    }
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.ZetPen(Zwart, 1);
}

void TekenTip(Doek& d, const Puzzel& p, const Weergave& w)
{
    const auto& tip = w.TipOpBord;
    if (w.Modus != Modus::Oplossen || tip.soort == LijnSoort::Geen) return;
    const int S = w.VakGrootte, C = p.Kolommen, R = p.Rijen;
    const bool rij = tip.soort == LijnSoort::Rijen;
    if (tip.lijn < 1 || tip.lijn > (rij ? R : C)) return;
    const int eerste = rij ? (tip.lijn - 1) * C + 1 : tip.lijn;
    const int laatste = rij ? tip.lijn * C : (R - 1) * C + tip.lijn;
    if (static_cast<std::size_t>(laatste) > p.Vakken.size()) return;
    const Plek a = w.VakPlek(eerste);
    const Plek z = w.VakPlek(laatste);
    d.ZetKwast(Oranje, KwastStijl::Leeg);
    d.ZetPen(Oranje, 3);
    d.Rechthoek(a.Links - 1, a.Boven - 1, z.Links + S + 2, z.Boven + S + 2);
    const int rand = std::max(2, S / 6);
    for (const auto& [k, inhoud] : tip.vakken) {
        if (k < 1 || static_cast<std::size_t>(k) > p.Vakken.size()) continue;
        const Plek v = w.VakPlek(k);
        if (inhoud == VakInhoud::Stip) {
            const int m = std::max(2, S / 4);
            d.ZetPen(Oranje, 1);
            d.ZetKwast(Oranje, KwastStijl::Vol);
            d.Rechthoek(v.Links + (S - m) / 2 + 1, v.Boven + (S - m) / 2 + 1, v.Links + (S - m) / 2 + 1 + m,
                        v.Boven + (S - m) / 2 + 1 + m);
        } else {
            d.ZetPen(PuzzelKleurRGB(KleurNaarPuzzelKleur(p, inhoud)), rand);
            d.ZetKwast(Wit, KwastStijl::Leeg);
            d.Rechthoek(v.Links + 1 + rand, v.Boven + 1 + rand, v.Links + S + 1 - rand, v.Boven + S + 1 - rand);
        }
    }
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.ZetPen(Zwart, 1);
}

void TekenCursor(Doek& d, const Puzzel& p, const Weergave& w)
{
    if (!w.CursorGetoond || (w.Modus != Modus::Ontwerpen && w.Modus != Modus::Oplossen)) return;
    if (w.CursorRij < 1 || w.CursorRij > p.Rijen || w.CursorKolom < 1 || w.CursorKolom > p.Kolommen) return;
    const std::size_t k = static_cast<std::size_t>(w.CursorRij - 1) * static_cast<std::size_t>(p.Kolommen) +
                          static_cast<std::size_t>(w.CursorKolom);
    if (k > p.Vakken.size()) return;
    const Plek v = w.VakPlek(static_cast<int>(k));
    const int S = w.VakGrootte;
    // Black, yellow, black: one of them stands out on any cell colour.
    d.ZetKwast(Wit, KwastStijl::Leeg);
    const Rgb ringen[] = {Zwart, Geel, Zwart};
    for (int i = 0; i < 3; ++i) {
        d.ZetPen(ringen[i], 1);
        d.Rechthoek(v.Links + i, v.Boven + i, v.Links + S - i, v.Boven + S - i);
    }
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.ZetPen(Blauw, 1);
}

void TekenFouten(Doek& d, const Puzzel& p, const Weergave& w)
{
    if (!w.FoutenGemarkeerd || !ToontVakken(w.Modus)) return;
    const int S = w.VakGrootte;
    VakkenInZicht(d, p, w, [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        if (!VakFout(p, k)) return;
        const Plek v = w.VakPlek(i);
        // Red on red would not show: a red cell gets a black cross.
        d.ZetPen(PuzzelKleurRGB(p.Vakken[k - 1].PuzzelKleur) == Rood ? Zwart : Rood, 2);
        d.Lijn(v.Links + 2, v.Boven + 2, v.Links + S - 2, v.Boven + S - 2);
        d.Lijn(v.Links + S - 2, v.Boven + 2, v.Links + 2, v.Boven + S - 2);
    });
    d.ZetPen(Zwart, 1);
}

void TekenVasteStroken(Doek& d, const Puzzel& p, const Weergave& w)
{
    const StrookVerschuiving v = VasteStroken(p, w);
    if (v.x == 0 && v.y == 0) return;
    const Rooster r = Rooster::Van(p, w.VakGrootte);
    const int randX = r.RoosterX() - 1, randY = r.RoosterY() - 1;  // the grid's blue edges
    const int B = w.PuzzelBreedte, H = w.PuzzelHoogte;

    // Blank bands where the strips now lie, over the cells scrolled under them.
    d.ZetPen(Wit, 1);
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.Rechthoek(v.x, v.y, B, v.y + randY - 1);
    d.Rechthoek(v.x, v.y, v.x + randX - 1, H);
    GetallenOplossen(d, p, w, v);
    // The corner where the strips meet stays blank.
    d.ZetPen(Wit, 1);
    d.ZetKwast(Wit, KwastStijl::Vol);
    d.Rechthoek(v.x, v.y, v.x + randX - 1, v.y + randY - 1);

    // The block lines through the strips, then the grid's edges beside them.
    d.ZetPen(Blauw, 2);
    for (int j = 1; j <= r.C / 5; ++j) {
        const int x = r.VerticaleBlokLijnX(j);
        if (x > v.x + randX) d.Lijn(x, v.y + 1, x, v.y + randY);
    }
    for (int i = 1; i <= r.R / 5; ++i) {
        const int y = r.HorizontaleBlokLijnY(i);
        if (y > v.y + randY) d.Lijn(v.x + 1, y, v.x + randX, y);
    }
    d.Lijn(v.x + 1, v.y + randY, B, v.y + randY);
    d.Lijn(v.x + randX, v.y + 1, v.x + randX, H);
}

void TekenLagen(Doek& d, const Puzzel& p, const Weergave& w)
{
    if (w.Modus == Modus::GeenPuzzel) return;
    if (ToontVakken(w.Modus)) TekenVakken(d, p, w);
    TekenVerschillen(d, p, w);
    TekenFouten(d, p, w);
    TekenGetallen(d, p, w);
    TekenBlokLijnen(d, p, w);
    TekenTip(d, p, w);
    TekenCursor(d, p, w);
    TekenVasteStroken(d, p, w);
    TekenRand(d, w);
}

void TekenBord(const Puzzel& p, const Weergave& w, BordScherm& s) { s.HertekenBord(p, w); }

void BordScherm::HertekenBord(const Puzzel& p, const Weergave& w)
{
    if (w.Modus != Modus::GeenPuzzel) TekenLagen(BordDoek(), p, w);
    Herteken();
}

void BordScherm::HertekenVlakken(const Puzzel& p, const Weergave& w, const std::vector<DoekVlak>&)
{
    HertekenBord(p, w);
}

}  // namespace tr
