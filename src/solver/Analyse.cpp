// Line analysis: narrows the range of every number, decides which numbers
// can or must lie in which part, finds contradictions and says whether the
// line is complete. It colours no cells.
#include <algorithm>

#include "app/Toepassing.h"
#include "solver/Oplosser.h"

namespace tr {

namespace {

bool Gekleurd(int kleur) { return kleur >= 1 && kleur <= 3; }

}  // namespace

int Oplosser::AnalyseerRK(int richting, int lijn, int volgorde)
{
    int res = AnalyseOpen;
    kandidatenOpen = false;
    if (splitsVers && Aantal != 0) {
        // The caller has just cleared and split this very line and changed
        // nothing since: the split would come out the same.
        splitsVers = false;
    } else {
        splitsVers = false;
        WisDelen();
        WisReeksen();
        if (Aantal == 0) {
            res = AnalyseGeenGetallen;
        } else if (SplitsLijn(richting, lijn) == 2) {
            res = AnalyseTegenspraak;
        }
    }
    (void)volgorde;
    if (res == AnalyseOpen) Stap1(res);
    if (res == AnalyseOpen) Stap2(res, false);
    if (res == AnalyseOpen) Stap3(res);
    if (res == AnalyseOpen) Stap4(res);
    if (res == AnalyseOpen) Stap5(res);
    if (res == AnalyseOpen) Stap2(res, true);
    if (res == AnalyseOpen) Resultaat(res);
    return res;
}

// Stage 1: which numbers fit which parts.
void Oplosser::Stap1(int& res)
{
    if (AantalDelen == 1) {
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            LijnGetallen[k].InDeel[1] = true;
            Delen[1].Status[k] = StatusM;
        }
    } else {
        for (int p = 1, pTot = nD(); p <= pTot; ++p) {
            const TDeel& d = Delen[p];
            for (int k = 1, kTot = nG(); k <= kTot; ++k) {
                TLijnGetal& g = LijnGetallen[k];
                if (g.EerstePositie + g.Getal - 1 <= d.Einde && g.LaatstePositie - g.Getal + 1 >= d.Begin &&
                    g.Getal <= d.Lengte)
                    g.InDeel[p] = true;
            }
        }
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            TLijnGetal& g = LijnGetallen[k];
            int aantal = 0, laatste = 0;
            for (int p = 1, pTot = nD(); p <= pTot; ++p) {
                if (!g.InDeel[p]) continue;
                Delen[p].Status[k] = StatusK;
                ++aantal;
                laatste = p;
            }
            if (aantal == 0) {
                const int plaats = Volgorde == VolgordeVooruit ? k : Aantal - k + 1;
                Melding(916, LijnNaam(Richting, Index), std::to_string(plaats));
                res = AnalyseTegenspraak;
            } else if (aantal == 1) {
                Delen[laatste].Status[k] = g.Vol ? StatusV : StatusM;
                BeperkDelen(laatste, k);
            }
        }
    }
    if (res == AnalyseOpen && ControleerPosities(Richting, Index) == PositieTegenspraak) res = AnalyseTegenspraak;
}

void Oplosser::BeperkDelen(int p, int k)
{
    // An earlier number cannot lie in a later part, nor a later number in an
    // earlier part, and number k in no other part.
    auto nee = [&](int deel, int getal) {
        Delen[deel].Status[getal] = StatusN;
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

int Oplosser::Tegenspraak935()
{
    Melding(935, LijnNaam(Richting, Index));
    return PositieTegenspraak;
}

int Oplosser::SchuifEerste(int, int, int s)
{
    int res = PositieGelijk;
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
                    res = PositieVeranderd;
                    if (grens + g.Getal - 1 > Lengte) return Tegenspraak935();
                }
            }
            while (Cel(g.EerstePositie) != 5 && Cel(g.EerstePositie) != g.Kleur) {
                ++g.EerstePositie;
                veranderd = true;
                res = PositieVeranderd;
                if (g.EerstePositie + g.Getal - 1 > Lengte) return Tegenspraak935();
            }
            while (g.EerstePositie + g.Getal <= Lengte && Cel(g.EerstePositie + g.Getal) == g.Kleur) {
                ++g.EerstePositie;
                veranderd = true;
                res = PositieVeranderd;
            }
            for (int p = 1, pTot = nD(); p <= pTot; ++p) {
                const std::uint8_t st = Delen[p].Status[k];
                if (st == StatusM || st == StatusN || st == StatusV) continue;
                if (g.EerstePositie < Delen[p].Begin) {
                    g.EerstePositie = Delen[p].Begin;
                    veranderd = true;
                    res = PositieVeranderd;
                }
                if (g.EerstePositie + g.Getal - 1 <= Delen[p].Einde) break;
                if (p == AantalDelen) return Tegenspraak935();
            }
        }
    }
    return res;
}

