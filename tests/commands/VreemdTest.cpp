// Puzzles of other formats (.non, webpbn XML): reading them into the same
// puzzle our own reader makes, refusing what does not fit with a message
// that names the file and the cause, bundles, and writing them back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "commands/VreemdLezen.h"
#include "files/Hulp.h"
#include "files/PuzzelBestand.h"
#include "files/QtXml.h"
#include "files/VreemdePuzzel.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

// What our own reader makes of `p` written as an empty puzzle with its example.
Puzzel AlsLegePuzzel(const Puzzel& p)
{
    // Works on a copy, since the caller still needs `p` as it was read. Marking the copy empty
    // keeps solving progress out of the comparison: a foreign file carries clues, colours and an
    // example, but not how far the solver had come.
    Puzzel leeg = p;
    leeg.PuzzelLeeg = true;
    Puzzel terug;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, so it does not compile in
    // a function that returns a puzzle.
    EXPECT_EQ(LeesPuzzelInhoud(terug, SchrijfPuzzel(leeg)), 0);
    return terug;
}

// Shorthand for tests that look only at the puzzle and the error; the totals and the title are
// read and dropped. `nummer` counts the puzzles of a bundle from 1, so the default reads the
// first.
VreemdeFout Lees(std::string_view inhoud, PuzzelVorm vorm, Puzzel& p, int nummer = 1)
{
    Totalen totalen;
    std::string titel;
    return LeesVreemdeInhoud(inhoud, vorm, OntleedXml, nummer, p, totalen, titel);
}

// Our examples, written as .non and as XML and read back, are the very
// puzzle our own reader makes of them.
TEST(VreemdRondgang, VoorbeeldenBlijvenGelijk)
{
    // Counted because a folder without matching files would let the loop pass without testing
    // anything; the check after the loop asks for at least three.
    int gelezen = 0;
    for (const auto& e : fs::directory_iterator(fs::path(TR_SOURCE_DIR) / "examples")) {
        if (e.path().extension() != ".trfe" && e.path().extension() != ".trfm") continue;
        Puzzel eigen;
        ASSERT_EQ(LeesPuzzelInhoud(eigen, LeesBestandInhoud(e.path())), 0) << e.path();
        const Puzzel verwacht = AlsLegePuzzel(eigen);
        // The title is passed in separately and plays no part in the comparison, as Lees drops it
        // again.
        const VreemdePuzzel v = BeschrijfPuzzel(eigen, "Voorbeeld");
        // The first pair is spelled out to fix the element type; the second braces then convert to
        // it. Both texts are made from the same description before the first one is read.
        for (const auto& [vorm, tekst] : {std::pair{PuzzelVorm::Non, SchrijfNon(v)}, {PuzzelVorm::Xml, SchrijfPbn(v)}}) {
            Puzzel terug;
            const VreemdeFout f = Lees(tekst, vorm, terug);
            // Stops at the first failure, since comparing a puzzle that was not read would only
            // add noise. The text written is shown with the error.
            ASSERT_TRUE(f.Gelukt()) << e.path() << " " << static_cast<int>(f.code) << "\n" << tekst;
            EXPECT_TRUE(ZelfdePuzzel(terug, verwacht)) << e.path() << " as " << static_cast<int>(vorm);
            // Compares once more through our own writer, so a difference in anything it puts in
            // the file shows up as readable text.
            EXPECT_EQ(SchrijfPuzzel(terug), SchrijfPuzzel(verwacht)) << e.path();
        }
        ++gelezen;
    }
    EXPECT_GE(gelezen, 3);
}

