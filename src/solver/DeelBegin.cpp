// The start of a part: when the first number that can lie in a part is sure
// to lie there, the first runs of the part belong to it. Run on the mirrored
// line the same cases treat the end of the part. The cases keep the numbers
// they have always had.
#include <algorithm>

#include "state/Toepassing.h"
#include "solver/Oplosser.h"

namespace tr {

int Oplosser::AnalyseerDeelBegin(int, int, int c)
{
    if (c < 1 || c > AantalDelen) return StapNiets;
    const TDeel& deel = Delen[c];
    int f = 0, g = 0;
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        const std::uint8_t st = deel.Status[k];
        if (st == StatusK || st == StatusM || st == StatusV) {
            if (f == 0) f = k;
            g = k;
        }
    }
    if (f == 0 || (deel.Status[f] != StatusM && deel.Status[f] != StatusV)) return StapNiets;

    TLijnGetal& getal = LijnGetallen[f];
    const int x = getal.Kleur;
    const int G = getal.Getal;
    // A run past the line's last run is a blank run without cells just
    // after the line.
    // The cases change cells and numbers only, so the runs are read in place.
    TReeks leeg;
    leeg.Kleur = KleurCodeWit;
    leeg.Begin = Lengte + 1;
    leeg.Einde = Lengte;
    leeg.Lengte = 0;
    auto reeks = [&](int r) -> const TReeks& { return r >= 1 && r <= AantalReeksen ? Reeksen[r] : leeg; };
    const int i0 = deel.EersteReeks;
    const TReeks &r0 = reeks(i0), &r1 = reeks(i0 + 1), &r2 = reeks(i0 + 2);
    const int l0 = r0.Lengte, l1 = r1.Lengte, l2 = r2.Lengte;
    const bool r1InDeel = i0 + 1 <= deel.LaatsteReeks;
    // Number f + 1 (a cleared record past the last number).
    const bool heeftVolgende = f + 1 <= MaxGetallen;
    const int kleurVolgende = heeftVolgende ? LijnGetallen[f + 1].Kleur : int{KleurCodeWit};
    const int getalVolgende = heeftVolgende ? LijnGetallen[f + 1].Getal : 0;

    bool veranderd = false;
    auto zetVak = [&](int i, int kleur) {
        if (i < 1 || i > Lengte) return;
        if (Lijn[i].Kleur != kleur) {
            Lijn[i].Kleur = static_cast<std::uint8_t>(kleur);
            veranderd = true;
        }
    };
    auto vul = [&](int a, int b, int kleur) {
        for (int i = std::max(a, 1); i <= std::min(b, Lengte); ++i) zetVak(i, kleur);
    };
    auto plaats = [&](int k, int a, int b) {
        TLijnGetal& n = LijnGetallen[k];
        if (!n.Gevinkt || !n.Vol || n.EerstePositie != a || n.LaatstePositie != b) veranderd = true;
        n.Gevinkt = true;
        n.Vol = true;
        n.EerstePositie = a;
        n.LaatstePositie = b;
    };
    // A case answers 5 only when it changed a cell or a number: the driver
    // works on a line for as long as its steps answer 5, and a case that
    // applies again and again without changing anything would never end it.
    auto uitslag = [&] { return veranderd ? StapVeranderd : StapNiets; };

