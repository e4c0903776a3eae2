/*
 * Stores the palette index behind a picking button as the colour of one mouse button, then shows
 * the matching picture on that mouse button's display. A, B and C depend on the puzzle; Stip and
 * Wit are fixed.
 */
#include "editing/KleurKeuze.h"

#include "board/CommandoScherm.h"
#include "editing/Bewerking.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {

void KiesKleur(const Puzzel& p, Bewerking& b, CommandoScherm& s, KleurKnop knop, bool rechts)
{
    std::uint8_t kleur = PaletWit;
    int afbeelding = AfbeeldingWit;
    switch (knop) {
    case KleurKnop::A: kleur = p.KleurA; break;
    case KleurKnop::B: kleur = p.KleurB; break;
    case KleurKnop::C: kleur = p.KleurC; break;
    case KleurKnop::Stip: kleur = PaletStip; afbeelding = AfbeeldingStip; break;
    case KleurKnop::Wit: break;
    }
    // The picture for these three follows from the index just read, as it differs per puzzle.
    if (knop == KleurKnop::A || knop == KleurKnop::B || knop == KleurKnop::C) afbeelding = AfbeeldingVanKleur(kleur);
    (rechts ? b.KleurRechts : b.KleurLinks) = kleur;
    s.ZetKnopAfbeelding(rechts ? Knop::KleurRechts : Knop::KleurLinks, afbeelding);
}

bool KleurAanwezig(const Puzzel& p, KleurKnop knop)
{
    switch (knop) {
    case KleurKnop::B: return p.KleurB != PaletGeen;
    case KleurKnop::C: return p.KleurC != PaletGeen;
    // A, Stip and Wit count as present in every puzzle.
    default: return true;
    }
}

}  // namespace tr