int Oplosser::SchuifLaatste(int, int, int s)
{
    int res = PositieGelijk;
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
                    res = PositieVeranderd;
                    if (grens < g.Getal) return Tegenspraak935();
                }
            }
            while (Cel(g.LaatstePositie) != 5 && Cel(g.LaatstePositie) != g.Kleur) {
                --g.LaatstePositie;
                veranderd = true;
                res = PositieVeranderd;
                if (g.LaatstePositie < g.Getal) return Tegenspraak935();
            }
            while (g.LaatstePositie - g.Getal >= 1 && Cel(g.LaatstePositie - g.Getal) == g.Kleur) {
                --g.LaatstePositie;
                veranderd = true;
                res = PositieVeranderd;
            }
            for (int p = nD(); p >= 1; --p) {
                const std::uint8_t st = Delen[p].Status[k];
                if (st == StatusM || st == StatusN || st == StatusV) continue;
                if (g.LaatstePositie > Delen[p].Einde) {
                    g.LaatstePositie = Delen[p].Einde;
                    veranderd = true;
                    res = PositieVeranderd;
                }
                if (g.LaatstePositie - g.Getal + 1 >= Delen[p].Begin) break;
                if (p == 1) return Tegenspraak935();
            }
        }
    }
    return res;
}

int Oplosser::ControleerPosities(int richting, int lijn)
{
    int r = SchuifEerste(richting, lijn, 1);
    if (r != PositieTegenspraak) r = SchuifLaatste(richting, lijn, Aantal);
    if (r == PositieTegenspraak) return r;
    for (int p = 1, pTot = nD(); p <= pTot; ++p) {
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            const std::uint8_t st = Delen[p].Status[k];
            if (st != StatusK && st != StatusO) continue;
            const TLijnGetal& g = LijnGetallen[k];
            if (Delen[p].Begin <= g.EerstePositie && g.LaatstePositie <= Delen[p].Einde) {
                Delen[p].Status[k] = StatusM;
                r = PositieVeranderd;
                BeperkDelen(p, k);
            }
            if (Delen[p].Einde < g.EerstePositie || g.LaatstePositie < Delen[p].Begin) {
                Delen[p].Status[k] = StatusN;
                r = PositieVeranderd;
                LijnGetallen[k].InDeel[p] = false;
            }
        }
    }
    return r;
}

