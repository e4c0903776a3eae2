// XML that would make the parser's work or our element tree grow out of
// proportion: many attributes on one element, and the defaults a document
// type declares. Bounded by counting, never by a clock.

#include <gtest/gtest.h>

#include <string>

#include "files/PuzzelBestand.h"
#include "files/QtXml.h"
#include "files/VreemdePuzzel.h"
#include "files/XmlVoorbereiding.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

std::string Attributen(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    return s;
}

std::string Puzzel1x1(const std::string& attributen)
{
    return "<?xml version=\"1.0\"?>\n<puzzleset>\n<puzzle" + attributen +
           ">\n<solution><image>|X|</image></solution></puzzle></puzzleset>";
}

// Every attribute and element in the tree.
void Tel(const XmlElement& e, std::size_t& elementen, std::size_t& attributen)
{
    ++elementen;
    attributen += e.attributen.size();
    for (const XmlElement& k : e.kinderen) Tel(k, elementen, attributen);
}

TEST(XmlGrenzen, AttributenPerElement)
{
    const XmlLezing binnen = OntleedXml(Puzzel1x1(Attributen(MaxAttributen)));
    ASSERT_EQ(binnen.code, VreemdCode::Gelukt);
    EXPECT_EQ(binnen.wortel.kinderen.at(0).attributen.size(), static_cast<std::size_t>(MaxAttributen));
    // One more, and a file of 380 000 on one element, are refused before the
    // parser compares any of them; '=' and '>' inside a value are no attributes.
    for (const std::string& tekst : {Puzzel1x1(Attributen(MaxAttributen + 1)), Puzzel1x1(Attributen(380'000))}) {
        const XmlLezing l = OntleedXml(tekst);
        EXPECT_EQ(l.code, VreemdCode::TeVeelAttributen);
        EXPECT_EQ(l.regel, 3);
    }
    EXPECT_EQ(OntleedXml(Puzzel1x1(" a='" + std::string(100, '=') + ">' b=\"==\"")).code, VreemdCode::Gelukt);
    EXPECT_EQ(OntleedXml("<puzzleset><!-- <a" + Attributen(40) + "> --><![CDATA[<b" + Attributen(40) + ">]]></puzzleset>").code,
              VreemdCode::Gelukt);
}

// What a document type declares is never used: no default reaches an
// element, so the tree holds exactly the attributes the file writes, and the
// puzzle is what the same file without the declarations gives.
TEST(XmlGrenzen, VerklaardeStandaardenTellenNiet)
{
    const std::string lichaam =
        "<puzzleset><puzzle defaultcolor=\"black\"><color name=\"red\" char=\"r\">f00</color>"
        "<clues type=\"rows\"><line><count>1</count></line></clues>"
        "<clues type=\"columns\"><line><count>1</count></line></clues></puzzle></puzzleset>";
    std::string type = "<!DOCTYPE puzzleset [\n<!ATTLIST count color CDATA \"red\">\n<!ATTLIST puzzle type CDATA \"triangle\">\n"
                       "<!-- ]> in a comment --><!ATTLIST line x CDATA \"]>\">\n";
    for (int i = 0; i < 40'000; ++i) type += "<!ATTLIST line a" + std::to_string(i) + " CDATA \"" + std::to_string(i) + "\">";
    type += "]>\n";

    const XmlLezing met = OntleedXml(type + lichaam);
    ASSERT_EQ(met.code, VreemdCode::Gelukt);
    std::size_t elementen = 0, attributen = 0;
    Tel(met.wortel, elementen, attributen);
    EXPECT_EQ(elementen, 9u);
    EXPECT_EQ(attributen, 5u);  // defaultcolor, name, char and the two types

    Puzzel p, zonder;
    Totalen totalen;
    std::string titel;
    ASSERT_TRUE(LeesVreemdeInhoud(type + lichaam, PuzzelVorm::Xml, OntleedXml, 1, p, totalen, titel).Gelukt());
    ASSERT_TRUE(LeesVreemdeInhoud(lichaam, PuzzelVorm::Xml, OntleedXml, 1, zonder, totalen, titel).Gelukt());
    EXPECT_EQ(SchrijfPuzzel(p), SchrijfPuzzel(zonder));
    EXPECT_EQ(p.KleurA, PaletZwart);  // not red

    // The parser's line numbers stay the file's.
    EXPECT_EQ(OntleedXml(type + "<puzzleset>\n<a></b></puzzleset>").regel, 7);
    // Entities stay refused, wherever the declaration stands.
    EXPECT_EQ(OntleedXml("<!DOCTYPE a [<!ATTLIST a b CDATA \"]\"><!ENTITY x \"y\">]><a>&x;</a>").code, VreemdCode::Entiteiten);
}

TEST(XmlGrenzen, EindeVanHetDocumentType)
{
    const struct {
        std::string tekst;
        std::size_t einde;
    } gevallen[] = {
        {"<!DOCTYPE a>rest", 12},
        {"<!DOCTYPE a SYSTEM \"x>y\">rest", 25},
        {"<!DOCTYPE a [<!ELEMENT a ANY>]>rest", 31},
        {"<!DOCTYPE a [<!-- ]> --><?p ]> ?><!ATTLIST a b CDATA ']>'>]>rest", 60},
        {"<!DOCTYPE a [<!ELEMENT a ANY>", std::string::npos},
        {"<!DOCTYPE a \"open", std::string::npos},
    };
    for (const auto& g : gevallen) EXPECT_EQ(EindeDocumentType(g.tekst, 0), g.einde) << g.tekst;
}

}  // namespace
}  // namespace tr
