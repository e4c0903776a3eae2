// The start of a part: when the first number that can lie in a part is sure
// to lie there (f below), the first runs of the part (R0, R1, R2) belong to
// it. Run on the mirrored line the same cases treat the end of the part.
#include <algorithm>

#include "solver/Oplosser.h"

namespace tr {
namespace {

// One call: the part, number f (and f + 1, g the part's last number), the
// first runs of the part with their lengths, and the edits the cases make.
// The cases change cells and numbers only, so the runs are read in place.
struct DeelBeginZaak {
    Tabel<TLijnVak, MaxLijnVakken>& lijn;
    Tabel<TLijnGetal, MaxGetallen>& getallen;
    int lengte;
    const TDeel& deel;
    int f, g;
    VakInhoud x;  // f's colour
    int G;        // and number
    const TReeks& r0;
    const TReeks& r1;
    const TReeks& r2;
    int l0, l1, l2;
    int i0;          // R0's index
    bool r1InDeel;   // R1 lies in the part
    // f + 1's colour and number (a cleared record past the last number)
    VakInhoud kleurVolgende;
    int getalVolgende;
    bool veranderd = false;

    // A cell of the line; outside it a dot.
    VakInhoud Cel(int i) const { return i >= 1 && i <= lengte ? lijn[i].Kleur : VakInhoud::Stip; }
    void ZetVak(int i, VakInhoud kleur)
    {
        if (i < 1 || i > lengte) return;
        if (lijn[i].Kleur != kleur) {
            lijn[i].Kleur = kleur;
            veranderd = true;
        }
    }
    void Vul(int a, int b, VakInhoud kleur)
    {
        for (int i = std::max(a, 1); i <= std::min(b, lengte); ++i) ZetVak(i, kleur);
    }
    void Plaats(int k, int a, int b)
    {
        TLijnGetal& n = getallen[k];
        if (!n.Gevinkt || !n.Vol || n.EerstePositie != a || n.LaatstePositie != b) veranderd = true;
        n.Gevinkt = true;
        n.Vol = true;
        n.EerstePositie = a;
        n.LaatstePositie = b;
    }
    // A case answers "changed" only when it changed a cell or a number: the
    // driver works on a line for as long as its steps change something, and
    // a case that applies again and again without effect would never end it.
    StapUitkomst Uitslag() const { return veranderd ? StapUitkomst::Veranderd : StapUitkomst::Niets; }

