// Who made a puzzle and on what terms: read from .non and XML, kept
// through our own files, written again on export, shown in Information.

#include <gtest/gtest.h>

#include <string>

#include "commands/Help.h"
#include "commands/ModusWissel.h"
#include "commands/VreemdLezen.h"
#include "files/Hulp.h"
#include "files/PuzzelBestand.h"
#include "files/QtXml.h"
#include "files/VreemdePuzzel.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

Herkomst Volledig()
{
    return {"Jan \xC3\x89\xC3\xA9n & co", "\xC2\xA9 2020 \"Tegels\"", "CC-BY-3.0",
            "Twee regels:\nde tweede met \xE2\x9C\x93", "https://example.invalid/p?1&2"};
}

Herkomst Gelezen(std::string_view inhoud, PuzzelVorm vorm, Puzzel& p)
{
    Totalen totalen;
    std::string titel;
    const VreemdeFout f = LeesVreemdeInhoud(inhoud, vorm, OntleedXml, 1, p, totalen, titel);
    EXPECT_TRUE(f.Gelukt()) << static_cast<int>(f.code) << "\n" << inhoud;
    return p.Herkomst;
}

// Both formats as others write them, the set's own names standing in for a
// puzzle that has none.
TEST(Herkomst, UitBeideFormaten)
{
    const std::string non = "title \"T\"\nby \"Jan &Eacute;&eacute;n &amp; co\"\ncopyright \"&copy; 2020 &quot;Tegels&quot;\"\n"
                            "license CC-BY-3.0\ncatalogue \"https://example.invalid/p?1&2\"\n"
                            "description \"Twee regels:&#10;de tweede met &check;\"\nwidth 1\nheight 1\ngoal \"1\"\n";
    const std::string xml = "<puzzleset><author>Set</author><source>https://example.invalid/p?1&amp;2</source>"
                            "<puzzle><author> Jan \xC3\x89\xC3\xA9n &amp; co </author><copyright>\xC2\xA9 2020 \"Tegels\"</copyright>"
                            "<license>CC-BY-3.0</license><description>Twee regels:\nde tweede met &#x2713;</description>"
                            "<solution><image>|X|</image></solution></puzzle>"
                            "<puzzle><solution><image>|X|</image></solution></puzzle></puzzleset>";
    Puzzel p;
    EXPECT_EQ(Gelezen(non, PuzzelVorm::Non, p), Volledig());
    EXPECT_EQ(Gelezen(xml, PuzzelVorm::Xml, p), Volledig());
    std::vector<VreemdePuzzel> leden;
    ASSERT_TRUE(BeschrijfLeden(xml, PuzzelVorm::Xml, OntleedXml, leden).Gelukt());
    ASSERT_EQ(leden.size(), 2u);
    EXPECT_EQ(leden[1].herkomst.auteur, "Set");
    EXPECT_EQ(leden[1].herkomst.bron, "https://example.invalid/p?1&2");
    EXPECT_EQ(leden[1].herkomst.copyright, "");
}

// Written in either format, and in ours, it reads back as it was; ours
// stays ASCII and puts it after every section, where every reader stops.
TEST(Herkomst, BlijftBijSchrijvenEnLezen)
{
    Puzzel p;
    ASSERT_TRUE(LeesPuzzelInhoud(p, LeesBestandInhoud(std::string(TR_SOURCE_DIR) + "/examples/tulp.trfe")) == 0);
    const std::string zonder = SchrijfPuzzel(p);
    p.Herkomst = Volledig();
    const VreemdePuzzel v = BeschrijfPuzzel(p, "Tulp");
    for (const auto& [vorm, tekst] : {std::pair{PuzzelVorm::Non, SchrijfNon(v)}, {PuzzelVorm::Xml, SchrijfPbn(v)}}) {
        Puzzel terug;
        EXPECT_EQ(Gelezen(tekst, vorm, terug), Volledig()) << tekst;
    }
    const std::string eigen = SchrijfPuzzel(p);
    ASSERT_TRUE(eigen.starts_with(zonder));
    EXPECT_EQ(eigen.substr(zonder.size()),
              "[Origin]\r\nAuthor=Jan &#201;&#233;n & co\r\nCopyright=&#169; 2020 &quot;Tegels&quot;\r\nLicence=CC-BY-3.0\r\n"
              "Description=Twee regels:&#10;de tweede met &#10003;\r\nSource=https://example.invalid/p?1&2\r\n");
    Puzzel terug;
    ASSERT_EQ(LeesPuzzelInhoud(terug, eigen), 0);
    EXPECT_EQ(terug.Herkomst, Volledig());
    EXPECT_EQ(SchrijfPuzzel(terug), eigen);
    // A file of ours without it reads as none, also over a puzzle that had one.
    ASSERT_EQ(LeesPuzzelInhoud(terug, zonder), 0);
    EXPECT_TRUE(terug.Herkomst.Leeg());
}

class HerkomstBestand : public BestandTest {
protected:
    void SetUp() override
    {
        BestandTest::SetUp();
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
    }
};

// Opened, shown in Information (safely), exported, and gone with a new puzzle.
TEST_F(HerkomstBestand, GetoondGeexporteerdEnVergeten)
{
    SchrijfBestand(map / "p.non", "title \"P\"\nby \"Ann\xE2\x80\xAE" "evil\"\nlicense CC0-1.0\nwidth 1\nheight 1\ngoal \"1\"\n");
    ASSERT_EQ(LeesPuzzelBestand(t, (map / "p.non").string(), OntleedXml), Verloop::Gelukt);
    InfoClick(t);
    ASSERT_EQ(scherm.LaatsteSoort(), BerichtInformatie);
    const std::string info = scherm.berichten.back().tekst.value_or("");
    EXPECT_NE(info.find("\n\nThis puzzle:\nAuthor: Ann<U+202E>evil\nLicence: CC0-1.0\n\n"), std::string::npos) << info;
    EXPECT_EQ(info.find("Copyright: "), std::string::npos) << info;

    ASSERT_EQ(SchrijfVreemdBestand(t, (map / "q.xml").string(), PuzzelVorm::Xml), Verloop::Gelukt);
    const std::string xml = LeesBestandInhoud(map / "q.xml");
    EXPECT_NE(xml.find("<author>Ann\xE2\x80\xAE" "evil</author>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<license>CC0-1.0</license>"), std::string::npos) << xml;

    ZetModus(t, ModusVerzoek::Invoeren);
    EXPECT_TRUE(p.Herkomst.Leeg());
    InfoClick(t);
    EXPECT_EQ(scherm.berichten.back().tekst.value_or("").find("This puzzle:"), std::string::npos);
}

}  // namespace
}  // namespace tr::test