// The made-up examples of both formats: size, clues, colours, goal, title.
TEST(VreemdLezen, VoorbeeldenVanBeideFormaten)
{
    const std::string non =
        "title \"Step\"\nby \"Example\"\nwidth 4\nheight 3\n\nrows\n1\n2\n4\n\ncolumns\n1\n2\n2\n1,1\n\n"
        "goal \"000101101111\"\n";
    const std::string xml = R"(<?xml version="1.0"?>
<!DOCTYPE pbn SYSTEM "http://example.invalid/pbn.dtd">
<puzzleset>
<puzzle type="grid" defaultcolor="black" backgroundcolor="white">
<title>Flag &amp; pole</title>
<color name="white" char=".">fff</color>
<color name="black" char="X">000</color>
<color name="red" char="r">ff0000</color>
<clues type="columns"><line><count>2</count></line><line><count color="red">1</count></line></clues>
<clues type="rows"><line><count>1</count><count color="red">1</count></line><line><count>1</count></line></clues>
<solution type="goal"><image>
|Xr|
|X.|
</image></solution>
</puzzle>
</puzzleset>)";
    Puzzel stap, vlag;
    Totalen totalen;
    std::string titel;
    ASSERT_TRUE(LeesVreemdeInhoud(non, PuzzelVorm::Non, OntleedXml, 1, stap, totalen, titel).Gelukt());
    EXPECT_EQ(titel, "Step");
    EXPECT_TRUE(totalen.Gelijk());
    EXPECT_EQ(stap.Kolommen, 4);
    EXPECT_EQ(stap.Rijen, 3);
    EXPECT_EQ(stap.KleurA, PaletZwart);
    EXPECT_EQ(stap.KleurB, PaletGeen);
    ASSERT_EQ(stap.GetalVakken.size(), 8u);
    EXPECT_EQ(stap.GetalVakken[2].Tekst, "4");
    EXPECT_EQ(stap.KolomInfo[4].Aantal, 2);
    ASSERT_TRUE(stap.VoorbeeldAanwezig);
    EXPECT_EQ(stap.Voorbeeld[3].Kleur, VakInhoud::A);
    EXPECT_EQ(stap.Voorbeeld[2].Kleur, VakInhoud::Wit);

    ASSERT_TRUE(LeesVreemdeInhoud(xml, PuzzelVorm::Xml, OntleedXml, 1, vlag, totalen, titel).Gelukt());
    EXPECT_EQ(titel, "Flag & pole");
    EXPECT_EQ(vlag.KleurA, PaletZwart);
    EXPECT_EQ(PuzzelKleurRGB(vlag.KleurB), 0xFF0000u);
    ASSERT_EQ(vlag.GetalVakken.size(), 5u);
    EXPECT_EQ(vlag.GetalVakken[1].Kleur, VakInhoud::B);  // the red 1 of row 1
    EXPECT_EQ(vlag.Voorbeeld[1].Kleur, VakInhoud::B);
}

// Colours go to the nearest palette entry, never two to one; clues alone
// and a goal alone (clues derived) both give a puzzle.
TEST(VreemdLezen, KleurenEnAfgeleideGetallen)
{
    Puzzel p;
    // Two near-blacks and a near-red.
    const std::string non = "width 3\nheight 1\ncolor a #010101\ncolor b #020202\ncolor c #fe0101\ngoal \"abc\"\n";
    // The first near-black takes black, so the second has to settle for another entry. The goal
    // alone yields the clues: neighbouring blocks of different colours need no gap, so the row has
    // three numbers, and the three columns add one each.
    ASSERT_TRUE(Lees(non, PuzzelVorm::Non, p).Gelukt());
    EXPECT_EQ(p.KleurA, PaletZwart);
    EXPECT_NE(p.KleurB, PaletZwart);
    EXPECT_NE(p.KleurB, PaletGeen);
    EXPECT_EQ(PuzzelKleurRGB(p.KleurC), 0xFF0000u);
    ASSERT_EQ(p.GetalVakken.size(), 6u);  // row: 1a 1b 1c; columns: one each
    EXPECT_EQ(p.GetalVakken[1].Kleur, VakInhoud::B);
    EXPECT_EQ(p.RijInfo[1].Aantal, 3);

    Puzzel alleenGetallen;
    // The other way round: one row number and two column numbers, and no example, because without
    // a goal there is no picture to show.
    ASSERT_TRUE(Lees("width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n", PuzzelVorm::Non, alleenGetallen).Gelukt());
    EXPECT_FALSE(alleenGetallen.VoorbeeldAanwezig);
    EXPECT_EQ(alleenGetallen.GetalVakken.size(), 3u);
}

