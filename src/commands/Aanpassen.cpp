#include "commands/Aanpassen.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "commands/BestandCommandos.h"
#include "commands/Eigenschappen.h"
#include "commands/ModusWissel.h"
#include "commands/VoorbeeldCommandos.h"
#include "model/Palet.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// The puzzle as it was before the dialog changed it.
struct Voor {
    int kolommen, rijen, maxKolom, maxRij;
    std::uint8_t kleurA, kleurB, kleurC;
};

// A cursor on a list: it moves past records, puts new ones after itself and
// takes out the ones after it. Any change to the count marks the puzzle
// changed.
template <class T>
struct Cursor {
    std::vector<T>& lijst;
    T nieuw;
    Bewaarstaat& gewijzigd;
    std::size_t plek = 0;

    void Voorbij(long n) { plek = std::min(lijst.size(), plek + static_cast<std::size_t>(std::max(n, 0L))); }
    void Voegin(long n)
    {
        if (n <= 0) return;
        lijst.insert(lijst.begin() + static_cast<std::ptrdiff_t>(plek), static_cast<std::size_t>(n), nieuw);
        plek += static_cast<std::size_t>(n);
    }
    void Verwijder(long n)
    {
        const auto weg = std::min(lijst.size() - plek, static_cast<std::size_t>(std::max(n, 0L)));
        const auto begin = lijst.begin() + static_cast<std::ptrdiff_t>(plek);
        lijst.erase(begin, begin + static_cast<std::ptrdiff_t>(weg));
    }
    // `oud` records become `nieuwAantal`: the far end of them grows or shrinks.
    void Pas(long oud, long nieuwAantal)
    {
        if (nieuwAantal < oud) {
            gewijzigd = Bewaarstaat::Veranderd;
            Verwijder(oud - nieuwAantal);
            Voorbij(nieuwAantal);
        } else if (nieuwAantal > oud) {
            gewijzigd = Bewaarstaat::Veranderd;
            Voegin(nieuwAantal - oud);
            Voorbij(oud);
        } else {
            Voorbij(oud);
        }
    }
    // The first `oud` records become `nieuwAantal`, the end added or cut off.
    void PasEinde(long oud, long nieuwAantal)
    {
        Voorbij(std::min(oud, nieuwAantal));
        if (nieuwAantal < oud) {
            gewijzigd = Bewaarstaat::Veranderd;
            Verwijder(oud - nieuwAantal);
        } else if (nieuwAantal > oud) {
            gewijzigd = Bewaarstaat::Veranderd;
            Voegin(nieuwAantal - oud);
        }
    }
};

// The same start of both commands: the dialog on the puzzle in hand. False
// when the command stops.
bool VraagAanpassing(Toepassing& t, DialoogSoort soort, DialoogSoort opnieuw, Voor& voor)
{
    Puzzel& p = t.puzzel;
    if (t.weergave.Modus == Modus::Oplossen && p.Gewijzigd == Bewaarstaat::Veranderd && VraagOpslaan(t) == OpslaanKeuze::Stop)
        return false;
    t.weergave.DialoogSoort = soort;
    SluitVoorbeeldVenster(t);
    voor = {p.Kolommen, p.Rijen, p.MaxKolom, p.MaxRij, p.KleurA, p.KleurB, p.KleurC};
    return VraagEigenschappen(t, opnieuw);
}

// What colours B and C of the old puzzle become: a colour that now equals
// an earlier one, or was taken away, merges into it (a removed one into A).
template <class Vak>
void KleurOm(std::vector<Vak>& vakken, const Puzzel& p, std::uint8_t m, VakInhoud t, std::uint8_t o)
{
    for (Vak& v : vakken) {
        if (v.Kleur == VakInhoud::A) {
            v.PuzzelKleur = p.KleurA;
        } else if (v.Kleur == VakInhoud::B) {
            v.PuzzelKleur = m;
            if (p.KleurB == PaletGeen) v.Kleur = VakInhoud::A;
        } else if (v.Kleur == VakInhoud::C) {
            v.Kleur = t;
            v.PuzzelKleur = o;
        }
    }
}

void PasKleurenAan(Toepassing& t, const Voor& voor, bool getallen)
{
    Puzzel& p = t.puzzel;
    Scherm& s = t.scherm;
    const std::uint8_t KA = p.KleurA, KB = p.KleurB, KC = p.KleurC;
    if (KA != voor.kleurA) {
        p.Gewijzigd = Bewaarstaat::Veranderd;
        s.ZetKnopAfbeelding(Knop::KleurA, AfbeeldingVanKleur(KA));
    }

    std::uint8_t m = KB;
    if (KB != voor.kleurB || KB == KA) {
        p.Gewijzigd = Bewaarstaat::Veranderd;
        if (KB == KA || KB == PaletGeen) {
            m = KA;
            p.KleurB = PaletGeen;
        }
        ZetKleurKnop(s, Knop::KleurB, p.KleurB);
    }

    VakInhoud code = VakInhoud::C;
    std::uint8_t o = KC;
    const bool cAnders = KC != voor.kleurC;
    // An absent C is never "equal to B", also when B is absent too: C cells
    // would be left as B cells without a colour.
    if (KC == KA) {
        code = VakInhoud::A;
        o = KA;
    } else if (KC != PaletGeen && KC == p.KleurB) {
        code = VakInhoud::B;
        o = p.KleurB;
    } else if (cAnders && KC == PaletGeen) {
        code = VakInhoud::A;
        o = KA;
    }
    if (cAnders || code != VakInhoud::C) {
        p.Gewijzigd = Bewaarstaat::Veranderd;
        if (code != VakInhoud::C) p.KleurC = PaletGeen;
        ZetKleurKnop(s, Knop::KleurC, p.KleurC);
    }

    if (p.Gewijzigd != Bewaarstaat::Veranderd) return;
    KleurOm(p.Vakken, p, m, code, o);
    if (getallen) KleurOm(p.GetalVakken, p, m, code, o);
}

}  // namespace