// Stage 2 (and its second form): runs that only one number can cover.
void Oplosser::Stap2(int& res, bool reprise)
{
    bool veranderd = true;
    while (veranderd && res == AnalyseOpen) {
        veranderd = false;
        for (int p = 1, pTot = nD(); p <= pTot; ++p) {
            TDeel& deel = Delen[p];
            for (int r = deel.EersteReeks; r <= deel.LaatsteReeks; ++r) {
                const TReeks& run = Reeksen[r];
                if (!Gekleurd(run.Kleur)) continue;
                int aantal = 0, gevonden = 0;
                for (int k = 1, kTot = nG(); k <= kTot; ++k) {
                    std::uint8_t& st = deel.Status[k];
                    if (st == StatusO) st = StatusK;
                    const TLijnGetal& n = LijnGetallen[k];
                    // Number k can cover the run.
                    if (run.Lengte <= n.Getal && n.Kleur == run.Kleur && n.Getal <= deel.Lengte &&
                        n.EerstePositie <= run.Begin && run.Einde <= n.LaatstePositie) {
                        ++aantal;
                        gevonden = k;
                        if (!reprise && st == StatusK) st = StatusO;
                    }
                }
                if (aantal == 0) {
                    const bool vooruit = Volgorde == VolgordeVooruit;
                    Melding(Richting == RichtingRij ? 918 : 917, std::to_string(Index),
                            std::to_string(vooruit ? run.Begin : Lengte - run.Einde + 1),
                            std::to_string(vooruit ? run.Einde : Lengte - run.Begin + 1));
                    res = AnalyseTegenspraak;
                    continue;
                }
                if (aantal != 1) continue;
                const int k = gevonden;
                TLijnGetal& g = LijnGetallen[k];
                if (g.Vol) {
                    if (!reprise) deel.Status[k] = StatusV;
                    continue;
                }
                if (g.EerstePositie < run.Einde - g.Getal + 1) {
                    g.EerstePositie = run.Einde - g.Getal + 1;
                    veranderd = true;
                    if (k < Aantal) SchuifEerste(Richting, Index, k + 1);
                }
                if (g.LaatstePositie > run.Begin + g.Getal - 1) {
                    g.LaatstePositie = run.Begin + g.Getal - 1;
                    veranderd = true;
                    if (k > 1) SchuifLaatste(Richting, Index, k - 1);
                }
                if (deel.Status[k] == StatusK || deel.Status[k] == StatusO) {
                    deel.Status[k] = StatusM;
                    veranderd = true;
                    BeperkDelen(p, k);
                    if (!reprise) {
                        if (g.EerstePositie < deel.Begin) {
                            g.EerstePositie = deel.Begin;
                            if (k < Aantal) SchuifEerste(Richting, Index, k + 1);
                        }
                        if (g.LaatstePositie > deel.Einde) {
                            g.LaatstePositie = deel.Einde;
                            if (k > 1) SchuifLaatste(Richting, Index, k - 1);
                        }
                    }
                }
                if (run.Lengte == g.Getal && deel.Status[k] != StatusV) {
                    deel.Status[k] = StatusV;
                    g.Gevinkt = true;
                    g.Vol = true;
                    veranderd = true;
                    if (reprise) {
                        g.EerstePositie = run.Begin;
                        g.LaatstePositie = run.Einde;
                    } else {
                        if (g.EerstePositie < run.Begin) {
                            g.EerstePositie = run.Begin;
                            if (k < Aantal) SchuifEerste(Richting, Index, k + 1);
                        }
                        if (g.LaatstePositie > run.Einde) {
                            g.LaatstePositie = run.Einde;
                            if (k > 1) SchuifLaatste(Richting, Index, k - 1);
                        }
                    }
                }
            }
        }
        if (veranderd && res == AnalyseOpen && ControleerPosities(Richting, Index) == PositieTegenspraak)
            res = AnalyseTegenspraak;
    }
}

// Stage 3: parts whose coloured runs only the same group of numbers can
// cover hold one of them each, in order.
void Oplosser::Stap3(int& res)
{
    struct Regel {
        int deel = 0;
        std::array<bool, MaxGetallen + 1> o{};
        int aantal = 0;
        std::uint32_t masker = 0;
    };
    std::array<Regel, MaxDelen> tabel{};
    int regels = 0;
    for (int p = 1, pTot = nD(); p <= pTot; ++p) {
        bool heeftO = false, heeftKM = false;
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            const std::uint8_t st = Delen[p].Status[k];
            if (st == StatusO) heeftO = true;
            if (st == StatusK || st == StatusM) heeftKM = true;
        }
        if (!heeftO || heeftKM) continue;
        Regel& regel = tabel[static_cast<std::size_t>(regels++)];
        regel.deel = p;
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            if (Delen[p].Status[k] != StatusO) continue;
            regel.o[static_cast<std::size_t>(k)] = true;
            ++regel.aantal;
            regel.masker |= std::uint32_t{1} << (k - 1);
        }
    }
    if (regels == 0) return;

    std::array<int, MaxGetallen + 1> telling{};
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
                    Delen[p].Status[k] = StatusN;
                    continue;
                }
                Delen[p].Status[k] = StatusM;
                gegeven = true;
                TLijnGetal& g = LijnGetallen[k];
                int eerste = 0, laatste = 0;
                for (int r = Delen[p].EersteReeks; r <= Delen[p].LaatsteReeks; ++r) {
                    if (Reeksen[r].Kleur != g.Kleur) continue;
                    if (eerste == 0) eerste = r;
                    laatste = r;
                }
                if (eerste != 0) {
                    const int ondergrens = std::max(Delen[p].Begin, Reeksen[eerste].Einde - g.Getal + 1);
                    if (g.EerstePositie < ondergrens) {
                        g.EerstePositie = ondergrens;
                        posVeranderd = true;
                        if (k < Aantal) SchuifEerste(Richting, Index, k + 1);
                    }
                    const int bovengrens = std::min(Delen[p].Einde, Reeksen[laatste].Begin + g.Getal - 1);
                    if (g.LaatstePositie > bovengrens) {
                        g.LaatstePositie = bovengrens;
                        posVeranderd = true;
                        if (k > 1) SchuifLaatste(Richting, Index, k - 1);
                    }
                }
                BeperkDelen(p, k);
            }
            if (gegeven) ++positie;
        }
    }
    if (posVeranderd && res == AnalyseOpen && ControleerPosities(Richting, Index) == PositieTegenspraak)
        res = AnalyseTegenspraak;
}