// Every refusal, with its cause.
// A line takes as many numbers as fit with a blank between each two (40 in
// 80 cells), and never fewer than 20 (numbers of two colours need no blank).
// .non and XML refuse one more, naming the line; our own files take any
// count up to 255, and give it back byte for byte.
TEST(VreemdLezen, LangeLijnenTotHunMaximum)
{
    struct Geval {
        int cellen, getallen, kleuren;
        bool gelukt;
    };
    const Geval gevallen[] = {
        {80, 40, 1, true}, {80, 41, 1, false}, {79, 40, 1, true}, {79, 41, 1, false},
        {39, 20, 1, true}, {39, 21, 1, false}, {20, 20, 2, true}, {21, 21, 2, false}, {80, 41, 2, false},
    };
    for (const Geval& g : gevallen) {
        const std::string naam = std::to_string(g.getallen) + " in " + std::to_string(g.cellen) + ", " +
                                 std::to_string(g.kleuren) + " colours";
        // One row of single cells; the columns as that row's solution
        // (every other cell with one colour, every cell with two).
        VreemdePuzzel v;
        v.kolommen = g.cellen;
        v.rijen = 2;
        v.kleuren = {0x000000, 0xFF0000};
        v.heeftGetallen = true;
        VreemdeLijn rij;
        for (int i = 0; i < g.getallen; ++i) rij.push_back({1, g.kleuren == 2 ? i % 2 : 0});
        v.rijGetallen = {rij, {}};
        for (int c = 0; c < g.cellen; ++c) {
            const bool vol = g.kleuren == 2 ? c < g.getallen : c % 2 == 0 && c / 2 < g.getallen;
            v.kolomGetallen.push_back(vol ? VreemdeLijn{{1, g.kleuren == 2 ? c % 2 : 0}} : VreemdeLijn{});
        }
        for (const auto& [vorm, tekst] : {std::pair{PuzzelVorm::Non, SchrijfNon(v)}, {PuzzelVorm::Xml, SchrijfPbn(v)}}) {
            Puzzel p;
            const VreemdeFout f = Lees(tekst, vorm, p);
            const std::string wat = naam + (vorm == PuzzelVorm::Xml ? " (XML)" : " (.non)");
            if (!g.gelukt) {
                EXPECT_EQ(f.code, VreemdCode::TeVeelGetallen) << wat;
                EXPECT_EQ(f.soort, LijnSoort::Rijen) << wat;
                EXPECT_EQ(f.lijn, 1) << wat;
                continue;
            }
            ASSERT_TRUE(f.Gelukt()) << wat << " " << static_cast<int>(f.code);
            EXPECT_EQ(p.RijInfo[1].Aantal, g.getallen) << wat;
            EXPECT_EQ(p.MaxRij, g.getallen) << wat;
            // Written as our own file and read back: the same bytes again.
            const std::string eigen = SchrijfPuzzel(p);
            Puzzel terug;
            ASSERT_EQ(LeesPuzzelInhoud(terug, eigen), 0) << wat;
            EXPECT_EQ(SchrijfPuzzel(terug), eigen) << wat;
            EXPECT_EQ(SchrijfNon(BeschrijfPuzzel(terug, "x")), SchrijfNon(BeschrijfPuzzel(p, "x"))) << wat;
        }
        // Our own file of the same clues, even past the maximum.
        std::string eigen = "Version=01\r\nPuzzleEmpty=true\r\nExample=false\r\nColourA=0\r\nColourB=" +
                            std::string(g.kleuren == 2 ? "4" : "-1") + "\r\nColourC=-1\r\nRow=2\r\nColumn=" +
                            std::to_string(g.cellen) + "\r\n[Numbers]\r\n";
        for (const VreemdGetal& n : rij) eigen += std::string(n.kleur ? "B" : "A") + "1\r\n";
        eigen += "R\r\nR\r\n";
        for (const VreemdeLijn& k : v.kolomGetallen) {
            for (const VreemdGetal& n : k) eigen += std::string(n.kleur ? "B" : "A") + "1\r\n";
            eigen += "R\r\n";
        }
        Puzzel p;
        ASSERT_EQ(LeesPuzzelInhoud(p, eigen), 0) << naam;
        EXPECT_EQ(p.RijInfo[1].Aantal, g.getallen) << naam;
        EXPECT_EQ(SchrijfPuzzel(p), eigen) << naam << ": written back byte for byte";
    }
}

