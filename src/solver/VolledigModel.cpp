// Between the model and the full solver: the clues of a puzzle or of its
// example picture, and a solution back as the model's colour codes. The
// model's colour codes are read and written here only.
#include <algorithm>

#include "model/Getallen.h"
#include "model/Puzzel.h"
#include "solver/Volledig.h"

namespace tr {

namespace {

// Content of the solver for a model colour code, and back.
std::uint8_t InhoudVanCode(VakInhoud code)
{
    return Gekleurd(code) ? static_cast<std::uint8_t>(Nummer(code) - Nummer(VakInhoud::A) + 1) : VolLeeg;
}

VakInhoud CodeVanInhoud(std::uint8_t inhoud, bool gedeeltelijk)
{
    if (inhoud >= 1 && inhoud <= 3) return VakInhoudVan(Nummer(VakInhoud::A) + inhoud - 1);
    if (inhoud == VolLeeg && gedeeltelijk) return VakInhoud::Stip;
    return VakInhoud::Wit;
}

// The number a clue box shows; -1 for a slot without a number or text that
// is not one.
int Waarde(const TGetalVak& box) { return GetalVanTekst(box.Tekst).value_or(-1); }

}  // namespace

VolPuzzel VolPuzzelUitGetallen(const Puzzel& p)
{
    VolPuzzel uit;
    uit.breedte = p.Kolommen;
    uit.hoogte = p.Rijen;
    const bool compact = p.GetallenCompact;
    auto lees = [&](std::size_t eerste, int aantal) {
        VolLijnGetallen l;
        for (int k = 0; k < aantal; ++k) {
            const TGetalVak& box = p.GetalVakken.at(eerste + static_cast<std::size_t>(k));
            const int w = Waarde(box);
            // A zero stands for an empty line; a box that is no number is
            // kept as an impossible one, so the clues read as contradictory.
            if (w == 0 || (w < 0 && !compact)) continue;
            const int kleur = Gekleurd(box.Kleur) ? InhoudVanCode(box.Kleur) : 0;
            l.push_back({w < 0 ? 0 : w, kleur});
            uit.kleuren = std::max(uit.kleuren, kleur);
        }
        return l;
    };
    for (int r = 1; r <= p.Rijen; ++r)
        uit.rijen.push_back(lees(EersteBoxVanRij(p, r, compact),
                                 compact ? p.RijInfo.at(static_cast<std::size_t>(r)).Aantal : p.MaxRij));
    for (int c = 1; c <= p.Kolommen; ++c)
        uit.kolommen.push_back(lees(EersteBoxVanKolom(p, c, compact),
                                    compact ? p.KolomInfo.at(static_cast<std::size_t>(c)).Aantal : p.MaxKolom));
    return uit;
}

VolPuzzel VolPuzzelUitBeeld(int breedte, int hoogte, const std::vector<std::uint8_t>& cellen)
{
    VolPuzzel uit;
    uit.breedte = breedte;
    uit.hoogte = hoogte;
    for (std::uint8_t c : cellen) uit.kleuren = std::max<int>(uit.kleuren, std::min<int>(c, 3));
    for (int r = 0; r < hoogte; ++r)
        uit.rijen.push_back(RunsVan(cellen.data() + static_cast<std::size_t>(r) * breedte, breedte, 1));
    for (int c = 0; c < breedte; ++c) uit.kolommen.push_back(RunsVan(cellen.data() + c, hoogte, breedte));
    return uit;
}

VolPuzzel VolPuzzelUitVoorbeeld(const Puzzel& p)
{
    std::vector<std::uint8_t> cellen(static_cast<std::size_t>(p.Kolommen) * p.Rijen, VolLeeg);
    for (std::size_t k = 0; k < cellen.size() && k < p.Voorbeeld.size(); ++k) cellen[k] = InhoudVanCode(p.Voorbeeld[k].Kleur);
    return VolPuzzelUitBeeld(p.Kolommen, p.Rijen, cellen);
}

std::vector<VakInhoud> ModelKleuren(const std::vector<std::uint8_t>& cellen, bool gedeeltelijk)
{
    std::vector<VakInhoud> uit(cellen.size());
    for (std::size_t k = 0; k < cellen.size(); ++k) uit[k] = CodeVanInhoud(cellen[k], gedeeltelijk);
    return uit;
}

}  // namespace tr
