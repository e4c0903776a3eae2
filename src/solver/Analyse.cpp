// Line analysis: narrows the range of every number, decides which numbers
// can or must lie in which part, finds contradictions and says whether the
// line is complete. It colours no cells.
#include <algorithm>

#include "solver/Oplosser.h"

namespace tr {

Analyse Oplosser::AnalyseerRK(int richting, int lijn, int volgorde)
{
    Analyse res = Analyse::Open;
    kandidatenOpen = false;
    laatsteGeheugen = nullptr;
    AnalyseGeheugen* geheugen = nullptr;
    const int meldingenVoor = meldingen;
    if (splitsVers && Aantal != 0) {
        // The caller has just cleared and split this very line and changed
        // nothing since: the split would come out the same. When the part
        // statuses are still as the split left them, this is the analysis of
        // the numbers as they are, as for any other input.
        splitsVers = false;
        bool vers = true;
        for (int d = 1, dTot = nD(); d <= dTot; ++d) {
            const GetalInDeel* st = Delen[d].Status.Stuk(1, nG());
            vers = vers && std::all_of(st, st + nG(), [](GetalInDeel x) { return x == GetalInDeel::G; });
        }
        if (vers) geheugen = Geheugen(richting, lijn);
    } else {
        splitsVers = false;
        WisDelen();
        WisReeksen();
        if (Aantal == 0) {
            res = Analyse::GeenGetallen;
        } else if (SplitsLijn(richting, lijn) == SplitsUitkomst::Gestopt) {
            res = Analyse::Tegenspraak;
        } else {
            geheugen = Geheugen(richting, lijn);
        }
    }
    (void)volgorde;
    if (res == Analyse::Open) {
        Stap1Passend();
        if (geheugen && ZelfdeInvoer(*geheugen)) return Herstel(*geheugen);
        if (geheugen) BewaarInvoer(*geheugen);
        Stap1(res);
    }
    if (res == Analyse::Open) Stap2(res, false);
    bool anders = false;
    if (res == Analyse::Open) anders = Stap3(res) || anders;
    if (res == Analyse::Open) anders = Stap4(res) || anders;
    if (res == Analyse::Open) anders = Stap5(res) || anders;
    // The first form of stage 2 ends with a pass that changed nothing. When
    // stages 3 to 5 changed no range or status since, the second form would
    // decide as that pass did and change nothing, but for turning statuses O
    // back into K, which the closing stage does as well.
    if (res == Analyse::Open && anders) Stap2(res, true);
    if (res == Analyse::Open) Resultaat(res);
    // Contradictions and messages are not kept: they stop the run, and a
    // message must be raised again each time.
    if (geheugen && res != Analyse::Tegenspraak && meldingen == meldingenVoor) BewaarUitkomst(*geheugen, res);
    return res;
}

// Stage 1: which numbers fit which parts. First the parts each number fits
// in are marked (on top of those it was found in before) ...
void Oplosser::Stap1Passend()
{
    if (AantalDelen == 1) {
        for (int k = 1, kTot = nG(); k <= kTot; ++k) LijnGetallen[k].InDeel[1] = true;
        return;
    }
    // The parts lie in order along the line: a number fits only in those
    // from the first that ends after its earliest end up to the last that
    // begins before its latest start.
    const int pTot = nD(), kTot = nG();
    const TDeel* deel = Delen.Stuk(1, pTot);
    TLijnGetal* getal = LijnGetallen.Stuk(1, kTot);
    for (int k = 0; k < kTot; ++k) {
        TLijnGetal& g = getal[k];
        const int vroegsteEinde = g.EerstePositie + g.Getal - 1, laatsteBegin = g.LaatstePositie - g.Getal + 1;
        int p = 0;
        while (p < pTot && deel[p].Einde < vroegsteEinde) ++p;
        for (; p < pTot && deel[p].Begin <= laatsteBegin; ++p)
            if (g.Getal <= deel[p].Lengte) g.InDeel[p + 1] = true;
    }
}

// ... then the part statuses follow from the marks.
void Oplosser::Stap1(Analyse& res)
{
    if (AantalDelen == 1) {
        for (int k = 1, kTot = nG(); k <= kTot; ++k) Delen[1].Status[k] = GetalInDeel::M;
    } else {
        // Number by number: the parts it was marked in are its candidates (K);
        // one alone is its part (M, or V when full), and then, as BeperkDelen
        // has it, it lies in no other part, the numbers after it lie in no
        // part before it and those before it in no part after it. That is
        // worked out in two passes and written once, rather than restricting
        // all statuses after every number found in one part.
        const int getallen = nG(), delen = nD();
        std::array<int, MaxGetallen + 1> vanaf{};  // parts before this one are out for the number
        std::array<int, MaxGetallen + 1> enkel{};  // the number's only part, or 0
        int grens = 0;
        for (int k = 1; k <= getallen; ++k) {
            const TLijnGetal& g = LijnGetallen[k];
            vanaf[static_cast<std::size_t>(k)] = grens;
            int aantal = 0, laatste = 0;
            for (int p = std::max(grens, 1); p <= delen; ++p) {
                const bool in = g.InDeel[p];
                aantal += in;
                laatste = in ? p : laatste;
            }
            if (aantal == 0) {
                const int plaats = Volgorde == VolgordeVooruit ? k : Aantal - k + 1;
                Melding(BerichtGetalPastNiet, LijnNaam(Richting, Index), std::to_string(plaats));
                res = Analyse::Tegenspraak;
            } else if (aantal == 1) {
                enkel[static_cast<std::size_t>(k)] = laatste;
                grens = std::max(grens, laatste);
            }
        }
        int tot = delen;  // parts after this one are out for the number
        for (int k = getallen; k >= 1; --k) {
            TLijnGetal& g = LijnGetallen[k];
            const int van = vanaf[static_cast<std::size_t>(k)], alleen = enkel[static_cast<std::size_t>(k)];
            const GetalInDeel eigen = g.Vol ? GetalInDeel::V : GetalInDeel::M;
            // Selections, not branches: which parts a number is out of has no
            // pattern the processor could predict. Later rules override.
            for (int p = 1; p <= delen; ++p) {
                const bool kandidaat = g.InDeel[p] & (p >= van);
                GetalInDeel& st = Delen[p].Status[k];
                GetalInDeel nieuw = p < van ? GetalInDeel::N : st;
                nieuw = kandidaat ? GetalInDeel::K : nieuw;
                nieuw = alleen != 0 ? (p == alleen ? eigen : GetalInDeel::N) : nieuw;
                st = p > tot ? GetalInDeel::N : nieuw;
                g.InDeel[p] = kandidaat & (p <= tot);
            }
            if (alleen != 0) tot = std::min(tot, alleen);
        }
    }
    if (res == Analyse::Open && ControleerPosities(Richting, Index) == PositieUitkomst::Tegenspraak) res = Analyse::Tegenspraak;
}

void Oplosser::BeperkDelen(int p, int k)
{
    // An earlier number cannot lie in a later part, nor a later number in an
    // earlier part, and number k in no other part.
    auto nee = [&](int deel, int getal) {
        Delen[deel].Status[getal] = GetalInDeel::N;
        LijnGetallen[getal].InDeel[deel] = false;
    };
    for (int i = 1, iTot = nD(); i <= iTot; ++i) {
        if (i == p) continue;
        nee(i, k);
        if (i > p)
            for (int j = 1; j < k; ++j) nee(i, j);
        else
            for (int j = k + 1, jTot = nG(); j <= jTot; ++j) nee(i, j);
    }
}

bool Oplosser::BeperkBereik(int k, int eerste, int laatste)
{
    TLijnGetal& g = LijnGetallen[k];
    bool veranderd = false;
    if (g.EerstePositie < eerste) {
        g.EerstePositie = eerste;
        veranderd = true;
        if (k < Aantal) SchuifEerste(Richting, Index, k + 1);
    }
    if (g.LaatstePositie > laatste) {
        g.LaatstePositie = laatste;
        veranderd = true;
        if (k > 1) SchuifLaatste(Richting, Index, k - 1);
    }
    return veranderd;
}

PositieUitkomst Oplosser::GeschovenVoorbijLijn()
{
    Melding(BerichtPastNietMeer, LijnNaam(Richting, Index));
    return PositieUitkomst::Tegenspraak;
}

PositieUitkomst Oplosser::SchuifEerste(int, int, int s)
{
    PositieUitkomst res = PositieUitkomst::Gelijk;
    for (int k = std::max(s, 1), kTot = nG(); k <= kTot; ++k) {
        TLijnGetal& g = LijnGetallen[k];
        if (g.Vol) continue;
        bool veranderd = true;
        while (veranderd) {
            veranderd = false;
            if (k > 1) {
                const TLijnGetal& vorig = LijnGetallen[k - 1];
                const int grens = vorig.EerstePositie + vorig.Getal + (vorig.Kleur == g.Kleur ? 1 : 0);
                if (g.EerstePositie < grens) {
                    g.EerstePositie = grens;
                    veranderd = true;
                    res = PositieUitkomst::Veranderd;
                    if (grens + g.Getal - 1 > Lengte) return GeschovenVoorbijLijn();
                }
            }
            while (Cel(g.EerstePositie) != VakInhoud::Wit && Cel(g.EerstePositie) != g.Kleur) {
                ++g.EerstePositie;
                veranderd = true;
                res = PositieUitkomst::Veranderd;
                if (g.EerstePositie + g.Getal - 1 > Lengte) return GeschovenVoorbijLijn();
            }
            while (g.EerstePositie + g.Getal <= Lengte && Cel(g.EerstePositie + g.Getal) == g.Kleur) {
                ++g.EerstePositie;
                veranderd = true;
                res = PositieUitkomst::Veranderd;
            }
            for (int p = 1, pTot = nD(); p <= pTot; ++p) {
                const GetalInDeel st = Delen[p].Status[k];
                if (st == GetalInDeel::M || st == GetalInDeel::N || st == GetalInDeel::V) continue;
                if (g.EerstePositie < Delen[p].Begin) {
                    g.EerstePositie = Delen[p].Begin;
                    veranderd = true;
                    res = PositieUitkomst::Veranderd;
                }
                if (g.EerstePositie + g.Getal - 1 <= Delen[p].Einde) break;
                if (p == AantalDelen) return GeschovenVoorbijLijn();
            }
        }
    }
    return res;
}

PositieUitkomst Oplosser::SchuifLaatste(int, int, int s)
{
    PositieUitkomst res = PositieUitkomst::Gelijk;
    for (int k = std::min(s, Aantal); k >= 1; --k) {
        TLijnGetal& g = LijnGetallen[k];
        if (g.Vol) continue;
        bool veranderd = true;
        while (veranderd) {
            veranderd = false;
            if (k < Aantal) {
                const TLijnGetal& volgend = LijnGetallen[k + 1];
                const int grens = volgend.LaatstePositie - volgend.Getal - (volgend.Kleur == g.Kleur ? 1 : 0);
                if (g.LaatstePositie > grens) {
                    g.LaatstePositie = grens;
                    veranderd = true;
                    res = PositieUitkomst::Veranderd;
                    if (grens < g.Getal) return GeschovenVoorbijLijn();
                }
            }
            while (Cel(g.LaatstePositie) != VakInhoud::Wit && Cel(g.LaatstePositie) != g.Kleur) {
                --g.LaatstePositie;
                veranderd = true;
                res = PositieUitkomst::Veranderd;
                if (g.LaatstePositie < g.Getal) return GeschovenVoorbijLijn();
            }
            while (g.LaatstePositie - g.Getal >= 1 && Cel(g.LaatstePositie - g.Getal) == g.Kleur) {
                --g.LaatstePositie;
                veranderd = true;
                res = PositieUitkomst::Veranderd;
            }
            for (int p = nD(); p >= 1; --p) {
                const GetalInDeel st = Delen[p].Status[k];
                if (st == GetalInDeel::M || st == GetalInDeel::N || st == GetalInDeel::V) continue;
                if (g.LaatstePositie > Delen[p].Einde) {
                    g.LaatstePositie = Delen[p].Einde;
                    veranderd = true;
                    res = PositieUitkomst::Veranderd;
                }
                if (g.LaatstePositie - g.Getal + 1 >= Delen[p].Begin) break;
                if (p == 1) return GeschovenVoorbijLijn();
            }
        }
    }
    return res;
}

PositieUitkomst Oplosser::ControleerPosities(int richting, int lijn)
{
    PositieUitkomst r = SchuifEerste(richting, lijn, 1);
    if (r != PositieUitkomst::Tegenspraak) r = SchuifLaatste(richting, lijn, Aantal);
    if (r == PositieUitkomst::Tegenspraak) return r;
    for (int p = 1, pTot = nD(); p <= pTot; ++p) {
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            const GetalInDeel st = Delen[p].Status[k];
            if (st != GetalInDeel::K && st != GetalInDeel::O) continue;
            const TLijnGetal& g = LijnGetallen[k];
            if (Delen[p].Begin <= g.EerstePositie && g.LaatstePositie <= Delen[p].Einde) {
                Delen[p].Status[k] = GetalInDeel::M;
                r = PositieUitkomst::Veranderd;
                BeperkDelen(p, k);
            }
            if (Delen[p].Einde < g.EerstePositie || g.LaatstePositie < Delen[p].Begin) {
                Delen[p].Status[k] = GetalInDeel::N;
                r = PositieUitkomst::Veranderd;
                LijnGetallen[k].InDeel[p] = false;
            }
        }
    }
    return r;
}

