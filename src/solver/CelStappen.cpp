// The cell steps: they turn what the analysis found into coloured cells and
// dots of the work line. Each answers StapVeranderd when it changed a cell,
// StapNiets when not, StapTegenspraak after a contradiction.
#include <algorithm>

#include "solver/Oplosser.h"

namespace tr {

// Cells that every placement of a number between its bounds covers.
StapUitkomst Oplosser::VulOverlap(int, int)
{
    StapUitkomst res = StapUitkomst::Niets;
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        TLijnGetal& g = LijnGetallen[k];
        // A number marked Vol already has its cells and range settled, so it takes no further
        // part.
        if (g.Vol) continue;
        const int e = g.EerstePositie, l = g.LaatstePositie, n = g.Getal;
        // The leftmost placement ends at e + n - 1 and the rightmost starts at l - n + 1. They
        // share cells only when the range is shorter than 2n. With e = 3, l = 8 and n = 4 the
        // range is 6 cells, and cells 5 and 6 are covered by both.
        if (l - e + 1 >= 2 * n) continue;
        for (int i = std::max(l - n + 1, 1); i <= std::min(e + n - 1, Lengte); ++i) {
            if (Lijn[i].Kleur != g.Kleur) {
                Lijn[i].Kleur = g.Kleur;
                res = StapUitkomst::Veranderd;
            }
        }
        // The range holds exactly one placement, so the number is complete and its neighbours may
        // become dots where VrijVoor and VrijNa allow it. Setting the two flags alone does not
        // count as a change, because the result speaks of cells.
        if (l - e + 1 == n) {
            g.Gevinkt = true;
            g.Vol = true;
            if (VrijVoor(e, k)) {
                Lijn[e - 1].Kleur = VakInhoud::Stip;
                res = StapUitkomst::Veranderd;
            }
            if (VrijNa(l, k)) {
                Lijn[l + 1].Kleur = VakInhoud::Stip;
                res = StapUitkomst::Veranderd;
            }
        }
    }
    return res;
}

