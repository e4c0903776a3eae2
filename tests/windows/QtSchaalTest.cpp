// The board area on a screen scaled by 1.75: it shows the board painted at
// that scale, its numbers rendered at the device resolution. The scale of a
// screen is fixed when the program starts, so the test runs itself again
// with QT_SCALE_FACTOR set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "NieuwVenster.h"
#include "board/QtDoek.h"
#include "commands/Opstarten.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"

namespace tr {
namespace {

// The black pixels of part of a picture, cut to their bounds.
QImage Zwart(const QImage& beeld, const QRect& deel)
{
    const QImage b = beeld.convertToFormat(QImage::Format_RGB32);
    QRect vlak;
    for (int y = deel.top(); y <= deel.bottom(); ++y)
        for (int x = deel.left(); x <= deel.right(); ++x)
            if ((b.pixel(x, y) & 0xFFFFFF) == 0) vlak |= QRect(x, y, 1, 1);
    QImage masker(vlak.size(), QImage::Format_RGB32);
    masker.fill(0xFFFFFFFFu);
    for (int y = 0; y < vlak.height(); ++y)
        for (int x = 0; x < vlak.width(); ++x)
            if ((b.pixel(vlak.x() + x, vlak.y() + y) & 0xFFFFFF) == 0) masker.setPixel(x, y, 0xFF000000u);
    return masker;
}

TEST(Schaal, HetBordOp175)
{
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != "1.75") {
        QProcess kind;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert("QT_SCALE_FACTOR", "1.75");
        kind.setProcessEnvironment(omgeving);
        kind.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Schaal.HetBordOp175"});
        ASSERT_TRUE(kind.waitForFinished(60000));
        const std::string uit = kind.readAllStandardOutput().toStdString();
        EXPECT_EQ(kind.exitCode(), 0) << uit;
        EXPECT_NE(uit.find("[  PASSED  ] 1 test"), std::string::npos) << uit;
        return;
    }
    QTemporaryDir map;
    auto v = NieuwVenster(map.filePath("i.conf"), 1000, 800);
    OpenOpdrachtregel(v->toepassing(), std::string(TR_SOURCE_DIR) + "/examples/huis.trfe");
    QApplication::processEvents();
    const Weergave& w = v->toepassing().weergave;
    BordVlak* vlak = v->bordVlak();
    ASSERT_EQ(vlak->devicePixelRatioF(), 1.75);
    const QImage grab = vlak->grab().toImage();
    ASSERT_EQ(grab.devicePixelRatio(), 1.75);
    // Each of the first clue boxes against its number rendered alone at 1.75.
    for (std::size_t i = 0; i < 4; ++i) {
        const Plek plek = w.GetalPlekken.at(i);
        const QPoint hoek = vlak->BordPlek() + QPoint(plek.Links, plek.Boven);
        const QRect deel(static_cast<int>(std::floor(hoek.x() * 1.75)), static_cast<int>(std::floor(hoek.y() * 1.75)),
                         static_cast<int>(w.VakGrootte * 1.75), static_cast<int>(w.VakGrootte * 1.75));
        QtDoek los;
        los.ZetSchaal(1.75);
        los.Nieuw(2 * w.VakGrootte, 2 * w.VakGrootte);
        los.ZetLetter(w.LetterGrootte, 0);
        los.Tekst(w.VakGrootte / 2, w.VakGrootte / 2, v->toepassing().puzzel.GetalVakken[i].Tekst);
        const QImage verwacht = Zwart(los.Beeld(), los.Beeld().rect());
        ASSERT_FALSE(verwacht.isNull());
        EXPECT_EQ(Zwart(grab, deel), verwacht) << "clue box " << i + 1;
    }
}

}  // namespace
}  // namespace tr
