// The final phase: complete line logic. The steps of the passes see only
// what a cell is, not what it can no longer be, and so stop short of what
// the lines decide together. Here every cell keeps the set of contents it can
// still hold (empty, A, B, C); a line narrows its cells' sets to what the
// placements of its numbers that agree with all sets give them, a cell left
// with one content is decided, and every line that crosses a narrowed cell is
// worked again, until no line changes anything.
#include <algorithm>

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
    const int kolommen = p.Kolommen, rijen = p.Rijen;
    if (bord.mogelijk.size() != p.Vakken.size() || bord.Breedte() != kolommen || bord.Hoogte() != rijen)
        bord.Begin(kolommen, rijen, AlleInhouden(3));
    std::vector<std::uint8_t>& mogelijk = bord.mogelijk;
    // Since the last time, the steps of the passes may have decided cells: a
    // decided cell holds what it shows.
    for (std::size_t v = 0; v < mogelijk.size(); ++v) {
        const VakInhoud kleur = p.Vakken[v].Kleur;
        if (!Gekleurd(kleur) && kleur != VakInhoud::Stip) continue;
        const std::uint8_t bit = KernSet(InhoudBit(kleur));
        if (!(mogelijk[v] & bit)) {
            // Line logic had ruled out what a step then decided: only on a
            // board with wrong cells.
            Melding(BerichtPastNietMeer, LijnNaam(RichtingRij, static_cast<int>(v) / kolommen + 1));
            return StapUitkomst::Tegenspraak;
        }
        mogelijk[v] = bit;
    }

    auto info = [&](int richting, int lijn) -> const TRKInfo& {
        return richting == RichtingRij ? p.RijInfo.at(static_cast<std::size_t>(lijn)) : p.KolomInfo.at(static_cast<std::size_t>(lijn));
    };
    auto lijnen = [&](int richting) { return richting == RichtingRij ? rijen : kolommen; };
    // The kernel's lines: rows 0.., then columns.
    auto index = [&](int richting, int lijn) { return richting == RichtingRij ? lijn - 1 : rijen + lijn - 1; };
    // Lines that changed since line logic last found nothing in them.
    auto zetInRij = [&](int richting, int lijn) {
        const auto r = static_cast<std::size_t>(richting), l = static_cast<std::size_t>(lijn);
        if (info(richting, lijn).Opgelost) return;
        const LogicaRust& rust = logicaRust[r][l];
        if (rust.geldig && rust.versie == versie[r][l] && rust.inhoud == inhoudVersie[r][l]) return;
        bord.ZetLijn(index(richting, lijn));
    };
    for (int richting : {RichtingRij, RichtingKolom})
        for (int e = 1; e <= lijnen(richting) && e <= MaxLijnen; ++e) zetInRij(richting, e);

    constexpr int Tegenspraak = 0, Gestopt = 1;
    StapUitkomst res = StapUitkomst::Niets;
    std::array<VolGetal, MaxGetallen> getallen;
    const int uit = bord.Propageer([&](int l, std::uint8_t* b) {
        if (waarnemer.Stoppen()) return Gestopt;
        const int richting = bord.IsRij(l) ? RichtingRij : RichtingKolom;
        const int lijn = bord.IsRij(l) ? l + 1 : l - rijen + 1;
        const auto r = static_cast<std::size_t>(richting), li = static_cast<std::size_t>(lijn);
        const int lengte = LijnLengte(richting), aantal = AantalGetallen(richting, lijn);
        if (lengte > MaxLijnVakken || aantal > MaxGetallen) TabelFout();
        bool geldig = true;
        for (int k = 1; k <= aantal; ++k) {
            const std::size_t box = BoxIndex(richting, lijn, k);
            const VakInhoud kleur = p.GetalVakken.at(box).Kleur;
            geldig = geldig && Gekleurd(kleur);
            getallen[static_cast<std::size_t>(k - 1)] = {getalWaarde.at(box), Nummer(kleur)};
        }
        if (!geldig || !LosKernLijn(getallen.data(), aantal, b, lengte)) {
            Melding(BerichtPastNietMeer, LijnNaam(richting, lijn));
            return Tegenspraak;
        }
        const int kruis = richting == RichtingRij ? RichtingKolom : RichtingRij;
        bord.Schrijf(l, b, [&](int v, int i, std::uint8_t nu) {
            const auto V = static_cast<std::size_t>(v);
            mogelijk[V] = nu;
            ++inhoudVersie[static_cast<std::size_t>(kruis)][static_cast<std::size_t>(i + 1)];
            // One content left: the cell is decided.
            if (Enkel(nu) && p.Vakken[V].Kleur == VakInhoud::Wit) {
                const std::uint8_t inhoud = InhoudVan(nu);
                ZetBordVak(V, inhoud == VolLeeg ? VakInhoud::Stip : VakInhoudVan(inhoud));
                res = StapUitkomst::Veranderd;
            }
            zetInRij(kruis, i + 1);
        });
        logicaRust[r][li] = {true, versie[r][li], inhoudVersie[r][li]};
        Gebeurtenissen();
        return KernBord::Past;
    });
    return uit == Tegenspraak ? StapUitkomst::Tegenspraak : res;
}

}  // namespace tr
