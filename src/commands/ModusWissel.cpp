#include "commands/ModusWissel.h"

#include "board/Indeling.h"
#include "board/Vernieuwen.h"
#include "editing/Ongedaan.h"
#include "model/Palet.h"
#include "commands/CommandoTabel.h"
#include "commands/VoorbeeldCommandos.h"
#include "commands/Voortgang.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// Zoom level for the whole board, a fresh picture, centred, from the top-left.
void VerseIndeling(Toepassing& t)
{
    Weergave& w = t.weergave;
    ZetVakGrootte(w, t.scherm, KiesVakGrootte(t.puzzel, w, true));
    BerekenPuzzelGrootte(t.puzzel, w, t.scherm);
    BerekenMarges(w);
    // The bars and the picture, which ZetSchuifbalken places unscrolled, then agree.
    w.Horizontaal.positie = 0;
    w.Verticaal.positie = 0;
    ZetSchuifbalken(w, t.scherm);
}

// What the old situation left behind and the new one must not see.
void VergeetPuzzel(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    Weergave& w = t.weergave;
    // One by one, not zero, is the smallest board; the properties dialog refuses anything below 1
    // as well.
    p.Kolommen = 1;
    p.Rijen = 1;
    t.teksten.BerichtAntwoord = Antwoord::Geen;
    w.HuidigVak = 0;
    w.KolomVak = 0;
    w.RijVak = 0;
    // ZetKleurBalk copies KleurA to the left colour later in the same switch, so this has to be
    // set before it runs.
    p.KleurA = PaletZwart;
    p.KleurB = PaletGeen;
    p.KleurC = PaletGeen;
    t.bewerking.LinksIngedrukt = false;
    t.bewerking.RechtsIngedrukt = false;
    p.BestandNaam = t.teksten.ProgrammaTitel + " 1";
}

void ZetKleurBalk(Toepassing& t, const VerzoekRegel& r)
{
    Puzzel& p = t.puzzel;
    Scherm& s = t.scherm;
    if (r.puzzelBalk == 0)
        s.ZetPuzzelBalk(false, 0);
    else
        s.ZetPuzzelBalk(true, r.puzzelBalk);
    if (r.kleurKnoppen) ToonPuzzelKleuren(p, s);
    Bewerking& b = t.bewerking;
    if (r.geenPuzzel) {
        b.KleurLinks = p.KleurA;
        b.KleurRechts = PaletStip;
    } else if (r.kleurRechts != 0) {
        b.KleurLinks = p.KleurA;
        s.ZetKnopAfbeelding(Knop::KleurLinks, AfbeeldingVanKleur(p.KleurA));
        b.KleurRechts = r.kleurRechts;
        s.ZetKnopAfbeelding(Knop::KleurRechts, r.kleurRechts == PaletStip ? AfbeeldingStip : AfbeeldingWit);
        s.ZetKnopZichtbaar(Knop::KleurRechtsTekst, true);
        s.ZetKnopZichtbaar(Knop::KleurRechts, true);
        s.ZetKnopZichtbaar(Knop::Stip, r.stipKnop);
        s.ZetKnopZichtbaar(Knop::Wit, true);
    }
}

void Stap(Toepassing& t, ModusStap stap)
{
    Puzzel& p = t.puzzel;
    Weergave& w = t.weergave;
    Scherm& s = t.scherm;
    switch (stap) {
    case ModusStap::Einde: break;
    case ModusStap::VerseIndeling: VerseIndeling(t); break;
    case ModusStap::GeenBord:
        ZetVakGrootte(w, s, AantalZoomNiveaus - 1);
        w.BordLinks = w.LinksMarge;
        w.BordBoven = w.StripHoogte + w.BovenMarge;
        s.PlaatsBord(w.BordLinks, w.BordBoven);
        break;
    case ModusStap::StippenWeg:
        for (TVak& v : p.Vakken) {
            if (v.PuzzelKleur == PaletStip) {
                v.PuzzelKleur = PaletWit;
                v.Kleur = VakInhoud::Wit;
            }
        }
        break;
    case ModusStap::WisVakken: WisVakken(p); break;
    case ModusStap::MaakVakken: MaakVakken(p); break;
    case ModusStap::WisGetalVakken: WisGetalVakken(p); break;
    case ModusStap::MaakGetalVakken: MaakGetalVakken(p); break;
    case ModusStap::NummerGetalVakken: NummerGetalVakken(p); break;
    case ModusStap::WisVoorbeeld: WisVoorbeeld(p); break;
    case ModusStap::VakPosities: BerekenVakPosities(p, w); break;
    case ModusStap::GetalPosities: BerekenGetalPosities(p, w); break;
    case ModusStap::PuzzelGrootte: BerekenPuzzelGrootte(p, w, s); break;
    case ModusStap::Schuifbalken: ZetSchuifbalken(w, s); break;
    }
}

}  // namespace

