// The mode switch: command states, titles, colour tool bar, resets, lists.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/BeeldScherm.h"
#include "board/BordOpzet.h"
#include "commands/ModusWissel.h"
#include "commands/Veilig.h"
#include "state/Toepassing.h"

namespace tr::test {
namespace {

using BordOpzet = BordOpzetMet<NepScherm, Toepassing>;

// Brings the application into the situation in which the request is issued.
void BereidVoor(BordOpzet& o, int verzoek, bool voorbeeld = false)
{
    // These values make up the title "Puzzels - kat.trfe" that OverigeInstellingen expects. The
    // fields below are seeded away from their rest state, so a reset by the switch can be told
    // from a value left alone.
    o.t.teksten.ProgrammaTitel = "Puzzels";
    o.t.puzzel.BestandNaam = "kat";
    o.t.puzzel.BestandExtensie = ".trfe";
    o.t.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
    o.t.puzzel.BestandSoort = BestandSoort::Bezig;
    o.t.puzzel.VoorbeeldAanwezig = voorbeeld;
    o.t.puzzel.KleurA = 15;  // maroon
    o.t.weergave.DialoogSoort = DialoogSoort::PuzzelAanpassen;
    o.t.weergave.HuidigVak = 7;
    // Requests 1 and 4 start without a puzzle on the board, 2 and 5 start in the mode they ask for
    // again, and 6 starts with a solving board. Requests 3 and 7 take the default, so they have a
    // full board to clear away.
    switch (verzoek) {
    case 1: o.Maak(Modus::GeenPuzzel, 10, 8, 3, 2); break;
    case 2: o.Maak(Modus::Invoeren, 10, 8, 3, 2); break;
    case 4: o.Maak(Modus::GeenPuzzel, 10, 8, 1, 1); break;
    case 5: o.Maak(Modus::Ontwerpen, 10, 8, 1, 1); break;
    case 6: o.Maak(Modus::Oplossen, 10, 8, 2, 3); break;
    default: o.Maak(Modus::Oplossen, 10, 8, 2, 2); break;
    }
    // Set a second time, after Maak, so that the flag has the caller's value whatever Maak did to
    // the puzzle.
    o.t.puzzel.VoorbeeldAanwezig = voorbeeld;
}

// The command table by request: '+' on, '-' off, '.' not touched.
struct Regel {
    Commando c;
    const char* naam;
    const char* stand;  // requests 1 to 6, a space, request 7
};

// Reading a row: Invoeren with "--++++ +" is off after requests 1 and 2 and on after 3 to 7.
// ToonOplossing and ZoekFouten have a dot at request 6, where the switch must leave them as they
// were. OntwerpAanpassen has no row, because its state also depends on the example; the next test
// covers it.
const Regel kTabel[] = {
    {Commando::Invoeren, "Invoeren", "--++++ +"},
    {Commando::Ontwerpen, "Ontwerpen", "+++--+ +"},
    {Commando::Opslaan, "Opslaan", "++-+++ -"},
    {Commando::Opslaanals, "Opslaanals", "++-+++ -"},
    {Commando::Voorbeeldopslaan, "Voorbeeldopslaan", "-----+ -"},
    {Commando::Sluiten, "Sluiten", "++-+++ -"},
    {Commando::Afdrukken, "Afdrukken", "---+++ -"},
    {Commando::OngedaanMaken, "OngedaanMaken", "------ -"},
    {Commando::GegevensAanpassen, "GegevensAanpassen", "++---+ -"},
    {Commando::ZoomIn, "ZoomIn", "-+-+++ -"},
    {Commando::ZoomUit, "ZoomUit", "-+-+++ -"},
    {Commando::ToonOplossing, "ToonOplossing", "-----. -"},
    {Commando::ToonHuidig, "ToonHuidig", "---+++ -"},
    {Commando::VakGrootteComboBox, "VakGrootteComboBox", "++-+++ -"},
    {Commando::ZoekFouten, "ZoekFouten", "-----. -"},
    {Commando::OplossenZonder, "OplossenZonder", "---+++ -"},
    {Commando::Openen, "Openen", "...... ."},
    {Commando::Afsluiten, "Afsluiten", "...... ."},
    {Commando::TegelraadselHelp, "TegelraadselHelp", "...... ."},
    {Commando::Info, "Info", "...... ."},
};

// Request 6 reads index 5, but request 7 reads index 7, since the space takes index 6. Valid for
// requests 1 to 7 only: 0 would index before the string.
char Stand(const Regel& r, int verzoek) { return r.stand[verzoek == 7 ? 7 : verzoek - 1]; }

TEST(ZetModus, CommandoStandenPerVerzoek)
{
    for (int verzoek = 1; verzoek <= 7; ++verzoek) {
        // A fresh application for each request, so that an empty state on the screen means this
        // one switch never set the command.
        BordOpzet o;
        BereidVoor(o, verzoek);
        ZetModus(o.t, static_cast<ModusVerzoek>(verzoek));
        for (const Regel& r : kTabel) {
            const char s = Stand(r, verzoek);
            const std::optional<bool> verwacht = s == '.' ? std::nullopt : std::optional<bool>(s == '+');
            EXPECT_EQ(o.scherm.Commando(r.c), verwacht) << "verzoek " << verzoek << ", " << r.naam;
            // The state keeps its own copy of what the screen was told, and the two must agree.
            // That copy is a plain on or off with no "not touched", so dotted entries are compared
            // on the screen alone.
            if (verwacht) {
                EXPECT_EQ(o.t.weergave.CommandoAan[static_cast<int>(r.c)], *verwacht) << r.naam;
            }
        }
    }
}

TEST(ZetModus, OntwerpAanpassenBijOplossenAlleenMetVoorbeeld)
{
    // With an example present only the two design requests, 4 and 5, turn the command on. Request
    // 6 is left out here because there it follows the flag, which the loop below tries both ways.
    const std::pair<int, std::optional<bool>> verwacht[] = {{1, false}, {2, false}, {3, false}, {4, true},
                                                            {5, true},  {7, false}};
    for (const auto& [verzoek, aan] : verwacht) {
        BordOpzet o;
        BereidVoor(o, verzoek, true);
        ZetModus(o.t, static_cast<ModusVerzoek>(verzoek));
        EXPECT_EQ(o.scherm.Commando(Commando::OntwerpAanpassen), aan) << verzoek;
    }
    for (bool voorbeeld : {false, true}) {
        BordOpzet o;
        BereidVoor(o, 6, voorbeeld);
        // Written straight into the fake screen before the switch. Request 6 must not set these
        // two, so the value has to come through unchanged, on as well as off.
        o.scherm.commandos[static_cast<int>(Commando::ToonOplossing)] = voorbeeld;  // as the reader left them
        o.scherm.commandos[static_cast<int>(Commando::ZoekFouten)] = voorbeeld;
        ZetModus(o.t, ModusVerzoek::Oplossen);
        EXPECT_EQ(o.scherm.Commando(Commando::OntwerpAanpassen), voorbeeld);
        EXPECT_EQ(o.scherm.Commando(Commando::ToonOplossing), voorbeeld);
        EXPECT_EQ(o.scherm.Commando(Commando::ZoekFouten), voorbeeld);
    }
}

// The other settings by request.
struct Instelling {
    int verzoek;
    Modus modus;
    std::optional<std::string> titel;  // nullopt: not touched
    bool balk;
    // Compared only when the bar is shown; the 0 for requests 3 and 7 is not checked.
    int balkBreedte;
    std::uint8_t kleurLinks, kleurRechts;
    std::optional<int> linksAfbeelding, rechtsAfbeelding;
    // An empty optional means the switch must not have touched that button at all, which is
    // different from hiding it (false).
    std::optional<bool> rechtsZichtbaar, stip, wit;
    bool voorbeeldDicht;
    bool voorbeeldAanwezig;
    // Plain numbers of the enum values, to keep the table rows short; the checks cast the puzzle's
    // fields to match.
    int bestandSoort, gewijzigd, huidigVak;
};

TEST(ZetModus, OverigeInstellingen)
{
    const std::string titel = "Puzzels - kat.trfe";
    // Rows 1 and 2 end in the same mode, as do 4 and 5, but differ in the file fields: the new
    // puzzle gets 1, 1 and the adapted one has 3, 2. Solving has the wider bar, 570 against 483.
    // Only requests 1 and 2 keep the current cell, 7, from the preparation.
    const Instelling gevallen[] = {
        {1, Modus::Invoeren, titel, true, 483, 15, 36, {}, {}, {}, {}, {}, true, false, 1, 1, 7},
        {2, Modus::Invoeren, titel, true, 483, 15, 36, {}, {}, {}, {}, {}, true, false, 3, 2, 7},
        {3, Modus::GeenPuzzel, "Puzzels", false, 0, 32, 36, {}, {}, {}, {}, {}, true, true, 1, 1, 0},
        {4, Modus::Ontwerpen, titel, true, 483, 15, 29, 17, 39, true, false, true, true, false, 1, 1, 0},
        {5, Modus::Ontwerpen, titel, true, 483, 15, 29, 17, 39, true, false, true, true, false, 3, 2, 0},
        {6, Modus::Oplossen, titel, true, 570, 15, 36, 17, 40, true, true, true, true, true, 3, 1, 0},
        {7, Modus::GeenPuzzel, "Puzzels", false, 0, 32, 36, {}, {}, {}, {}, {}, false, true, 1, 1, 0},
    };
    for (const auto& g : gevallen) {
        BordOpzet o;
        BereidVoor(o, g.verzoek, true);
        o.t.bewerking.KleurLinks = 15;
        o.t.bewerking.KleurRechts = 36;
        // Colours A and B are in use and C is not, so that request 6 has to show the first two
        // buttons and hide the third.
        o.t.puzzel.KleurAInGebruik = true;
        o.t.puzzel.KleurB = 2;
        o.t.puzzel.KleurBInGebruik = true;
        // Preview, titles and bar start in a state that most requests must change. Without this a
        // switch that did nothing could pass for one that closed the preview or hid the bar.
        o.scherm.voorbeeldGetoond = true;
        o.scherm.vensterTitel = o.scherm.toepassingsTitel = "oud";
        o.scherm.puzzelBalkZichtbaar = true;
        ZetModus(o.t, static_cast<ModusVerzoek>(g.verzoek));
        const auto& p = o.t.puzzel;
        EXPECT_EQ(o.t.weergave.Modus, g.modus) << g.verzoek;
        EXPECT_EQ(o.scherm.vensterTitel, g.titel.value_or("oud")) << g.verzoek;
        EXPECT_EQ(o.scherm.toepassingsTitel, g.titel.value_or("oud")) << g.verzoek;
        EXPECT_EQ(o.scherm.puzzelBalkZichtbaar, g.balk) << g.verzoek;
        if (g.balk) {
            EXPECT_EQ(o.scherm.puzzelBalkBreedte, g.balkBreedte) << g.verzoek;
        }
        EXPECT_EQ(o.t.bewerking.KleurLinks, g.kleurLinks) << g.verzoek;
        EXPECT_EQ(o.t.bewerking.KleurRechts, g.kleurRechts) << g.verzoek;
        EXPECT_EQ(o.scherm.Afbeelding(Knop::KleurLinks), g.linksAfbeelding) << g.verzoek;
        EXPECT_EQ(o.scherm.Afbeelding(Knop::KleurRechts), g.rechtsAfbeelding) << g.verzoek;
        EXPECT_EQ(o.scherm.Zichtbaar(Knop::KleurRechtsTekst), g.rechtsZichtbaar) << g.verzoek;
        EXPECT_EQ(o.scherm.Zichtbaar(Knop::KleurRechts), g.rechtsZichtbaar) << g.verzoek;
        EXPECT_EQ(o.scherm.Zichtbaar(Knop::Stip), g.stip) << g.verzoek;
        EXPECT_EQ(o.scherm.Zichtbaar(Knop::Wit), g.wit) << g.verzoek;
        // Solving a puzzle just read shows its own colours; the other
        // requests leave the colour buttons to the properties dialog.
        if (g.verzoek == 6) {
            EXPECT_EQ(o.scherm.Zichtbaar(Knop::KleurA), true);
            EXPECT_EQ(o.scherm.Afbeelding(Knop::KleurA), 17);
            EXPECT_EQ(o.scherm.Zichtbaar(Knop::KleurB), true);
            EXPECT_EQ(o.scherm.Zichtbaar(Knop::KleurC), false);
        } else {
            EXPECT_EQ(o.scherm.Zichtbaar(Knop::KleurA), std::nullopt) << g.verzoek;
        }
        // Counts closings, so closing the preview twice fails too. Request 7 must leave it open
        // even though it is showing.
        EXPECT_EQ(o.scherm.voorbeeldGesloten, g.voorbeeldDicht ? 1 : 0) << g.verzoek;
        EXPECT_EQ(p.VoorbeeldAanwezig, g.voorbeeldAanwezig) << g.verzoek;
        EXPECT_EQ(static_cast<int>(p.BestandSoort), g.bestandSoort) << g.verzoek;
        EXPECT_EQ(static_cast<int>(p.Gewijzigd), g.gewijzigd) << g.verzoek;
        EXPECT_EQ(o.t.weergave.HuidigVak, g.huidigVak) << g.verzoek;
        EXPECT_EQ(o.t.weergave.DialoogSoort, DialoogSoort::Geen) << g.verzoek;
    }
}

TEST(ZetModus, OnbekendVerzoekDoetNiets)
{
    // Values on both sides of the valid range 1 to 7. The board is prepared as for request 6,
    // which would also end in Oplossen; the mode alone would not show a wrong match, but Invoeren
    // would then have been turned on.
    for (int verzoek : {0, 8, 255}) {
        BordOpzet o;
        BereidVoor(o, 6);
        ZetModus(o.t, static_cast<ModusVerzoek>(verzoek));
        EXPECT_EQ(o.t.weergave.Modus, Modus::Oplossen);
        EXPECT_EQ(o.scherm.Commando(Commando::Invoeren), std::nullopt);
        EXPECT_EQ(o.scherm.hertekend, 0);
    }
}

TEST(ZetModus, OpstartenEnSluiten)
{
    // Start-up: before the language texts, so the titles are still empty.
    BordOpzet o;
    o.scherm.voorbeeldGetoond = true;
    // As if a drag were under way: the switch has to drop the anchor cell and the pressed button,
    // or the next mouse move would continue a gesture on a board that is gone.
    o.t.bewerking.AnkerVak = 12;
    o.t.bewerking.LinksIngedrukt = true;
    ZetModus(o.t, ModusVerzoek::Start);
    EXPECT_EQ(o.t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_EQ(o.scherm.vensterTitel, "");
    EXPECT_EQ(o.scherm.voorbeeldGesloten, 0);
    EXPECT_EQ(o.t.weergave.ZoomNiveau, 9);
    EXPECT_EQ(o.scherm.zoomNiveau, 9);
    EXPECT_EQ(o.scherm.bordBreedte, 0);
    EXPECT_EQ(o.scherm.bordHoogte, 0);
    EXPECT_FALSE(o.scherm.verticaal.zichtbaar);
    EXPECT_FALSE(o.scherm.horizontaal.zichtbaar);
    // The default name is the program title followed by " 1". The title is still empty here; after
    // closing below it gives "Puzzels 1".
    EXPECT_EQ(o.t.puzzel.BestandNaam, " 1");
    EXPECT_EQ(o.t.bewerking.AnkerVak, 0);
    EXPECT_FALSE(o.t.bewerking.LinksIngedrukt);
    EXPECT_EQ(o.scherm.doek.rechthoeken + o.scherm.doek.lijnen, 0) << "nothing is painted";

    // Closing a puzzle with the preview open.
    BordOpzet d;
    // Request 3 takes the default case: a solving board of 10 columns by 8 rows, named kat, with
    // an example.
    BereidVoor(d, 3, true);
    d.t.weergave.KolomVak = 3;
    d.t.weergave.RijVak = 4;
    d.t.teksten.BerichtAntwoord = Antwoord::Ok;
    d.scherm.voorbeeldGetoond = true;
    ZetModus(d.t, ModusVerzoek::Sluiten);
    const auto& p = d.t.puzzel;
    EXPECT_EQ(d.scherm.voorbeeldGesloten, 1);
    EXPECT_EQ(d.scherm.vensterTitel, "Puzzels");
    EXPECT_EQ(d.scherm.toepassingsTitel, "Puzzels");
    EXPECT_EQ(p.BestandNaam, "Puzzels 1");
    // The sizes go back to 1 by 1 while the cell lists become empty, so without a puzzle Kolommen
    // times Rijen does not give the number of cells.
    EXPECT_EQ(p.Kolommen, 1);
    EXPECT_EQ(p.Rijen, 1);
    EXPECT_EQ(p.KleurA, PaletZwart);
    EXPECT_EQ(p.KleurB, PaletGeen);
    EXPECT_EQ(p.KleurC, PaletGeen);
    EXPECT_TRUE(p.Vakken.empty());
    EXPECT_TRUE(p.GetalVakken.empty());
    EXPECT_TRUE(p.Voorbeeld.empty());
    EXPECT_EQ(d.t.weergave.KolomVak, 0);
    EXPECT_EQ(d.t.weergave.RijVak, 0);
    EXPECT_EQ(d.t.teksten.BerichtAntwoord, Antwoord::Geen);
    EXPECT_EQ(d.scherm.bordBreedte, 0);
    EXPECT_EQ(d.scherm.bordLinks, d.t.weergave.LinksMarge);
}

TEST(ZetModus, InvoerenZoomPasNaTerugkeer)
{
    BordOpzet o;
    BereidVoor(o, 1);
    ZetModus(o.t, ModusVerzoek::Invoeren);
    EXPECT_EQ(o.scherm.Commando(Commando::VakGrootteComboBox), true);
    // The first entry into clue entry offers the cell size box but not the zoom commands. They
    // come on only when the same puzzle is entered again through GegevensAanpassen.
    EXPECT_EQ(o.scherm.Commando(Commando::ZoomIn), false);
    // 10 columns of 2 slots and 8 rows of 3 slots make 44.
    EXPECT_EQ(o.t.puzzel.GetalVakken.size(), 10u * 2 + 8u * 3) << "empty slots for every line";
    EXPECT_TRUE(o.t.puzzel.Vakken.empty());
    ZetModus(o.t, ModusVerzoek::GegevensAanpassen);
    EXPECT_EQ(o.scherm.Commando(Commando::ZoomIn), true);
    EXPECT_EQ(o.scherm.Commando(Commando::ZoomUit), true);
}

TEST(ZetModus, OntwerpHeeftGeenStippen)
{
    BordOpzet o;
    BereidVoor(o, 5);
    auto& p = o.t.puzzel;
    // A dot belongs to solving. Going to the design must turn it white in both fields, the palette
    // colour and the colour code, while the filled cell at 4, 4 stays.
    p.Vak(2, 3) = TVak{PaletStip, VakInhoud::Stip};
    p.Vak(4, 4) = TVak{15, VakInhoud::A};
    ZetModus(o.t, ModusVerzoek::OntwerpAanpassen);
    EXPECT_EQ(o.scherm.hertekend, 0) << "the switch only marks the board";
    BordContext c = Context(o.t);
    // The painting happens here and not in ZetModus; without this call the canvas would stay empty
    // and the redraw count 0.
    TekenVeranderingen(c);  // as the end of the event does
    EXPECT_EQ(p.Vak(2, 3).PuzzelKleur, PaletWit);
    EXPECT_EQ(p.Vak(2, 3).Kleur, VakInhoud::Wit);
    EXPECT_EQ(p.Vak(4, 4).PuzzelKleur, 15) << "the picture itself stays";
    ASSERT_EQ(p.GetalVakken.size(), 8u + 10u) << "one numbered box per line";
    // Row boxes come first, at indices 0 to 7 for the 8 rows, and the column boxes follow from
    // index 8, where the numbering starts again at 1.
    EXPECT_EQ(p.GetalVakken[7].Tekst, "8");
    EXPECT_EQ(p.GetalVakken[8].Tekst, "1");
    EXPECT_EQ(o.t.weergave.VakPlek(1).Links, (1 + 0) * o.t.weergave.VakGrootte + 4) << "positions laid out";
    EXPECT_GT(o.scherm.doek.rechthoeken, 0);
    EXPECT_EQ(o.scherm.hertekend, 1);
}

TEST(ZetModus, NieuwOntwerpIsWit)
{
    BordOpzet o;
    BereidVoor(o, 4);
    o.t.puzzel.MaxRij = 5;  // left over from a previous puzzle
    ZetModus(o.t, ModusVerzoek::Ontwerpen);
    const auto& p = o.t.puzzel;
    // Both maxima must be back at 1, one box per line: 8 + 10 = 18 boxes. With the old MaxRij of 5
    // there would be 8 x 5 + 10 = 50.
    EXPECT_EQ(p.MaxRij, 1);
    EXPECT_EQ(p.MaxKolom, 1);
    ASSERT_EQ(p.Vakken.size(), 80u);
    for (const TVak& v : p.Vakken) EXPECT_EQ(v.PuzzelKleur, PaletWit);
    EXPECT_EQ(p.GetalVakken.size(), 18u);
    EXPECT_EQ(p.GetalVakken[0].Tekst, "1");
}

TEST(ZetModusTekent, NieuwOntwerp)
{
    BordOpzetMet<BeeldScherm, Toepassing> b(900, 700, 0);
    // Only the sizes are given; the switch itself has to create the cells, and VoerUit paints what
    // it marked at the end of the command.
    b.t.puzzel.Kolommen = 7;
    b.t.puzzel.Rijen = 6;
    ASSERT_TRUE(VoerUit(b.t, [&] { ZetModus(b.t, ModusVerzoek::Ontwerpen); }));
    const QImage& beeld = b.scherm.beeld.Beeld();
    ASSERT_EQ(beeld.width(), b.t.weergave.PuzzelBreedte);
    ASSERT_EQ(beeld.height(), b.t.weergave.PuzzelHoogte);
    // The last cell, row 6 and column 7: (6 - 1) x 7 + 7 = 42. It touches the right and bottom
    // edges, where the outline, the inside and the frame can all be sampled in one cell.
    const Plek v = b.t.weergave.VakPlek((6 - 1) * b.t.puzzel.Kolommen + 7);
    // The mask drops the alpha byte, so colours compare as plain RRGGBB.
    auto px = [&](int x, int y) { return beeld.pixel(x, y) & 0xFFFFFFu; };
    const int S = b.t.weergave.VakGrootte;
    EXPECT_EQ(px(v.Links, v.Boven + S / 2), 0x000000u) << "black outline";
    EXPECT_EQ(px(v.Links + S / 2, v.Boven + S / 2), 0xFFFFFFu) << "white inside";
    EXPECT_EQ(px(v.Links + S - 1, v.Boven + S - 1), 0x0000FFu) << "the frame lies over the last column";
}

}  // namespace
}  // namespace tr::test