// Stage 4: the first (last) number whose range holds a run must end (start)
// within reach of that run.
void Oplosser::Stap4(int& res)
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
    if (veranderd && res == AnalyseOpen && ControleerPosities(Richting, Index) == PositieTegenspraak)
        res = AnalyseTegenspraak;
}

// Stage 5: a number cannot be placed across a crossing line that already
// holds all its cells of the number's colour.
void Oplosser::Stap5(int& res)
{
    if (t.puzzel.AantalKleuren <= 1 || Volgorde != VolgordeVooruit) return;
    const int kruisRichting = Richting == RichtingRij ? RichtingKolom : RichtingRij;
    const int kruisend = LijnLengte(Richting);
    auto& info = kruisRichting == RichtingRij ? t.puzzel.RijInfo : t.puzzel.KolomInfo;
    // rest[i][kleur]: cells of that colour crossing line i still lacks
    std::array<std::array<int, 4>, MaxLijnVakken + 1> rest{};
    for (int i = 1; i <= kruisend && i <= MaxLijnVakken; ++i) {
        TRKInfo& lijnInfo = info.at(static_cast<std::size_t>(i));
        const auto& aantal = telling[static_cast<std::size_t>(kruisRichting)][static_cast<std::size_t>(i)];
        auto& r = rest[static_cast<std::size_t>(i)];
        r[1] = lijnInfo.SomA - aantal[1];
        r[2] = lijnInfo.SomB - aantal[2];
        r[3] = lijnInfo.SomC - aantal[3];
        lijnInfo.RestA = static_cast<std::int8_t>(std::clamp(r[1], -128, 127));
        lijnInfo.RestB = static_cast<std::int8_t>(std::clamp(r[2], -128, 127));
        lijnInfo.RestC = static_cast<std::int8_t>(std::clamp(r[3], -128, 127));
    }
    const bool rij = Richting == RichtingRij;
    for (int i = 1; i <= kruisend && res == AnalyseOpen; ++i) {
        const auto& r = rest[static_cast<std::size_t>(i)];
        if (r[1] < 0) {
            Melding(rij ? 919 : 924, std::to_string(i));
            res = AnalyseTegenspraak;
        }
        if (r[2] < 0) {
            Melding(rij ? 920 : 925, std::to_string(i));
            res = AnalyseTegenspraak;
        }
        if (r[3] < 0) {
            Melding(rij ? 921 : 926, std::to_string(i));
            res = AnalyseTegenspraak;
        }
    }

    auto geblokkeerd = [&](int van, const TLijnGetal& g) {
        if (!Gekleurd(g.Kleur)) return false;
        for (int i = van; i <= van + g.Getal - 1; ++i) {
            if (i < 1 || i > Lengte) continue;
            if (Lijn[i].Kleur != g.Kleur && rest[static_cast<std::size_t>(i)][g.Kleur] == 0) return true;
        }
        return false;
    };

    bool veranderd = false;
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        TLijnGetal& g = LijnGetallen[k];
        if (g.Vol) continue;
        bool bewogen = false;
        while (res != AnalyseTegenspraak && geblokkeerd(g.EerstePositie, g)) {
            ++g.EerstePositie;
            bewogen = true;
            if (g.EerstePositie + g.Getal - 1 > g.LaatstePositie) {
                Melding(rij ? 922 : 927, std::to_string(Index), std::to_string(k));
                res = AnalyseTegenspraak;
            }
        }
        if (bewogen && res != AnalyseTegenspraak) {
            if (k < Aantal) SchuifEerste(Richting, Index, k + 1);
            veranderd = true;
        }
    }
    for (int k = nG(); k >= 1; --k) {
        TLijnGetal& g = LijnGetallen[k];
        if (g.Vol) continue;
        bool bewogen = false;
        while (res != AnalyseTegenspraak && geblokkeerd(g.LaatstePositie - g.Getal + 1, g)) {
            --g.LaatstePositie;
            bewogen = true;
            if (g.LaatstePositie - g.Getal + 1 < g.EerstePositie) {
                Melding(rij ? 923 : 928, std::to_string(Index), std::to_string(k));
                res = AnalyseTegenspraak;
            }
        }
        if (bewogen && res != AnalyseTegenspraak) {
            if (k > 1) SchuifLaatste(Richting, Index, k - 1);
            veranderd = true;
        }
        if (veranderd && res == AnalyseOpen && ControleerPosities(Richting, Index) == PositieTegenspraak)
            res = AnalyseTegenspraak;
    }
}

