// The final phase: complete line logic. The steps of the passes see only
// what a cell is, not what it can no longer be, and so stop short of what
// the lines decide together. Here every cell keeps the set of contents it can
// still hold (empty, A, B, C); a line narrows its cells' sets to what the
// placements of its numbers that agree with all sets give them, a cell left
// with one content is decided, and every line that crosses a narrowed cell is
// worked again, until no line changes anything.
#include <algorithm>
#include <deque>

#include "solver/Oplosser.h"

namespace tr {

namespace {

// A set of places 0..127 along a line: cells 1..80 and the end after them.
using Plaatsen = unsigned __int128;
static_assert(MaxLijnVakken + 2 <= 128);

constexpr Plaatsen Plaats(int i) { return Plaatsen{1} << i; }

// The places reachable from `van` by stepping on past cells that can be
// empty (`leeg`: bit i when cell i can be empty), going up the line. Steps of
// 1, 2, 4, ... cells, each allowed where all the cells it passes can be
// empty, together make every run of steps.
Plaatsen VerderOp(Plaatsen van, Plaatsen leeg)
{
    for (int stap = 1; stap < 128; stap *= 2) {
        van |= (van & leeg) << stap;
        leeg &= leeg >> stap;
    }
    return van;
}

// The same going down: from place i to i - 1 when cell i - 1 can be empty.
Plaatsen VerderNeer(Plaatsen van, Plaatsen leeg)
{
    leeg <<= 1;  // bit i: the step from i down to i - 1 is allowed
    for (int stap = 1; stap < 128; stap *= 2) {
        van |= (van & leeg) >> stap;
        leeg &= leeg << stap;
    }
    return van;
}

}  // namespace

// The placements are paths through states (j, i): the first j numbers lie
// before cell i. A state steps on over an empty cell, or puts number j + 1
// at cell i (with an empty cell after it when the number after that has the
// same colour). For each j the states are a set of places, so a whole row of
// states moves at once.
bool PasLijnlogicaToe(LogicaLijn& lijn)
{
    const int L = std::clamp(lijn.lengte, 0, MaxLijnVakken);
    const int n = std::clamp(lijn.aantal, 0, MaxGetallen);

    // Cells that can be empty, or have each colour.
    std::array<Plaatsen, Nummer(VakInhoud::Stip) + 1> kan{};
    for (int c = 1; c <= L; ++c) {
        const std::uint8_t m = lijn.mogelijk[static_cast<std::size_t>(c)];
        for (int x = Nummer(VakInhoud::A); x <= Nummer(VakInhoud::Stip); ++x)
            if (m & InhoudBit(x)) kan[static_cast<std::size_t>(x)] |= Plaats(c);
    }
    const Plaatsen leeg = kan[Nummer(VakInhoud::Stip)];

    // Per number: where it can start, and how far on the next free cell is.
    std::array<Plaatsen, MaxGetallen + 1> start{};
    std::array<int, MaxGetallen + 1> sprong{};
    for (int j = 1; j <= n; ++j) {
        const auto ju = static_cast<std::size_t>(j);
        const int g = lijn.getal[ju];
        const VakInhoud x = lijn.kleur[ju];
        if (g < 1 || g > L || !Gekleurd(x)) return false;
        Plaatsen s = kan[static_cast<std::size_t>(Nummer(x))];
        for (int k = 1; k < g; ++k) s &= kan[static_cast<std::size_t>(Nummer(x))] >> k;
        sprong[ju] = g;
        if (j < n && lijn.kleur[ju + 1] == x) {
            s &= leeg >> g;
            ++sprong[ju];
        }
        start[ju] = s;
    }

    // achter[j]: the rest of the line can follow from (j, i).
    std::array<Plaatsen, MaxGetallen + 1> achter{};
    achter[static_cast<std::size_t>(n)] = VerderNeer(Plaats(L + 1), leeg);
    for (int j = n; j >= 1; --j) {
        const auto ju = static_cast<std::size_t>(j);
        achter[ju - 1] = VerderNeer(start[ju] & (achter[ju] >> sprong[ju]), leeg);
    }
    if (!(achter[0] & Plaats(1))) return false;

    // Forward over the states on some fitting placement, gathering what
    // each cell gets.
    std::array<Plaatsen, Nummer(VakInhoud::Stip) + 1> krijgt{};
    Plaatsen voor = VerderOp(Plaats(1), leeg) & achter[0];
    for (int j = 0;; ++j) {
        const auto ju = static_cast<std::size_t>(j);
        krijgt[Nummer(VakInhoud::Stip)] |= voor & leeg & (achter[ju] >> 1);
        if (j == n) break;
        const Plaatsen begin = voor & start[ju + 1] & (achter[ju + 1] >> sprong[ju + 1]);
        const int g = lijn.getal[ju + 1];
        Plaatsen vakken = begin;
        for (int k = 1; k < g; ++k) vakken |= begin << k;
        krijgt[static_cast<std::size_t>(Nummer(lijn.kleur[ju + 1]))] |= vakken;
        if (sprong[ju + 1] > g) krijgt[Nummer(VakInhoud::Stip)] |= begin << g;
        voor = VerderOp(begin << sprong[ju + 1], leeg) & achter[ju + 1];
    }
    for (int c = 1; c <= L; ++c) {
        std::uint8_t m = 0;
        for (int x = Nummer(VakInhoud::A); x <= Nummer(VakInhoud::Stip); ++x)
            if (krijgt[static_cast<std::size_t>(x)] & Plaats(c)) m |= InhoudBit(x);
        lijn.mogelijk[static_cast<std::size_t>(c)] &= m;
    }
    return true;
}

StapUitkomst Oplosser::Lijnlogica()
{
    Puzzel& p = puzzel;
    const int kolommen = p.Kolommen;
    if (mogelijk.size() != p.Vakken.size()) mogelijk.assign(p.Vakken.size(), AlleInhoud);
    // Since the last time, the steps of the passes may have decided cells: a
    // decided cell holds what it shows.
    for (std::size_t v = 0; v < mogelijk.size(); ++v) {
        const VakInhoud kleur = p.Vakken[v].Kleur;
        if (!Gekleurd(kleur) && kleur != VakInhoud::Stip) continue;
        if (!(mogelijk[v] & InhoudBit(kleur))) {
            // Line logic had ruled out what a step then decided: only on a
            // board with wrong cells.
            Melding(BerichtPastNietMeer, LijnNaam(RichtingRij, static_cast<int>(v) / kolommen + 1));
            return StapUitkomst::Tegenspraak;
        }
        mogelijk[v] = InhoudBit(kleur);
    }

    auto info = [&](int richting, int lijn) -> const TRKInfo& {
        return richting == RichtingRij ? p.RijInfo.at(static_cast<std::size_t>(lijn)) : p.KolomInfo.at(static_cast<std::size_t>(lijn));
    };
    auto lijnen = [&](int richting) { return richting == RichtingRij ? p.Rijen : p.Kolommen; };
    // Lines that changed since line logic last found nothing in them.
    std::deque<std::pair<int, int>> wachtrij;
    std::array<std::array<bool, 81>, 3> wacht{};
    auto zetInRij = [&](int richting, int lijn) {
        const auto r = static_cast<std::size_t>(richting), l = static_cast<std::size_t>(lijn);
        if (wacht[r][l] || info(richting, lijn).Opgelost) return;
        const LogicaRust& rust = logicaRust[r][l];
        if (rust.geldig && rust.versie == versie[r][l] && rust.inhoud == inhoudVersie[r][l]) return;
        wacht[r][l] = true;
        wachtrij.emplace_back(richting, lijn);
    };
    for (int richting : {RichtingRij, RichtingKolom})
        for (int e = 1; e <= lijnen(richting) && e <= MaxLijnen; ++e) zetInRij(richting, e);

    StapUitkomst res = StapUitkomst::Niets;
    LogicaLijn l;
    while (!wachtrij.empty() && !waarnemer.Stoppen()) {
        const auto [richting, lijn] = wachtrij.front();
        wachtrij.pop_front();
        const auto r = static_cast<std::size_t>(richting), li = static_cast<std::size_t>(lijn);
        wacht[r][li] = false;

        l.lengte = LijnLengte(richting);
        l.aantal = AantalGetallen(richting, lijn);
        if (l.lengte > MaxLijnVakken || l.aantal > MaxGetallen) TabelFout();
        for (int i = 1; i <= l.lengte; ++i)
            l.mogelijk[static_cast<std::size_t>(i)] = mogelijk[static_cast<std::size_t>(VakNummer(richting, lijn, i))];
        for (int k = 1; k <= l.aantal; ++k) {
            const std::size_t b = BoxIndex(richting, lijn, k);
            l.getal[static_cast<std::size_t>(k)] = getalWaarde.at(b);
            l.kleur[static_cast<std::size_t>(k)] = p.GetalVakken.at(b).Kleur;
        }
        if (!PasLijnlogicaToe(l)) {
            Melding(BerichtPastNietMeer, LijnNaam(richting, lijn));
            return StapUitkomst::Tegenspraak;
        }
        const int kruis = richting == RichtingRij ? RichtingKolom : RichtingRij;
        for (int i = 1; i <= l.lengte; ++i) {
            const auto v = static_cast<std::size_t>(VakNummer(richting, lijn, i));
            const std::uint8_t nu = l.mogelijk[static_cast<std::size_t>(i)];
            if (nu == mogelijk[v]) continue;
            mogelijk[v] = nu;
            ++inhoudVersie[static_cast<std::size_t>(kruis)][static_cast<std::size_t>(i)];
            // One content left: the cell is decided.
            if ((nu & (nu - 1)) == 0 && p.Vakken[v].Kleur == VakInhoud::Wit) {
                int kleur = Nummer(VakInhoud::A);
                while (InhoudBit(kleur) != nu) ++kleur;
                ZetBordVak(v, VakInhoudVan(kleur));
                res = StapUitkomst::Veranderd;
            }
            zetInRij(kruis, i);
        }
        logicaRust[r][li] = {true, versie[r][li], inhoudVersie[r][li]};
        Gebeurtenissen();
    }
    return res;
}

}  // namespace tr