// Stage 2 (and its second form): runs that only one number can cover.
void Oplosser::Stap2(Analyse& res, bool reprise)
{
    bool veranderd = true;
    while (veranderd && res == Analyse::Open) {
        veranderd = false;
        for (int p = 1, pTot = nD(); p <= pTot; ++p) {
            TDeel& deel = Delen[p];
            for (int r = deel.EersteReeks; r <= deel.LaatsteReeks; ++r) {
                const TReeks& run = Reeksen[r];
                if (!Gekleurd(run.Kleur)) continue;
                int aantal = 0, gevonden = 0;
                // Without branches: which numbers cover a run follows no
                // pattern the processor could predict.
                const int kTot = nG();
                GetalInDeel* status = deel.Status.Stuk(1, kTot);
                const TLijnGetal* getal = LijnGetallen.Stuk(1, kTot);
                for (int k = 0; k < kTot; ++k) {
                    const TLijnGetal& n = getal[k];
                    // Number k + 1 can cover the run.
                    const bool dekt = (run.Lengte <= n.Getal) & (n.Kleur == run.Kleur) & (n.Getal <= deel.Lengte) &
                                      (n.EerstePositie <= run.Begin) & (run.Einde <= n.LaatstePositie);
                    const GetalInDeel st = status[k] == GetalInDeel::O ? GetalInDeel::K : status[k];
                    status[k] = dekt & !reprise & (st == GetalInDeel::K) ? GetalInDeel::O : st;
                    aantal += dekt;
                    gevonden = dekt ? k + 1 : gevonden;
                }
                if (aantal == 0) {
                    const bool vooruit = Volgorde == VolgordeVooruit;
                    Melding(Richting == RichtingRij ? BerichtRunZonderGetalRij : BerichtRunZonderGetalKolom,
                            std::to_string(Index),
                            std::to_string(vooruit ? run.Begin : Lengte - run.Einde + 1),
                            std::to_string(vooruit ? run.Einde : Lengte - run.Begin + 1));
                    res = Analyse::Tegenspraak;
                    continue;
                }
                if (aantal != 1) continue;
                const int k = gevonden;
                TLijnGetal& g = LijnGetallen[k];
                if (g.Vol) {
                    if (!reprise) deel.Status[k] = GetalInDeel::V;
                    continue;
                }
                // The number covers the run ...
                if (BeperkBereik(k, run.Einde - g.Getal + 1, run.Begin + g.Getal - 1)) veranderd = true;
                // ... and so lies in this part.
                if (deel.Status[k] == GetalInDeel::K || deel.Status[k] == GetalInDeel::O) {
                    deel.Status[k] = GetalInDeel::M;
                    veranderd = true;
                    BeperkDelen(p, k);
                    if (!reprise) BeperkBereik(k, deel.Begin, deel.Einde);
                }
                // A run as long as the number is the number.
                if (run.Lengte == g.Getal && deel.Status[k] != GetalInDeel::V) {
                    deel.Status[k] = GetalInDeel::V;
                    g.Gevinkt = true;
                    g.Vol = true;
                    veranderd = true;
                    if (reprise) {
                        g.EerstePositie = run.Begin;
                        g.LaatstePositie = run.Einde;
                    } else {
                        BeperkBereik(k, run.Begin, run.Einde);
                    }
                }
            }
        }
        if (veranderd && res == Analyse::Open && ControleerPosities(Richting, Index) == PositieUitkomst::Tegenspraak)
            res = Analyse::Tegenspraak;
    }
}