// The closing stage: run and cell candidates, part summaries, the verdict.
// The candidates are worked out when a cell step first asks for them (most
// analyses are followed by another before any step reads them), from the
// ranges as they are now.
void Oplosser::Resultaat(int& res)
{
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        kandidaatBereik[static_cast<std::size_t>(k)] = {LijnGetallen[k].EerstePositie, LijnGetallen[k].LaatstePositie};
    }
    kandidatenOpen = true;

    bool compleet = true;
    for (int p = 1, pTot = nD(); p <= pTot; ++p) {
        TDeel& deel = Delen[p];
        std::uint8_t s = DeelNiet;
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            std::uint8_t& st = deel.Status[k];
            if (st == StatusO) st = StatusK;
            switch (st) {
            case StatusK:
                if (s == DeelNiet) s = DeelKan;
                else if (s == DeelMoet || s == DeelVol) s = DeelMix;
                break;
            case StatusM:
                if (s == DeelNiet) s = DeelMoet;
                else if (s == DeelKan) s = DeelMix;
                else if (s == DeelVol) s = DeelMoet;
                break;
            case StatusV:
                if (s == DeelNiet) s = DeelVol;
                else if (s == DeelKan) s = DeelMix;
                break;
            default:
                break;
            }
        }
        deel.Deelstatus = s;
        if (s != DeelVol || deel.AantalOnbekend != 0) compleet = false;
    }
    if (compleet) res = AnalyseCompleet;
}

void Oplosser::Kandidaten()
{
    if (!kandidatenOpen) return;
    kandidatenOpen = false;
    for (int r = 1, rTot = nR(); r <= rTot; ++r) {
        TReeks& run = Reeksen[r];
        if (!Gekleurd(run.Kleur)) continue;
        for (int k = 1, kTot = nG(); k <= kTot; ++k) {
            const auto [eerste, laatste] = kandidaatBereik[static_cast<std::size_t>(k)];
            if (LijnGetallen[k].Kleur == run.Kleur && eerste <= run.Begin && run.Einde <= laatste) run.PastBij[k] = true;
        }
    }

    for (int i = 1, iTot = nL(); i <= iTot; ++i) {
        TLijnVak& vak = Lijn[i];
        vak.KanA = false;
        vak.KanB = false;
        vak.KanC = false;
    }
    // A number is a candidate in the cells of its range that lie in a part
    // where it can lie.
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        const TLijnGetal& g = LijnGetallen[k];
        if (g.Kleur < 1 || g.Kleur > 3) continue;
        bool TLijnVak::*kan = g.Kleur == 1 ? &TLijnVak::KanA : g.Kleur == 2 ? &TLijnVak::KanB : &TLijnVak::KanC;
        const auto [eerste, laatste] = kandidaatBereik[static_cast<std::size_t>(k)];
        for (int p = 1, pTot = nD(); p <= pTot; ++p) {
            const std::uint8_t st = Delen[p].Status[k];
            if (st != StatusK && st != StatusM && st != StatusO && st != StatusV) continue;
            const int van = std::max({eerste, Delen[p].Begin, 1});
            const int tot = std::min({laatste, Delen[p].Einde, nL()});
            for (int i = van; i <= tot; ++i) Lijn[i].*kan = true;
        }
    }
}

}  // namespace tr
