// Changing the size and colours of a clue puzzle or a design through the
// properties dialog: what carries over, what goes, what is recoloured.

#include "commands/Aanpassen.h"
#include "commands/EigenschappenOpzet.h"

namespace tr::test {
namespace {

// Scripted runs of the properties dialog. An answer is queued first, then the command that asks
// for it runs, and the test reads what became of puzzle p and application t. The slot helpers
// number lines and slots from 1 and work out places from the puzzle's current size, so after a
// resize they look in the new layout. They hold only while every line has its full number of
// slots, not for the packed list of a puzzle being solved.
class AanpassenTest : public EigenschappenOpzet {
protected:
    // A new clue puzzle C x R with the given maxima, colours A black, B green, C blue.
    void Puzzel(int C, int R, int MK, int MR)
    {
        // The answer has to be queued before InvoerenClick, which opens the dialog and takes it.
        Ok(Maten(C, R, MK, MR, Zwart, Groen, Blauw, "Molen"));
        InvoerenClick(t);
        ASSERT_EQ(t.weergave.Modus, Modus::Invoeren);
    }
    // The boxes of all rows come first, MaxRij for each row. With MaxRij 3, slot 1 of row 2 is box
    // (2 - 1) * 3 + 1 = 4.
    TGetalVak& RijSlot(int r, int slot) { return p.GetalVak((r - 1) * p.MaxRij + slot); }
    TGetalVak& KolomSlot(int c, int slot)
    {
        // Column boxes follow the last row box. With 2 rows, MaxRij 3 and MaxKolom 1, slot 1 of
        // column 2 is box 2 * 3 + 1 * 1 + 1 = 8.
        return p.GetalVak(p.Rijen * p.MaxRij + (c - 1) * p.MaxKolom + slot);
    }
    // An empty slot gives a dot and every slot ends in a space, the last one too. The length of
    // the text therefore also shows how many slots a row has now.
    std::string Rij(int r)
    {
        std::string s;
        for (int i = 1; i <= p.MaxRij; ++i) s += (RijSlot(r, i).Tekst.empty() ? "." : RijSlot(r, i).Tekst) + " ";
        return s;
    }
    std::string Kolom(int c)
    {
        std::string s;
        for (int i = 1; i <= p.MaxKolom; ++i) s += (KolomSlot(c, i).Tekst.empty() ? "." : KolomSlot(c, i).Tekst) + " ";
        return s;
    }
    // The function changes only the fields it names; the others keep what the dialog was opened
    // with, which is the puzzle's present state. An empty function accepts the dialog unchanged.
    void Gegevens(std::function<void(EigenschappenVelden&)> invullen)
    {
        Ok(std::move(invullen));
        GegevensAanpassenClick(t);
    }
    void Ontwerp(std::function<void(EigenschappenVelden&)> invullen)
    {
        Ok(std::move(invullen));
        OntwerpAanpassenClick(t);
    }
    // The clue boxes have the numbers 1, 2, ... in list order.
    void NummersOpVolgorde()
    {
        // The list counts from 0 but Nummer from 1, so a resize that moves boxes has to number
        // them again.
        for (std::size_t i = 0; i < p.AantalGetalVakken(); ++i) ASSERT_EQ(p.GetalVakken[i].Nummer, i + 1);
    }
};

TEST_F(AanpassenTest, SlotsPerRijLinksErbijEnEraf)
{
    Puzzel(2, 2, 1, 3);
    // Slot 1 stays empty: the numbers of a line stand against its last slot.
    RijSlot(1, 2).Tekst = "2";
    RijSlot(1, 3).Tekst = "1";
    KolomSlot(2, 1).Tekst = "4";

    // From 3 to 5 slots, the two new ones come before the old ones, so ". 2 1" becomes ". . . 2
    // 1".
    Gegevens([](auto& v) { v.maxRij = "5"; });
    EXPECT_EQ(Rij(1), ". . . 2 1 ");
    EXPECT_EQ(Rij(2), ". . . . . ");
    EXPECT_EQ(Kolom(2), "4 ");
    EXPECT_EQ(p.AantalGetalVakken(), 2u * 5 + 2u);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
    EXPECT_EQ(t.weergave.Modus, Modus::Invoeren);
    // Box 5 is the last slot of row 1 now that MaxRij is 5.
    EXPECT_EQ(t.weergave.HuidigVak, 5);
    EXPECT_EQ(t.weergave.SelectieSoort, LijnSoort::Rijen);
    NummersOpVolgorde();
    // A new slot takes colour A.
    EXPECT_EQ(RijSlot(1, 1).Kleur, VakInhoud::A);
    EXPECT_EQ(RijSlot(1, 1).PuzzelKleur, Zwart);

    // Shrinking takes slots from the front even when they are filled: of "2 1" only the 1 is left.
    // Column 2 grows at the front in the same step, so both directions are handled in one pass of
    // the dialog.
    Gegevens([](auto& v) { v.maxRij = "1"; v.maxKolom = "3"; });
    EXPECT_EQ(Rij(1), "1 ");
    EXPECT_EQ(Kolom(2), ". . 4 ");
    NummersOpVolgorde();
}

TEST_F(AanpassenTest, RijenEnKolommenAanHetEinde)
{
    Puzzel(3, 10, 1, 1);
    for (int r = 1; r <= 10; ++r) RijSlot(r, 1).Tekst = std::to_string(r);
    // Columns hold 11 to 13, so that a row's number ending up in a column box would be noticed.
    for (int c = 1; c <= 3; ++c) KolomSlot(c, 1).Tekst = std::to_string(10 + c);

    // Rows 9 and 10 and column 3 go, leaving 8 + 2 = 10 boxes. Column 1 moves from box 11 to box 9
    // and must take its number along.
    Gegevens([](auto& v) { v.rijen = "8"; v.kolommen = "2"; });
    ASSERT_EQ(p.AantalGetalVakken(), 10u);
    EXPECT_EQ(Rij(8), "8 ");
    EXPECT_EQ(Kolom(1), "11 ");
    EXPECT_EQ(Kolom(2), "12 ");

    // Growing again does not bring back what was cut: the lines return empty, while column 2 moves
    // from box 10 to box 12 with its 12.
    Gegevens([](auto& v) { v.rijen = "10"; v.kolommen = "3"; });
    ASSERT_EQ(p.AantalGetalVakken(), 13u);
    EXPECT_EQ(Rij(8), "8 ");
    EXPECT_EQ(Rij(9), ". ");
    EXPECT_EQ(Rij(10), ". ");
    EXPECT_EQ(Kolom(2), "12 ");
    EXPECT_EQ(Kolom(3), ". ");
    NummersOpVolgorde();
}

TEST_F(AanpassenTest, PuzzelInOplossingWordtUitgepakt)
{
    // Solving 3 x 5, MR 5 and MK 2, packed: row 4 has 2 numbers, the others 1,
    // every column 1.
    Puzzel(3, 5, 2, 5);
    // The packed list has no empty slots: 6 row boxes and 3 column boxes, 9 in all. Only the
    // counts in RijInfo and KolomInfo tell where a line begins.
    std::vector<TGetalVak> los;
    const int rijAantal[] = {1, 1, 1, 2, 1};
    for (int r = 1; r <= 5; ++r) {
        p.RijInfo[static_cast<std::size_t>(r)].Aantal = static_cast<std::uint8_t>(rijAantal[r - 1]);
        for (int i = 1; i <= rijAantal[r - 1]; ++i) {
            TGetalVak g;
            g.Tekst = std::to_string(r * 10 + i);
            g.Kleur = VakInhoud::A;
            los.push_back(g);
        }
    }
    for (int c = 1; c <= 3; ++c) {
        p.KolomInfo[static_cast<std::size_t>(c)].Aantal = 1;
        TGetalVak g;
        g.Tekst = std::to_string(c);
        los.push_back(g);
    }
    p.GetalVakken = los;
    p.Vakken.assign(15, TVak{});
    t.weergave.Modus = Modus::Oplossen;
    p.BestandSoort = BestandSoort::Bezig;
    // Set back by hand, so that the check after the dialog shows whether unpacking alone marks the
    // puzzle as changed.
    p.Gewijzigd = Bewaarstaat::Ongewijzigd;

    Gegevens({});
    EXPECT_EQ(t.weergave.Modus, Modus::Invoeren);
    // Unpacked, every line has its full number of slots again: 5 rows of 5 and 3 columns of 2 make
    // 31.
    ASSERT_EQ(p.AantalGetalVakken(), 5u * 5 + 3u * 2);
    EXPECT_EQ(Rij(4), ". . . 41 42 ");
    EXPECT_EQ(Rij(5), ". . . . 51 ");
    EXPECT_EQ(Kolom(3), ". 3 ");
    EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd);  // nothing changed but the layout
    NummersOpVolgorde();
}

// What happens to the numbers of colours B and C (codes 2 and 3) when the
// colours change. The puzzle has A black, B green, C blue.
TEST_F(AanpassenTest, KleurenSamenvoegen)
{
    // The fields a, b and c are the choice in the dialog; the others are the outcome, which
    // differs when a colour drops out because it is absent or equals another.
    struct Geval {
        const char* wat;
        std::uint8_t a, b, c;               // chosen in the dialog
        std::uint8_t kleurB, kleurC;        // the colour set afterwards
        VakInhoud codeB, codeC;             // what the B and C numbers became
        std::uint8_t paletB, paletC;
    };
    const std::uint8_t G = PaletGeen;
    // A dropped colour's numbers join the colour that takes their place. With A set to blue and C
    // left blue, C drops out and its number gets code A, still blue. With B absent, its number
    // becomes A and turns black, while C keeps its own place and code.
    const Geval gevallen[] = {
        {"B absent", Zwart, G, Blauw, G, Blauw, VakInhoud::A, VakInhoud::C, Zwart, Blauw},
        {"C equal to B", Zwart, Groen, Groen, Groen, G, VakInhoud::B, VakInhoud::B, Groen, Groen},
        {"A set to C, C left", Blauw, Groen, Blauw, Groen, G, VakInhoud::B, VakInhoud::A, Groen, Blauw},
        {"A set to C, B absent", Blauw, G, Blauw, G, G, VakInhoud::A, VakInhoud::A, Blauw, Blauw},
        {"B and C absent together", Zwart, G, G, G, G, VakInhoud::A, VakInhoud::A, Zwart, Zwart},
        {"only a new colour for B", Zwart, Rood, Blauw, Rood, Blauw, VakInhoud::B, VakInhoud::C, Rood, Blauw},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        NepScherm s;
        Toepassing a{s};
        a.teksten.Tekst[3100] = "Nieuwe puzzel";
        // One row with two slots, so boxes 1 and 2 can hold one number of B and one of C.
        s.eigenschappen.push_back({Maten(2, 1, 1, 2, Zwart, Groen, Blauw), true});
        InvoerenClick(a);
        ASSERT_EQ(a.puzzel.KleurC, Blauw);
        // These references serve only to fill the boxes before the command, which may rebuild the
        // list; the checks afterwards fetch the boxes again.
        TGetalVak& b = a.puzzel.GetalVak(1);
        TGetalVak& c = a.puzzel.GetalVak(2);
        b = {.Nummer = 1, .Tekst = "2", .PuzzelKleur = Groen, .Kleur = VakInhoud::B};
        c = {.Nummer = 2, .Tekst = "3", .PuzzelKleur = Blauw, .Kleur = VakInhoud::C};
        s.eigenschappen.push_back({[&g](auto& v) {
                                       v.kleurA = ItemA(g.a);
                                       v.kleurB = ItemBC(g.b);
                                       v.kleurC = ItemBC(g.c);
                                   },
                                   true});
        GegevensAanpassenClick(a);

        EXPECT_EQ(a.puzzel.KleurA, g.a);
        EXPECT_EQ(a.puzzel.KleurB, g.kleurB);
        EXPECT_EQ(a.puzzel.KleurC, g.kleurC);
        EXPECT_EQ(a.puzzel.GetalVak(1).Kleur, g.codeB);
        EXPECT_EQ(a.puzzel.GetalVak(1).PuzzelKleur, g.paletB);
        EXPECT_EQ(a.puzzel.GetalVak(2).Kleur, g.codeC);
        EXPECT_EQ(a.puzzel.GetalVak(2).PuzzelKleur, g.paletC);
        // A button whose visibility was never set counts as visible.
        EXPECT_EQ(s.Zichtbaar(Knop::KleurB).value_or(true), g.kleurB != G);
        EXPECT_EQ(s.Zichtbaar(Knop::KleurC).value_or(true), g.kleurC != G);
        EXPECT_EQ(a.puzzel.Gewijzigd, Bewaarstaat::Veranderd);
    }
}

TEST_F(AanpassenTest, AnnulerenLaatAllesStaan)
{
    Puzzel(2, 2, 1, 2);
    RijSlot(1, 2).Tekst = "1";
    // A copy, as the command works on the puzzle's own list.
    const auto voor = p.GetalVakken;
    Annuleer();
    GegevensAanpassenClick(t);
    ASSERT_EQ(scherm.eigenschapVragen.size(), 2u);
    // Question 0 was the one that made the puzzle; question 1 is the cancelled one, filled in from
    // the puzzle.
    const EigenschappenVraag& v = scherm.eigenschapVragen[1];
    EXPECT_EQ(v.velden.kolommen, "2");
    EXPECT_EQ(v.velden.maxRij, "2");
    EXPECT_EQ(v.velden.kleurB, ItemBC(Groen));
    EXPECT_EQ(v.focus, EigenschapVeld::Kolommen);
    EXPECT_EQ(v.helpContext, 21);
    EXPECT_EQ(t.weergave.DialoogSoort, DialoogSoort::Geen);
    EXPECT_EQ(p.GetalVakken.size(), voor.size());
    EXPECT_EQ(RijSlot(1, 2).Tekst, "1");
    EXPECT_EQ(p.KleurB, Groen);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd);
}