TEST(VreemdLezen, WeigeringenPerOorzaak)
{
    const std::string rijen81 = [] {
        std::string s = "width 1\nheight 81\nrows\n";
        for (int i = 0; i < 81; ++i) s += "0\n";
        return s + "columns\n1\n";
    }();
    // 41 cells hold 21 numbers: 22 are one too many.
    const std::string tweeEnTwintig = [] {
        std::string s = "width 41\nheight 1\nrows\n1";
        for (int i = 0; i < 21; ++i) s += ",1";
        s += "\ncolumns\n";
        for (int i = 0; i < 41; ++i) s += (i % 2 ? "0\n" : "1\n");
        return s;
    }();
    const std::string xmlKop = "<puzzleset><puzzle type=\"grid\" defaultcolor=\"black\" backgroundcolor=\"white\">";
    struct Geval {
        const char* naam;
        PuzzelVorm vorm;
        std::string inhoud;
        VreemdCode code;
        int lijn = 0;
    };
    const Geval gevallen[] = {
        {"empty .non", PuzzelVorm::Non, " \n\n", VreemdCode::Leeg},
        {"empty XML", PuzzelVorm::Xml, "  \n", VreemdCode::Leeg},
        {"four colours", PuzzelVorm::Non,
         "width 4\nheight 1\ncolor a #ff0000\ncolor b #00ff00\ncolor c #0000ff\ncolor d #ffff00\ngoal \"abcd\"\n",
         VreemdCode::TeVeelKleuren},
        {"81 rows", PuzzelVorm::Non, rijen81, VreemdCode::TeVeelRijen},
        {"81 columns", PuzzelVorm::Non, "width 81\nheight 1\ngoal \"" + std::string(81, '1') + "\"\n",
         VreemdCode::TeVeelKolommen},
        {"22 numbers in 41 cells", PuzzelVorm::Non, tweeEnTwintig, VreemdCode::TeVeelGetallen, 1},
        {"clue too long", PuzzelVorm::Non, "width 2\nheight 2\nrows\n1\n1\ncolumns\n1,1\n0\n", VreemdCode::PastNiet, 1},
        {"goal of wrong length", PuzzelVorm::Non, "width 2\nheight 2\ngoal \"101\"\n", VreemdCode::AantalLijnen},
        {"section ends short", PuzzelVorm::Non, "width 2\nheight 2\nrows\n1\n", VreemdCode::Beschadigd},
        {"no size", PuzzelVorm::Non, "title \"x\"\ngoal \"1\"\n", VreemdCode::GeenMaat},
        {"undefined goal colour", PuzzelVorm::Non, "width 2\nheight 1\ncolor a #ff0000\ngoal \"aq\"\n",
         VreemdCode::OnbekendeKleur},
        {"nothing filled", PuzzelVorm::Non, "width 2\nheight 1\ngoal \"00\"\n", VreemdCode::GeenGetallen},
        {"damaged XML", PuzzelVorm::Xml, xmlKop + "<title>x</puzzle>", VreemdCode::Beschadigd},
        {"entities", PuzzelVorm::Xml,
         "<!DOCTYPE puzzleset [<!ENTITY a \"aaaa\">]><puzzleset><puzzle><title>&a;</title></puzzle></puzzleset>",
         VreemdCode::Entiteiten},
        {"triangles", PuzzelVorm::Xml, "<puzzleset><puzzle type=\"triangle\"></puzzle></puzzleset>",
         VreemdCode::AndereSoort},
        {"undefined colour name", PuzzelVorm::Xml,
         xmlKop + "<clues type=\"rows\"><line><count color=\"blue\">1</count></line></clues>"
                  "<clues type=\"columns\"><line><count>1</count></line></clues></puzzle></puzzleset>",
         VreemdCode::OnbekendeKleur},
        {"clue counts against goal", PuzzelVorm::Xml,
         xmlKop + "<clues type=\"rows\"><line><count>1</count></line></clues>"
                  "<clues type=\"columns\"><line><count>1</count></line></clues>"
                  "<solution><image>|XX|</image></solution></puzzle></puzzleset>",
         VreemdCode::AantalLijnen},
    };
    for (const Geval& g : gevallen) {
        Puzzel p;
        p.Kolommen = 7;
        const VreemdeFout f = Lees(g.inhoud, g.vorm, p);
        EXPECT_EQ(f.code, g.code) << g.naam;
        if (g.lijn) EXPECT_EQ(f.lijn, g.lijn) << g.naam;
        EXPECT_EQ(p.Kolommen, 7) << g.naam << ": a refused file leaves the puzzle alone";
        EXPECT_TRUE(p.GetalVakken.empty()) << g.naam;
    }
}

