/*
 * Replaces the current puzzle with a design made from an image file the user picks. The file is
 * read and decoded, then reduced to a small grid of cells, and only a finished result is copied
 * into t.puzzel. Until that copy this code writes nothing to the puzzle, so a refusal, a failed
 * read or a cancel needs no undoing.
 */
#include "commands/VanAfbeelding.h"

#include "commands/BestandCommandos.h"
#include "commands/BestandMappen.h"
#include "commands/ModusWissel.h"
#include "files/AfbeeldingLezen.h"
#include "files/PuzzelBestand.h"
#include "model/Beeld.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

namespace tr {
namespace {

constexpr int TekstAfbeeldingType = 1405;
constexpr int TekstAfbeeldingTitel = 1406;

}  // namespace

void VanAfbeeldingClick(Toepassing& t)
{
    if (t.puzzel.Gewijzigd == Bewaarstaat::Veranderd && VraagOpslaan(t) != OpslaanKeuze::Doorgaan) return;

    BestandDialoog d;
    d.titel = TekstOf(t.teksten, TekstAfbeeldingTitel, "Open een afbeelding");
    d.typeNaam = TekstOf(t.teksten, TekstAfbeeldingType, "Afbeeldingen");
    d.masker = "*.png; *.jpg; *.jpeg; *.bmp; *.gif";
    d.startMap = StartMap({&t.instellingen.RecentPath});
    const auto keuze = t.scherm.VraagBestandOpen(d);
    if (!keuze) return;
    const PadDelen delen = SplitsPad(*keuze);
    const AfbeeldingLezing l =
        LeesAfbeeldingBestand(*keuze, [&](const std::string& inhoud) { return t.scherm.DecodeerAfbeelding(inhoud); });
    if (!l.lezen.Gelukt()) {
        Bericht(t, BerichtNietGeopend, *keuze, AfbeeldingReden(t.teksten, l));
        return;
    }
    if (l.code == AfbeeldingCode::GeenAfbeelding) {
        Bericht(t, BerichtGeenAfbeelding, delen.naam + delen.extensie);
        return;
    }
    if (!l.Gelukt()) {
        Bericht(t, BerichtAfbeeldingOnleesbaar, *keuze, AfbeeldingReden(t.teksten, l));
        return;
    }

    // 0 colours: the program's own choice.
    std::optional<Puzzel> gemaakt;
    // Widened before multiplying, so the pixel count is not computed in int. A picture of 4000 x
    // 1000 is exactly the limit and still takes the short way.
    if (static_cast<long long>(l.beeld.breedte) * l.beeld.hoogte <= TraagBeeld) {
        gemaakt = BeeldNaarOntwerp(l.beeld, {MaxLijnen, MaxLijnen, 0});
    } else {
        // A large picture takes a while: the progress line, with its cancel.
        t.Afbreken = false;
        Bericht(t, BerichtAfbeeldingVoortgang);
        // Handling events inside the callback lets a cancel set t.Afbreken while the reduction
        // runs; returning false then asks it to stop. The flag is cleared beforehand, or an old
        // cancel would stop this run at its first report.
        gemaakt = BeeldNaarOntwerp(l.beeld, {MaxLijnen, MaxLijnen, 0}, [&](int procent) {
            BerichtBijwerken(t, BerichtAfbeeldingVoortgang, std::to_string(procent));
            t.scherm.VerwerkGebeurtenissen();
            return !t.Afbreken;
        });
        t.scherm.SluitBericht();
        t.Afbreken = false;
    }
    if (!gemaakt) return;
    Puzzel& ontwerp = *gemaakt;
    if (ontwerp.AantalKleuren == 0) {
        // A picture without colour still gives its size, to draw on in black.
        ontwerp.KleurA = PaletZwart;
        ontwerp.KleurAInGebruik = true;
        ontwerp.AantalKleuren = 1;
    }
    // Size, colours and name go in before ZetModus, the cells' colours after it. Only the two
    // colour fields are copied, by the same index, so both cell lists must have the same order and
    // size.
    Puzzel& p = t.puzzel;
    p.Kolommen = ontwerp.Kolommen;
    p.Rijen = ontwerp.Rijen;
    p.KleurA = ontwerp.KleurA;
    p.KleurB = ontwerp.KleurB;
    p.KleurC = ontwerp.KleurC;
    p.KleurAInGebruik = ontwerp.KleurAInGebruik;
    p.KleurBInGebruik = ontwerp.KleurBInGebruik;
    p.KleurCInGebruik = ontwerp.KleurCInGebruik;
    p.AantalKleuren = ontwerp.AantalKleuren;
    p.BestandNaam = delen.naam;
    p.BestandExtensie.clear();
    ZetModus(t, ModusVerzoek::Ontwerpen);

    // The cells keep the places the mode switch gave them.
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        p.Vakken[k].PuzzelKleur = ontwerp.Vakken[k].PuzzelKleur;
        p.Vakken[k].Kleur = ontwerp.Vakken[k].Kleur;
    }
    ToonPuzzelKleuren(p, t.scherm);
    // Not saved anywhere yet: closing asks first.
    p.Gewijzigd = Bewaarstaat::Veranderd;
    MarkeerBord(t);
}

}  // namespace tr