// Stage 3: parts whose coloured runs only the same group of numbers can
// cover hold one of them each, in order.
bool Oplosser::Stap3(Analyse& res)
{
    struct Regel {
        int deel = 0;
        std::array<bool, MaxGetallen + 1> o{};
        int aantal = 0;
        std::uint32_t masker = 0;
    };
    // A part counts when some number may only lie there (O) and none can or
    // must (K, M).
    auto telt = [&](int p) {
        bool heeftO = false, heeftKM = false;
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            const GetalInDeel st = Delen[p].Status[k];
            if (st == GetalInDeel::O) heeftO = true;
            if (st == GetalInDeel::K || st == GetalInDeel::M) heeftKM = true;
        }
        return heeftO && !heeftKM;
    };
    // Mostly no part counts; the table is only set up when one does.
    int eerste = 1;
    while (eerste <= nD() && !telt(eerste)) ++eerste;
    if (eerste > nD()) return false;

    std::array<Regel, MaxDelen> tabel{};
    int regels = 0;
    for (int p = eerste, pTot = nD(); p <= pTot; ++p) {
        if (!telt(p)) continue;
        Regel& regel = tabel[static_cast<std::size_t>(regels++)];
        regel.deel = p;
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            if (Delen[p].Status[k] != GetalInDeel::O) continue;
            regel.o[static_cast<std::size_t>(k)] = true;
            ++regel.aantal;
            regel.masker |= std::uint32_t{1} << (k - 1);
        }
    }

    // Per group size q = 1..AantalDelen; an entry holds at most one O per number.
    std::array<int, std::max(MaxDelen, MaxGetallen) + 1> telling{};
    for (int i = 0; i < regels; ++i) ++telling[static_cast<std::size_t>(tabel[static_cast<std::size_t>(i)].aantal)];

    bool posVeranderd = false;
    std::uint32_t onthouden = 1;  // 1 stands for "none yet"
    for (int q = 1, qTot = nD(); q <= qTot; ++q) {
        if (telling[static_cast<std::size_t>(q)] != q) continue;
        bool bruikbaar = true;
        for (int i = 0; i < regels; ++i) {
            const Regel& regel = tabel[static_cast<std::size_t>(i)];
            if (regel.aantal != q) continue;
            if (onthouden == 1) onthouden = regel.masker;
            else if (regel.masker != onthouden) bruikbaar = false;
        }
        if (!bruikbaar) continue;

        int positie = 1;
        for (int i = 0; i < regels; ++i) {
            const Regel& regel = tabel[static_cast<std::size_t>(i)];
            if (regel.aantal != q) continue;
            const int p = regel.deel;
            int index = 0;
            bool gegeven = false;
            for (int k = 1, kTot = nG(); k <= kTot; ++k) {
                if (!regel.o[static_cast<std::size_t>(k)]) continue;
                ++index;
                if (index != positie) {
                    Delen[p].Status[k] = GetalInDeel::N;
                    continue;
                }
                Delen[p].Status[k] = GetalInDeel::M;
                gegeven = true;
                TLijnGetal& g = LijnGetallen[k];
                int eerste = 0, laatste = 0;
                for (int r = Delen[p].EersteReeks; r <= Delen[p].LaatsteReeks; ++r) {
                    if (Reeksen[r].Kleur != g.Kleur) continue;
                    if (eerste == 0) eerste = r;
                    laatste = r;
                }
                if (eerste != 0 &&
                    BeperkBereik(k, std::max(Delen[p].Begin, Reeksen[eerste].Einde - g.Getal + 1),
                                 std::min(Delen[p].Einde, Reeksen[laatste].Begin + g.Getal - 1)))
                    posVeranderd = true;
                BeperkDelen(p, k);
            }
            if (gegeven) ++positie;
        }
    }
    if (posVeranderd && res == Analyse::Open && ControleerPosities(Richting, Index) == PositieUitkomst::Tegenspraak)
        res = Analyse::Tegenspraak;
    return true;
}