    StapUitkomst BlankPastPrecies();
    StapUitkomst BlankKorter();
    StapUitkomst BlankLanger();
    StapUitkomst GekleurdPastPrecies();
    StapUitkomst GekleurdKorter();
};

// R0 is blank and exactly as long as f.
StapUitkomst DeelBeginZaak::BlankPastPrecies()
{
    if (r1.Kleur == x) {
        if (l1 == G) {
            // f fits R0 exactly but would then touch R1 of its own
            // colour: f is R1 itself, and R0 is empty.
            Vul(r0.Begin, r0.Einde, VakInhoud::Stip);
            Plaats(f, r1.Begin, r1.Einde);
        } else if (l1 < G) {
            // f covers R1 and reaches back at most G - L1 cells into R0.
            Vul(r0.Begin, r0.Begin + l1 - 1, VakInhoud::Stip);
        } else {
            // R1 is longer than f, the first number it could belong to.
            return StapUitkomst::Tegenspraak;
        }
    } else if (r1.Kleur == VakInhoud::Stip) {
        return StapUitkomst::Niets;
    } else {
        // R0 ends at another colour: f can only be R0 itself.
        Vul(r0.Begin, r0.Einde, x);
        Plaats(f, r0.Begin, r0.Einde);
    }
    return Uitslag();
}

// R0 is blank and shorter than f.
StapUitkomst DeelBeginZaak::BlankKorter()
{
    if (r1.Kleur == x) {
        if (l0 + l1 == G) {
            // f is R0 and R1 together, unless it may run on into a
            // blank R2.
            if (r2.Kleur == VakInhoud::Wit) return StapUitkomst::Niets;
            Vul(r0.Begin, r0.Einde, x);
            Plaats(f, r0.Begin, r1.Einde);
        } else if (l0 + l1 < G) {
            // f runs on past R1: into R2, which must be blank.
            if (r2.Kleur != VakInhoud::Wit) return StapUitkomst::Tegenspraak;
            if (G < l0 + l1 + l2) Vul(r2.Begin, r0.Begin + G - 1, x);
            else Vul(r2.Begin, r2.Einde, x);
        } else if (G > l1) {
            // f covers R1; the cells of R0 it cannot reach are empty.
            Vul(r0.Begin, r0.Begin + (l0 + l1 - G) - 1, VakInhoud::Stip);
        } else if (G == l1) {
            // R1 is f: R0 is empty, and so is the cell after R1 when
            // the next number has f's colour (or there is none).
            Vul(r0.Begin, r0.Einde, VakInhoud::Stip);
            if (f == g || kleurVolgende == x) {
                ZetVak(r1.Einde + 1, VakInhoud::Stip);
                Plaats(f, r1.Begin, r1.Einde);
            }
        } else {
            // R1 is longer than f.
            return StapUitkomst::Tegenspraak;
        }
        return Uitslag();
    }
    if (r1.Kleur == VakInhoud::Stip) return StapUitkomst::Niets;
    // f does not fit in R0 and R1 has another colour.
    return StapUitkomst::Tegenspraak;
}

// R0 is blank and longer than f.
StapUitkomst DeelBeginZaak::BlankLanger()
{
    if (f < g && i0 != deel.LaatsteReeks) {
        StapUitkomst res = StapUitkomst::Niets;
        // f fits before R1 with one cell to spare, and R1, too long for
        // f, belongs to f + 1. Number f + 1 is only placed when R1 is
        // exactly as long as it: only then is its place known.
        if (r1.Kleur == x && kleurVolgende == x && G < l1 && G == l0 - 1) {
            Vul(r0.Begin, r0.Einde - 1, x);
            Plaats(f, r0.Begin, r0.Einde - 1);
            ZetVak(r0.Einde, VakInhoud::Stip);
            Vul(r1.Begin, r1.Begin + G - 1, x);
            if (getalVolgende == l1) Plaats(f + 1, r1.Begin, r1.Einde);
            res = StapUitkomst::Veranderd;
        }
        // R1 is as long as f and as f + 1, both of its colour, and R0
        // leaves no room for both before it: the cell before R1 is empty.
        if (r1.Kleur == x && kleurVolgende == x && l0 <= 2 * G + 1 && G == l1 && G == getalVolgende) {
            ZetVak(r0.Einde, VakInhoud::Stip);
            res = StapUitkomst::Veranderd;
        }
        // R1, longer than f, belongs to f + 1 of the same colour, which
        // then reaches at least to the cell f and f + 1 reach together
        // from the part's start; a cell on the way that cannot take the
        // colour is a contradiction.
        if (r1.Kleur == x && kleurVolgende == x && G < l1 && l0 + l1 < G + getalVolgende + 1) {
            for (int i = r1.Einde + 1; i <= r0.Begin + G + getalVolgende; ++i) {
                const VakInhoud kleur = Cel(i);
                if (i <= deel.Einde && i <= lengte && (kleur == VakInhoud::Wit || kleur == x)) {
                    ZetVak(i, x);
                    res = StapUitkomst::Veranderd;
                } else {
                    res = StapUitkomst::Tegenspraak;
                }
            }
        }
        // When R1 has f's colour and f + 1 another colour, nothing is
        // decided here: whether f covers R1, ends in R0 or reaches past
        // R1 is open, and so is where f + 1 lies. Filling cells of f + 1
        // from R2 on assumed f to end with R1 and f + 1 to follow at
        // once, which wrongly coloured cells on sound boards; what can be
        // told for sure is the overlap of f + 1's range, which VulOverlap
        // fills.
        if (res == StapUitkomst::Tegenspraak) return res;
        return res == StapUitkomst::Veranderd ? Uitslag() : StapUitkomst::Niets;
    }
    // f is the part's only number and R1 of its colour lies between two
    // blank runs that fill the part: f covers R1, so the cells further
    // than G from R1's far ends are empty.
    if (f == g && r0.Begin == deel.Begin && r2.Einde == deel.Einde && r1.Kleur == x && r2.Kleur == VakInhoud::Wit) {
        Vul(deel.Begin, r1.Einde - G, VakInhoud::Stip);
        Vul(r1.Begin + G, deel.Einde, VakInhoud::Stip);
    }
    return Uitslag();
}

// R0 has f's colour and is exactly as long as f: R0 is f.
StapUitkomst DeelBeginZaak::GekleurdPastPrecies()
{
    if (f < g) {
        if (kleurVolgende == x) {
            if (r1.Kleur == VakInhoud::Wit) {
                // f + 1 has f's colour: the cell after f is empty.
                Plaats(f, r0.Begin, r0.Einde);
                ZetVak(deel.Begin + G, VakInhoud::Stip);
            } else if (r1.Kleur == VakInhoud::Stip) {
                if (!getallen[f].Gevinkt) Plaats(f, r0.Begin, r0.Einde);
            } else {
                // Another colour follows f at once, but the next number
                // has f's colour and needs an empty cell first.
                return StapUitkomst::Tegenspraak;
            }
        } else if (!getallen[f].Gevinkt) {
            Plaats(f, r0.Begin, r0.Einde);
        }
    } else if (r0.Einde == deel.Einde) {
        if (!getallen[f].Gevinkt) Plaats(f, r0.Begin, r0.Einde);
    } else if (r1.Kleur == VakInhoud::Wit) {
        // f is the only number the part can hold: the blank run after
        // it is empty.
        Plaats(f, r0.Begin, r0.Einde);
        Vul(r1.Begin, r1.Einde, VakInhoud::Stip);
    } else {
        // Another colour follows f in a part that can hold f alone.
        return StapUitkomst::Tegenspraak;
    }
    return Uitslag();
}

// R0 has f's colour and is shorter than f: f goes on into the blank run R1.
StapUitkomst DeelBeginZaak::GekleurdKorter()
{
    // f goes on from R0 into the blank run R1.
    if (r1.Kleur != VakInhoud::Wit || !r1InDeel) return StapUitkomst::Tegenspraak;
    if (l0 + l1 == G) {
        // f fills R1 and would touch R2: R2 must not have its colour.
        if (r2.Kleur == x) return StapUitkomst::Tegenspraak;
        Plaats(f, r0.Begin, r1.Einde);
        Vul(r1.Begin, r1.Einde, x);
    } else if (l0 + l1 > G) {
        // f ends inside R1; after it comes an empty cell when f + 1 has
        // its colour.
        Plaats(f, r0.Begin, r0.Begin + G - 1);
        Vul(r1.Begin, r0.Begin + G - 1, x);
        if (kleurVolgende == x) ZetVak(r0.Begin + G, VakInhoud::Stip);
    } else {
        // f fills R1 and goes on past it.
        Vul(r1.Begin, r1.Einde, x);
    }
    return Uitslag();
}

}  // namespace

StapUitkomst Oplosser::AnalyseerDeelBegin(int, int, int c)
{
    if (c < 1 || c > AantalDelen) return StapUitkomst::Niets;
    const TDeel& deel = Delen[c];
    int f = 0, g = 0;
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        const GetalInDeel st = deel.Status[k];
        if (st == GetalInDeel::K || st == GetalInDeel::M || st == GetalInDeel::V) {
            if (f == 0) f = k;
            g = k;
        }
    }
    if (f == 0 || (deel.Status[f] != GetalInDeel::M && deel.Status[f] != GetalInDeel::V)) return StapUitkomst::Niets;

