#include "commands/OplosCommando.h"

#include <string>

#include "commands/ModusWissel.h"
#include "commands/Opslaan.h"
#include "commands/PuzzelLezen.h"
#include "commands/PuzzelMaken.h"
#include "editing/Ongedaan.h"
#include "files/PuzzelBestand.h"
#include "files/TijdelijkBestand.h"
#include "model/Ontwerp.h"
#include "commands/Oplossen.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

OplosUitkomst Oplossen(Toepassing& t)
{
    OplosOpties opties;
    // The endgame step's cell goes into the undo history.
    opties.zetVak = [&t](int vak, VakInhoud kleur) { ZetVak(t.puzzel, t.bewerking, vak, kleur); };
    return PuzzelOplossen(t, opties);
}

// The design as it was drawn, in design mode again.
void TerugNaarOntwerp(Toepassing& t, const Puzzel& ontwerp)
{
    t.puzzel = ontwerp;
    ZetModus(t, ModusVerzoek::OntwerpAanpassen);
    ToonOntwerpKleuren(t.puzzel, t.scherm);
}

// The design test: the derived clues are written to a private scratch file
// and read back as an empty puzzle with the picture as its example (in the
// test mode the file does not become the current file), and the solver tries
// them. The scratch file goes whatever the outcome.
void TestOntwerp(Toepassing& t)
{
    const Puzzel ontwerp = t.puzzel;
    Puzzel& p = t.puzzel;
    t.weergave.Modus = Modus::OntwerpTest;
    p.OntwerpKleurA = p.KleurA;
    p.OntwerpKleurB = p.KleurB;
    p.OntwerpKleurC = p.KleurC;
    if (GetallenUitOntwerp(t) != Verloop::Gelukt) {
        t.weergave.Modus = Modus::Ontwerpen;
        return;
    }
    p.PuzzelLeeg = true;
    p.VoorbeeldAanwezig = true;
    VoorbeeldUitVakken(p);

    TijdelijkBestand test;
    if (const OpslagUitkomst u = test.Schrijf(SchrijfPuzzel(p)); !u.Gelukt()) {
        Bericht(t, BerichtNietOpgeslagen, TijdelijkeMap(), OpslagReden(t.teksten, u));
        t.puzzel = ontwerp;
        t.weergave.Modus = Modus::Ontwerpen;
        TekenBord(t);
        return;
    }
    if (LeesPuzzel(t, test.Pad()) != Verloop::Gelukt) {
        // The reader has said why; the design is not lost with the copy.
        TerugNaarOntwerp(t, ontwerp);
        return;
    }
    test.Verwijder();

    if (Oplossen(t) != OplosUitkomst::Opgelost) {
        if (Bericht(t, BerichtOntwerpNietOpgelost) == Antwoord::Ja) TerugNaarOntwerp(t, ontwerp);
        else t.weergave.Modus = Modus::Oplossen;  // solved by hand from where the solver stopped
        return;
    }

    bool opslaan = true;
    const auto antwoord = Bericht(t, BerichtOntwerpOpgelost);
    if (antwoord == Antwoord::Ja) {
        p.Bijsnijden = false;
        const auto randen = ZoekLegeRanden(t);
        if (randen == RandenKeuze::Gestopt) opslaan = false;
        else if (randen == RandenKeuze::Weg) p.Bijsnijden = true;
    } else if (antwoord == Antwoord::Nee) {
        opslaan = false;
    }
    if (opslaan) OpslaanClick(t);
    // Not saved (declined, cancelled or failed): back to the design.
    if (t.weergave.Modus == Modus::OntwerpTest) TerugNaarOntwerp(t, ontwerp);
}

}  // namespace

void OplossenZonderClick(Toepassing& t)
{
    if (t.weergave.Modus == Modus::Ontwerpen) {
        TestOntwerp(t);
        return;
    }
    if (t.weergave.Modus != Modus::Oplossen) return;
    // What the solver changes is not one gesture: nothing can be redone after it.
    BordContext ctx = Context(t);
    WisOpnieuw(ctx);
    const auto r = Oplossen(t);
    if (r == OplosUitkomst::Opgelost) Bericht(t, BerichtOpgelost);
    else if (r == OplosUitkomst::NietOpgelost) Bericht(t, BerichtNietOpgelost);
}

}  // namespace tr