// Stage 4: the first (last) number whose range holds a run must end (start)
// within reach of that run.
bool Oplosser::Stap4(Analyse& res)
{
    bool veranderd = false;
    for (int r = 1, rTot = nR(); r <= rTot; ++r) {
        const TReeks& run = Reeksen[r];
        if (!Gekleurd(run.Kleur)) continue;
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            TLijnGetal& g = LijnGetallen[k];
            if (g.EerstePositie <= run.Begin && run.Einde <= g.LaatstePositie) {
                if (g.LaatstePositie > run.Begin + g.Getal - 1) {
                    g.LaatstePositie = run.Begin + g.Getal - 1;
                    veranderd = true;
                }
                break;
            }
        }
    }
    for (int r = nR(); r >= 1; --r) {
        const TReeks& run = Reeksen[r];
        if (!Gekleurd(run.Kleur)) continue;
        for (int k = nG(); k >= 1; --k) {
            TLijnGetal& g = LijnGetallen[k];
            if (g.EerstePositie <= run.Begin && run.Einde <= g.LaatstePositie) {
                if (g.EerstePositie < run.Einde - g.Getal + 1) {
                    g.EerstePositie = run.Einde - g.Getal + 1;
                    veranderd = true;
                }
                break;
            }
        }
    }
    if (veranderd && res == Analyse::Open && ControleerPosities(Richting, Index) == PositieUitkomst::Tegenspraak)
        res = Analyse::Tegenspraak;
    return veranderd;
}

