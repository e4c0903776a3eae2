// The endgame step: with only a few blank cells left close together and at
// most two unticked numbers in each of their rows and columns, one fixed
// pattern of small numbers decides one cell.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "solver/Oplosser.h"

namespace tr {

namespace {

// Byte 0 the line, 1 and 2 its unticked numbers, 3.. the cells in the area.
using Regel = std::array<std::uint8_t, 13>;
enum : std::size_t { RegelLijn = 0, RegelEerste = 1, RegelTweede = 2, RegelVakken = 3 };

struct LijnGetal {
    int waarde;
    VakInhoud kleur;
};

// Exact check of one line: whether its numbers can be laid on its cells
// (blank, dot or a colour) and, per cell, the values (bit v for colour code
// v, the dot's bit for empty) that some arrangement gives it.
bool LijnMogelijk(const std::vector<LijnGetal>& getallen, const std::vector<VakInhoud>& cel,
                  std::vector<std::uint8_t>& mogelijk)
{
    const int L = static_cast<int>(cel.size()), n = static_cast<int>(getallen.size());
    const auto W = static_cast<std::size_t>(L + 2);
    auto kan = [&](int i, VakInhoud v) {
        return cel[static_cast<std::size_t>(i)] == VakInhoud::Wit || cel[static_cast<std::size_t>(i)] == v;
    };
    // Where number j placed at i lets the next number start, or -1.
    auto blok = [&](int j, int i) {
        const LijnGetal& g = getallen[static_cast<std::size_t>(j)];
        if (g.waarde < 1 || i + g.waarde > L) return -1;
        for (int c = i; c < i + g.waarde; ++c)
            if (!kan(c, g.kleur)) return -1;
        int na = i + g.waarde;
        if (j + 1 < n && getallen[static_cast<std::size_t>(j + 1)].kleur == g.kleur) {
            if (na >= L || !kan(na, VakInhoud::Stip)) return -1;
            ++na;
        }
        return na;
    };
    // verder[j][i]: numbers j.. fit in cells i..L-1.
    std::vector<std::uint8_t> verder(static_cast<std::size_t>(n + 1) * W, 0);
    auto V = [&](int j, int i) -> std::uint8_t& { return verder[static_cast<std::size_t>(j) * W + static_cast<std::size_t>(i)]; };
    for (int j = n; j >= 0; --j)
        for (int i = L; i >= 0; --i) {
            bool ok = i < L ? kan(i, VakInhoud::Stip) && V(j, i + 1) : j == n;
            if (j < n) {
                const int na = blok(j, i);
                if (na >= 0 && V(j + 1, na)) ok = true;
            }
            V(j, i) = ok;
        }
    if (!V(0, 0)) return false;
    mogelijk.assign(static_cast<std::size_t>(L), 0);
    std::vector<std::uint8_t> bereik(static_cast<std::size_t>(n + 1) * W, 0);
    auto B = [&](int j, int i) -> std::uint8_t& { return bereik[static_cast<std::size_t>(j) * W + static_cast<std::size_t>(i)]; };
    B(0, 0) = 1;
    for (int i = 0; i <= L; ++i)
        for (int j = 0; j <= n; ++j) {
            if (!B(j, i) || !V(j, i)) continue;
            if (i < L && kan(i, VakInhoud::Stip) && V(j, i + 1)) {
                mogelijk[static_cast<std::size_t>(i)] |= InhoudBit(VakInhoud::Stip);
                B(j, i + 1) = 1;
            }
            if (j < n) {
                const int na = blok(j, i);
                if (na >= 0 && V(j + 1, na)) {
                    const LijnGetal& g = getallen[static_cast<std::size_t>(j)];
                    for (int c = i; c < i + g.waarde; ++c) mogelijk[static_cast<std::size_t>(c)] |= InhoudBit(g.kleur);
                    if (na > i + g.waarde) mogelijk[static_cast<std::size_t>(i + g.waarde)] |= InhoudBit(VakInhoud::Stip);
                    B(j + 1, na) = 1;
                }
            }
        }
    return true;
}

}  // namespace

// Whether every way to finish the board that satisfies all clues gives the
// cell this colour (and there is such a way). The endgame pattern only
// proposes a cell; with clues that allow several pictures it can point at a
// cell that some or all of them leave empty.
bool Oplosser::EindspelGedwongen(std::size_t vak, VakInhoud kleur)
{
    const Puzzel& p = puzzel;
    const int kolommen = p.Kolommen, rijen = p.Rijen;
    auto getallen = [&](int richting, int lijn) {
        std::vector<LijnGetal> uit;
        for (int k = 1; k <= AantalGetallen(richting, lijn); ++k) {
            const std::size_t b = BoxIndex(richting, lijn, k);
            uit.push_back({getalWaarde.at(b), p.GetalVakken.at(b).Kleur});
        }
        return uit;
    };
    std::vector<std::vector<LijnGetal>> rijGetallen(static_cast<std::size_t>(rijen + 1)),
        kolomGetallen(static_cast<std::size_t>(kolommen + 1));
    for (int r = 1; r <= rijen; ++r) rijGetallen[static_cast<std::size_t>(r)] = getallen(RichtingRij, r);
    for (int c = 1; c <= kolommen; ++c) kolomGetallen[static_cast<std::size_t>(c)] = getallen(RichtingKolom, c);

    std::vector<VakInhoud> bord(p.Vakken.size());
    for (std::size_t v = 0; v < bord.size(); ++v) bord[v] = p.Vakken[v].Kleur;
    // The lines through the blank cells: only these can change, and each is
    // checked until the end, also once its last blank is filled in.
    std::array<std::array<bool, MaxLijnen + 1>, 3> open{};
    for (std::size_t v = 0; v < bord.size(); ++v)
        if (bord[v] == VakInhoud::Wit) {
            open[RichtingRij][v / static_cast<std::size_t>(kolommen) + 1] = true;
            open[RichtingKolom][v % static_cast<std::size_t>(kolommen) + 1] = true;
        }
    int knopen = 0;
    constexpr int MaxKnopen = 20000;

    // Fills in what the lines through the blank cells force; false on a
    // contradiction.
    auto propageer = [&](std::vector<VakInhoud>& b) {
        for (bool veranderd = true; veranderd;) {
            veranderd = false;
            for (int richting : {RichtingRij, RichtingKolom}) {
                const int lijnen = richting == RichtingRij ? rijen : kolommen;
                const int lengte = richting == RichtingRij ? kolommen : rijen;
                for (int e = 1; e <= lijnen; ++e) {
                    if (!open[static_cast<std::size_t>(richting)][static_cast<std::size_t>(e)]) continue;
                    std::vector<VakInhoud> cel(static_cast<std::size_t>(lengte));
                    std::vector<std::uint8_t> mogelijk;
                    for (int i = 0; i < lengte; ++i)
                        cel[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(VakNummer(richting, e, i + 1))];
                    const auto& g = richting == RichtingRij ? rijGetallen[static_cast<std::size_t>(e)] : kolomGetallen[static_cast<std::size_t>(e)];
                    if (!LijnMogelijk(g, cel, mogelijk)) return false;
                    for (int i = 0; i < lengte; ++i) {
                        const int m = mogelijk[static_cast<std::size_t>(i)];
                        if (cel[static_cast<std::size_t>(i)] != VakInhoud::Wit || (m & (m - 1)) != 0) continue;
                        int w = 0;
                        while (!(m & (1 << w))) ++w;
                        b[static_cast<std::size_t>(VakNummer(richting, e, i + 1))] = VakInhoudVan(w);
                        veranderd = true;
                    }
                }
            }
        }
        return true;
    };
    // Whether some completion exists; -1 when the search grew too large.
    std::function<int(std::vector<VakInhoud>)> zoek = [&](std::vector<VakInhoud> b) -> int {
        if (++knopen > MaxKnopen) return -1;
        if (!propageer(b)) return 0;
        std::size_t blanco = b.size();
        for (std::size_t v = 0; v < b.size(); ++v)
            if (b[v] == VakInhoud::Wit) {
                blanco = v;
                break;
            }
        if (blanco == b.size()) return 1;
        for (VakInhoud w : {VakInhoud::A, VakInhoud::B, VakInhoud::C, VakInhoud::Stip}) {
            std::vector<VakInhoud> kopie = b;
            kopie[blanco] = w;
            const int r = zoek(std::move(kopie));
            if (r != 0) return r;
        }
        return 0;
    };
    for (VakInhoud w : {VakInhoud::A, VakInhoud::B, VakInhoud::C, VakInhoud::Stip}) {
        if (w == kleur) continue;
        std::vector<VakInhoud> b = bord;
        b[vak] = w;
        if (zoek(std::move(b)) != 0) return false;
    }
    std::vector<VakInhoud> b = bord;
    b[vak] = kleur;
    return zoek(std::move(b)) == 1;
}

// The endgame in the box r1..r2 x c1..c2 that holds every one of the
// `blanco` blank cells.
StapUitkomst Oplosser::EindspelInGebied(int blanco, int r1, int r2, int c1, int c2)
{
    Puzzel& p = puzzel;
    const int kolommen = p.Kolommen;
    auto vak = [&](int rij, int kolom) -> TVak& { return p.Vakken.at(static_cast<std::size_t>((rij - 1) * kolommen + kolom - 1)); };
    if (blanco > 20 || blanco == 0) return StapUitkomst::Niets;
    int h = r2 - r1 + 1, w = c2 - c1 + 1;
    if (h > 10 || w > 10) return StapUitkomst::Niets;

    std::optional<VakInhoud> kleur;  // the rows' colour, once one is seen
    auto open = [&](int richting, int lijn, Regel& regel, bool kleurToets) {
        regel.fill(0);
        regel[RegelLijn] = static_cast<std::uint8_t>(lijn);
        int n = 0;
        const int aantal = AantalGetallen(richting, lijn);
        for (int k = 1; k <= aantal; ++k) {
            const std::size_t b = BoxIndex(richting, lijn, k);
            const TGetalVak& box = p.GetalVakken.at(b);
            if (box.Gevinkt) continue;
            if (++n > 2) return false;  // a third unticked number
            regel[n == 1 ? RegelEerste : RegelTweede] = static_cast<std::uint8_t>(getalWaarde.at(b));
            if (kleurToets) {
                if (!kleur) kleur = box.Kleur;
                else if (box.Kleur != kleur) return false;
            }
        }
        return true;
    };
    std::vector<Regel> rijRegels(static_cast<std::size_t>(h)), kolomRegels(static_cast<std::size_t>(w));
    for (int i = 0; i < h; ++i)
        if (!open(RichtingRij, r1 + i, rijRegels[static_cast<std::size_t>(i)], true)) return StapUitkomst::Niets;
    for (int j = 0; j < w; ++j)
        if (!open(RichtingKolom, c1 + j, kolomRegels[static_cast<std::size_t>(j)], false)) return StapUitkomst::Niets;
    for (auto& regel : rijRegels)
        for (int j = 0; j < w; ++j)
            regel[RegelVakken + static_cast<std::size_t>(j)] =
                static_cast<std::uint8_t>(Nummer(vak(regel[RegelLijn], kolomRegels[static_cast<std::size_t>(j)][RegelLijn]).Kleur));

    // Rows the solver has completed drop out; their coloured cells count
    // against the columns' first numbers.
    std::vector<Regel> rest;
    for (const auto& regel : rijRegels) {
        if (!p.RijInfo.at(regel[RegelLijn]).Opgelost) {
            rest.push_back(regel);
            continue;
        }
        for (int j = 0; j < w; ++j) {
            Regel& kol = kolomRegels[static_cast<std::size_t>(j)];
            if (!Gekleurd(VakInhoudVan(regel[RegelVakken + static_cast<std::size_t>(j)])) || p.KolomInfo.at(kol[RegelLijn]).Opgelost)
                continue;
            --kol[RegelEerste];
            if (kol[RegelTweede] != 0) return StapUitkomst::Niets;
        }
        --h;
    }
    rijRegels = std::move(rest);
    for (auto& kol : kolomRegels)
        for (int i = 0; i < h; ++i)
            kol[RegelVakken + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(Nummer(vak(rijRegels[static_cast<std::size_t>(i)][RegelLijn], kol[RegelLijn]).Kleur));

    std::vector<Regel> restKolommen;
    for (const auto& kol : kolomRegels) {
        if (!p.KolomInfo.at(kol[RegelLijn]).Opgelost) {
            restKolommen.push_back(kol);
            continue;
        }
        for (int i = 0; i < h; ++i) {
            if (!Gekleurd(VakInhoudVan(kol[RegelVakken + static_cast<std::size_t>(i)]))) continue;
            Regel& rij = rijRegels[static_cast<std::size_t>(i)];
            --rij[RegelEerste];
            if (rij[RegelTweede] != 0) return StapUitkomst::Niets;
        }
        --w;
    }
    kolomRegels = std::move(restKolommen);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            rijRegels[static_cast<std::size_t>(i)][RegelVakken + static_cast<std::size_t>(j)] =
                kolomRegels[static_cast<std::size_t>(j)][RegelVakken + static_cast<std::size_t>(i)];

    int groot = 0;
    for (const auto& kol : kolomRegels) groot += (kol[RegelEerste] > 1) + (kol[RegelTweede] > 1);
    for (const auto& rij : rijRegels) groot += (rij[RegelEerste] > 1) + (rij[RegelTweede] > 1);
    if (groot > 1) return StapUitkomst::Niets;

    auto tweeEnen = [](const Regel& r) { return r[RegelEerste] == 1 && r[RegelTweede] == 1; };
    // The cell is coloured only when it is blank and the clues force it.
    auto kleurVak = [&](int rij, int kolom) {
        if (!kleur || !Gekleurd(*kleur)) return StapUitkomst::Niets;
        const std::size_t v = static_cast<std::size_t>((rij - 1) * kolommen + kolom - 1);
        if (p.Vakken.at(v).Kleur != VakInhoud::Wit || !EindspelGedwongen(v, *kleur)) return StapUitkomst::Niets;
        if (opties.zetVak) {
            opties.zetVak(static_cast<int>(v) + 1, *kleur);
            TelBord();
            ++kleurVersie;
            ++versie[RichtingRij][static_cast<std::size_t>(rij)];
            ++versie[RichtingKolom][static_cast<std::size_t>(kolom)];
            bordVuil = true;
        } else {
            ZetBordVak(v, *kleur);
        }
        return StapUitkomst::Veranderd;
    };
    for (int i = 0; i < h; ++i) {
        if (rijRegels[static_cast<std::size_t>(i)][RegelEerste] != w - 2) continue;
        if ((i > 0 && tweeEnen(rijRegels[static_cast<std::size_t>(i - 1)])) ||
            (i < h - 1 && tweeEnen(rijRegels[static_cast<std::size_t>(i + 1)])))
            return kleurVak(rijRegels[static_cast<std::size_t>(i)][RegelLijn], kolomRegels[1][RegelLijn]);
    }
    for (int j = 0; j < w; ++j) {
        if (kolomRegels[static_cast<std::size_t>(j)][RegelEerste] != h - 2) continue;
        if ((j > 0 && tweeEnen(kolomRegels[static_cast<std::size_t>(j - 1)])) ||
            (j < w - 1 && tweeEnen(kolomRegels[static_cast<std::size_t>(j + 1)])))
            return kleurVak(rijRegels[1][RegelLijn], kolomRegels[static_cast<std::size_t>(j)][RegelLijn]);
    }
    return StapUitkomst::Niets;
}

StapUitkomst Oplosser::OplossenStapX2()
{
    Puzzel& p = puzzel;
    const int kolommen = p.Kolommen, rijen = p.Rijen;
    auto vak = [&](int rij, int kolom) -> TVak& { return p.Vakken.at(static_cast<std::size_t>((rij - 1) * kolommen + kolom - 1)); };

    int blanco = 0;
    int r1 = rijen + 1, r2 = 0, c1 = kolommen + 1, c2 = 0;
    for (int r = 1; r <= rijen; ++r) {
        for (int c = 1; c <= kolommen; ++c) {
            if (vak(r, c).Kleur != VakInhoud::Wit) continue;
            ++blanco;
            r1 = std::min(r1, r);
            r2 = std::max(r2, r);
            c1 = std::min(c1, c);
            c2 = std::max(c2, c);
        }
    }
    const auto res = EindspelInGebied(blanco, r1, r2, c1, c2);
    Gebeurtenissen();
    return res;
}

}  // namespace tr
