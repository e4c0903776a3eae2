/*
 * Compares the lines a gesture touched before and after it, and sets the ticks of those whose
 * finished state flipped. VinkKlareLijnenAf rebuilds the old board from the newest undo step, and
 * LijnKlaar judges each touched row and column on both boards against the numbers GetallenVan
 * reads from its clue boxes. It must run while the gesture's step is still at index 0, since the
 * old cells come from there and the ticks are added there.
 */
#include "editing/Afvinken.h"

#include <charconv>
#include <vector>

#include "board/Weergave.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "model/Palet.h"

namespace tr {
namespace {

// The numbers of a line, from its clue boxes; a box that holds no number
// above 0 is no run.
std::vector<LijnGetal> GetallenVan(const Puzzel& p, std::size_t eerste, std::size_t aantal)
{
    std::vector<LijnGetal> getallen;
    for (std::size_t i = eerste; i < eerste + aantal && i < p.GetalVakken.size(); ++i) {
        const TGetalVak& g = p.GetalVakken[i];
        int n = 0;
        const auto [eind, fout] = std::from_chars(g.Tekst.data(), g.Tekst.data() + g.Tekst.size(), n);
        if (fout != std::errc{} || n <= 0) continue;
        // A number whose box has no puzzle colour counts as colour A.
        getallen.push_back({Gekleurd(g.Kleur) ? g.Kleur : VakInhoud::A, n});
    }
    return getallen;
}

// A row or column as a walk through the flat cell array, with its range of clue boxes. With 10
// columns, row 3 is cells 20, 21 and on to 29, and column 3 is cells 2, 12, 22 and so on.
struct Lijn {
    std::size_t eersteVak, stap, lengte;  // cells, 0-based
    std::size_t eersteBox, boxen;
};

Lijn RijLijn(const Puzzel& p, int rij)
{
    // In the compact layout a line has its own number of boxes; otherwise each row has MaxRij of
    // them, and the empty ones drop out in GetallenVan.
    const bool compact = p.GetallenCompact;
    return {static_cast<std::size_t>(rij - 1) * p.Kolommen, 1, p.Kolommen, EersteBoxVanRij(p, rij, compact),
            compact ? p.RijInfo[static_cast<std::size_t>(rij)].Aantal : std::size_t{p.MaxRij}};
}

Lijn KolomLijn(const Puzzel& p, int kolom)
{
    const bool compact = p.GetallenCompact;
    return {static_cast<std::size_t>(kolom - 1), p.Kolommen, p.Rijen, EersteBoxVanKolom(p, kolom, compact),
            compact ? p.KolomInfo[static_cast<std::size_t>(kolom)].Aantal : std::size_t{p.MaxKolom}};
}

// Copies the cells first, because LijnKlaar needs them side by side and those of a column lie a
// whole row apart.
bool Klaar(const std::vector<VakInhoud>& bord, const Lijn& l, const std::vector<LijnGetal>& getallen)
{
    std::vector<VakInhoud> cellen(l.lengte);
    for (std::size_t i = 0; i < l.lengte; ++i) cellen[i] = bord.at(l.eersteVak + i * l.stap);
    return LijnKlaar(cellen, getallen);
}

}  // namespace

bool LijnKlaar(std::span<const VakInhoud> cellen, std::span<const LijnGetal> getallen)
{
    std::size_t volgend = 0;
    for (std::size_t i = 0; i < cellen.size();) {
        const VakInhoud kleur = cellen[i];
        if (!Gekleurd(kleur)) {
            ++i;
            continue;
        }
        // A run ends where the colour changes: A A B dot A gives A2, B1, A1, each compared with
        // the next number.
        std::size_t j = i;
        while (j < cellen.size() && cellen[j] == kleur) ++j;
        if (volgend >= getallen.size()) return false;
        const LijnGetal& g = getallen[volgend++];
        if (g.kleur != kleur || static_cast<std::size_t>(g.lengte) != j - i) return false;
        i = j;
    }
    // Numbers left over are runs still missing.
    return volgend == getallen.size();
}

void VinkKlareLijnenAf(BordContext& c)
{
    Puzzel& p = c.puzzel;
    Bewerking& b = c.bewerking;
    if (!c.weergave.Opties.AutoAfvinken || c.weergave.Modus != Modus::Oplossen) return;
    if (b.OngedaanPositie < 1) return;  // no gesture is recording
    TOngedaanStap& stap = b.OngedaanStappen[0];
    if (stap.Soort != StapVakken) return;

    // The board as it was before the gesture: its entries' old contents,
    // newest first, so that a cell recorded twice ends as it began.
    std::vector<VakInhoud> nu(p.Vakken.size()), voor;
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) nu[k] = p.Vakken[k].Kleur;
    voor = nu;
    std::vector<bool> rijGeraakt(p.Rijen + 1u), kolomGeraakt(p.Kolommen + 1u);
    for (int i = stap.AantalWijzigingen; i >= 1; --i) {
        const Wijziging& w = stap.Entry(i);
        // Number 0 marks an empty entry; the index below would wrap round on it.
        if (w.Nummer < 1 || w.Nummer > p.Vakken.size()) continue;
        // The step keeps palette indexes while the boards here hold cell contents, hence the
        // conversion.
        voor[w.Nummer - 1u] = PuzzelKleurNaarKleur(p, w.Oud);
        // With 10 columns, cell 27 gives row 26 / 10 + 1 = 3 and column 26 % 10 + 1 = 7.
        rijGeraakt[(w.Nummer - 1u) / p.Kolommen + 1] = true;
        kolomGeraakt[(w.Nummer - 1u) % p.Kolommen + 1] = true;
    }

    auto vink = [&](const Lijn& l) {
        const std::vector<LijnGetal> getallen = GetallenVan(p, l.eersteBox, l.boxen);
        const bool klaar = Klaar(nu, l, getallen);
        if (klaar == Klaar(voor, l, getallen)) return;
        for (std::size_t i = l.eersteBox; i < l.eersteBox + l.boxen && i < p.GetalVakken.size(); ++i) {
            TGetalVak& g = p.GetalVakken[i];
            // Only a box that really flips gets an entry, and the entry is made before the flip
            // because it holds the old state.
            if (g.Gevinkt == klaar) continue;
            stap.Vinkjes.push_back({g.Nummer, g.Gevinkt ? OudGevinkt : OudNietGevinkt});
            g.Gevinkt = klaar;
            MarkeerBord(c);
        }
    };
    for (int r = 1; r <= p.Rijen; ++r)
        if (rijGeraakt[static_cast<std::size_t>(r)]) vink(RijLijn(p, r));
    for (int k = 1; k <= p.Kolommen; ++k)
        if (kolomGeraakt[static_cast<std::size_t>(k)]) vink(KolomLijn(p, k));
}

}  // namespace tr