// Stage 5: a number cannot be placed across a crossing line that already
// holds all its cells of the number's colour.
bool Oplosser::Stap5(Analyse& res)
{
    if (puzzel.AantalKleuren <= 1 || Volgorde != VolgordeVooruit) return false;
    const int kruisRichting = Richting == RichtingRij ? RichtingKolom : RichtingRij;
    const int kruisend = LijnLengte(Richting);
    auto& info = kruisRichting == RichtingRij ? puzzel.RijInfo : puzzel.KolomInfo;
    // rest[i][kleur]: cells of that colour crossing line i still lacks
    std::array<std::array<int, Nummer(VakInhoud::C) + 1>, MaxLijnVakken + 1> rest{};
    for (int i = 1; i <= kruisend && i <= MaxLijnVakken; ++i) {
        TRKInfo& lijnInfo = info.at(static_cast<std::size_t>(i));
        const auto& aantal = telling[static_cast<std::size_t>(kruisRichting)][static_cast<std::size_t>(i)];
        auto& r = rest[static_cast<std::size_t>(i)];
        r[Nummer(VakInhoud::A)] = lijnInfo.SomA - aantal[Nummer(VakInhoud::A)];
        r[Nummer(VakInhoud::B)] = lijnInfo.SomB - aantal[Nummer(VakInhoud::B)];
        r[Nummer(VakInhoud::C)] = lijnInfo.SomC - aantal[Nummer(VakInhoud::C)];
        lijnInfo.RestA = static_cast<std::int8_t>(std::clamp(r[Nummer(VakInhoud::A)], -128, 127));
        lijnInfo.RestB = static_cast<std::int8_t>(std::clamp(r[Nummer(VakInhoud::B)], -128, 127));
        lijnInfo.RestC = static_cast<std::int8_t>(std::clamp(r[Nummer(VakInhoud::C)], -128, 127));
    }
    const bool rij = Richting == RichtingRij;
    for (int i = 1; i <= kruisend && res == Analyse::Open; ++i) {
        const auto& r = rest[static_cast<std::size_t>(i)];
        if (r[Nummer(VakInhoud::A)] < 0) {
            Melding(rij ? BerichtTeVeelAInKolom : BerichtTeVeelAInRij, std::to_string(i));
            res = Analyse::Tegenspraak;
        }
        if (r[Nummer(VakInhoud::B)] < 0) {
            Melding(rij ? BerichtTeVeelBInKolom : BerichtTeVeelBInRij, std::to_string(i));
            res = Analyse::Tegenspraak;
        }
        if (r[Nummer(VakInhoud::C)] < 0) {
            Melding(rij ? BerichtTeVeelCInKolom : BerichtTeVeelCInRij, std::to_string(i));
            res = Analyse::Tegenspraak;
        }
    }

    auto geblokkeerd = [&](int van, const TLijnGetal& g) {
        if (!Gekleurd(g.Kleur)) return false;
        for (int i = van; i <= van + g.Getal - 1; ++i) {
            if (i < 1 || i > Lengte) continue;
            if (Lijn[i].Kleur != g.Kleur && rest[static_cast<std::size_t>(i)][static_cast<std::size_t>(Nummer(g.Kleur))] == 0) return true;
        }
        return false;
    };

    bool veranderd = false;
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        TLijnGetal& g = LijnGetallen[k];
        if (g.Vol) continue;
        bool bewogen = false;
        while (res != Analyse::Tegenspraak && geblokkeerd(g.EerstePositie, g)) {
            ++g.EerstePositie;
            bewogen = true;
            if (g.EerstePositie + g.Getal - 1 > g.LaatstePositie) {
                Melding(rij ? BerichtRijVooruit : BerichtKolomVooruit, std::to_string(Index), std::to_string(k));
                res = Analyse::Tegenspraak;
            }
        }
        if (bewogen && res != Analyse::Tegenspraak) {
            if (k < Aantal) SchuifEerste(Richting, Index, k + 1);
            veranderd = true;
        }
    }
    for (int k = nG(); k >= 1; --k) {
        TLijnGetal& g = LijnGetallen[k];
        if (g.Vol) continue;
        bool bewogen = false;
        while (res != Analyse::Tegenspraak && geblokkeerd(g.LaatstePositie - g.Getal + 1, g)) {
            --g.LaatstePositie;
            bewogen = true;
            if (g.LaatstePositie - g.Getal + 1 < g.EerstePositie) {
                Melding(rij ? BerichtRijAchteruit : BerichtKolomAchteruit, std::to_string(Index), std::to_string(k));
                res = Analyse::Tegenspraak;
            }
        }
        if (bewogen && res != Analyse::Tegenspraak) {
            if (k > 1) SchuifLaatste(Richting, Index, k - 1);
            veranderd = true;
        }
        if (veranderd && res == Analyse::Open && ControleerPosities(Richting, Index) == PositieUitkomst::Tegenspraak)
            res = Analyse::Tegenspraak;
    }
    return veranderd;
}

