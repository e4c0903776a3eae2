// Trying every placement of a line's numbers. The placements are those of an
// odometer over the numbers' ranges: the last number moves first; when an
// earlier number moves, every later one is put back as early as it may go
// after it (possibly past its own range, and then it does not move). The
// very first placement puts every number at its own earliest start. A
// placement that reaches outside the line is not evaluated.
//
// Instead of walking that tree, which can be exponential in the line, the
// reachable (number, start) pairs are found by dynamic programming, forward
// from the entries of the tree and backward from the end of the line; the
// cells every fitting placement agrees on follow from the pairs on fitting
// paths.
#include <algorithm>

#include "solver/Oplosser.h"

namespace tr {

namespace {

constexpr int W = MaxLijnVakken + 3;
using Rij = std::array<std::uint8_t, W>;

// Cells, numbers and trial values are contents' numbers here.
constexpr std::uint8_t NummerWit = Nummer(VakInhoud::Wit);
constexpr std::uint8_t NummerStip = Nummer(VakInhoud::Stip);

// Whether a decided cell accepts the trial value of a placement there (a
// colour code, or blank where no number lies).
bool Past(int vak, int proef)
{
    if (vak == NummerWit) return true;
    if (vak == NummerStip) return proef == NummerWit;
    return vak == proef;
}

int Waarde(int kleur) { return std::clamp(kleur, 0, 7); }

class Telwerk {
public:
    explicit Telwerk(const PlaatsingsLijn& lijn) : l(lijn), n(lijn.aantal), lc(lijn.lengte)
    {
        for (int t = 0; t < 8; ++t) {
            auto& run = passend[static_cast<std::size_t>(t)];
            run[static_cast<std::size_t>(lc + 1)] = 0;
            run[static_cast<std::size_t>(lc + 2)] = 0;
            for (int c = lc; c >= 1; --c)
                run[static_cast<std::size_t>(c)] =
                    Past(l.kleur[static_cast<std::size_t>(c)], t) ? static_cast<std::uint8_t>(run[static_cast<std::size_t>(c + 1)] + 1) : 0;
        }
        for (int j = 1; j <= n; ++j) {
            const auto ju = static_cast<std::size_t>(j);
            lmax[ju] = l.laatste[ju] - l.getal[ju] + 1;
            tussen[ju] = j > 1 && l.getalKleur[ju] == l.getalKleur[ju - 1] ? 1 : 0;
        }
    }

