// The XML module's edge: the parse as a flat record and back, and the
// lazily loaded parser giving what Qt's parser gives.
#include <gtest/gtest.h>

#include "XmlLaden.h"

namespace tr::test {
namespace {

XmlElement Element(std::string naam, std::string tekst = {})
{
    XmlElement e;
    e.naam = std::move(naam);
    e.tekst = std::move(tekst);
    return e;
}

// Compares two trees depth first. It returns void because the ASSERT below leaves the function
// with a plain return.
void VerwachtGelijk(const XmlElement& a, const XmlElement& b)
{
    EXPECT_EQ(a.naam, b.naam);
    EXPECT_EQ(a.attributen, b.attributen);
    EXPECT_EQ(a.tekst, b.tekst);
    // Must stop here on a difference: the loop indexes `b` by the size of `a`. Only this call
    // ends; the caller goes on with the next child.
    ASSERT_EQ(a.kinderen.size(), b.kinderen.size()) << a.naam;
    for (std::size_t i = 0; i < a.kinderen.size(); ++i) VerwachtGelijk(a.kinderen[i], b.kinderen[i]);
}

TEST(XmlLaden, RecordHeenEnTerug)
{
    XmlLezing l;
    l.code = VreemdCode::Gelukt;
    l.regel = 7;
    l.wortel = Element("puzzleset");
    XmlElement p = Element("puzzle", "\n");
    p.attributen = {{"type", "grid"}, {"leeg", ""}};
    // The explicit length keeps the bytes C3 A9 00 65, so a zero byte sits inside the text. A
    // record that ended its strings at a zero would lose the last byte.
    p.kinderen.push_back(Element("title", std::string("\xC3\xA9\0en", 4)));
    p.kinderen.push_back(Element("image", "|X.|"));
    l.wortel.kinderen.push_back(p);
    // An element without text, attributes or children, placed after a nested one, checks that
    // reading returns to the right level.
    l.wortel.kinderen.push_back(Element("puzzle"));
    const XmlLezing terug = LeesXmlLezing(SchrijfXmlLezing(l));
    EXPECT_EQ(terug.code, VreemdCode::Gelukt);
    EXPECT_EQ(terug.regel, 7);
    VerwachtGelijk(terug.wortel, l.wortel);

    // A failed parse must carry its code and line across too.
    XmlLezing fout;
    fout.code = VreemdCode::Entiteiten;
    fout.regel = 3;
    const XmlLezing foutTerug = LeesXmlLezing(SchrijfXmlLezing(fout));
    EXPECT_EQ(foutTerug.code, VreemdCode::Entiteiten);
    EXPECT_EQ(foutTerug.regel, 3);
}

TEST(XmlLaden, EenBeschadigdRecordIsBeschadigd)
{
    XmlLezing l;
    l.wortel = Element("puzzleset");
    l.wortel.kinderen.push_back(Element("puzzle", "tekst"));
    const std::string record = SchrijfXmlLezing(l);
    // Cut anywhere, one byte too many, or a count far past the end.
    for (std::size_t n = 0; n < record.size(); ++n)
        EXPECT_EQ(LeesXmlLezing(record.substr(0, n)).code, VreemdCode::Beschadigd) << n;
    // The reader must use up the record exactly; a complete tree with something behind it is
    // refused.
    EXPECT_EQ(LeesXmlLezing(record + "x").code, VreemdCode::Beschadigd);
    std::string groot = record;
    // Read lowest byte first, these four make 0x7FFFFFFF, or 2147483647. The offsets 8 to 11 are
    // tied to the record's layout and must move along with it.
    groot[8] = '\xFF', groot[9] = '\xFF', groot[10] = '\xFF', groot[11] = '\x7F';
    EXPECT_EQ(LeesXmlLezing(groot).code, VreemdCode::Beschadigd);
}

TEST(XmlLaden, DeModuleOntleedtAlsQt)
{
#ifndef TR_XML_MODULE
    // Returns from the test, so nothing below runs in such a build, though it is still compiled.
    GTEST_SKIP() << "built without Qt: no XML module";
#endif
    const XmlLezing l = OntleedXmlLaat("<?xml version=\"1.0\"?>\n<a x=\"1\">t<b/>\n</a>\n");
    ASSERT_EQ(l.code, VreemdCode::Gelukt);
    EXPECT_EQ(l.wortel.naam, "a");
    ASSERT_EQ(l.wortel.attributen.size(), 1u);
    EXPECT_EQ(l.wortel.attributen[0].second, "1");
    // Only elements count as children: the "t" and the line break inside <a> add none.
    ASSERT_EQ(l.wortel.kinderen.size(), 1u);
    EXPECT_EQ(l.wortel.kinderen[0].naam, "b");
    const XmlLezing kapot = OntleedXmlLaat("<a>\n<b>\n</a>");
    EXPECT_EQ(kapot.code, VreemdCode::Beschadigd);
    EXPECT_EQ(kapot.regel, 3);
}

TEST(XmlLaden, ZoektBijHetProgrammaEnInDeBibliotheekmap)
{
    const std::vector<std::string> paden = XmlModulePaden("/opt/x/bin");
    ASSERT_GE(paden.size(), 3u);
    EXPECT_EQ(paden[0], "/opt/x/bin/tegelraadsel-xml.so");
    // rfind from position 0 tests for a prefix. The folder is a sibling of bin, and what lies
    // between it and the ending checked below is left open.
    EXPECT_EQ(paden[1].rfind("/opt/x/libexec", 0), 0u) << paden[1];
    EXPECT_TRUE(paden[1].ends_with("/tegelraadsel/tegelraadsel-xml.so")) << paden[1];
}

}  // namespace
}  // namespace tr::test
