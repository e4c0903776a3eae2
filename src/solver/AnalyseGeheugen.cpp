// The memo of analysed lines: an analysis of a line whose input (the work
// cells and the numbers' state) was seen before is restored rather than
// repeated, and a new one is kept for the next time.
#include <cstring>
#include <memory>
#include <type_traits>

#include "solver/Oplosser.h"

namespace tr {

// The kept analysis of the loaded line, or none when this analysis is not to
// be kept: only forward analyses are (a mirrored one is repeated only when
// the driver cannot skip the mirrored half, when the steps are traced), and
// only in one-colour puzzles (see AnalyseGeheugen).
Oplosser::AnalyseGeheugen* Oplosser::Geheugen(int richting, int lijn)
{
    static_assert(std::is_trivially_copyable_v<TLijnGetal> && std::is_trivially_default_constructible_v<AnalyseGeheugen>);
    const Puzzel& p = puzzel;
    const int lijnen = Richting == RichtingRij ? p.Rijen : p.Kolommen;
    if (richting != Richting || lijn != Index || (Richting != RichtingRij && Richting != RichtingKolom) ||
        Volgorde != VolgordeVooruit || p.AantalKleuren > 1 || Index < 1 || Index > lijnen || Aantal < 1 ||
        Aantal > MaxGetallen || Lengte < 1 || Lengte > MaxLijnVakken)
        return nullptr;
    if (!geheugen) {
        // Not cleared: a record is only read once it is marked valid.
        const std::size_t aantal = static_cast<std::size_t>(p.Rijen) + p.Kolommen;
        geheugen = std::make_unique_for_overwrite<AnalyseGeheugen[]>(aantal);
        geheugenGeldig.assign(aantal, false);
    }
    const auto plaats = static_cast<std::size_t>((Richting == RichtingRij ? 0 : p.Rijen) + Index - 1);
    return plaats < geheugenGeldig.size() ? &geheugen[plaats] : nullptr;  // the puzzle may have grown since
}

bool Oplosser::ZelfdeInvoer(const AnalyseGeheugen& g) const
{
    if (!geheugenGeldig[static_cast<std::size_t>(&g - geheugen.get())] || g.lengte != Lengte || g.aantal != Aantal)
        return false;
    // The numbers first: one compare of a block, and where inputs differ
    // they mostly differ there too.
    if (std::memcmp(g.getallen.data(), LijnGetallen.Stuk(1, Aantal), sizeof(TLijnGetal) * static_cast<std::size_t>(Aantal)) != 0)
        return false;
    const TLijnVak* vak = Lijn.Stuk(1, Lengte);
    for (int i = 0; i < Lengte; ++i)
        if (vak[i].Kleur != g.kleur[static_cast<std::size_t>(i)]) return false;
    return true;
}

void Oplosser::BewaarInvoer(AnalyseGeheugen& g)
{
    geheugenGeldig[static_cast<std::size_t>(&g - geheugen.get())] = false;
    g.stappenStil = false;
    g.lengte = Lengte;
    g.aantal = Aantal;
    const TLijnVak* vak = Lijn.Stuk(1, Lengte);
    for (int i = 0; i < Lengte; ++i) g.kleur[static_cast<std::size_t>(i)] = vak[i].Kleur;
    std::memcpy(g.getallen.data(), LijnGetallen.Stuk(1, Aantal), sizeof(TLijnGetal) * static_cast<std::size_t>(Aantal));
}

void Oplosser::BewaarUitkomst(AnalyseGeheugen& g, Analyse res)
{
    g.res = res;
    g.delen = nD();
    g.kandidaten = kandidatenOpen;
    std::memcpy(g.getallenNa.data(), LijnGetallen.Stuk(1, Aantal), sizeof(TLijnGetal) * static_cast<std::size_t>(Aantal));
    const TDeel* deel = Delen.Stuk(1, g.delen);
    for (int d = 0; d < g.delen; ++d) {
        std::memcpy(g.status[static_cast<std::size_t>(d)].data(), deel[d].Status.Stuk(1, MaxGetallen), MaxGetallen);
        g.deelstatus[static_cast<std::size_t>(d)] = deel[d].Deelstatus;
    }
    for (int k = 1; k <= Aantal; ++k) {
        const auto [eerste, laatste] = kandidaatBereik[static_cast<std::size_t>(k)];
        g.bereik[static_cast<std::size_t>(k - 1)] = {eerste, laatste};
    }
    geheugenGeldig[static_cast<std::size_t>(&g - geheugen.get())] = true;
    laatsteGeheugen = &g;
}

// Leaves the state the analysis of the same input left; the split is the
// same already.
Analyse Oplosser::Herstel(AnalyseGeheugen& g)
{
    std::memcpy(LijnGetallen.Stuk(1, Aantal), g.getallenNa.data(), sizeof(TLijnGetal) * static_cast<std::size_t>(Aantal));
    TDeel* deel = Delen.Stuk(1, g.delen);
    for (int d = 0; d < g.delen; ++d) {
        std::memcpy(deel[d].Status.Stuk(1, MaxGetallen), g.status[static_cast<std::size_t>(d)].data(), MaxGetallen);
        deel[d].Deelstatus = g.deelstatus[static_cast<std::size_t>(d)];
    }
    for (int k = 1; k <= Aantal; ++k) {
        const auto& b = g.bereik[static_cast<std::size_t>(k - 1)];
        kandidaatBereik[static_cast<std::size_t>(k)] = {b[0], b[1]};
    }
    kandidatenOpen = g.kandidaten;
    laatsteGeheugen = &g;
    return g.res;
}

}  // namespace tr
