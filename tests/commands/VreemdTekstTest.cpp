// The texts of puzzles of other formats: bytes that are no UTF-8, HTML
// character references, colour names in messages; a file opened by its
// contents whatever its name.

#include <gtest/gtest.h>

#include <string>

#include "commands/VreemdLezen.h"
#include "files/Hulp.h"
#include "files/QtXml.h"
#include "files/VreemdePuzzel.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

std::string Titel(std::string_view inhoud, PuzzelVorm vorm)
{
    std::vector<VreemdePuzzel> leden;
    EXPECT_TRUE(BeschrijfLeden(inhoud, vorm, OntleedXml, leden).Gelukt()) << inhoud;
    return leden.empty() ? std::string("(none)") : leden[0].titel;
}

std::string Non(std::string_view titel) { return "title \"" + std::string(titel) + "\"\nwidth 1\nheight 1\ngoal \"1\"\n"; }

// A title read, then written in either format, reads back as it was read,
// and is valid UTF-8 all along.
TEST(VreemdTekst, TitelsKomenTerugZoalsGelezen)
{
    const std::string F = "\xEF\xBF\xBD";
    const struct {
        std::string inFile, gelezen;
    } gevallen[] = {
        {"Caf&eacute; &hearts; &ne; &NotEqualTilde; &#x1F600;&#233;", "Caf\xC3\xA9 \xE2\x99\xA5 \xE2\x89\xA0 \xE2\x89\x82\xCC\xB8 \xF0\x9F\x98\x80\xC3\xA9"},
        // What is no reference stays as written; an escaped one stays a text.
        {"AT&T &bogus; &#xD800; &#0; &amp;eacute; &copy", "AT&T &bogus; &#xD800; &#0; &eacute; &copy"},
        {"&quot;Tulp&quot; &lt;1&gt;", "\"Tulp\" <1>"},
        // Overlong forms, surrogates, a lone continuation: one U+FFFD each run.
        {"a\xC0\xAF" "b\xED\xA0\x80" "c\x80", "a" + F + F + "b" + F + F + F + "c" + F},
        {"a&#9;b", "a\tb"},  // a control character as a reference, both ways
    };
    for (const auto& g : gevallen) {
        const std::string titel = Titel(Non(g.inFile), PuzzelVorm::Non);
        EXPECT_EQ(titel, g.gelezen) << g.inFile;
        EXPECT_TRUE(GeldigeUtf8(titel)) << g.inFile;
        VreemdePuzzel v;
        v.titel = titel;
        v.rijen = v.kolommen = 1;
        v.kleuren = {StandaardKleur};
        v.doel = {0};
        const std::string non = SchrijfNon(v), xml = SchrijfPbn(v);
        EXPECT_TRUE(GeldigeUtf8(non) && GeldigeUtf8(xml)) << g.inFile;
        EXPECT_EQ(Titel(non, PuzzelVorm::Non), titel) << non;
        EXPECT_EQ(Titel(xml, PuzzelVorm::Xml), titel) << xml;
    }
    // Only what must be is written as a reference.
    VreemdePuzzel v;
    v.titel = "Caf\xC3\xA9 AT&T &eacute;";
    v.rijen = v.kolommen = 1;
    v.kleuren = {StandaardKleur};
    v.doel = {0};
    EXPECT_NE(SchrijfNon(v).find("title \"Caf\xC3\xA9 AT&T &amp;eacute;\""), std::string::npos) << SchrijfNon(v);
}

// Broken bytes in a name given to the writers come out as U+FFFD, never as
// they are.
TEST(VreemdTekst, SchrijversSchrijvenAlleenUtf8)
{
    VreemdePuzzel v;
    v.titel = "x\xED\xA0\x80y\xC1\xBF";
    v.rijen = v.kolommen = 1;
    v.kleuren = {StandaardKleur};
    v.doel = {0};
    for (const std::string& tekst : {SchrijfNon(v), SchrijfPbn(v)}) {
        EXPECT_TRUE(GeldigeUtf8(tekst)) << tekst;
        EXPECT_NE(tekst.find("x\xEF\xBF\xBD"), std::string::npos) << tekst;
    }
    EXPECT_EQ(Titel(SchrijfPbn(v), PuzzelVorm::Xml), Titel(SchrijfNon(v), PuzzelVorm::Non));
}

class VreemdTekstBestand : public BestandTest {
protected:
    void SetUp() override
    {
        BestandTest::SetUp();
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
    }
};