void GegevensAanpassenClick(Toepassing& t)
{
    Voor voor{};
    if (!VraagAanpassing(t, DialoogSoort::PuzzelAanpassen, DialoogSoort::PuzzelOpnieuw, voor)) return;
    Puzzel& p = t.puzzel;
    Weergave& w = t.weergave;
    Scherm& s = t.scherm;
    const long C0 = voor.kolommen, R0 = voor.rijen, MK0 = voor.maxKolom, MR0 = voor.maxRij;
    const long C = p.Kolommen, R = p.Rijen, MK = p.MaxKolom, MR = p.MaxRij;

    TGetalVak nieuw;
    nieuw.Kleur = VakInhoud::A;
    nieuw.PuzzelKleur = p.KleurA;

    // A puzzle being solved holds only its numbers: give every line its
    // empty slots back, the numbers next to the grid.
    if (w.Modus == Modus::Oplossen) {
        Cursor<TGetalVak> uitpakken{p.GetalVakken, nieuw, p.Gewijzigd};
        for (long r = 1; r <= R0; ++r) {
            const long aantal = p.RijInfo[static_cast<std::size_t>(r)].Aantal;
            uitpakken.Voegin(MR0 - aantal);
            uitpakken.Voorbij(aantal);
        }
        for (long c = 1; c <= C0; ++c) {
            const long aantal = p.KolomInfo[static_cast<std::size_t>(c)].Aantal;
            uitpakken.Voegin(MK0 - aantal);
            uitpakken.Voorbij(aantal);
        }
        p.GetallenCompact = false;
    }

    // Slots come and go at the end away from the grid.
    Cursor<TGetalVak> posities{p.GetalVakken, nieuw, p.Gewijzigd};
    for (long r = 1; r <= R0; ++r) posities.Pas(MR0, MR);
    for (long c = 1; c <= C0; ++c) posities.Pas(MK0, MK);
    // Lines come and go at the bottom and the right.
    Cursor<TGetalVak> lijnen{p.GetalVakken, nieuw, p.Gewijzigd};
    lijnen.PasEinde(R0 * MR, R * MR);
    lijnen.PasEinde(C0 * MK, C * MK);
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) p.GetalVakken[i].Nummer = static_cast<std::uint16_t>(i + 1);

    PasKleurenAan(t, voor, true);
    if (p.BestandSoort == BestandSoort::Bezig) p.BestandSoort = BestandSoort::Leeg;

    w.HuidigVak = static_cast<std::uint16_t>(MR);
    s.FocusNaarVenster();
    ZetModus(t, ModusVerzoek::GegevensAanpassen);
    w.SelectieSoort = LijnSoort::Rijen;
    t.bewerking.KleurLinks = p.KleurA;
    s.ZetKnopAfbeelding(Knop::KleurLinks, AfbeeldingVanKleur(p.KleurA));
    for (Knop k : {Knop::KleurRechtsTekst, Knop::KleurRechts, Knop::Stip, Knop::Wit}) s.ZetKnopZichtbaar(k, false);
}

void OntwerpAanpassenClick(Toepassing& t)
{
    Voor voor{};
    if (!VraagAanpassing(t, DialoogSoort::OntwerpAanpassen, DialoogSoort::OntwerpOpnieuw, voor)) return;
    Puzzel& p = t.puzzel;
    Scherm& s = t.scherm;
    const long C0 = voor.kolommen, R0 = voor.rijen;
    const long C = p.Kolommen, R = p.Rijen;

    // The design of a puzzle being solved is its solution, not the progress.
    if (t.weergave.Modus == Modus::Oplossen) {
        const std::size_t n = std::min(p.Vakken.size(), p.Voorbeeld.size());
        for (std::size_t k = 0; k < n; ++k) {
            p.Vakken[k].PuzzelKleur = p.Voorbeeld[k].PuzzelKleur;
            p.Vakken[k].Kleur = p.Voorbeeld[k].Kleur;
        }
    }
    p.MaxRij = 1;
    p.MaxKolom = 1;

    const TVak wit{};
    Cursor<TVak> rijen{p.Vakken, wit, p.Gewijzigd};
    rijen.PasEinde(R0 * C0, R * C0);
    Cursor<TVak> kolommen{p.Vakken, wit, p.Gewijzigd};
    for (long r = 1; r <= R; ++r) kolommen.PasEinde(C0, C);  // leaves the cursor at the next row

    PasKleurenAan(t, voor, false);
    s.ZetKnopAfbeelding(Knop::KleurLinks, AfbeeldingVanKleur(p.KleurA));
    s.ZetKnopAfbeelding(Knop::KleurRechts, AfbeeldingWit);
    if (p.BestandSoort == BestandSoort::Bezig) p.BestandSoort = BestandSoort::Leeg;
    ZetModus(t, ModusVerzoek::OntwerpAanpassen);
}

}  // namespace tr
