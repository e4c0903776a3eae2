// Full repaints of the bundled examples and of boards in every painting mode,
// compared pixel for pixel with pictures kept in fixtures/beelden. Any change
// to layout or painting that moves a single pixel shows up here.
//
// After a deliberate change of the picture, write the pictures anew with
//   TR_BEELDEN_SCHRIJVEN=1 ./bin/test_board --gtest_filter='BeeldVergelijking*'
// and look at every changed one before committing it.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <string>

#include "board/BeeldScherm.h"
#include "board/BordOpzet.h"
#include "commands/ModusWissel.h"
#include "commands/PuzzelLezen.h"
#include "state/Toepassing.h"

namespace tr::test {
namespace {

using Bord = BordOpzetMet<BeeldScherm, Toepassing>;

std::string Voorbeeld(const std::string& naam) { return std::string(TR_SOURCE_DIR) + "/examples/" + naam; }

struct Geval {
    const char* naam;                            // the picture's file name, without .png
    std::function<void(Bord&)> opzet;            // builds the board and paints it once
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

void Lees(Bord& b, const char* voorbeeld) { ASSERT_EQ(LeesPuzzel(b.t, Voorbeeld(voorbeeld)), Verloop::Gelukt); }

// Solving: the example as read, at a zoom level.
Geval Oplossen(const char* naam, const char* voorbeeld, int niveau)
{
    return {naam, [=](Bord& b) {
                Lees(b, voorbeeld);
                b.Indelen(niveau);
            }};
}

// Designing the example's picture, lines van..tot selected (soort 2 rows, 1
// columns; columns count after the rows).
Geval Ontwerpen(const char* naam, const char* voorbeeld, int niveau, LijnSoort soort, int van, int tot)
{
    return {naam, [=](Bord& b) {
                Lees(b, voorbeeld);
                b.t.puzzel.MaxKolom = 1;
                b.t.puzzel.MaxRij = 1;
                ZetModus(b.t, ModusVerzoek::OntwerpAanpassen);
                b.t.weergave.HuidigVak = static_cast<std::uint16_t>(van);
                b.t.weergave.SelectieSoort = soort;
                b.t.weergave.SelectieBegin = van;
                b.t.weergave.SelectieEinde = tot;
                b.Indelen(niveau);
            }};
}

const Geval kGevallen[] = {
    Oplossen("huis-oplossen-0", "huis.trfe", 0),
    Oplossen("huis-oplossen-4", "huis.trfe", 4),
    Oplossen("huis-oplossen-9", "huis.trfe", 9),
    Oplossen("tulp-oplossen-0", "tulp.trfe", 0),
    Oplossen("tulp-oplossen-5", "tulp.trfe", 5),
    Oplossen("tulp-oplossen-9", "tulp.trfe", 9),
    Oplossen("vis-oplossen-0", "vis.trfm", 0),
    Oplossen("vis-oplossen-7", "vis.trfm", 7),
    Oplossen("vuurtoren-oplossen-0", "vuurtoren.trfe", 0),
    Oplossen("vuurtoren-oplossen-2", "vuurtoren.trfe", 2),
    // The red frames of the row and column under the mouse.
    {"vis-muis-3",
     [](Bord& b) {
         Lees(b, "vis.trfm");
         b.Indelen(3);
         b.t.weergave.MuisRij = 4;
         b.t.weergave.MuisKolom = 7;
         TekenBord(b.t.puzzel, b.t.weergave, b.t.scherm);
     }},
    // A design under test shows the derived clues like a puzzle being solved.
    {"tulp-ontwerptest-6",
     [](Bord& b) {
         Lees(b, "tulp.trfe");
         b.t.weergave.Modus = Modus::OntwerpTest;
         b.Indelen(6);
     }},
    // Designing: the example's picture with rows, then columns, selected.
    Ontwerpen("tulp-ontwerpen-rijen-5", "tulp.trfe", 5, LijnSoort::Rijen, 3, 6),
    Ontwerpen("vis-ontwerpen-kolommen-8", "vis.trfm", 8, LijnSoort::Kolommen, 14 + 2, 14 + 4),
    // Entering clues: typed numbers in three colours (one yellow), the
    // current box and a highlighted row and column of boxes.
    {"invoeren-6",
     [](Bord& b) {
         Puzzel& p = b.t.puzzel;
         p.Kolommen = 12;
         p.Rijen = 11;
         p.MaxRij = 3;
         p.MaxKolom = 4;
         p.KleurA = PaletZwart;
         p.KleurB = PaletGeel;
         p.KleurC = 2;
         ZetModus(b.t, ModusVerzoek::Invoeren);
         const std::uint8_t kleuren[] = {PaletZwart, PaletGeel, 2};
         for (std::size_t i = 0; i < p.GetalVakken.size(); i += 2) {
             TGetalVak& g = p.GetalVakken[i];
             g.Tekst = std::to_string(i % 23 + 1);
             g.PuzzelKleur = kleuren[i % 3];
         }
         b.t.weergave.HuidigVak = 5;
         b.t.weergave.RijVak = 10;
         b.t.weergave.KolomVak = static_cast<std::uint16_t>(11 * 3 + 4 * 2 + 1);
         b.Indelen(6);
     }},
};

std::string Map() { return std::string(TR_FIXTURES) + "/beelden/"; }

class BeeldVergelijking : public ::testing::TestWithParam<Geval> {};

TEST_P(BeeldVergelijking, GelijkAanHetBewaardeBeeld)
{
    const Geval& g = GetParam();
    Bord b(1000, 800, 0);
    g.opzet(b);
    if (HasFatalFailure()) return;
    const QImage nu = b.scherm.beeld.Beeld().convertToFormat(QImage::Format_RGB32);
    const QString pad = QString::fromStdString(Map() + g.naam + ".png");
    if (std::getenv("TR_BEELDEN_SCHRIJVEN")) {
        ASSERT_TRUE(nu.save(pad, "PNG")) << pad.toStdString();
        GTEST_SKIP() << "written " << pad.toStdString();
    }
    QImage bewaard;
    ASSERT_TRUE(bewaard.load(pad)) << pad.toStdString();
    bewaard = bewaard.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(nu.size(), bewaard.size());
    int verschil = 0, eersteX = -1, eersteY = -1;
    for (int y = 0; y < nu.height(); ++y)
        for (int x = 0; x < nu.width(); ++x)
            if (nu.pixel(x, y) != bewaard.pixel(x, y) && verschil++ == 0) {
                eersteX = x;
                eersteY = y;
            }
    if (verschil > 0) nu.save(QString::fromStdString(std::string("/tmp/") + g.naam + "-nu.png"), "PNG");
    EXPECT_EQ(verschil, 0) << "first differing pixel (" << eersteX << ", " << eersteY << "); the new picture is in /tmp";
}

INSTANTIATE_TEST_SUITE_P(Voorbeelden, BeeldVergelijking, ::testing::ValuesIn(kGevallen),
                         [](const ::testing::TestParamInfo<Geval>& i) {
                             std::string n = i.param.naam;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
}  // namespace tr::test
