// Bestand > Nieuw > Van afbeelding on the scripted screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "commands/VanAfbeelding.h"
#include "files/Inlezen.h"
#include "model/Beeld.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"
#include "text/Bericht.h"

namespace tr::test {
namespace {

// Three columns and two rows of 7 x 7 pixels: black, red, white / red, red, black.
Beeld Afbeelding()
{
    const Rgb cellen[2][3] = {{0x000000, 0xFF0000, 0xFFFFFF}, {0xFF0000, 0xFF0000, 0x000000}};
    Beeld b{21, 14, {}};
    // Pixels go in row by row, and dividing each coordinate by 7 picks the cell: x = 13, y = 7
    // gives cellen[1][1], which is red.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 21; ++x) b.rgb.push_back(cellen[y / 7][x / 7]);
    return b;
}

// The start of a PNG file: its signature and a header chunk.
std::string PngKop()
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The explicit length 8 keeps the zero bytes, at which a plain C string would end. The first
    // four bytes give the chunk's length, 0x0d = 13, matched by the 13 filler bytes; "crc!" merely
    // fills the four places of the checksum.
    png += std::string("\0\0\0\x0dIHDR", 8) + std::string(13, '\x01') + "crc!";
    return png;
}

// The scripted screen holds decoding results keyed by a file's content, not its name: a file
// holding "huis-bytes" decodes to the small picture above, and content without an entry counts as
// no picture. The files themselves are real, so failures to open or read them come from the disk.
class VanAfbeeldingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer; each test gets a
        // directory of its own.
        std::string sjabloon = (std::filesystem::temp_directory_path() / "tr-beeld-XXXXXX").string();
        ASSERT_NE(mkdtemp(sjabloon.data()), nullptr);
        map = sjabloon;
        t.teksten.ProgrammaTitel = "Tegelraadsel";
        s.afbeeldingen["huis-bytes"] = {AfbeeldingCode::Gelukt, Afbeelding()};
        huis = Schrijf("huis.png", "huis-bytes");
    }
    void TearDown() override { std::filesystem::remove_all(map); }

    std::string Schrijf(const std::string& naam, const std::string& inhoud)
    {
        const std::string pad = (map / naam).string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(pad, std::ios::binary) << inhoud;
        return pad;
    }

    // Must stay declared before t, which is constructed from it.
    NepScherm s;
    Toepassing t{s};
    std::filesystem::path map;
    std::string huis;
};

TEST_F(VanAfbeeldingTest, DeAfbeeldingWordtEenNieuwGewijzigdOntwerp)
{
    s.openen.push_back(huis);
    VanAfbeeldingClick(t);
    const Puzzel& p = t.puzzel;
    ASSERT_EQ(t.weergave.Modus, Modus::Ontwerpen);
    EXPECT_TRUE(s.berichten.empty());
    ASSERT_EQ(s.dialogen.size(), 1u);
    EXPECT_EQ(s.dialogen[0].titel, "Open een afbeelding");
    EXPECT_EQ(s.dialogen[0].typeNaam, "Afbeeldingen");
    EXPECT_EQ(p.Kolommen, 3);
    EXPECT_EQ(p.Rijen, 2);
    // Red covers more cells than black: it is colour A.
    EXPECT_EQ(p.KleurA, 25);
    EXPECT_EQ(p.KleurB, PaletZwart);
    EXPECT_EQ(p.KleurC, PaletGeen);
    // Row by row from the picture: black, red, white, then red, red, black, with red as A and
    // black as B.
    const VakInhoud codes[] = {VakInhoud::B, VakInhoud::A, VakInhoud::Wit, VakInhoud::A, VakInhoud::A, VakInhoud::B};
    ASSERT_EQ(p.Vakken.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(p.Vakken[k].Kleur, codes[k]) << k;
        EXPECT_EQ(p.Vakken[k].PuzzelKleur, KleurNaarPuzzelKleur(p, codes[k])) << k;
    }
    // Cells count from 1 along the rows, so 5 and 6 are the middle and last cells of the second
    // row.
    EXPECT_GT(t.weergave.VakPlek(6).Links, t.weergave.VakPlek(5).Links) << "the cells keep their places on the board";
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
    EXPECT_EQ(p.BestandNaam, "huis");
    EXPECT_EQ(s.vensterTitel, "Tegelraadsel - huis");
    EXPECT_EQ(s.Zichtbaar(Knop::KleurA), true);
    EXPECT_EQ(s.Zichtbaar(Knop::KleurB), true);
    EXPECT_EQ(s.Zichtbaar(Knop::KleurC), false);
    EXPECT_EQ(s.Afbeelding(Knop::KleurA), AfbeeldingVanKleur(25));
}