// When a colour has as many runs as numbers, the runs belong to the numbers
// in order; a run as long as its number is complete.
StapUitkomst Oplosser::KoppelReeksen(int, int)
{
    // Numbers are counted per colour code, and codes above 7 share the last slot so that the index
    // stays inside the array.
    std::array<int, 8> aantal{};
    for (int k = 1, kTot = nG(); k <= kTot; ++k) ++aantal[std::min<std::size_t>(Nummer(LijnGetallen[k].Kleur), 7)];
    const TRKInfo& info = Richting == RichtingRij ? puzzel.RijInfo.at(static_cast<std::size_t>(Index))
                                                  : puzzel.KolomInfo.at(static_cast<std::size_t>(Index));
    std::array<bool, 8> koppelbaar{};
    // Equal counts are what allow pairing in order. The test for more than zero keeps out a colour
    // that is absent from both the clues and the line, which would otherwise match as 0 == 0.
    koppelbaar[Nummer(VakInhoud::A)] = info.ReeksenA == aantal[Nummer(VakInhoud::A)] && aantal[Nummer(VakInhoud::A)] > 0;
    koppelbaar[Nummer(VakInhoud::B)] = info.ReeksenB == aantal[Nummer(VakInhoud::B)] && aantal[Nummer(VakInhoud::B)] > 0;
    koppelbaar[Nummer(VakInhoud::C)] = info.ReeksenC == aantal[Nummer(VakInhoud::C)] && aantal[Nummer(VakInhoud::C)] > 0;
    auto ergens = [&] { return koppelbaar[Nummer(VakInhoud::A)] || koppelbaar[Nummer(VakInhoud::B)] || koppelbaar[Nummer(VakInhoud::C)]; };
    if (!ergens()) return StapUitkomst::Niets;

    struct Paar {
        int getal = 0;
        bool precies = false;
    };
    // Indexed by run; getal 0 means that no number was paired with the run.
    std::array<Paar, MaxReeksen + 1> paren{};
    // Positions outside the line answer as a dot, which is neither blank nor the run's colour, so
    // the looks two runs back and ahead below need no edge tests.
    auto reeks = [&](int r) -> TReeks {
        if (r < 1 || r > AantalReeksen) {
            TReeks stip;
            stip.Kleur = VakInhoud::Stip;
            return stip;
        }
        return Reeksen[r];
    };
    int r = 1, k = 1;
    // Runs and numbers are walked side by side, and a colour is dropped as soon as its order
    // proves unreliable. The other colours carry on.
    while (r <= AantalReeksen && k <= Aantal) {
        const TReeks& run = Reeksen[r];
        if (!Gekleurd(run.Kleur)) {
            ++r;
            continue;
        }
        const TLijnGetal& g = LijnGetallen[k];
        const VakInhoud x = run.Kleur;
        // The number's colour is out of step with the runs, so that colour is dropped and the
        // number skipped. With runs A, B and numbers B, A, colour B is dropped and the first run
        // is still paired with the second number.
        if (g.Kleur != x) {
            koppelbaar[std::min<std::size_t>(Nummer(g.Kleur), 7)] = false;
            ++k;
            continue;
        }
        if (!koppelbaar[static_cast<std::size_t>(Nummer(x))]) {
            ++r;
            continue;
        }
        if (g.Getal == run.Lengte) {
            paren[static_cast<std::size_t>(r)] = {k, true};
            ++r;
            ++k;
        } else if (g.Getal < run.Lengte) {
            // The run cannot belong to the number whose turn it is. Neither index moves here; the
            // next pass finds the colour dropped and skips the run.
            koppelbaar[static_cast<std::size_t>(Nummer(x))] = false;
        } else {
            const TReeks voor1 = reeks(r - 1), voor2 = reeks(r - 2), na1 = reeks(r + 1), na2 = reeks(r + 2);
            // If the number is long enough to cover this run, the blank gap and the next run of
            // its colour, the two runs may be one number, and equal counts prove nothing. Runs of
            // 1 and 2 with a gap of 1 need 4 cells, so a 5 drops the colour.
            const bool links =
                voor1.Kleur == VakInhoud::Wit && voor2.Kleur == x && voor1.Lengte + voor2.Lengte + run.Lengte <= g.Getal;
            const bool rechts =
                na1.Kleur == VakInhoud::Wit && na2.Kleur == x && na1.Lengte + na2.Lengte + run.Lengte <= g.Getal;
            if (links || rechts) {
                koppelbaar[static_cast<std::size_t>(Nummer(x))] = false;
            } else {
                // The run may still grow, so the pair only keeps the order in step; the loop below
                // acts on exact pairs alone.
                paren[static_cast<std::size_t>(r)] = {k, false};
                ++r;
                ++k;
            }
        }
    }
    if (!ergens()) return StapUitkomst::Niets;

    StapUitkomst res = StapUitkomst::Niets;
    for (int i = 1, iTot = nR(); i <= iTot; ++i) {
        const Paar& paar = paren[static_cast<std::size_t>(i)];
        // The colour is tested again because pairs stored before it was dropped are still in the
        // table.
        if (paar.getal == 0 || !paar.precies || !koppelbaar[static_cast<std::size_t>(Nummer(Reeksen[i].Kleur))]) continue;
        const TReeks& run = Reeksen[i];
        TLijnGetal& g = LijnGetallen[paar.getal];
        if (VrijVoor(run.Begin, paar.getal)) {
            Lijn[run.Begin - 1].Kleur = VakInhoud::Stip;
            res = StapUitkomst::Veranderd;
        }
        if (VrijNa(run.Einde, paar.getal)) {
            Lijn[run.Einde + 1].Kleur = VakInhoud::Stip;
            res = StapUitkomst::Veranderd;
        }
        if (!g.Vol) {
            g.EerstePositie = run.Begin;
            g.LaatstePositie = run.Einde;
            g.Vol = true;
            g.Gevinkt = true;
        }
    }
    return res;
}

