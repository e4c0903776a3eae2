/*
 * Ticks or unticks the clue numbers of lines whose finished state was changed by the gesture now
 * ending. It rebuilds the board from before the gesture out of the undo step being recorded, and
 * compares each touched line on both boards. The ticks are noted in that same step, so this must
 * run while the step is still recording.
 */
#include "editing/Afvinken.h"

#include <vector>

#include "board/Weergave.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "model/Palet.h"

namespace tr {

void VinkKlareLijnenAf(BordContext& c)
{
    Puzzel& p = c.puzzel;
    Bewerking& b = c.bewerking;
    if (!c.weergave.Opties.AutoAfvinken || c.weergave.Modus != Modus::Oplossen) return;
    if (!b.geschiedenis.NeemtOp()) return;  // no gesture is recording
    const TOngedaanStap& stap = b.geschiedenis.Nieuwste();
    if (stap.Soort != StapSoort::Vakken) return;

    // The board as it was before the gesture: its entries' old contents,
    // newest first, so that a cell recorded twice ends as it began.
    std::vector<VakInhoud> nu(p.Vakken.size()), voor;
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) nu[k] = p.Vakken[k].Kleur;
    voor = nu;
    // One longer than the number of lines, because rows and columns count from 1.
    std::vector<bool> rijGeraakt(p.Rijen + 1u), kolomGeraakt(p.Kolommen + 1u);
    for (int i = stap.AantalWijzigingen; i >= 1; --i) {
        const Wijziging& w = stap.Entry(i);
        if (w.Nummer < 1 || w.Nummer > p.Vakken.size()) continue;
        voor[w.Nummer - 1u] = PuzzelKleurNaarKleur(p, w.Oud.PuzzelKleur());
        // With 10 columns, cell 27 gives 26 / 10 + 1 = row 3 and 26 % 10 + 1 = column 7.
        rijGeraakt[(w.Nummer - 1u) / p.Kolommen + 1] = true;
        kolomGeraakt[(w.Nummer - 1u) % p.Kolommen + 1] = true;
    }

    auto vink = [&](LijnSoort soort, int nummer) {
        const LijnPlaats l = PlaatsVanLijn(p, soort, nummer);
        const bool klaar = LijnKlaarOpBord(p, nu, soort, nummer);
        // Finished both before and after, or neither: the ticks stay as the user left them.
        if (klaar == LijnKlaarOpBord(p, voor, soort, nummer)) return;
        for (std::size_t i = l.eersteBox; i < l.eersteBox + l.boxen && i < p.GetalVakken.size(); ++i) {
            TGetalVak& g = p.GetalVakken[i];
            if (g.Gevinkt == klaar) continue;
            // Noted with its old value before the change. The step's cell entries have all been
            // read by now, so adding to it cannot disturb the loop above.
            b.geschiedenis.NoteerAfgevinkt(g.Nummer, g.Gevinkt);
            g.Gevinkt = klaar;
            MarkeerBord(c);
        }
    };
    for (int r = 1; r <= p.Rijen; ++r)
        if (rijGeraakt[static_cast<std::size_t>(r)]) vink(LijnSoort::Rijen, r);
    for (int k = 1; k <= p.Kolommen; ++k)
        if (kolomGeraakt[static_cast<std::size_t>(k)]) vink(LijnSoort::Kolommen, k);
}

}  // namespace tr