// Goes by the in-use flags, not by PaletGeen as ZetKleurKnop does. A hidden button keeps its old
// picture.
void ToonPuzzelKleuren(const Puzzel& p, CommandoScherm& s)
{
    const std::pair<Knop, std::uint8_t> knoppen[] = {{Knop::KleurA, p.KleurA}, {Knop::KleurB, p.KleurB},
                                                     {Knop::KleurC, p.KleurC}};
    const bool inGebruik[] = {p.KleurAInGebruik, p.KleurBInGebruik, p.KleurCInGebruik};
    for (std::size_t i = 0; i < 3; ++i) {
        if (inGebruik[i]) s.ZetKnopAfbeelding(knoppen[i].first, AfbeeldingVanKleur(knoppen[i].second));
        s.ZetKnopZichtbaar(knoppen[i].first, inGebruik[i]);
    }
}

void ZetKleurKnop(CommandoScherm& s, Knop knop, std::uint8_t kleur)
{
    const bool aanwezig = kleur != PaletGeen;
    if (aanwezig) s.ZetKnopAfbeelding(knop, AfbeeldingVanKleur(kleur));
    s.ZetKnopZichtbaar(knop, aanwezig);
}

// B and C are judged separately because a design may have a C without a B: with B PaletGeen and C
// a colour, A and C show and B is hidden.
void ToonOntwerpKleuren(const Puzzel& p, CommandoScherm& s)
{
    s.ZetKnopAfbeelding(Knop::KleurA, AfbeeldingVanKleur(p.KleurA));
    s.ZetKnopZichtbaar(Knop::KleurA, true);
    ZetKleurKnop(s, Knop::KleurB, p.KleurB);
    ZetKleurKnop(s, Knop::KleurC, p.KleurC);
}

void ZetModus(Toepassing& t, ModusVerzoek verzoek)
{
    const VerzoekRegel* regel = VerzoekRegelVan(verzoek);
    if (!regel) return;
    const VerzoekRegel& r = *regel;
    // The puzzle played so far is written before it goes; solving the one
    // just read is followed by NeemPuzzel.
    if (verzoek != ModusVerzoek::Oplossen) LaatPuzzelLos(t);
    Puzzel& p = t.puzzel;
    Weergave& w = t.weergave;
    w.OntwerpVerschillen.clear();
    w.TipOpBord = {};

    // The history of gestures belongs to the old situation.
    BordContext ctx = Context(t);
    WisOngedaan(ctx);

    if (r.eenGetalPerLijn) {
        p.MaxKolom = 1;
        p.MaxRij = 1;
    }
    if (r.geenPuzzel) VergeetPuzzel(t);
    // Anchor and last cell name cells of the old board; a Shift-line or a
    // hover on a board of another size must not start from them. Likewise
    // the hover frames of the old board.
    t.bewerking.LaatsteVak = 0;
    t.bewerking.AnkerVak = 0;
    w.MuisRij = 0;
    w.MuisKolom = 0;
    // A new situation: the cursor waits on the first cell, hidden, and no
    // keyboard drag goes on.
    w.CursorRij = w.CursorKolom = 1;
    w.CursorGetoond = false;
    if (t.bewerking.ToetsSleep) {
        t.bewerking.ToetsSleep = false;
        t.bewerking.LinksIngedrukt = false;
        t.bewerking.StartVak = 0;
    }

    ZetCommandos(w, t.scherm, verzoek, p.VoorbeeldAanwezig);
    ZetTitel(t.scherm, r.geenPuzzel ? t.teksten.ProgrammaTitel : PuzzelTitel(t.teksten, p));
    ZetKleurBalk(t, r);
    if (!r.voorbeeldLatenStaan) SluitVoorbeeldVenster(t);

    if (r.voorbeeldWeg) p.VoorbeeldAanwezig = false;
    if (r.geenBestand) {
        p.BestandSoort = BestandSoort::Geen;
        p.Herkomst = {};  // it belonged to the file
    }
    if (r.ongewijzigd) p.Gewijzigd = Bewaarstaat::Ongewijzigd;
    if (r.huidigVakWeg) w.HuidigVak = 0;
    w.DialoogSoort = DialoogSoort::Geen;
    w.Modus = r.modus;

    for (ModusStap stap : r.stappen) {
        if (stap == ModusStap::Einde) break;
        Stap(t, stap);
    }
    // Also without a puzzle: the old board must go from the screen.
    MarkeerBord(w);
}

}  // namespace tr