TEST_F(VanAfbeeldingTest, EenOnleesbareAfbeeldingWordtGenoemdEnVerandertNiets)
{
    t.teksten.Tekst[5065] = "Kan niet lezen: ";
    t.teksten.Tekst[5066] = "Geen afbeelding.";
    s.openen.push_back(Schrijf("kapot.png", "geen afbeelding"));
    VanAfbeeldingClick(t);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].soort, BerichtGeenAfbeelding);
    ASSERT_TRUE(s.berichten[0].tekst);
    // The message names the file without its folder, unlike the failures in the next test, which
    // give the full path.
    EXPECT_EQ(*s.berichten[0].tekst, "Kan niet lezen: kapot.png\nGeen afbeelding.");
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_TRUE(t.puzzel.Vakken.empty());
}

TEST_F(VanAfbeeldingTest, ElkeMislukkingNoemtZijnEigenOorzaak)
{
    // Each text becomes its own number in brackets, so the expected message shows exactly which
    // texts were joined.
    for (int id : {5110, 5112, 5113, 5115, 5116, 5150, 5152, 5153}) t.teksten.Tekst[id] = "<" + std::to_string(id) + ">";
    std::filesystem::create_directory(map / "map.png");
    s.afbeeldingen["groot-bytes"] = {AfbeeldingCode::TeVeelPixels, {}};
    s.afbeeldingen["stuk-bytes"] = {AfbeeldingCode::Beschadigd, {}};
    // A text chunk that claims far more bytes than the file holds, and a
    // file that ends after its header.
    const std::string tekstStuk = PngKop() + std::string("\x2a\0\0\0tEXt", 8) + "Comment\0x" + "crc!";
    // huis is a regular file, so a path below it fails with the system's own words, which follow
    // the text's number. In tekst.png the length field 2a 00 00 00 reads as 704,643,072 bytes.
    struct Geval {
        std::string pad;
        int soort;
        std::string oorzaak;
    } gevallen[] = {
        {(map / "weg.png").string(), BerichtNietGeopend, "<5112>"},
        {(map / "map.png").string(), BerichtNietGeopend, "<5113>"},
        {huis + "/binnen.png", BerichtNietGeopend, "<5115>: Not a directory"},
        {Schrijf("leeg.png", ""), BerichtNietGeopend, "<5116>"},
        {Schrijf("tekst.png", tekstStuk + PngKop().substr(8)), BerichtAfbeeldingOnleesbaar, "<5150>"},
        {Schrijf("half.png", PngKop()), BerichtAfbeeldingOnleesbaar, "<5150>"},
        {Schrijf("stuk.jpg", "stuk-bytes"), BerichtAfbeeldingOnleesbaar, "<5150>"},
        {Schrijf("groot.png", "groot-bytes"), BerichtAfbeeldingOnleesbaar, "<5152>"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pad);
        s.berichten.clear();
        s.openen.push_back(g.pad);
        VanAfbeeldingClick(t);
        ASSERT_EQ(s.berichten.size(), 1u);
        EXPECT_EQ(s.berichten[0].soort, g.soort);
        EXPECT_EQ(s.berichten[0].help, g.soort);
        ASSERT_TRUE(s.berichten[0].tekst);
        const std::string kop = g.soort == BerichtNietGeopend ? "<5110>" : "<5153>";
        // For leeg.png this gives "<5110>" on the first line, then the full path, a space and
        // "<5116>." on the second.
        EXPECT_EQ(*s.berichten[0].tekst, kop + "\n" + g.pad + " " + g.oorzaak + ".");
        EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
        EXPECT_TRUE(t.puzzel.Vakken.empty());
    }
}