    // Adds what the placements entering at the given (number, start) pairs
    // and continuing through the ordinary odometer steps contribute, with
    // `achtergrond` as the trial value of every cell no number covers.
    // Returns per number the largest entry start on a fitting placement.
    std::array<int, MaxGetallen + 1> Tel(const Rij& achtergrond,
                                         const std::array<Rij, MaxGetallen + 1>& ingang)
    {
        // First cell at or after a that does not accept the background.
        std::array<int, W> fout{};
        fout[static_cast<std::size_t>(lc + 1)] = lc + 1;
        fout[static_cast<std::size_t>(lc + 2)] = lc + 1;
        for (int c = lc; c >= 1; --c)
            fout[static_cast<std::size_t>(c)] =
                Past(l.kleur[static_cast<std::size_t>(c)], achtergrond[static_cast<std::size_t>(c)]) ? fout[static_cast<std::size_t>(c + 1)] : c;

        // Backward: B[j][s], number j at s has a fitting rest of the line.
        std::array<Rij, MaxGetallen + 2> achter{};
        std::array<std::array<int, W>, MaxGetallen + 2> telB{};
        std::array<std::array<int, W>, MaxGetallen + 2> laatsteB{};
        for (int j = n; j >= 1; --j) {
            const auto ju = static_cast<std::size_t>(j);
            for (int s = 1; s <= lc + 1; ++s) {
                bool goed = Blok(j, s);
                if (goed) {
                    const int na = s + l.getal[ju];
                    if (j == n) {
                        goed = fout[static_cast<std::size_t>(na)] > lc;
                    } else {
                        int van = 0, tot = 0;
                        Opvolgers(j, s, fout, van, tot);
                        goed = van <= tot && telB[ju + 1][static_cast<std::size_t>(tot)] - telB[ju + 1][static_cast<std::size_t>(van - 1)] > 0;
                    }
                }
                achter[ju][static_cast<std::size_t>(s)] = goed;
            }
            telB[ju][0] = 0;
            laatsteB[ju][0] = 0;
            for (int s = 1; s <= lc + 1; ++s) {
                const auto su = static_cast<std::size_t>(s);
                telB[ju][su] = telB[ju][su - 1] + achter[ju][su];
                laatsteB[ju][su] = achter[ju][su] ? s : laatsteB[ju][su - 1];
            }
        }

        // Forward from the entries, adding what every fitting pair covers.
        std::array<int, MaxGetallen + 1> grootsteIngang{};
        std::array<std::array<int, W + 1>, 8> kleurVerschil{};
        std::array<int, W + 1> tussenVerschil{};
        Rij voor = ingang[1];
        for (int j = 1; j <= n; ++j) {
            const auto ju = static_cast<std::size_t>(j);
            std::array<int, W + 1> volgend{};
            for (int s = 1; s <= lc + 1; ++s) {
                const auto su = static_cast<std::size_t>(s);
                if (!voor[su] || !Blok(j, s)) continue;
                const int na = s + l.getal[ju];
                int van = 0, tot = 0;
                if (j < n) {
                    Opvolgers(j, s, fout, van, tot);
                    if (van <= tot) {
                        ++volgend[static_cast<std::size_t>(van)];
                        --volgend[static_cast<std::size_t>(tot + 1)];
                    }
                }
                if (!achter[ju][su]) continue;
                iets = true;
                if (ingang[ju][su]) grootsteIngang[ju] = std::max(grootsteIngang[ju], s);
                auto& kv = kleurVerschil[static_cast<std::size_t>(Waarde(l.getalKleur[ju]))];
                ++kv[su];
                --kv[static_cast<std::size_t>(na)];
                const int eind = j < n ? laatsteB[ju + 1][static_cast<std::size_t>(tot)] : lc + 1;
                if (eind > na) {
                    ++tussenVerschil[static_cast<std::size_t>(na)];
                    --tussenVerschil[static_cast<std::size_t>(eind)];
                }
            }
            if (j < n) {
                int som = 0;
                for (int s = 1; s <= lc + 1; ++s) {
                    const auto su = static_cast<std::size_t>(s);
                    som += volgend[su];
                    voor[su] = ingang[ju + 1][su] || som > 0;
                }
            }
        }
        for (int t = 0; t < 8; ++t) {
            int som = 0;
            for (int c = 1; c <= lc; ++c) {
                som += kleurVerschil[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
                if (som > 0) masker[static_cast<std::size_t>(c)] |= static_cast<std::uint8_t>(1u << t);
            }
        }
        int som = 0;
        for (int c = 1; c <= lc; ++c) {
            som += tussenVerschil[static_cast<std::size_t>(c)];
            if (som > 0)
                masker[static_cast<std::size_t>(c)] |=
                    static_cast<std::uint8_t>(1u << Waarde(achtergrond[static_cast<std::size_t>(c)]));
        }
        return grootsteIngang;
    }

    // Cells 1..tot - 1 take the background of a fitting entry.
    void Voorloop(const Rij& achtergrond, int tot)
    {
        for (int c = 1; c < tot && c <= lc; ++c)
            masker[static_cast<std::size_t>(c)] |=
                static_cast<std::uint8_t>(1u << Waarde(achtergrond[static_cast<std::size_t>(c)]));
    }

    const PlaatsingsLijn& l;
    const int n;
    const int lc;
    std::array<int, MaxGetallen + 1> lmax{};
    std::array<int, MaxGetallen + 1> tussen{};
    std::array<Rij, 8> passend{};  // [value][cell]: cells from here on that accept the value
    Rij masker{};                  // per cell: the trial values of fitting placements
    bool iets = false;             // some placement fits

private:
    bool Blok(int j, int s) const
    {
        const int g = l.getal[static_cast<std::size_t>(j)];
        if (s < 1 || s + g - 1 > lc) return false;
        return passend[static_cast<std::size_t>(Waarde(l.getalKleur[static_cast<std::size_t>(j)]))][static_cast<std::size_t>(s)] >= g;
    }

    // Starts of number j + 1 that the odometer gives after number j at s and
    // whose gap before them accepts the background.
    void Opvolgers(int j, int s, const std::array<int, W>& fout, int& van, int& tot) const
    {
        const auto ju = static_cast<std::size_t>(j);
        const int na = s + l.getal[ju];
        van = std::max(l.eerste[ju + 1], na + tussen[ju + 1]);
        tot = van <= lmax[ju + 1] ? lmax[ju + 1] : van;
        tot = std::min({tot, fout[static_cast<std::size_t>(na)], lc + 1});
        van = std::max(van, 1);
    }
};

}  // namespace

std::array<std::uint8_t, MaxLijnVakken + 1> BeslisPlaatsingen(const PlaatsingsLijn& lijn)
{
    std::array<std::uint8_t, MaxLijnVakken + 1> uit{};
    const int lc = std::clamp(lijn.lengte, 0, MaxLijnVakken);
    const int n = std::clamp(lijn.aantal, 0, MaxGetallen);
    PlaatsingsLijn l = lijn;
    l.lengte = lc;
    l.aantal = n;

    Telwerk tw(l);
    Rij achtergrond{};  // the earlier numbers at their earliest starts
    for (int c = 1; c <= lc + 2; ++c) achtergrond[static_cast<std::size_t>(c)] = NummerWit;
    bool binnen = true;
    int eindVoor = 0;

    std::array<Rij, MaxGetallen + 1> gedeeldeIngang{};
    std::array<Rij, MaxGetallen + 1> voorAchtergrond{};
    bool gedeeld = false;

    if (n == 0) {
        // The only placement is the empty one; with or without fit every
        // blank cell stays empty.
        for (int c = 1; c <= lc; ++c)
            if (l.kleur[static_cast<std::size_t>(c)] == NummerWit) uit[static_cast<std::size_t>(c)] = NummerStip;
        return uit;
    }

    for (int d = 1; d <= n; ++d) {
        const auto du = static_cast<std::size_t>(d);
        // The placements that leave the first path at number d: numbers
        // before d at their earliest starts, number d moved on.
        const int van = l.eerste[du] + 1;
        const int tot = tw.lmax[du];
        if (binnen && van <= tot) {
            int eersteFout = lc + 1;
            for (int c = 1; c <= lc; ++c) {
                if (!Past(l.kleur[static_cast<std::size_t>(c)], achtergrond[static_cast<std::size_t>(c)])) {
                    eersteFout = c;
                    break;
                }
            }
            const int hoogste = std::min(tot, eersteFout);
            if (van <= hoogste) {
                if (eindVoor <= l.eerste[du]) {
                    // The earlier numbers end before any start of number d,
                    // so the rest sees a plain background: share one count.
                    for (int x = std::max(van, 1); x <= std::min(hoogste, lc + 1); ++x)
                        gedeeldeIngang[du][static_cast<std::size_t>(x)] = 1;
                    voorAchtergrond[du] = achtergrond;
                    gedeeld = true;
                } else {
                    std::array<Rij, MaxGetallen + 1> ingang{};
                    for (int x = std::max(van, 1); x <= std::min(hoogste, lc + 1); ++x)
                        ingang[du][static_cast<std::size_t>(x)] = 1;
                    const auto grootste = tw.Tel(achtergrond, ingang);
                    if (grootste[du] > 0) tw.Voorloop(achtergrond, grootste[du]);
                }
            }
        }
        const int e = l.eerste[du], g = l.getal[du];
        if (e < 1 || e + g - 1 > lc) {
            binnen = false;
        } else {
            for (int c = e; c <= e + g - 1; ++c)
                achtergrond[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(Waarde(l.getalKleur[du]));
            eindVoor = std::max(eindVoor, e + g - 1);
        }
    }
    // The very first placement.
    if (binnen) {
        bool past = true;
        for (int c = 1; c <= lc && past; ++c)
            past = Past(l.kleur[static_cast<std::size_t>(c)], achtergrond[static_cast<std::size_t>(c)]);
        if (past) {
            tw.iets = true;
            tw.Voorloop(achtergrond, lc + 1);
        }
    }
    if (gedeeld) {
        Rij leeg{};
        for (int c = 1; c <= lc + 2; ++c) leeg[static_cast<std::size_t>(c)] = NummerWit;
        const auto grootste = tw.Tel(leeg, gedeeldeIngang);
        for (int d = 1; d <= n; ++d)
            if (grootste[static_cast<std::size_t>(d)] > 0)
                tw.Voorloop(voorAchtergrond[static_cast<std::size_t>(d)], grootste[static_cast<std::size_t>(d)]);
    }

    for (int c = 1; c <= lc; ++c) {
        const auto cu = static_cast<std::size_t>(c);
        if (l.kleur[cu] != NummerWit) continue;
        if (!tw.iets) {
            uit[cu] = NummerStip;
            continue;
        }
        const std::uint8_t m = tw.masker[cu];
        if (m == 0 || (m & (m - 1)) != 0) continue;
        int waarde = 0;
        while (!(m & (1u << waarde))) ++waarde;
        uit[cu] = static_cast<std::uint8_t>(waarde == NummerWit ? NummerStip : waarde);
    }
    return uit;
}

StapUitkomst Oplosser::ProbeerAllePlaatsingen(int, int)
{
    PlaatsingsLijn l;
    l.lengte = Lengte;
    for (int i = 1, iTot = nL(); i <= iTot; ++i) l.kleur[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(Nummer(Lijn[i].Kleur));
    l.aantal = Aantal;
    for (int k = 1, kTot = nG(); k <= kTot; ++k) {
        const TLijnGetal& g = LijnGetallen[k];
        const auto ku = static_cast<std::size_t>(k);
        l.getal[ku] = g.Getal;
        l.getalKleur[ku] = static_cast<std::uint8_t>(Nummer(g.Kleur));
        l.eerste[ku] = g.EerstePositie;
        l.laatste[ku] = g.LaatstePositie;
    }
    const auto uit = BeslisPlaatsingen(l);
    // The window stays responsive and the user can still cancel, in which
    // case nothing is changed.
    Gebeurtenissen();
    if (waarnemer.Stoppen()) return StapUitkomst::Niets;
    StapUitkomst res = StapUitkomst::Niets;
    for (int i = 1, iTot = nL(); i <= iTot; ++i) {
        const std::uint8_t w = uit[static_cast<std::size_t>(i)];
        if (w != 0 && Lijn[i].Kleur == VakInhoud::Wit) {
            Lijn[i].Kleur = VakInhoudVan(w);
            res = StapUitkomst::Veranderd;
        }
    }
    return res;
}

}  // namespace tr
