// The final phase: complete line logic. The steps of the passes see only
// what a cell is, not what it can no longer be, and so stop short of what
// the lines decide together. Here every cell keeps the set of contents it can
// still hold (empty, A, B, C); a line narrows its cells' sets to what the
// placements of its numbers that agree with all sets give them, a cell left
// with one content is decided, and every line that crosses a narrowed cell is
// worked again, until no line changes anything.
#include <algorithm>
#include <deque>

#include "solver/Kern.h"
#include "solver/Oplosser.h"

namespace tr {

namespace {

constexpr std::uint8_t AlleKleurBits = InhoudBit(VakInhoud::A) | InhoudBit(VakInhoud::B) | InhoudBit(VakInhoud::C);

// A line's cells for the kernel, whose sets have the empty content at bit 0
// where ours have the dot's bit; the colours' bits are the same.
constexpr std::uint8_t KernSet(std::uint8_t m)
{
    return static_cast<std::uint8_t>((m & AlleKleurBits) | ((m & InhoudBit(VakInhoud::Stip)) ? 1u : 0u));
}
constexpr std::uint8_t OnzeSet(std::uint8_t x)
{
    return static_cast<std::uint8_t>((x & AlleKleurBits) | ((x & 1u) ? InhoudBit(VakInhoud::Stip) : 0u));
}

}  // namespace

bool PasLijnlogicaToe(LogicaLijn& lijn)
{
    const int L = std::clamp(lijn.lengte, 0, MaxLijnVakken);
    const int n = std::clamp(lijn.aantal, 0, MaxGetallen);
    std::array<VolGetal, MaxGetallen> g;
    for (int j = 0; j < n; ++j) {
        const VakInhoud x = lijn.kleur[static_cast<std::size_t>(j + 1)];
        if (!Gekleurd(x)) return false;
        g[static_cast<std::size_t>(j)] = {lijn.getal[static_cast<std::size_t>(j + 1)], Nummer(x)};
    }
    std::array<std::uint8_t, MaxLijnVakken> m;
    for (int c = 0; c < L; ++c) m[static_cast<std::size_t>(c)] = KernSet(lijn.mogelijk[static_cast<std::size_t>(c + 1)]);
    if (!LosKernLijn(g.data(), n, m.data(), L)) return false;
    for (int c = 0; c < L; ++c) lijn.mogelijk[static_cast<std::size_t>(c + 1)] = OnzeSet(m[static_cast<std::size_t>(c)]);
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