// A picture large enough to show the progress line: stripes of black.
Beeld GrootBeeld()
{
    const int breedte = 2400, hoogte = 1800;
    // These 4,320,000 pixels must stay above TraagBeeld, or the progress line that the next test
    // waits for would not appear.
    static_assert(2400LL * 1800 > TraagBeeld);
    Beeld b{breedte, hoogte, {}};
    b.rgb.reserve(static_cast<std::size_t>(breedte) * hoogte);
    // (x + y) / 90 numbers diagonal bands, the even ones black: x + y = 89 is still black, 90 is
    // white.
    for (int y = 0; y < hoogte; ++y)
        for (int x = 0; x < breedte; ++x) b.rgb.push_back(((x + y) / 90) % 2 ? 0xFFFFFF : 0x000000);
    return b;
}

TEST_F(VanAfbeeldingTest, EenGrootPlaatjeToontVoortgangDieKanAnnuleren)
{
    t.teksten.Tekst[5154] = "Lezen:";
    s.afbeeldingen["groot-bytes"] = {AfbeeldingCode::Gelukt, GrootBeeld()};
    const std::string groot = Schrijf("groot.png", "groot-bytes");

    // Cancelled at the first chance: nothing changes.
    s.bijGebeurtenissen = [&] { BerichtBeantwoord(t.teksten, t.Afbreken, Antwoord::Annuleer); };
    s.openen.push_back(groot);
    VanAfbeeldingClick(t);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].soort, BerichtAfbeeldingVoortgang);
    EXPECT_FALSE(s.berichten[0].modaal);
    EXPECT_EQ(s.berichten[0].knoppen, 1) << "a cancel button";
    // This count runs on through the whole test: 1 after the cancelled run, 2 after the full one,
    // and still 2 after the small picture.
    EXPECT_EQ(s.berichtGesloten, 1);
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_TRUE(t.puzzel.Vakken.empty());
    EXPECT_FALSE(t.Afbreken) << "the next long task starts afresh";

    // Left to run: it counts up and the design is made.
    s.bijGebeurtenissen = nullptr;
    // Drops whatever the cancelled run reported, so that index 0 below is the first update of this
    // run.
    s.bijgewerkt.clear();
    s.openen.push_back(groot);
    VanAfbeeldingClick(t);
    EXPECT_EQ(s.berichtGesloten, 2);
    ASSERT_GE(s.bijgewerkt.size(), 10u);
    EXPECT_EQ(s.bijgewerkt[0], "Lezen: 0 %");
    EXPECT_EQ(t.weergave.Modus, Modus::Ontwerpen);
    // 2400 x 1800 pixels become 80 x 60 cells, 30 pixels to a cell both ways, so the picture keeps
    // its shape.
    EXPECT_EQ(t.puzzel.Kolommen, 80);
    EXPECT_EQ(t.puzzel.Rijen, 60);

    // A small picture is quick: no progress line.
    s.berichten.clear();
    // The design just made counts as changed, and a changed puzzle brings up a question first, as
    // the next test shows. That would put a message in the list expected to be empty.
    t.puzzel.Gewijzigd = Bewaarstaat::Ongewijzigd;
    s.openen.push_back(huis);
    VanAfbeeldingClick(t);
    EXPECT_TRUE(s.berichten.empty());
    EXPECT_EQ(s.berichtGesloten, 2);
}

TEST_F(VanAfbeeldingTest, DeVraagOfDeDialoogAnnulerenHoudtDePuzzel)
{
    t.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
    s.antwoorden.push_back(Antwoord::Annuleer);
    VanAfbeeldingClick(t);
    // The question comes before the file dialog, so Annuleer ends the command with no dialog
    // opened.
    EXPECT_EQ(s.LaatsteSoort(), 905);
    EXPECT_TRUE(s.dialogen.empty());
    EXPECT_EQ(t.puzzel.Gewijzigd, Bewaarstaat::Veranderd);

    t.puzzel.Gewijzigd = Bewaarstaat::Ongewijzigd;
    VanAfbeeldingClick(t);  // the dialog is cancelled
    // With no path queued the dialog yields no file. The count covers both calls, so the first one
    // added nothing to it.
    EXPECT_EQ(s.dialogen.size(), 1u);
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
}

}  // namespace
}  // namespace tr::test
