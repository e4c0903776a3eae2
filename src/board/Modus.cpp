#include "board/Modus.h"

#include <array>

#include "app/Toepassing.h"
#include "board/Indeling.h"
#include "board/Tekenen.h"
#include "model/Palet.h"

namespace tr {
namespace {

// Command states by request. Columns: requests 1, 2, 3 and 7, 4, 5, 6.
// '+' enabled, '-' disabled, ' ' left as it is (the file reader decides),
// 'V' enabled only when the puzzle carries an example picture.
struct CommandoRegel {
    Commando commando;
    std::array<char, 6> stand;
};

constexpr std::array<CommandoRegel, 17> kCommandoTabel{{
    {Commando::Invoeren, {'-', '-', '+', '+', '+', '+'}},
    {Commando::Ontwerpen, {'+', '+', '+', '-', '-', '+'}},
    {Commando::Opslaan, {'+', '+', '-', '+', '+', '+'}},
    {Commando::Opslaanals, {'+', '+', '-', '+', '+', '+'}},
    {Commando::Voorbeeldopslaan, {'-', '-', '-', '-', '-', '+'}},
    {Commando::Sluiten, {'+', '+', '-', '+', '+', '+'}},
    {Commando::Afdrukken, {'-', '-', '-', '+', '+', '+'}},
    {Commando::OngedaanMaken, {'-', '-', '-', '-', '-', '-'}},
    {Commando::GegevensAanpassen, {'+', '+', '-', '-', '-', '+'}},
    {Commando::OntwerpAanpassen, {'-', '-', '-', '+', '+', 'V'}},
    {Commando::ZoomIn, {'-', '+', '-', '+', '+', '+'}},
    {Commando::ZoomUit, {'-', '+', '-', '+', '+', '+'}},
    {Commando::ToonOplossing, {'-', '-', '-', '-', '-', ' '}},
    {Commando::ToonHuidig, {'-', '-', '-', '+', '+', '+'}},
    {Commando::VakGrootteComboBox, {'+', '+', '-', '+', '+', '+'}},
    {Commando::ZoekFouten, {'-', '-', '-', '-', '-', ' '}},
    {Commando::OplossenZonder, {'-', '-', '-', '+', '+', '+'}},
}};

void ZetCommandos(Toepassing& t, int verzoek)
{
    static constexpr std::array<int, 8> kolomVan{-1, 0, 1, 2, 3, 4, 5, 2};
    const int kolom = kolomVan[static_cast<std::size_t>(verzoek)];
    for (const CommandoRegel& r : kCommandoTabel) {
        switch (r.stand[static_cast<std::size_t>(kolom)]) {
        case '+': ZetCommando(t, r.commando, true); break;
        case '-': ZetCommando(t, r.commando, false); break;
        case 'V': ZetCommando(t, r.commando, t.puzzel.VoorbeeldAanwezig); break;
        default: break;
        }
    }
}

void ZetTitel(Toepassing& t, const std::string& titel)
{
    t.scherm.ZetVensterTitel(titel);
    t.scherm.ZetToepassingsTitel(titel);
}

// Zoom level for the whole board, positions, a fresh picture, centred.
void VerseIndeling(Toepassing& t)
{
    ZetVakGrootte(t, KiesVakGrootte(t, true));
    BerekenPuzzelGrootte(t);
    BerekenMarges(t);
    // A new situation starts at the top-left; the bars and the picture,
    // which ZetSchuifbalken places unscrolled, then agree.
    t.weergave.Horizontaal.positie = 0;
    t.weergave.Verticaal.positie = 0;
    ZetSchuifbalken(t);
}

void RandenLijnenGetallen(Toepassing& t)
{
    TekenGetallen(t);
    TekenBlokLijnen(t);
    TekenRand(t);
}

}  // namespace

void ZetModus(Toepassing& t, int verzoek)
{
    if (verzoek < 1 || verzoek > 7) return;
    Puzzel& p = t.puzzel;
    Weergave& w = t.weergave;
    Bewerking& b = t.bewerking;
    const bool geenPuzzel = verzoek == 3 || verzoek == 7;

    // Undo history: WisOngedaan(t) belongs here, before anything else, once
    // the history exists. The table below already disables OngedaanMaken.

    if (verzoek == 4) {
        p.MaxKolom = 1;
        p.MaxRij = 1;
    }
    if (geenPuzzel) {
        p.Kolommen = 1;
        p.Rijen = 1;
        t.teksten.BerichtAntwoord = 0;
        w.HuidigVak = 0;
        w.KolomVak = 0;
        w.RijVak = 0;
        p.KleurA = PaletZwart;
        p.KleurB = PaletGeen;
        p.KleurC = PaletGeen;
        b.LinksIngedrukt = false;
        b.RechtsIngedrukt = false;
        p.BestandNaam = t.teksten.ProgrammaTitel + " 1";
    }
    // Anchor and last cell name cells of the old board; a Shift-line or a
    // hover on a board of another size must not start from them.
    b.LaatsteVak = 0;
    b.AnkerVak = 0;
    // Likewise the hover frames of the old board.
    w.MuisRij = 0;
    w.MuisKolom = 0;

    ZetCommandos(t, verzoek);

    // Titles
    if (geenPuzzel)
        ZetTitel(t, t.teksten.ProgrammaTitel);
    else if (verzoek != 6)
        ZetTitel(t, t.teksten.ProgrammaTitel + " - " + p.BestandNaam + p.BestandExtensie);

    // Colour tool bar
    if (geenPuzzel)
        t.scherm.ZetPuzzelBalk(false, 0);
    else
        t.scherm.ZetPuzzelBalk(true, verzoek == 6 ? 570 : 483);

    if (geenPuzzel) {
        p.KleurLinks = p.KleurA;
        p.KleurRechts = PaletStip;
    } else if (verzoek >= 4) {
        p.KleurLinks = p.KleurA;
        t.scherm.ZetKnopAfbeelding(Knop::KleurLinks, AfbeeldingVanKleur(p.KleurA));
        if (verzoek == 6) {
            p.KleurRechts = PaletStip;
            t.scherm.ZetKnopAfbeelding(Knop::KleurRechts, AfbeeldingStip);
        } else {
            p.KleurRechts = PaletWit;
            t.scherm.ZetKnopAfbeelding(Knop::KleurRechts, AfbeeldingWit);
        }
        t.scherm.ZetKnopZichtbaar(Knop::KleurRechtsTekst, true);
        t.scherm.ZetKnopZichtbaar(Knop::KleurRechts, true);
        t.scherm.ZetKnopZichtbaar(Knop::Stip, verzoek == 6);
        t.scherm.ZetKnopZichtbaar(Knop::Wit, true);
    }

    // The start-up request leaves the preview window alone.
    if (verzoek != 7 && t.scherm.VoorbeeldGetoond()) t.scherm.SluitVoorbeeld();

    if (verzoek == 1 || verzoek == 2 || verzoek == 4 || verzoek == 5) p.VoorbeeldAanwezig = false;
    if (verzoek == 1 || geenPuzzel || verzoek == 4) p.BestandSoort = 1;
    if (verzoek == 1 || geenPuzzel || verzoek == 4 || verzoek == 6) p.Gewijzigd = 1;
    if (verzoek >= 3) w.HuidigVak = 0;
    w.DialoogSoort = 4;
    switch (verzoek) {
    case 1: case 2: w.Modus = ModusInvoeren; break;
    case 3: case 7: w.Modus = ModusGeenPuzzel; break;
    case 4: case 5: w.Modus = ModusOntwerpen; break;
    default: w.Modus = ModusOplossen; break;
    }
    w.GetallenCompact = verzoek == 6;

    switch (verzoek) {
    case 1:
        VerseIndeling(t);
        WisVakken(p);
        WisGetalVakken(p);
        MaakGetalVakken(p);
        BerekenGetalPosities(t);
        RandenLijnenGetallen(t);
        break;
    case 2:
        VerseIndeling(t);
        BerekenGetalPosities(t);
        RandenLijnenGetallen(t);
        break;
    case 3:
    case 7:
        ZetVakGrootte(t, AantalZoomNiveaus - 1);
        w.BordLinks = w.LinksMarge;
        w.BordBoven = w.StripHoogte + w.BovenMarge;
        t.scherm.PlaatsBord(w.BordLinks, w.BordBoven);
        WisVakken(p);
        WisGetalVakken(p);
        WisVoorbeeld(p);
        BerekenPuzzelGrootte(t);
        ZetSchuifbalken(t);
        break;
    case 4:
        VerseIndeling(t);
        WisVakken(p);
        MaakVakken(p);
        BerekenVakPosities(t);
        TekenVakken(t);
        WisGetalVakken(p);
        MaakGetalVakken(p);
        BerekenGetalPosities(t);
        NummerGetalVakken(p);
        RandenLijnenGetallen(t);
        break;
    case 5:
        // A design has no dots.
        for (TVak& v : p.Vakken) {
            if (v.PuzzelKleur == PaletStip) {
                v.PuzzelKleur = PaletWit;
                v.Kleur = KleurCodeWit;
            }
        }
        VerseIndeling(t);
        BerekenVakPosities(t);
        TekenVakken(t);
        WisGetalVakken(p);
        MaakGetalVakken(p);
        NummerGetalVakken(p);
        BerekenGetalPosities(t);
        RandenLijnenGetallen(t);
        break;
    case 6:
        VerseIndeling(t);
        BerekenVakPosities(t);
        TekenVakken(t);
        BerekenGetalPosities(t);
        RandenLijnenGetallen(t);
        break;
    default: break;
    }
    t.scherm.Herteken();
}

void ZetCommando(Toepassing& t, Commando c, bool aan)
{
    t.weergave.CommandoAan[static_cast<int>(c)] = aan;
    t.scherm.ZetCommando(c, aan);
}

}  // namespace tr