    if (r0.Kleur == KleurCodeWit) {
        if (l0 == G) {
            if (r1.Kleur == x) {
                if (l1 == G) {  // 8
                    vul(r0.Begin, r0.Einde, KleurCodeStip);
                    plaats(f, r1.Begin, r1.Einde);
                } else if (l1 < G) {  // 7
                    vul(r0.Begin, r0.Begin + l1 - 1, KleurCodeStip);
                } else {  // 9
                    return StapTegenspraak;
                }
            } else if (r1.Kleur == KleurCodeStip) {
                return StapNiets;
            } else {  // 10
                vul(r0.Begin, r0.Einde, x);
                plaats(f, r0.Begin, r0.Einde);
            }
            return uitslag();
        }
        if (l0 < G) {
            if (r1.Kleur == x) {
                if (l0 + l1 == G) {
                    if (r2.Kleur == KleurCodeWit) return StapNiets;
                    vul(r0.Begin, r0.Einde, x);  // 14
                    plaats(f, r0.Begin, r1.Einde);
                } else if (l0 + l1 < G) {
                    if (r2.Kleur != KleurCodeWit) return StapTegenspraak;  // 17
                    if (G < l0 + l1 + l2) vul(r2.Begin, r0.Begin + G - 1, x);  // 15
                    else vul(r2.Begin, r2.Einde, x);                           // 16
                } else if (G > l1) {  // 11
                    vul(r0.Begin, r0.Begin + (l0 + l1 - G) - 1, KleurCodeStip);
                } else if (G == l1) {  // 12
                    vul(r0.Begin, r0.Einde, KleurCodeStip);
                    if (f == g || kleurVolgende == x) {
                        zetVak(r1.Einde + 1, KleurCodeStip);
                        plaats(f, r1.Begin, r1.Einde);
                    }
                } else {  // 13
                    return StapTegenspraak;
                }
                return uitslag();
            }
            if (r1.Kleur == KleurCodeStip) return StapNiets;
            return StapTegenspraak;  // 18
        }
        // The blank run is longer than f.
        if (f < g && i0 != deel.LaatsteReeks) {
            int res = StapNiets;
            // 1: f fits before R1 with one cell to spare, and R1, too long for
            // f, belongs to f + 1. Number f + 1 is only placed when R1 is
            // exactly as long as it: only then is its place known.
            if (r1.Kleur == x && kleurVolgende == x && G < l1 && G == l0 - 1) {
                vul(r0.Begin, r0.Einde - 1, x);
                plaats(f, r0.Begin, r0.Einde - 1);
                zetVak(r0.Einde, KleurCodeStip);
                vul(r1.Begin, r1.Begin + G - 1, x);
                if (getalVolgende == l1) plaats(f + 1, r1.Begin, r1.Einde);
                res = StapVeranderd;
            }
            // 2
            if (r1.Kleur == x && kleurVolgende == x && l0 <= 2 * G + 1 && G == l1 && G == getalVolgende) {
                zetVak(r0.Einde, KleurCodeStip);
                res = StapVeranderd;
            }
            // 3 and 4
            if (r1.Kleur == x && kleurVolgende == x && G < l1 && l0 + l1 < G + getalVolgende + 1) {
                for (int i = r1.Einde + 1; i <= r0.Begin + G + getalVolgende; ++i) {
                    const int kleur = Cel(i);
                    if (i <= deel.Einde && i <= Lengte && (kleur == KleurCodeWit || kleur == x)) {
                        zetVak(i, x);
                        res = StapVeranderd;
                    } else {
                        res = StapTegenspraak;
                    }
                }
            }
            // 5
            if (r1.Kleur == x && kleurVolgende != x && l0 + l1 < G + getalVolgende) {
                vul(r2.Begin, r2.Begin + (G + getalVolgende - l0 - l1) - 1, kleurVolgende);
                res = StapVeranderd;
            }
            if (res == StapTegenspraak) return res;
            return res == StapVeranderd ? uitslag() : StapNiets;
        }
        // 6
        if (f == g && r0.Begin == deel.Begin && r2.Einde == deel.Einde && r1.Kleur == x && r2.Kleur == KleurCodeWit) {
            vul(deel.Begin, r1.Einde - G, KleurCodeStip);
            vul(r1.Begin + G, deel.Einde, KleurCodeStip);
        }
        return uitslag();
    }

    if (r0.Kleur != x) return StapTegenspraak;  // 19
    if (l0 == G) {
        if (f < g) {
            if (kleurVolgende == x) {
                if (r1.Kleur == KleurCodeWit) {  // 21
                    plaats(f, r0.Begin, r0.Einde);
                    zetVak(deel.Begin + G, KleurCodeStip);
                } else if (r1.Kleur == KleurCodeStip) {  // 23
                    if (!getal.Gevinkt) plaats(f, r0.Begin, r0.Einde);
                } else {  // 22
                    return StapTegenspraak;
                }
            } else if (!getal.Gevinkt) {  // 24
                plaats(f, r0.Begin, r0.Einde);
            }
        } else if (r0.Einde == deel.Einde) {  // 25
            if (!getal.Gevinkt) plaats(f, r0.Begin, r0.Einde);
        } else if (r1.Kleur == KleurCodeWit) {  // 26
            plaats(f, r0.Begin, r0.Einde);
            vul(r1.Begin, r1.Einde, KleurCodeStip);
        } else {  // 27
            return StapTegenspraak;
        }
        return uitslag();
    }
    if (l0 < G) {
        if (r1.Kleur != KleurCodeWit || !r1InDeel) return StapTegenspraak;  // 28
        if (l0 + l1 == G) {
            if (r2.Kleur == x) return StapTegenspraak;  // 30
            plaats(f, r0.Begin, r1.Einde);               // 31
            vul(r1.Begin, r1.Einde, x);
        } else if (l0 + l1 > G) {  // 32, 33
            plaats(f, r0.Begin, r0.Begin + G - 1);
            vul(r1.Begin, r0.Begin + G - 1, x);
            if (kleurVolgende == x) zetVak(r0.Begin + G, KleurCodeStip);
        } else {  // 29
            vul(r1.Begin, r1.Einde, x);
        }
        return uitslag();
    }
    return StapTegenspraak;  // 20
}

}  // namespace tr