// A .non file named .xml opens, and so does XML named .non.
TEST_F(VreemdTekstBestand, VerkeerdeExtensieOpentToch)
{
    SchrijfBestand(map / "stap.xml", "title \"Stap\"\nwidth 2\nheight 1\ngoal \"10\"\n");
    SchrijfBestand(map / "vlag.non", "<puzzleset><puzzle><title>Vlag</title><solution><image>|XX|</image></solution></puzzle></puzzleset>");
    EXPECT_EQ(LeesPuzzelBestand(t, (map / "stap.xml").string(), OntleedXml), Verloop::Gelukt);
    EXPECT_EQ(p.BestandNaam, "Stap");
    EXPECT_EQ(LeesPuzzelBestand(t, (map / "vlag.non").string(), OntleedXml), Verloop::Gelukt);
    EXPECT_EQ(p.BestandNaam, "Vlag");
    EXPECT_TRUE(scherm.berichten.empty());
}

// A colour the file does not define is named, also when it is the default
// colour of counts without their own.
TEST_F(VreemdTekstBestand, OnbekendeKleurWordtGenoemd)
{
    const std::string kop = "<puzzleset><puzzle type=\"grid\" defaultcolor=\"blue\" backgroundcolor=\"white\">";
    const std::string lijnen = "<clues type=\"columns\"><line><count>1</count></line></clues></puzzle></puzzleset>";
    const struct {
        std::string rij, naam;
    } gevallen[] = {
        {"<line><count>1</count></line>", "blue"},
        {"<line><count color=\"teal\">1</count></line>", "teal"},
        {"<line><count color=\"\">1</count></line>", "\"\""},
        {"<line><count color=\"a&#x202E;b\">1</count></line>", "a<U+202E>b"},
    };
    for (const auto& g : gevallen) {
        Puzzel q;
        Totalen totalen;
        std::string titel;
        const VreemdeFout f = LeesVreemdeInhoud(kop + "<clues type=\"rows\">" + g.rij + "</clues>" + lijnen, PuzzelVorm::Xml,
                                                OntleedXml, 1, q, totalen, titel);
        ASSERT_EQ(f.code, VreemdCode::OnbekendeKleur) << g.rij;
        const std::string reden = VreemdReden(t.teksten, f);
        EXPECT_TRUE(reden.ends_with(": " + g.naam)) << reden;
    }
}

// A goal that is no solution of the clues is told at once and left out:
// the clues decide. A goal that is one stays as the example.
TEST_F(VreemdTekstBestand, DoelTegenDeGetallenWordtGemeld)
{
    const std::string stap = "width 4\nheight 3\nrows\n1\n2\n4\ncolumns\n1\n2\n2\n1,1\n";
    const std::string xml = "<puzzleset><puzzle><clues type=\"rows\"><line><count>1</count></line><line/></clues>"
                            "<clues type=\"columns\"><line><count>1</count></line><line/></clues>"
                            "<solution><image>|.X|\n|..|</image></solution></puzzle></puzzleset>";
    const struct {
        std::string naam, inhoud, melding;  // melding empty: none
    } gevallen[] = {
        {"goed.non", stap + "goal \"000101101111\"\n", ""},
        {"scheef.non", stap + "goal \"000100111111\"\n", "column 2"},  // rows right, column 2 not
        {"rij.non", stap + "goal \"000111101111\"\n", "row 2"},
        {"kleur.non", "width 2\nheight 1\ncolor r #ff0000\nrows\n1,1r\ncolumns\n1\n1r\ngoal \"r1\"\n", "row 1"},
        {"scheef.xml", xml, "column 1"},
    };
    for (const auto& g : gevallen) {
        scherm.berichten.clear();
        SchrijfBestand(map / g.naam, g.inhoud);
        ASSERT_EQ(LeesPuzzelBestand(t, (map / g.naam).string(), OntleedXml), Verloop::Gelukt) << g.naam;
        EXPECT_EQ(p.VoorbeeldAanwezig, g.melding.empty()) << g.naam;
        if (g.melding.empty()) {
            EXPECT_TRUE(scherm.berichten.empty()) << g.naam;
            continue;
        }
        ASSERT_EQ(scherm.berichten.size(), 1u) << g.naam;
        EXPECT_EQ(scherm.berichten[0].soort, BerichtVreemdDoelTegen);
        const std::string tekst = scherm.berichten[0].tekst.value_or("");
        EXPECT_NE(tekst.find("in " + g.melding + "."), std::string::npos) << tekst;
        EXPECT_NE(tekst.find((map / g.naam).string()), std::string::npos) << tekst;
    }
}

}  // namespace
}  // namespace tr::test