TEST_F(AanpassenTest, OntwerpKolommenEnRijen)
{
    Ok(Maten(7, 2, 1, 1, Zwart, PaletGeen, PaletGeen, "Vaas"));
    OntwerpenClick(t);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 7; ++c) {
            p.Vak(r, c).Kleur = VakInhoud::A;
            p.Vak(r, c).PuzzelKleur = Zwart;
        }
    auto rij = [&](int r) {
        std::string s;
        for (int c = 1; c <= p.Kolommen; ++c) s += p.Vak(r, c).Kleur == VakInhoud::A ? 'A' : '.';
        return s;
    };

    // Columns go from the right and rows are added at the bottom: 5 x 3 gives 15 cells, the third
    // row white.
    Ontwerp([](auto& v) { v.kolommen = "5"; v.rijen = "3"; });
    EXPECT_EQ(t.weergave.Modus, Modus::Ontwerpen);
    ASSERT_EQ(p.AantalVakken(), 15u);
    EXPECT_EQ(rij(1), "AAAAA");
    EXPECT_EQ(rij(2), "AAAAA");
    EXPECT_EQ(rij(3), ".....");
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);

    // Columns 6 and 7 come back white, not with the A cells cut off before.
    Ontwerp([](auto& v) { v.kolommen = "7"; v.rijen = "1"; });
    ASSERT_EQ(p.AantalVakken(), 7u);
    EXPECT_EQ(rij(1), "AAAAA..");
    EXPECT_EQ(p.Vak(1, 7).PuzzelKleur, PaletWit);
    EXPECT_EQ(p.AantalGetalVakken(), 8u);  // one box per line
}

