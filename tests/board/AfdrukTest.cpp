// The printed page: orientation, margins, the whole scale, a board too large
// for the page, the size of the numbers and the title at printer resolutions,
// and a page printed into a PDF file.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BordOpzet.h"
#include "AfdrukMeting.h"
#include "board/Afdruk.h"
#include "board/QtAfdruk.h"

namespace tr::test {
namespace {

TEST(Afdruk, LiggendAlsErMinderRijenDanKolommenZijn)
{
    Puzzel p;
    p.Kolommen = 30;
    p.Rijen = 20;
    EXPECT_TRUE(AfdrukLiggend(p));
    p.Rijen = 30;
    EXPECT_FALSE(AfdrukLiggend(p)) << "a square puzzle stands upright";
}

TEST(Afdruk, MargesEnSchaal)
{
    // At 600 pixels per inch the margins are half an inch, 300 pixels; a
    // usable width of 4360 over 25 columns of 20 pixels gives k = 8.
    Puzzel p;
    p.Kolommen = 20;
    p.MaxRij = 5;
    p.Rijen = 10;
    p.MaxKolom = 5;
    const AfdrukIndeling a = BerekenAfdruk(p, 20, {600, 600, 4360 + 600, 8000});
    EXPECT_EQ(a.L, 300);
    EXPECT_EQ(a.boven, 300);
    EXPECT_EQ(a.U, 4360);
    EXPECT_EQ(a.k, 8);
}

TEST(Afdruk, EenTeGrootBordWordtKleinerAfgedrukt)
{
    BordOpzet o(2000, 2000);
    o.Maak(Modus::Oplossen, 80, 80, 20, 20);
    o.Indelen(9);
    // A page at 72 pixels per inch cannot hold it at cell size 28 ...
    AfdrukPagina pagina{72, 72, 595, 842};
    Puzzel p = o.t.puzzel;
    Weergave w = o.t.weergave;
    AfdrukIndeling a = KiesAfdrukBord(p, w, pagina);
    EXPECT_EQ(w.VakGrootte, VakGroottes[0]) << "laid out again at the smallest cells";
    EXPECT_EQ(a.k, 1);
    EXPECT_LT(a.verkleining, 1.0) << "and still shrunk to fit";
    EXPECT_LE(a.verkleining * w.PuzzelBreedte, a.U + 1);
    // ... a page of 1900 usable pixels holds it at the smallest cells (100 x 11).
    p = o.t.puzzel;
    w = o.t.weergave;
    a = KiesAfdrukBord(p, w, {100, 100, 2000, 3000});
    EXPECT_EQ(a.k, 1);
    EXPECT_EQ(a.verkleining, 1.0);
    EXPECT_EQ(w.VakPlek(1).Links, 20 * VakGroottes[0] + 4) << "positions at the new cell size";
}

TEST(Afdruk, EenPaginaInEenPdf)
{
    BordOpzet o(1200, 900);
    o.Maak(Modus::Oplossen, 30, 20, 3, 2);
    o.Indelen(3);
    QTemporaryDir map;
    const QString pad = qEnvironmentVariableIsSet("TR_PDF") ? qEnvironmentVariable("TR_PDF") : map.filePath("puzzel.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pad);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ZetAfdrukRichting(printer, o.t.puzzel);
    ASSERT_TRUE(DrukAf(printer, o.t.puzzel, o.t.weergave, "kat.trfe"));
    // The whole board stays on the page, between the margins.
    Puzzel p = o.t.puzzel;
    Weergave w = o.t.weergave;
    const QRect pagina = printer.pageLayout().fullRectPixels(printer.resolution());
    // A title line as high as its font, and wide.
    const TekstMeter meet = [](int pixels, const std::string& t) {
        return std::pair{pixels * static_cast<int>(t.size()), pixels};
    };
    const AfdrukIndeling a = KiesAfdrukBord(
        p, w, {printer.logicalDpiX(), printer.logicalDpiY(), pagina.width(), pagina.height()}, "kat.trfe", meet);
    const int titelLetter = AfdrukTitelLetter("kat.trfe", w, a.k, a.U, meet);
    EXPECT_LE(a.boven + 3 * titelLetter / 2 + a.k * w.PuzzelHoogte + 4 * a.k, pagina.height() - a.boven);
    EXPECT_LE(a.L + a.k * w.PuzzelBreedte + 4 * a.k, pagina.width() - a.L);
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    const QRegularExpressionMatch doos =
        QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(pdf));
    ASSERT_TRUE(doos.hasMatch());
    EXPECT_NEAR(doos.captured(1).toDouble(), 842, 1) << "A4 across: 30 columns, 20 rows";
    EXPECT_NEAR(doos.captured(2).toDouble(), 595, 1);
    // The job's title, as the PDF keeps it (UTF-16).
    QByteArray titel("\xfe\xff", 2);
    for (char c : std::string("kat.trfe")) titel.append('\0').append(c);
    EXPECT_TRUE(pdf.contains(titel));
}


// Every clue a two-digit number: neighbours that run together show at once.
void TweeCijfers(Puzzel& p)
{
    const char* getallen[] = {"10", "11", "38", "13", "80", "88"};
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) p.GetalVakken[i].Tekst = getallen[i % 6];
}

struct GetalGeval {
    int C, R, perRij, perKolom;
};

TEST(Afdruk, GetallenPassenInHunVakkenBijElkeResolutie)
{
    // Printed at 1200 pixels per inch, the numbers of an 80 x 80 board at
    // cell size 11 were half as wide again as their boxes.
    const GetalGeval gevallen[] = {{80, 80, 20, 20}, {75, 50, 12, 9}, {20, 20, 4, 4}, {20, 1, 1, 1}};
    for (const GetalGeval& g : gevallen)
        for (int niveau : {0, 1, 5, 9})
            for (int dpi : {300, 600, 1200}) {
                SCOPED_TRACE(testing::Message() << g.C << " x " << g.R << ", level " << niveau << ", " << dpi << " dpi");
                BordOpzet o(20000, 20000);
                o.Maak(Modus::Oplossen, g.C, g.R, g.perRij, g.perKolom);
                TweeCijfers(o.t.puzzel);
                o.Indelen(niveau);
                const AfdrukPagina pagina = A4(o.t.puzzel, dpi);
                const auto apparaat = DrukOp(o.t.puzzel, o.t.weergave, pagina, "getallen.trfe");
                GetallenInHunVakken(*apparaat, o.t.puzzel, o.t.weergave, pagina, "getallen.trfe");
                if (HasFatalFailure()) return;
            }
}

TEST(Afdruk, TitelEnRandBinnenDeMarges)
{
    // A 1 x 1 puzzle printed a title of some 200 points across both edges,
    // and the frame's pen stuck out of the margins on every board.
    const GetalGeval gevallen[] = {{1, 1, 1, 1}, {1, 80, 1, 1}, {80, 1, 1, 1}, {80, 80, 20, 20}};
    for (const GetalGeval& g : gevallen)
        for (int niveau : {0, 9})
            for (int dpi : {72, 300, 1200})
                for (const std::string titel : {"a.trfe", "een-puzzel-met-een-lange-naam.trfe"}) {
                    SCOPED_TRACE(testing::Message() << g.C << " x " << g.R << ", level " << niveau << ", " << dpi
                                                    << " dpi, " << titel);
                    BordOpzet o(20000, 20000);
                    o.Maak(Modus::Oplossen, g.C, g.R, g.perRij, g.perKolom);
                    o.Indelen(niveau);
                    const AfdrukPagina pagina = A4(o.t.puzzel, dpi);
                    BinnenDeMarges(*DrukOp(o.t.puzzel, o.t.weergave, pagina, titel), pagina);
                }
}

TEST(Afdruk, PastHetNietBijEenDanWordtHetKleiner)
{
    // The cells alone fit once (k = 1), but the frame and the title do not:
    // the board is laid out at the smallest cells and shrunk to the page.
    BordOpzet o;
    o.Maak(Modus::Oplossen, 10, 10, 2, 2);
    o.Indelen(0);
    const int breedte = o.t.weergave.PuzzelBreedte;  // 12 x 11 + 4 + 4
    const AfdrukPagina pagina{100, 100, 100 + breedte, 100 + breedte + 60};
    Puzzel p = o.t.puzzel;
    Weergave w = o.t.weergave;
    EXPECT_EQ(BerekenAfdruk(p, w.VakGrootte, pagina).k, 1);
    const AfdrukIndeling a = KiesAfdrukBord(p, w, pagina);
    EXPECT_EQ(a.k, 1);
    EXPECT_LT(a.verkleining, 1.0);
    BinnenDeMarges(*DrukOp(o.t.puzzel, o.t.weergave, pagina, "tien.trfe"), pagina);
}

TEST(Afdruk, DeTitelWordtSmallerNietHetBord)
{
    const Weergave w;
    const TekstMeter meet = [](int pixels, const std::string& t) {
        return std::pair{pixels * static_cast<int>(t.size()) / 2, pixels};
    };
    const int vol = 2 * AfdrukGetalLetter(w, 10);
    EXPECT_EQ(AfdrukTitelLetter("kort", w, 10, 10000, meet), vol) << "twice the numbers when it fits";
    const int n = AfdrukTitelLetter(std::string(100, 'x'), w, 10, 1000, meet);
    EXPECT_LE(n * 50, 1000);
    EXPECT_GT((n + 1) * 50, 1000) << "as large as fits";
    // A long title does not make the board smaller.
    BordOpzet o;
    o.Maak(Modus::Oplossen, 1, 1, 1, 1);
    o.Indelen(9);
    Puzzel p = o.t.puzzel;
    Weergave v = o.t.weergave;
    const AfdrukPagina pagina{600, 600, 4960, 7016};
    const int k = KiesAfdrukBord(p, v, pagina, "a", meet).k;
    p = o.t.puzzel;
    v = o.t.weergave;
    EXPECT_GE(KiesAfdrukBord(p, v, pagina, std::string(200, 'x'), meet).k, k);
}

}  // namespace
}  // namespace tr::test