// A bundle lists its members and reads any one; a DTD without entities is
// passed over, as real files carry one.
TEST(VreemdLezen, BundelsEnSets)
{
    // A line of equals signs separates the two puzzles. The colour belongs to the second one only,
    // so its count of 1 shows that members are described separately.
    const std::string bundel = "title \"One\"\nwidth 1\nheight 1\ngoal \"1\"\n====\n"
                               "title \"Two\"\nwidth 2\nheight 1\ncolor a #ff0000\ngoal \"a0\"\n";
    std::vector<VreemdePuzzel> leden;
    ASSERT_TRUE(BeschrijfLeden(bundel, PuzzelVorm::Non, OntleedXml, leden).Gelukt());
    const auto info = LedenInfo(leden);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[1].titel, "Two");
    EXPECT_EQ(info[1].kolommen, 2);
    EXPECT_EQ(info[1].kleuren, 1);
    Puzzel p;
    ASSERT_TRUE(Lees(bundel, PuzzelVorm::Non, p, 2).Gelukt());
    EXPECT_EQ(p.Kolommen, 2);
    EXPECT_EQ(PuzzelKleurRGB(p.KleurA), 0xFF0000u);
    // One past the last member is an error of its own and does not fall back to another puzzle.
    EXPECT_EQ(Lees(bundel, PuzzelVorm::Non, p, 3).code, VreemdCode::GeenLid);

    // Neither member has clues or a colour definition: the size comes from the image, and X and
    // the dot have their meaning without one. The second image has two lines, hence two rows.
    const std::string set = "<?xml version=\"1.0\"?><!DOCTYPE puzzleset SYSTEM \"pbn.dtd\"><puzzleset>"
                            "<puzzle><title>A</title><solution><image>|X|</image></solution></puzzle>"
                            "<puzzle><title>B</title><solution><image>|XX|\n|.X|</image></solution></puzzle>"
                            "</puzzleset>";
    // The list still holds the two puzzles of the bundle; a size of 2 afterwards shows that it is
    // replaced and not added to.
    ASSERT_TRUE(BeschrijfLeden(set, PuzzelVorm::Xml, OntleedXml, leden).Gelukt());
    ASSERT_EQ(leden.size(), 2u);
    EXPECT_EQ(LedenInfo(leden)[1].rijen, 2);
}

TEST(VreemdLezen, VormVanInhoudEnExtensie)
{
    struct Geval {
        std::string inhoud, pad;
        PuzzelVorm vorm;
    };
    const Geval gevallen[] = {
        {"Version=01\r\n", "/a/b.non", PuzzelVorm::Eigen},
        {"<?xml version=\"1.0\"?>\n<!-- x -->\n<puzzleset>", "/a/b.trfe", PuzzelVorm::Xml},
        {"<puzzle type=\"grid\">", "/a/b", PuzzelVorm::Xml},
        {"<html>", "/a/b.xml", PuzzelVorm::Xml},
        {"width 3\nheight 2\n", "/a/b.txt", PuzzelVorm::Non},
        {"anything", "/a/b.NONPACK", PuzzelVorm::Non},
        {"anything", "/a/b.trfm", PuzzelVorm::Eigen},
        {"anything", "/a.non/b", PuzzelVorm::Eigen},
        // The contents decide whatever the extension; only contents that are
        // none of the three go by the name.
        {"width 1\nheight 1\ngoal \"1\"\n", "/a/b.xml", PuzzelVorm::Non},
        {"width 1\n", "/a/b.pbn", PuzzelVorm::Non},
        {"rows 1\n", "/a/b.trfe", PuzzelVorm::Non},
        {"<puzzleset>", "/a/b.non", PuzzelVorm::Xml},
        {"<!DOCTYPE puzzleset [<!ATTLIST a b CDATA \">\">]>\n<puzzleset>", "/a/b.nonpack", PuzzelVorm::Xml},
        {"Version=01\r\n", "/a/b.xml", PuzzelVorm::Eigen},
        {"", "/a/b.xml", PuzzelVorm::Xml},
        {"", "/a/b.non", PuzzelVorm::Non},
        {"", "/a/b.trfe", PuzzelVorm::Eigen},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(HerkenVorm(g.inhoud, g.pad), g.vorm) << g.inhoud << " " << g.pad;
}

// Runs the reader through the application, with messages going to the scripted screen. The texts
// are loaded because the tests look for phrases inside those messages.
class VreemdBestandTest : public BestandTest {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces that of the base, so it has to be called by hand, and first,
        // before the fixture is used.
        BestandTest::SetUp();
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
    }
};