TEST_F(AanpassenTest, AlleenDeNaamVeranderdKleurtNietsOm)
{
    Ok(Maten(2, 1, 1, 1, Zwart, PaletGeen, PaletGeen, "Vaas"));
    OntwerpenClick(t);
    // A cell whose colour disagrees with its code shows whether cells were recoloured.
    p.Vak(1, 1).Kleur = VakInhoud::A;
    // Black is the colour of A here, so red can only survive if nothing is recoloured.
    p.Vak(1, 1).PuzzelKleur = Rood;

    Ontwerp([](auto& v) { v.naam = "Kruik"; });
    EXPECT_EQ(scherm.eigenschapVragen.back().helpContext, 31);
    EXPECT_FALSE(scherm.eigenschapVragen.back().maxima);
    EXPECT_EQ(p.BestandNaam, "Kruik");
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd);
    EXPECT_EQ(p.Vak(1, 1).PuzzelKleur, Rood);

    p.Gewijzigd = Bewaarstaat::Veranderd;  // already changed: the colours are put right
    Ontwerp([](auto& v) { v.naam = "Kan"; });
    EXPECT_EQ(p.Vak(1, 1).PuzzelKleur, Zwart);
}

TEST_F(AanpassenTest, OntwerpVanEenPuzzelInOplossingToontHetVoorbeeld)
{
    Ok(Maten(2, 2, 1, 1, Zwart, Groen, PaletGeen, "Vaas"));
    OntwerpenClick(t);
    // Being solved: the board holds the progress, the example the solution.
    t.weergave.Modus = Modus::Oplossen;
    p.BestandSoort = BestandSoort::Bezig;
    p.VoorbeeldAanwezig = true;
    p.Voorbeeld.assign(4, TVoorbeeldVak{});
    p.Voorbeeld[0] = {Zwart, VakInhoud::A};
    p.Voorbeeld[3] = {Groen, VakInhoud::B};
    // A dot from solving in cell 2, where the example is white; it must not end up in the design.
    p.Vakken[1].PuzzelKleur = PaletStip;
    p.Vakken[1].Kleur = VakInhoud::Stip;

    Ontwerp({});
    EXPECT_EQ(t.weergave.Modus, Modus::Ontwerpen);
    const VakInhoud codes[] = {VakInhoud::A, VakInhoud::Wit, VakInhoud::Wit, VakInhoud::B};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(p.Vakken[k].Kleur, codes[k]) << "cell " << k + 1;
    EXPECT_EQ(p.Vakken[3].PuzzelKleur, Groen);
    EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
}

}  // namespace
}  // namespace tr::test