// The closing stage: run and cell candidates, part summaries, the verdict.
// The candidates are worked out when a cell step first asks for them (most
// analyses are followed by another before any step reads them), from the
// ranges as they are now.
void Oplosser::Resultaat(Analyse& res)
{
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        kandidaatBereik[static_cast<std::size_t>(k)] = {LijnGetallen[k].EerstePositie, LijnGetallen[k].LaatstePositie};
    }
    kandidatenOpen = true;

    // A part's summary depends only on which statuses occur in it: numbers
    // that can lie there beside ones that must or do make a mix; else what
    // can, what must (also beside what does) and what does, in that order.
    bool compleet = true;
    const int kTot = nG();
    for (int p = 1, pTot = nD(); p <= pTot; ++p) {
        TDeel& deel = Delen[p];
        GetalInDeel* status = deel.Status.Stuk(1, kTot);
        unsigned gezien = 0;
        for (int k = 0; k < kTot; ++k) {
            const GetalInDeel st = status[k] == GetalInDeel::O ? GetalInDeel::K : status[k];
            status[k] = st;
            gezien |= 1u << static_cast<unsigned>(st);
        }
        const bool kan = gezien & (1u << static_cast<unsigned>(GetalInDeel::K));
        const bool moet = gezien & (1u << static_cast<unsigned>(GetalInDeel::M));
        const bool vol = gezien & (1u << static_cast<unsigned>(GetalInDeel::V));
        const Deelstatus s = kan && (moet || vol) ? Deelstatus::Mix
                             : kan                ? Deelstatus::Kan
                             : moet               ? Deelstatus::Moet
                             : vol                ? Deelstatus::Vol
                                                  : Deelstatus::Niet;
        deel.Deelstatus = s;
        if (s != Deelstatus::Vol || deel.AantalOnbekend != 0) compleet = false;
    }
    if (compleet) res = Analyse::Compleet;
}