// A refusal names the file and the cause, and leaves no puzzle.
TEST_F(VreemdBestandTest, WeigeringNoemtBestandEnOorzaak)
{
    const fs::path pad = map / "vier.non";
    SchrijfBestand(pad, "width 4\nheight 1\ncolor a #ff0000\ncolor b #00ff00\ncolor c #0000ff\ncolor d #ffff00\n"
                        "goal \"abcd\"\n");
    EXPECT_EQ(LeesPuzzelBestand(t, pad.string(), OntleedXml), Verloop::Gestopt);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, BerichtVreemdNietGelezen);
    // The text is optional; an absent one becomes empty, so the searches below fail the test
    // instead of reading a missing value.
    const std::string tekst = scherm.berichten[0].tekst.value_or("");
    EXPECT_NE(tekst.find(pad.string()), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("more than three colours"), std::string::npos) << tekst;
    EXPECT_TRUE(p.GetalVakken.empty());
}

// Clues whose colour totals differ are opened, with the totals shown.
TEST_F(VreemdBestandTest, OngelijkeTotalenWordenGemeld)
{
    const fs::path pad = map / "scheef.non";
    // The rows add up to 2 and the columns to 1, yet every clue fits its own line, so only the
    // totals can be reported. The title differs from the file name by its capital, which shows
    // below that the name comes from the title.
    SchrijfBestand(pad, "title \"Scheef\"\nwidth 2\nheight 2\nrows\n2\n0\ncolumns\n1\n0\n");
    EXPECT_EQ(LeesPuzzelBestand(t, pad.string(), OntleedXml), Verloop::Gelukt);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, BerichtVreemdeTotalen);
    const std::string tekst = scherm.berichten[0].tekst.value_or("");
    EXPECT_NE(tekst.find("sum of the rows = 2"), std::string::npos) << tekst;
    EXPECT_EQ(p.Rijen, 2);
    EXPECT_EQ(p.BestandNaam, "Scheef");
    EXPECT_EQ(p.BestandSoort, BestandSoort::Geen);
}

// The puzzle written as .non and as XML reads back with the same clues,
// colours and example; a member of a set is listed and read by number.
TEST_F(VreemdBestandTest, SchrijvenEnTeruglezen)
{
    ASSERT_EQ(LeesPuzzelBestand(t, std::string(TR_SOURCE_DIR) + "/examples/tulp.trfe", OntleedXml), Verloop::Gelukt);
    // Taken before the loop, because every read below replaces `p`. The XML is therefore written
    // from the puzzle that came back from the .non file, and a loss in the first round would show
    // in the second as well.
    const std::string eigen = SchrijfPuzzel(AlsLegePuzzel(p));
    for (const auto& [naam, vorm] : {std::pair{"tulp.non", PuzzelVorm::Non}, {"tulp.xml", PuzzelVorm::Xml}}) {
        const fs::path pad = map / naam;
        ASSERT_EQ(SchrijfVreemdBestand(t, pad.string(), vorm), Verloop::Gelukt);
        const auto leden = LeesLeden(t, pad.string(), OntleedXml);
        // The optional is tested before its size, so a failed listing stops the test here and is
        // not dereferenced.
        ASSERT_TRUE(leden && leden->size() == 1u) << naam;
        EXPECT_EQ((*leden)[0].titel, "tulp");
        ASSERT_EQ(LeesPuzzelBestand(t, pad.string(), OntleedXml), Verloop::Gelukt) << naam;
        EXPECT_EQ(SchrijfPuzzel(p), eigen) << naam;
    }
    // Checked before the refusal below, which does add a message: a good round trip reports
    // nothing.
    EXPECT_TRUE(scherm.berichten.empty());
    // The file holds a single puzzle, so number 2 does not exist and the read stops with the same
    // kind of message as a damaged file.
    EXPECT_EQ(LeesPuzzelBestand(t, (map / "tulp.non").string(), OntleedXml, 2), Verloop::Gestopt);
    EXPECT_EQ(scherm.berichten.back().soort, BerichtVreemdNietGelezen);
}

}  // namespace
}  // namespace tr::test