// A run is at least as long as the shortest number that can cover it: grow
// it away from a side it cannot extend to, and close the sides that every
// such number ends at.
StapUitkomst Oplosser::VerlengReeksen(int, int)
{
    Kandidaten();
    StapUitkomst res = StapUitkomst::Niets;
    auto zet = [&](int i, VakInhoud kleur) {
        if (i < 1 || i > Lengte) return;
        // Only a real difference counts as a change, so that repeating the step without effect
        // answers Niets.
        if (Lijn[i].Kleur != kleur) {
            Lijn[i].Kleur = kleur;
            res = StapUitkomst::Veranderd;
        }
    };
    auto andereKan = [&](int i, VakInhoud x) {
        const TLijnVak& v = Lijn[i];
        return (x != VakInhoud::A && v.KanA) || (x != VakInhoud::B && v.KanB) || (x != VakInhoud::C && v.KanC);
    };
    for (int r = 1, rTot = nR(); r <= rTot; ++r) {
        const TReeks& run = Reeksen[r];  // the loop changes cells only
        if (!Gekleurd(run.Kleur)) continue;
        const VakInhoud x = run.Kleur;
        // 255 means that no number has been found yet, so m relies on real numbers being smaller.
        int m = 255;
        bool beginVast = true, eindVast = true;
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            const TLijnGetal& g = LijnGetallen[k];
            if (g.Kleur != x || g.EerstePositie > run.Begin || run.Einde > g.LaatstePositie) continue;
            m = std::min(m, g.Getal);
            // Only a number longer than the run can extend it. One such number whose range goes
            // beyond the run on a side leaves that side open.
            if (g.Getal > run.Lengte) {
                if (g.EerstePositie != run.Begin) beginVast = false;
                if (g.LaatstePositie != run.Einde) eindVast = false;
            }
        }
        if (m == 255) {
            Melding(Richting == RichtingRij ? BerichtRunZonderGetalRij : BerichtRunZonderGetalKolom,
                    std::to_string(Index), std::to_string(run.Begin), std::to_string(run.Einde));
            return StapUitkomst::Tegenspraak;
        }
        // A number of another colour may touch this run without a gap, so the blank cell becomes a
        // dot only when no other colour is possible there.
        if (beginVast && r > 1 && Cel(run.Begin - 1) == VakInhoud::Wit && !andereKan(run.Begin - 1, x))
            zet(run.Begin - 1, VakInhoud::Stip);
        if (eindVast && r < AantalReeksen && Cel(run.Einde + 1) == VakInhoud::Wit && !andereKan(run.Einde + 1, x))
            zet(run.Einde + 1, VakInhoud::Stip);
        if (run.Lengte >= m) continue;

        // e is the number of blank cells the run could grow into on the left. If a run of the same
        // colour lies beyond that blank, the two may join, the reach is unknown and this side is
        // left undecided.
        bool links = true;
        int e = 0;
        if (r == 1) {
            e = 0;
        } else if (Reeksen[r - 1].Kleur == VakInhoud::Wit) {
            if (r == 2 || Reeksen[r - 2].Kleur != x) e = Reeksen[r - 1].Lengte;
            else links = false;
        }
        // Even when it starts as far left as possible, the shortest number must end at run.Begin -
        // e + m - 1. For a run on cells 6 and 7 with e = 1 and m = 5, that colours cells 8 and 9.
        if (links && e + run.Lengte < m)
            for (int i = run.Einde + 1; i <= std::min(run.Begin - e + m - 1, Lengte); ++i) zet(i, x);

        bool rechts = true;
        int f = 0;
        if (r == AantalReeksen) {
            f = 0;
        } else if (Reeksen[r + 1].Kleur == VakInhoud::Wit) {
            if (r == AantalReeksen - 1 || Reeksen[r + 2].Kleur != x) f = Reeksen[r + 1].Lengte;
            else rechts = false;
        }
        if (rechts && f + run.Lengte < m) {
            // The mirror case: the number ends as far right as it can, at run.Einde + f, and van
            // is where it then starts. For the same run with f = 1 and m = 5, van is 4, so cells 4
            // and 5 are coloured.
            const int van = run.Einde + f - m + 1;
            if (van >= 1)
                for (int i = van; i <= run.Begin - 1; ++i) zet(i, x);
        }
    }
    return res;
}

// A blank cell that no number can reach is empty.
StapUitkomst Oplosser::WitZonderKandidaat(int, int)
{
    Kandidaten();
    StapUitkomst res = StapUitkomst::Niets;
    for (int i = 1, iTot = nL(); i <= iTot; ++i) {
        TLijnVak& v = Lijn[i];
        // Only blank cells are judged; a coloured cell without a candidate is passed over and not
        // reported as a contradiction here.
        if (v.Kleur == VakInhoud::Wit && !v.KanA && !v.KanB && !v.KanC) {
            v.Kleur = VakInhoud::Stip;
            res = StapUitkomst::Veranderd;
        }
    }
    return res;
}

// A one-cell gap between two runs of one colour that no number can bridge
// or fill is empty.
StapUitkomst Oplosser::WitTussenReeksen(int, int)
{
    // The pattern needs a run, a gap and another run.
    if (AantalReeksen < 3) return StapUitkomst::Niets;
    Kandidaten();
    StapUitkomst res = StapUitkomst::Niets;
    for (int r = 2; r <= AantalReeksen - 1; ++r) {
        const TReeks& gat = Reeksen[r];
        const TReeks& voor = Reeksen[r - 1];
        const TReeks& na = Reeksen[r + 1];
        if (gat.Kleur != VakInhoud::Wit || gat.Lengte != 1 || voor.Kleur != na.Kleur || !Gekleurd(voor.Kleur)) continue;
        const VakInhoud x = voor.Kleur;
        bool kan = false;
        for (int k = 1; k <= Aantal && !kan; ++k) {
            const TLijnGetal& g = LijnGetallen[k];
            // One number bridges the gap only if it fits both runs and is long enough for both
            // plus the gap: runs of 2 and 3 need at least a 6.
            if (voor.PastBij[k] && na.PastBij[k] && g.Getal >= voor.Lengte + na.Lengte + 1) kan = true;
            // A 1 of another colour can fill the gap, since different colours may touch. A 1 of
            // the same colour would merge with both runs.
            if (g.Getal == 1 && g.Kleur != x && g.EerstePositie <= gat.Begin && gat.Begin <= g.LaatstePositie)
                kan = true;
        }
        if (!kan && Lijn[gat.Begin].Kleur == VakInhoud::Wit) {
            Lijn[gat.Begin].Kleur = VakInhoud::Stip;
            res = StapUitkomst::Veranderd;
        }
    }
    return res;
}

}  // namespace tr