void Oplosser::Kandidaten()
{
    if (!kandidatenOpen) return;
    kandidatenOpen = false;
    const int kTot = nG();
    const TLijnGetal* getal = LijnGetallen.Stuk(1, kTot);
    const auto* bereik = kandidaatBereik.data() + 1;
    for (int r = 1, rTot = nR(); r <= rTot; ++r) {
        TReeks& run = Reeksen[r];
        if (!Gekleurd(run.Kleur)) continue;
        bool* past = run.PastBij.Stuk(1, kTot);
        for (int k = 0; k < kTot; ++k) {
            const auto [eerste, laatste] = bereik[k];
            if (getal[k].Kleur == run.Kleur && eerste <= run.Begin && run.Einde <= laatste) past[k] = true;
        }
    }

    const int lengte = nL();
    TLijnVak* vak = Lijn.Stuk(1, lengte);
    for (int i = 0; i < lengte; ++i) {
        vak[i].KanA = false;
        vak[i].KanB = false;
        vak[i].KanC = false;
    }
    // A number is a candidate in the cells of its range that lie in a part
    // where it can lie. The parts lie in order along the line: those ending
    // before the range or starting after it hold none of its cells.
    const int dTot = nD();
    const TDeel* deel = Delen.Stuk(1, dTot);
    for (int k = 0; k < kTot; ++k) {
        const TLijnGetal& g = getal[k];
        if (!Gekleurd(g.Kleur)) continue;
        bool TLijnVak::*kan = g.Kleur == VakInhoud::A ? &TLijnVak::KanA : g.Kleur == VakInhoud::B ? &TLijnVak::KanB : &TLijnVak::KanC;
        const auto [eerste, laatste] = bereik[k];
        int p = 0;
        while (p < dTot && deel[p].Einde < eerste) ++p;
        for (; p < dTot && deel[p].Begin <= laatste; ++p) {
            const GetalInDeel st = deel[p].Status[k + 1];
            if (st != GetalInDeel::K && st != GetalInDeel::M && st != GetalInDeel::O && st != GetalInDeel::V) continue;
            const int van = std::max({eerste, deel[p].Begin, 1});
            const int tot = std::min({laatste, deel[p].Einde, lengte});
            for (int i = van; i <= tot; ++i) vak[i - 1].*kan = true;
        }
    }
}

}  // namespace tr