    // A run past the line's last run is a blank run without cells just
    // after the line.
    TReeks leeg;
    leeg.Kleur = VakInhoud::Wit;
    leeg.Begin = Lengte + 1;
    leeg.Einde = Lengte;
    leeg.Lengte = 0;
    auto reeks = [&](int r) -> const TReeks& { return r >= 1 && r <= AantalReeksen ? Reeksen[r] : leeg; };
    const int i0 = deel.EersteReeks;
    const TReeks &r0 = reeks(i0), &r1 = reeks(i0 + 1), &r2 = reeks(i0 + 2);
    const bool heeftVolgende = f + 1 <= MaxGetallen;
    DeelBeginZaak z{.lijn = Lijn,
                    .getallen = LijnGetallen,
                    .lengte = Lengte,
                    .deel = deel,
                    .f = f,
                    .g = g,
                    .x = LijnGetallen[f].Kleur,
                    .G = LijnGetallen[f].Getal,
                    .r0 = r0,
                    .r1 = r1,
                    .r2 = r2,
                    .l0 = r0.Lengte,
                    .l1 = r1.Lengte,
                    .l2 = r2.Lengte,
                    .i0 = i0,
                    .r1InDeel = i0 + 1 <= deel.LaatsteReeks,
                    .kleurVolgende = heeftVolgende ? LijnGetallen[f + 1].Kleur : VakInhoud::Wit,
                    .getalVolgende = heeftVolgende ? LijnGetallen[f + 1].Getal : 0};

    // R0 blank: f starts in R0 or in the runs after it.
    if (r0.Kleur == VakInhoud::Wit) {
        if (z.l0 == z.G) return z.BlankPastPrecies();
        if (z.l0 < z.G) return z.BlankKorter();
        return z.BlankLanger();
    }
    // R0 coloured: it is the start of f, so it must have f's colour and fit.
    if (r0.Kleur != z.x) return StapUitkomst::Tegenspraak;
    if (z.l0 == z.G) return z.GekleurdPastPrecies();
    if (z.l0 < z.G) return z.GekleurdKorter();
    // R0 is longer than f.
    return StapUitkomst::Tegenspraak;
}

}  // namespace tr
