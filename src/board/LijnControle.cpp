/*
 * Decides which clue boxes are painted red while solving. WerkLijnControleBij walks the rows and
 * then the columns, and asks LijnKanKloppen about a line only when its key differs from the one
 * stored at its last check. Keys and verdicts per line and flags per box stay in
 * Weergave::RodeLijnen, and GetalRood answers from the flags, which are current only once
 * WerkLijnControleBij has run after a change.
 */
#include "board/LijnControle.h"

#include <algorithm>

#include "board/Geometrie.h"
#include "board/Vernieuwen.h"
#include "board/Weergave.h"
#include "model/Getallen.h"
#include "model/Puzzel.h"
#include "solver/Volledig.h"

namespace tr {
namespace {

// A cell's possible contents as the solver's line routine takes them: bit 0
// empty, bit c colour c.
std::uint8_t Mogelijk(VakInhoud v)
{
    // Colour A counts as 1 and gives 1 << 1 = 2. LijnKanKloppen numbers the clue colours the same
    // way, and the two must agree.
    if (Gekleurd(v)) return static_cast<std::uint8_t>(1u << (Nummer(v) - Nummer(VakInhoud::A) + 1));
    if (v == VakInhoud::Stip) return 1;
    return 0x0F;  // white: not decided yet
}

// The numbers of one line, from its clue boxes [eerste, eerste + aantal);
// false when a box holds no clear number of a colour, which leaves the
// line unchecked. Zero stands for an empty line.
bool LeesGetallen(const Puzzel& p, std::size_t eerste, int aantal, bool compact, std::vector<LijnGetal>& uit)
{
    uit.clear();
    for (int k = 0; k < aantal; ++k) {
        const std::size_t i = eerste + static_cast<std::size_t>(k);
        if (i >= p.GetalVakken.size()) return false;
        const TGetalVak& box = p.GetalVakken[i];
        if (!compact && box.Tekst.empty()) continue;  // an unused slot
        const auto n = GetalVanTekst(box.Tekst);
        if (!n || *n < 0) return false;
        if (*n == 0) continue;
        if (!Gekleurd(box.Kleur)) return false;
        uit.push_back({box.Kleur, *n});
    }
    return true;
}

bool SolvingMode(const Weergave& w) { return w.Modus == Modus::Oplossen || w.Modus == Modus::OntwerpTest; }

}  // namespace

// The one place that asks the solver: its exact line routine.
bool LijnKanKloppen(const std::vector<LijnGetal>& getallen, const std::vector<VakInhoud>& cellen)
{
    VolLijnGetallen g;
    g.reserve(getallen.size());
    for (const LijnGetal& n : getallen) g.push_back({n.lengte, Nummer(n.kleur) - Nummer(VakInhoud::A) + 1});
    std::vector<std::uint8_t> mogelijk(cellen.size());
    std::transform(cellen.begin(), cellen.end(), mogelijk.begin(), Mogelijk);
    return LosVolLijn(g, mogelijk);
}

bool GetalRood(const Weergave& w, std::size_t box)
{
    // Option and mode are tested here as well, because flags from an earlier check stay until the
    // next update. A box past the end of the flags is not red.
    return w.Opties.LijnControle && SolvingMode(w) && box < w.RodeLijnen.getallen.size() &&
           w.RodeLijnen.getallen[box] != 0;
}

void WerkLijnControleBij(const Puzzel& p, Weergave& w)
{
    auto& stand = w.RodeLijnen;
    const int R = p.Rijen, C = p.Kolommen;
    // The cell count must be exactly R * C, since the loop below indexes Vakken without a check.
    const bool aan = w.Opties.LijnControle && SolvingMode(w) && R > 0 && C > 0 &&
                     p.Vakken.size() == static_cast<std::size_t>(R) * static_cast<std::size_t>(C);
    if (!aan) {
        const bool wasRood = std::any_of(stand.getallen.begin(), stand.getallen.end(), [](auto g) { return g != 0; });
        // This drops the keys too, so every line is checked afresh when the check comes back on.
        stand = {};
        if (wasRood) MarkeerBord(w);
        return;
    }
    const bool compact = p.GetallenCompact;
    const Rooster r = Rooster::Van(p, w.VakGrootte);
    // Resizing keeps the keys and verdicts of lines already there, while the flags per box are
    // rebuilt on each call.
    stand.rijen.resize(static_cast<std::size_t>(R));
    stand.kolommen.resize(static_cast<std::size_t>(C));
    stand.getallen.assign(p.GetalVakken.size(), 0);

    std::vector<LijnGetal> getallen;
    std::vector<VakInhoud> cellen;
    std::vector<std::uint8_t> sleutel;
    std::size_t eerste = 0;  // the line's first clue box
    for (const bool rij : {true, false}) {
        const int lijnen = rij ? R : C, lengte = rij ? C : R;
        for (int l = 1; l <= lijnen; ++l) {
            const int aantal = compact ? (l <= MaxLijnen ? int{(rij ? p.RijInfo : p.KolomInfo)[static_cast<std::size_t>(l)].Aantal} : 0)
                                       : (rij ? p.MaxRij : p.MaxKolom);
            Weergave::LijnStand& ls = (rij ? stand.rijen : stand.kolommen)[static_cast<std::size_t>(l - 1)];
            const bool gelezen = LeesGetallen(p, eerste, aantal, compact, getallen);
            cellen.clear();
            for (int i = 1; i <= lengte; ++i) {
                // With 10 columns, the fourth cell of row 3 is 2 * 10 + 4 = 24, and so is the
                // third cell of column 4.
                const int k = rij ? (l - 1) * C + i : (i - 1) * C + l;
                cellen.push_back(p.Vakken[static_cast<std::size_t>(k - 1)].Kleur);
            }
            // What the verdict depends on, to check only a line that changed.
            sleutel.clear();
            sleutel.push_back(gelezen ? 1 : 0);
            for (VakInhoud v : cellen) sleutel.push_back(Mogelijk(v));
            for (const LijnGetal& g : getallen) {
                sleutel.push_back(static_cast<std::uint8_t>(g.lengte & 0xFF));
                sleutel.push_back(static_cast<std::uint8_t>(g.lengte >> 8));
                sleutel.push_back(static_cast<std::uint8_t>(Nummer(g.kleur)));
            }
            if (sleutel != ls.sleutel || ls.sleutel.empty()) {
                // A line whose numbers could not be read is not red, and the solver is not asked
                // about it.
                const bool rood = gelezen && !LijnKanKloppen(getallen, cellen);
                if (rood != ls.rood) {
                    // The band starts at the picture's edge to include the clue strip with the
                    // numbers, and takes 2 extra pixels on both sides of the line, the width of a
                    // block gap.
                    if (rij)
                        MarkeerVlak(w, {0, r.RijY(l) - 2, w.PuzzelBreedte, r.RijY(l) + r.S + 2});
                    else
                        MarkeerVlak(w, {r.KolomX(l) - 2, 0, r.KolomX(l) + r.S + 2, w.PuzzelHoogte});
                }
                ls.rood = rood;
                ls.sleutel = sleutel;
            }
            // Done for unchanged lines too, because the flags were cleared above.
            if (ls.rood)
                for (int k = 0; k < aantal; ++k)
                    if (eerste + static_cast<std::size_t>(k) < stand.getallen.size())
                        stand.getallen[eerste + static_cast<std::size_t>(k)] = 1;
            // Advances even when the line could not be read; otherwise later lines would take the
            // boxes of their neighbours.
            eerste += static_cast<std::size_t>(std::max(aantal, 0));
        }
    }
}

}  // namespace tr
