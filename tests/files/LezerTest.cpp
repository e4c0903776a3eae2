// Reading puzzle files: what a good file puts in the model and on screen, and
// that every malformed file ends in its message and a window without puzzle.

#include <gtest/gtest.h>

#include <string>

#include "Hulp.h"
#include "files/PuzzelBestand.h"
#include "model/Palet.h"

namespace tr::test {
namespace {

// Loads puzzle files, from fixtures and from text built in the test, through LeesPuzzel and
// LeesPuzzelTekst, and compares the model, the screen and the messages with what the file should
// give. Malformed files are rows of a fixture name and the message number it must raise, and all
// go through one parameterised test that loads a good puzzle first, so that anything left of it
// shows. The other tests mostly load good files and check how fields, colours, clues, ticks and
// file names arrive. Each load replaces the puzzle in p, so the order of loads and checks within a
// test matters.
struct FoutGeval {
    const char* bestand;
    int code;
};

// GoogleTest prints a parameter with this operator, so a failing case is listed by its file name;
// without it the raw bytes of the struct would be shown.
std::ostream& operator<<(std::ostream& o, const FoutGeval& g) { return o << g.bestand; }

// Joins the shared state of BestandTest with a parameter, so that each row of the table below runs
// as a test of its own with a fresh setup.
class LeesFout : public BestandTest, public ::testing::WithParamInterface<FoutGeval> {};

TEST_P(LeesFout, ToontDeFoutEnLaatGeenPuzzelAchter)
{
    // A puzzle is loaded and its preview shown when the bad file is opened.
    ASSERT_EQ(LeesPuzzel(t, Fixture("twee_bij_twee_lf.trfe")), Verloop::Gelukt);
    // Set by hand, so that the check further down proves that the failed load hid the preview.
    scherm.voorbeeldGetoond = true;

    EXPECT_EQ(LeesPuzzel(t, Fixture(GetParam().bestand)), Verloop::Gestopt);

    // Exactly one message also means that the good load before it raised none. It must be an
    // ASSERT, because the next lines read the first element.
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, GetParam().code);
    EXPECT_EQ(scherm.berichten[0].knoppen, 8);
    EXPECT_EQ(scherm.berichten[0].help, GetParam().code);
    EXPECT_TRUE(scherm.berichten[0].modaal);
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_FALSE(scherm.voorbeeldGetoond);
    EXPECT_TRUE(p.Vakken.empty());
    EXPECT_TRUE(p.GetalVakken.empty());
    EXPECT_TRUE(p.Voorbeeld.empty());
    EXPECT_FALSE(p.VoorbeeldAanwezig);
    // Nor the line records and counts of either file: the empty puzzle.
    const Puzzel leeg;
    // Starts at slot 0, although lines are numbered from 1, so the unused slot is compared too.
    // One index serves both arrays, so KolomInfo must be at least as long as RijInfo.
    for (std::size_t i = 0; i < p.RijInfo.size(); ++i) {
        EXPECT_EQ(p.RijInfo[i].Aantal, leeg.RijInfo[i].Aantal) << i;
        EXPECT_EQ(p.KolomInfo[i].Aantal, leeg.KolomInfo[i].Aantal) << i;
    }
    // Compared with a newly made Puzzel rather than with fixed numbers, so the test follows the
    // defaults of the model.
    EXPECT_EQ(p.MaxRij, leeg.MaxRij);
    EXPECT_EQ(p.MaxKolom, leeg.MaxKolom);
    EXPECT_EQ(p.AantalKleuren, leeg.AantalKleuren);
    EXPECT_EQ(p.GetallenCompact, leeg.GetallenCompact);
}

// A new malformed fixture needs only a row here with the number of its message. Most rows expect
// the general 201; a few faults have their own number, so rijen_81 expects 205 while rijen_0
// expects 201.
INSTANTIATE_TEST_SUITE_P(
    Bestanden, LeesFout,
    ::testing::Values(
        // header
        FoutGeval{"leeg.trfe", 201}, FoutGeval{"alleen_kop.trfe", 201}, FoutGeval{"versie_sleutel.trfe", 201},
        FoutGeval{"versie_tekst.trfe", 201}, FoutGeval{"versie_leeg.trfe", 201}, FoutGeval{"versie03.trfe", 202},
        FoutGeval{"puzzleempty_fout.trfe", 201}, FoutGeval{"example_fout.trfe", 201},
        FoutGeval{"kleur_a_min1.trfe", 203}, FoutGeval{"kleur_a_buiten_palet.trfe", 201},
        FoutGeval{"kleur_a_tekst.trfe", 201}, FoutGeval{"kleur_b_buiten_palet.trfe", 201},
        FoutGeval{"kleur_b_gelijk_a.trfe", 204}, FoutGeval{"kleur_c_gelijk_b.trfe", 204},
        FoutGeval{"rijen_81.trfe", 205}, FoutGeval{"kolommen_81.trfe", 206}, FoutGeval{"rijen_0.trfe", 201},
        FoutGeval{"kolommen_0.trfe", 201}, FoutGeval{"rijen_tekst.trfe", 201},
        // clue blocks
        FoutGeval{"numbers_fout.trfe", 201}, FoutGeval{"eindigt_in_getallen.trfe", 201},
        FoutGeval{"getal_letter_d.trfe", 201}, FoutGeval{"getal_lege_regel.trfe", 201},
        FoutGeval{"getal_ar7_leeg.trfe", 201}, FoutGeval{"getal_nul.trfe", 201},
        FoutGeval{"getal_zonder_cijfers.trfe", 201}, FoutGeval{"getal_kleur_b_ontbreekt.trfe", 201},
        FoutGeval{"getal_256.trfe", 201},
        // picture and example
        FoutGeval{"picture_kop_fout.trfm", 201}, FoutGeval{"eindigt_in_plaatje.trfm", 201},
        FoutGeval{"lege_regel_plaatje.trfm", 201}, FoutGeval{"example_kop_ontbreekt.trfe", 201},
        FoutGeval{"eindigt_in_voorbeeld.trfe", 201}, FoutGeval{"lege_regel_voorbeeld.trfe", 201},
        FoutGeval{"voorbeeld_letter_x.trfe", 201}, FoutGeval{"voorbeeld_kleur_ontbreekt.trfe", 201},
        // not a puzzle file at all
        FoutGeval{"binair.trfe", 201},
        // a file that cannot be read: named, with its cause
        FoutGeval{"bestaat_niet.trfe", 944}, FoutGeval{".", 944}));

// The smallest puzzle, without a single clue. Colour A still counts as a colour, so AantalKleuren
// is 1 although no clue uses it, and both commands are off because the file has no example.
TEST_F(BestandTest, EenBijEenZonderGetallen)
{
    ASSERT_EQ(LeesPuzzel(t, Fixture("een_bij_een.trfe")), Verloop::Gelukt);
    EXPECT_TRUE(scherm.berichten.empty());
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(p.Rijen, 1);
    EXPECT_EQ(p.Kolommen, 1);
    EXPECT_EQ(p.MaxRij, 0);
    EXPECT_EQ(p.MaxKolom, 0);
    EXPECT_TRUE(p.GetalVakken.empty());
    ASSERT_EQ(p.Vakken.size(), 1u);
    EXPECT_EQ(p.Vak(1).Kleur, VakInhoud::Wit);
    EXPECT_EQ(p.KleurA, PaletZwart);
    EXPECT_EQ(p.KleurB, PaletGeen);
    EXPECT_EQ(p.KleurC, PaletGeen);
    EXPECT_EQ(p.AantalKleuren, 1);
    EXPECT_TRUE(p.PuzzelLeeg);
    EXPECT_FALSE(p.VoorbeeldAanwezig);
    EXPECT_EQ(scherm.Commando(Commando::ZoekFouten), false);
    EXPECT_EQ(scherm.Commando(Commando::ToonOplossing), false);
}

TEST_F(BestandTest, GoedBestandWordtHetHuidigeBestand)
{
    // Copied to the scratch folder under another name, so that the folder, name and extension
    // checked below are known exactly.
    const auto pad = map / "molen.trfe";
    std::filesystem::copy_file(Fixture("twee_bij_twee_lf.trfe"), pad);
    ASSERT_EQ(LeesPuzzel(t, pad.string()), Verloop::Gelukt);

    EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
    // The folder keeps its closing slash and the extension its dot, so the three parts joined
    // together give the full path again.
    EXPECT_EQ(p.BestandPad, map.string() + "/");
    EXPECT_EQ(p.BestandNaam, "molen");
    EXPECT_EQ(p.BestandExtensie, ".trfe");
    EXPECT_EQ(scherm.vensterTitel, "Tegelraadsel - molen.trfe");
    EXPECT_EQ(scherm.toepassingsTitel, "Tegelraadsel - molen.trfe");
    EXPECT_EQ(scherm.Commando(Commando::ZoekFouten), true);
    EXPECT_EQ(scherm.Commando(Commando::ToonOplossing), true);

    // Clues in compact layout: rows 1 and 2, then columns 1 and 2.
    ASSERT_EQ(p.GetalVakken.size(), 4u);
    const char* teksten[] = {"1", "2", "1", "2"};
    // Each clue stands alone in a line of two cells, and its positions run from 1 to 2 whether its
    // number is 1 or 2.
    const int laatste[] = {2, 2, 2, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        // Clue numbers count from 1, the vector from 0.
        EXPECT_EQ(p.GetalVakken[i].Nummer, i + 1);
        EXPECT_EQ(p.GetalVakken[i].Tekst, teksten[i]);
        EXPECT_EQ(p.GetalVakken[i].Kleur, VakInhoud::A);
        EXPECT_EQ(p.GetalVakken[i].PuzzelKleur, PaletZwart);
        EXPECT_EQ(p.GetalVakken[i].LaatstePositie, laatste[i]);
        EXPECT_EQ(p.GetalVakken[i].EerstePositie, 1);
        EXPECT_FALSE(p.GetalVakken[i].Gevinkt);
    }
    // Aantal counts the clues and SomA adds up their numbers: row 2 holds the single clue 2, which
    // gives 1 and 2.
    EXPECT_EQ(p.RijInfo[2].Aantal, 1);
    EXPECT_EQ(p.RijInfo[2].SomA, 2);
    EXPECT_EQ(p.MaxRij, 1);
    EXPECT_EQ(p.MaxKolom, 1);
    ASSERT_EQ(p.Voorbeeld.size(), 4u);
    EXPECT_EQ(p.VoorbeeldVak(1).Kleur, VakInhoud::Wit);
    EXPECT_EQ(p.VoorbeeldVak(2).Kleur, VakInhoud::A);
    EXPECT_EQ(p.VoorbeeldVak(2).PuzzelKleur, PaletZwart);

    // Colour tool bar: A shown with its picture, and the left colour is A.
    EXPECT_EQ(scherm.Zichtbaar(Knop::KleurA), true);
    EXPECT_EQ(scherm.Zichtbaar(Knop::KleurB), false);
    EXPECT_EQ(scherm.Zichtbaar(Knop::KleurC), false);
    EXPECT_EQ(scherm.Zichtbaar(Knop::Stip), true);
    EXPECT_EQ(scherm.Zichtbaar(Knop::Wit), true);
    EXPECT_EQ(scherm.Afbeelding(Knop::KleurA), 9);
    EXPECT_EQ(scherm.Afbeelding(Knop::KleurLinks), 9);
    EXPECT_EQ(t.bewerking.KleurLinks, PaletZwart);
}

TEST_F(BestandTest, CrLfEnLfGevenHetzelfde)
{
    ASSERT_EQ(LeesPuzzel(t, Fixture("twee_bij_twee_lf.trfe")), Verloop::Gelukt);
    // A copy, because the second load fills p anew.
    const Puzzel lf = p;
    std::string inhoud;
    for (char c : LeesBestandInhoud(Fixture("twee_bij_twee_lf.trfe"))) {
        // Puts a CR before every LF. The fixture must therefore hold bare LFs, or its lines would
        // end in two CRs.
        if (c == '\n') inhoud += '\r';
        inhoud += c;
    }
    ASSERT_EQ(LeesPuzzelTekst(t, inhoud, "crlf.trfe"), Verloop::Gelukt);
    EXPECT_TRUE(ZelfdePuzzel(lf, p));
}

// Colour codes in a file are not palette numbers. The reader translates them: code 12 becomes
// palette colour 2 here, and code 5 becomes 23 in the next test.
TEST_F(BestandTest, Versie02MetNieuwereKleur)
{
    ASSERT_EQ(LeesPuzzel(t, Fixture("versie02.trfe")), Verloop::Gelukt);
    EXPECT_EQ(p.KleurA, 2);  // file code 12
    EXPECT_EQ(scherm.Afbeelding(Knop::KleurA), AfbeeldingVanKleur(2));
}

// The colours in use need not be the first ones: with A and C the count is 2 while B stays
// PaletGeen. Code that takes a count of 2 to mean A and B would go wrong on this file.
TEST_F(BestandTest, KleurenAEnCZonderB)
{
    ASSERT_EQ(LeesPuzzel(t, Fixture("kleuren_a_en_c.trfe")), Verloop::Gelukt);
    EXPECT_EQ(p.AantalKleuren, 2);
    EXPECT_EQ(p.KleurB, PaletGeen);
    EXPECT_EQ(p.KleurC, 23);  // file code 5
    EXPECT_FALSE(p.KleurBInGebruik);
    EXPECT_TRUE(p.KleurCInGebruik);
    EXPECT_EQ(scherm.Zichtbaar(Knop::KleurB), false);
    EXPECT_EQ(scherm.Zichtbaar(Knop::KleurC), true);
    EXPECT_EQ(scherm.Afbeelding(Knop::KleurC), AfbeeldingVanKleur(23));
    ASSERT_EQ(p.GetalVakken.size(), 4u);
    // The clue keeps its letter C and does not move up to the free place of B.
    EXPECT_EQ(p.GetalVakken[1].Kleur, VakInhoud::C);
    EXPECT_EQ(p.GetalVakken[1].PuzzelKleur, 23);
    // Row 1 holds one clue of A and one of C, each with number 1, so the sums are kept per colour
    // while MaxRij counts both clues.
    EXPECT_EQ(p.RijInfo[1].SomA, 1);
    EXPECT_EQ(p.RijInfo[1].SomC, 1);
    EXPECT_EQ(p.MaxRij, 2);
}

TEST_F(BestandTest, VeldenWordenOpHunPlaatsGelezen)
{
    // "Row=100" keeps its first two digits.
    ASSERT_EQ(LeesPuzzel(t, Fixture("rijen_100.trfe")), Verloop::Gelukt);
    // The third digit is dropped without a message, so the file loads with 10 rows instead of
    // being refused as too large.
    EXPECT_EQ(p.Rijen, 10);
    EXPECT_EQ(p.Vakken.size(), 10u);

    // "A123" is cut to two digits; trailing blanks go.
    ASSERT_EQ(LeesPuzzel(t, Fixture("drie_cijfers.trfe")), Verloop::Gelukt);
    ASSERT_EQ(p.GetalVakken.size(), 2u);
    EXPECT_EQ(p.GetalVakken[0].Tekst, "12");
    EXPECT_EQ(p.RijInfo[1].SomA, 12);
    EXPECT_EQ(p.GetalVakken[1].Tekst, "7");

    // A leading zero is read and the text kept as written.
    std::string inhoud = LeesBestandInhoud(Fixture("drie_cijfers.trfe"));
    // The fixture must contain "A123": if find came back empty-handed, replace would throw.
    inhoud.replace(inhoud.find("A123"), 4, "A07");
    ASSERT_EQ(LeesPuzzelTekst(t, inhoud, "nul.trfe"), Verloop::Gelukt);
    EXPECT_EQ(p.GetalVakken[0].Tekst, "07");
    // Number and text are kept apart: "07" adds 7 to the sum but is shown with its zero.
    EXPECT_EQ(p.RijInfo[1].SomA, 7);
}

TEST_F(BestandTest, PuzzelInUitvoering)
{
    ASSERT_EQ(LeesPuzzel(t, Fixture("bezig.trfm")), Verloop::Gelukt);
    EXPECT_FALSE(p.PuzzelLeeg);
    EXPECT_EQ(p.BestandSoort, BestandSoort::Bezig);
    EXPECT_EQ(p.BestandExtensie, ".trfm");
    ASSERT_EQ(p.GetalVakken.size(), 4u);
    // In a puzzle in progress a tick letter stands between the colour letter and the number: AR1
    // is a ticked 1 of colour A, BO1 an unticked 1 of colour B.
    EXPECT_TRUE(p.GetalVakken[0].Gevinkt);   // AR1
    EXPECT_FALSE(p.GetalVakken[1].Gevinkt);  // BO1
    EXPECT_EQ(p.GetalVakken[1].Kleur, VakInhoud::B);
    EXPECT_EQ(p.GetalVakken[1].PuzzelKleur, 5);  // file code 254
    EXPECT_TRUE(p.GetalVakken[2].Gevinkt);
    EXPECT_EQ(p.KolomInfo[2].Aantal, 0);

    // Any tick letter but O counts as ticked.
    ASSERT_EQ(LeesPuzzel(t, Fixture("getal_vink_x.trfm")), Verloop::Gelukt);
    EXPECT_TRUE(p.GetalVakken[0].Gevinkt);
    EXPECT_EQ(p.GetalVakken[0].Tekst, "1");
    // Loaded again, because the file with the other tick letter has replaced the puzzle whose
    // cells are checked next.
    ASSERT_EQ(LeesPuzzel(t, Fixture("bezig.trfm")), Verloop::Gelukt);
    // Cells A, X and an unknown letter Q, which stays white.
    ASSERT_EQ(p.Vakken.size(), 3u);
    EXPECT_EQ(p.Vak(1).Kleur, VakInhoud::A);
    EXPECT_EQ(p.Vak(1).PuzzelKleur, PaletZwart);
    EXPECT_EQ(p.Vak(2).Kleur, VakInhoud::Stip);
    EXPECT_EQ(p.Vak(2).PuzzelKleur, PaletStip);
    EXPECT_EQ(p.Vak(3).Kleur, VakInhoud::Wit);
    EXPECT_EQ(p.Vak(3).PuzzelKleur, PaletWit);
    // The example is a separate grid: cell 3 is B there, while the player's own cell 3 is still
    // white.
    EXPECT_EQ(p.VoorbeeldVak(3).Kleur, VakInhoud::B);
    EXPECT_EQ(p.VoorbeeldVak(3).PuzzelKleur, 5);
}

TEST_F(BestandTest, OntwerpTestBehoudtModusEnNaam)
{
    // Mode and file details are set by hand to look like a design under test. Loading this same
    // file in the previous test gave BestandSoort::Bezig; here the design's own details must
    // survive, and the window title is built from them.
    t.weergave.Modus = Modus::OntwerpTest;
    p.BestandNaam = "ontwerp";
    p.BestandExtensie = ".trfe";
    p.BestandSoort = BestandSoort::Leeg;
    ASSERT_EQ(LeesPuzzel(t, Fixture("bezig.trfm")), Verloop::Gelukt);
    EXPECT_EQ(t.weergave.Modus, Modus::OntwerpTest);
    EXPECT_EQ(p.BestandNaam, "ontwerp");
    EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
    EXPECT_EQ(scherm.vensterTitel, "Tegelraadsel - ontwerp.trfe");
}

// Builds a 1 x 1 empty-puzzle file whose row holds `n` numbers 1.
std::string RijMetGetallen(int n)
{
    // Colours B and C are switched off with -1, and one row and one column keep the rest of the
    // file as short as possible.
    std::string s = "Version=01\r\nPuzzleEmpty=true\r\nExample=false\r\nColourA=0\r\nColourB=-1\r\n"
                    "ColourC=-1\r\nRow=1\r\nColumn=1\r\n[Numbers]\r\n";
    for (int i = 0; i < n; ++i) s += "A1\r\n";
    // The first R closes the row's clues, the second those of the column, which has none.
    return s + "R\r\nR\r\n";
}

TEST_F(BestandTest, EenLijnHoudtHoogstens255Getallen)
{
    // The clues could never fit in a row of one cell, yet the file loads: the reader limits how
    // many there are, not whether they fit.
    ASSERT_EQ(LeesPuzzelTekst(t, RijMetGetallen(255), "veel.trfe"), Verloop::Gelukt);
    EXPECT_EQ(p.RijInfo[1].Aantal, 255);
    EXPECT_EQ(p.MaxRij, 255);
    EXPECT_EQ(p.GetalVakken.size(), 255u);
    EXPECT_EQ(p.RijInfo[1].SomA, 255);

    // One clue more is refused as a malformed file, with no cutting back to 255.
    EXPECT_EQ(LeesPuzzelTekst(t, RijMetGetallen(256), "veel.trfe"), Verloop::Gestopt);
    EXPECT_EQ(scherm.LaatsteSoort(), 201);
}

TEST_F(BestandTest, TeGrootBestandWordtGeweigerd)
{
    // A good puzzle followed by more padding than any puzzle file has.
    const auto pad = map / "groot.trfe";
    // The padding alone is as long as the limit, so together with the puzzle in front of it the
    // file is always over.
    SchrijfBestand(pad, RijMetGetallen(1) + std::string(MaxBestandGrootte, '\n'));
    EXPECT_EQ(LeesPuzzel(t, pad.string()), Verloop::Gestopt);
    EXPECT_EQ(scherm.LaatsteSoort(), 944);

    // The same puzzle with 1000 line ends loads, which shows that the refusal above came from the
    // size and not from the blank lines.
    SchrijfBestand(pad, RijMetGetallen(1) + std::string(1000, '\n'));
    EXPECT_EQ(LeesPuzzel(t, pad.string()), Verloop::Gelukt);
}

TEST_F(BestandTest, SplitsPad)
{
    // The folder ends at the last slash and the extension starts at the last dot after it, so the
    // dots in "b.c" and "naam.met" split nothing.
    const PadDelen d = SplitsPad("/a/b.c/naam.met.punt.trfm");
    EXPECT_EQ(d.map, "/a/b.c/");
    EXPECT_EQ(d.naam, "naam.met.punt");
    EXPECT_EQ(d.extensie, ".trfm");
    const PadDelen z = SplitsPad("/a/zonder");
    EXPECT_EQ(z.naam, "zonder");
    EXPECT_EQ(z.extensie, "");
    // A name without a folder gets the current folder, so the map part is an absolute path here
    // too.
    const PadDelen r = SplitsPad("relatief.trfe");
    EXPECT_EQ(r.map, std::filesystem::current_path().string() + "/");
}

}  // namespace
}  // namespace tr::test
