// The printed page: orientation, margins, the whole scale, a board too large
// for the page, and a page printed into a PDF file.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BordOpzet.h"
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
    o.Maak(ModusOplossen, 80, 80, 20, 20);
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
    EXPECT_EQ(p.Vak(1).Links, 20 * VakGroottes[0] + 4) << "positions at the new cell size";
}

TEST(Afdruk, EenPaginaInEenPdf)
{
    BordOpzet o(1200, 900);
    o.Maak(ModusOplossen, 30, 20, 3, 2);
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
    const AfdrukIndeling a = KiesAfdrukBord(p, w, {printer.logicalDpiX(), printer.logicalDpiY(), pagina.width(),
                                                   pagina.height()}, [](int punten) { return punten * 1200 / 72; });
    EXPECT_LE(a.boven + 3 * (2 * a.k * 1200 / 72) / 2 + a.k * w.PuzzelHoogte, pagina.height() - a.boven);
    EXPECT_LE(a.L + a.k * w.PuzzelBreedte, pagina.width() - a.L);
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

}  // namespace
}  // namespace tr::test
