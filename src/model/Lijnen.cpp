#include "model/Lijnen.h"

#include <optional>
#include <utility>
#include <vector>

#include "model/Palet.h"

namespace tr {
namespace {

// The lines of one clue strip in slot layout, and the line (0-based) that
// holds a slot.
struct Strook {
    std::size_t begin = 0;  // list index of the strip's first slot
    int perLijn = 0;        // MaxRij or MaxKolom
    int lijnen = 0;         // Rijen or Kolommen
    int lijn = 0;
};

std::optional<Strook> StrookVan(const Puzzel& p, LijnSoort soort, int h)
{
    const int RS = p.Rijen * p.MaxRij, KS = p.Kolommen * p.MaxKolom;
    if (p.GetalVakken.size() != static_cast<std::size_t>(RS + KS)) return std::nullopt;  // not the slot layout
    if (soort == LijnSoort::Rijen && h >= 1 && h <= RS) return Strook{0, p.MaxRij, p.Rijen, (h - 1) / p.MaxRij};
    if (soort == LijnSoort::Kolommen && h > RS && h <= RS + KS)
        return Strook{static_cast<std::size_t>(RS), p.MaxKolom, p.Kolommen, (h - RS - 1) / p.MaxKolom};
    return std::nullopt;
}

TGetalVak& Slot(Puzzel& p, const Strook& s, int lijn, int i)
{
    return p.GetalVakken.at(s.begin + static_cast<std::size_t>(lijn * s.perLijn + i));
}

// What a user sees of the slots from the cursor's line on: the numbers and
// their colours. An empty slot's colour shows nowhere.
std::vector<std::pair<std::string, int>> Getallen(Puzzel& p, const Strook& s)
{
    std::vector<std::pair<std::string, int>> uit;
    for (int lijn = s.lijn; lijn < s.lijnen; ++lijn)
        for (int i = 0; i < s.perLijn; ++i) {
            const TGetalVak& g = Slot(p, s, lijn, i);
            uit.emplace_back(g.Tekst, g.Tekst.empty() ? 0 : Nummer(g.Kleur));
        }
    return uit;
}

void MaakLeeg(const Puzzel& p, TGetalVak& g)
{
    g.Tekst.clear();
    g.Kleur = VakInhoud::A;
    g.PuzzelKleur = p.KleurA;
}

// Lines a .. a + n - 1 of the kind are lines of the board; inserting may
// also append behind the last line.
bool GeldigeLijnen(const Puzzel& p, LijnSoort soort, int a, int n, bool invoegen)
{
    const int lijnen = soort == LijnSoort::Kolommen ? p.Kolommen : soort == LijnSoort::Rijen ? p.Rijen : -1;
    const bool binnen = invoegen ? a <= lijnen + 1 : a + n - 1 <= lijnen;
    return lijnen >= 0 && n >= 1 && a >= 1 && binnen &&
           p.Vakken.size() == static_cast<std::size_t>(p.Kolommen) * p.Rijen;
}

}  // namespace

bool VoegLijnenIn(Puzzel& p, LijnSoort soort, int a, int n)
{
    if (!GeldigeLijnen(p, soort, a, n, true)) return false;
    const int C = p.Kolommen, R = p.Rijen;
    if ((soort == LijnSoort::Kolommen ? C : R) + n > MaxLijnen) return false;
    const auto nieuw = static_cast<std::size_t>(n);
    if (soort == LijnSoort::Kolommen) {
        // From the last row up, so that the rows still to do keep their places.
        for (int r = R; r >= 1; --r)
            p.Vakken.insert(p.Vakken.begin() + (r - 1) * C + (a - 1), nieuw, TVak{});
        p.Kolommen = static_cast<std::uint8_t>(C + n);
    } else {
        p.Vakken.insert(p.Vakken.begin() + (a - 1) * C, nieuw * static_cast<std::size_t>(C), TVak{});
        p.Rijen = static_cast<std::uint8_t>(R + n);
    }
    return true;
}

bool VerwijderLijnen(Puzzel& p, LijnSoort soort, int a, int n)
{
    if (!GeldigeLijnen(p, soort, a, n, false)) return false;
    const int C = p.Kolommen, R = p.Rijen;
    if (soort == LijnSoort::Kolommen) {
        for (int r = R; r >= 1; --r) {
            const auto begin = p.Vakken.begin() + (r - 1) * C + (a - 1);
            p.Vakken.erase(begin, begin + n);
        }
        p.Kolommen = static_cast<std::uint8_t>(C - n);
    } else {
        const auto begin = p.Vakken.begin() + (a - 1) * C;
        p.Vakken.erase(begin, begin + n * C);
        p.Rijen = static_cast<std::uint8_t>(R - n);
    }
    return true;
}

bool SchuifGetallenIn(Puzzel& p, LijnSoort soort, int h)
{
    const std::optional<Strook> s = StrookVan(p, soort, h);
    if (!s) return false;
    const auto voor = Getallen(p, *s);
    for (int lijn = s->lijnen - 1; lijn > s->lijn; --lijn)
        for (int i = 0; i < s->perLijn; ++i) {
            TGetalVak& naar = Slot(p, *s, lijn, i);
            const TGetalVak& van = Slot(p, *s, lijn - 1, i);
            naar.Tekst = van.Tekst;
            naar.Kleur = van.Kleur;
            naar.PuzzelKleur = KleurNaarPuzzelKleur(p, van.Kleur);
        }
    for (int i = 0; i < s->perLijn; ++i) MaakLeeg(p, Slot(p, *s, s->lijn, i));
    return Getallen(p, *s) != voor;
}

bool SchuifGetallenTerug(Puzzel& p, LijnSoort soort, int h)
{
    const std::optional<Strook> s = StrookVan(p, soort, h);
    if (!s) return false;
    const auto voor = Getallen(p, *s);
    for (int lijn = s->lijn; lijn < s->lijnen - 1; ++lijn)
        for (int i = 0; i < s->perLijn; ++i) {
            TGetalVak& naar = Slot(p, *s, lijn, i);
            const TGetalVak& van = Slot(p, *s, lijn + 1, i);
            naar.Tekst = van.Tekst;
            naar.Kleur = van.Kleur;
            naar.PuzzelKleur = van.PuzzelKleur;
        }
    for (int i = 0; i < s->perLijn; ++i) MaakLeeg(p, Slot(p, *s, s->lijnen - 1, i));
    return Getallen(p, *s) != voor;
}

}  // namespace tr
