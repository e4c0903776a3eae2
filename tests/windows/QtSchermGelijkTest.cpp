// With every option of the Beeld menu off, the whole window must look, pixel
// for pixel, as it did before the growing cells, the live line check, the
// other ways of scrolling and the sharper painting came: each case below is
// compared with a grab of the window saved from the build before them
// (fixtures/schermen). With TR_SCHERMEN_SCHRIJVEN set to a folder the grabs
// are written there instead, to make the references afresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "NieuwVenster.h"
#include "commands/Opstarten.h"
#include "support/Plekken.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"

namespace tr {
namespace {

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

struct Geval {
    const char* naam;
    const char* puzzel;
    int breedte, hoogte;
    // What the user does before the grab: real events on the board.
    std::function<void(THoofdForm&)> doe;
};

QPoint VakMidden(THoofdForm& v, int rij, int kolom)
{
    const Plek c = VakPlek(v.toepassing().puzzel, v.toepassing().weergave, rij, kolom);
    const int h = v.toepassing().weergave.VakGrootte / 2;
    return v.bordVlak()->BordPlek() + QPoint(c.Links + h, c.Boven + h);
}

void Wiel(THoofdForm& v, int dy, Qt::KeyboardModifiers toetsen)
{
    const QPointF p(200, 200);
    QWheelEvent e(p, v.bordVlak()->mapToGlobal(p), QPoint(), QPoint(0, dy), Qt::NoButton, toetsen, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(v.bordVlak(), &e);
    QApplication::processEvents();
}

const Geval kGevallen[] = {
    {"vuurtoren", "vuurtoren.trfe", 1000, 800, nullptr},
    {"tulp_groot", "tulp.trfe", 1800, 1150, nullptr},
    {"huis_smal", "huis.trfe", 620, 500, nullptr},
    {"vis_ontwerp", "vis.trfm", 1000, 800, nullptr},
    {"huis_gespeeld", "huis.trfe", 1000, 800,
     [](THoofdForm& v) {
         QTest::mouseClick(v.bordVlak(), Qt::LeftButton, {}, VakMidden(v, 2, 3));
         QTest::mouseClick(v.bordVlak(), Qt::RightButton, {}, VakMidden(v, 4, 5));
         QTest::mouseMove(v.bordVlak(), VakMidden(v, 3, 4));
         QApplication::processEvents();
     }},
    {"vuurtoren_wiel", "vuurtoren.trfe", 800, 600,
     [](THoofdForm& v) {
         Wiel(v, -120, Qt::NoModifier);
         Wiel(v, -120, Qt::NoModifier);
         Wiel(v, 120, Qt::ControlModifier);
     }},
};

TEST(SchermGelijk, ZonderOptiesAlsVoorheen)
{
    const QString schrijven = qEnvironmentVariable("TR_SCHERMEN_SCHRIJVEN");
    for (const Geval& g : kGevallen) {
        QTemporaryDir map;
        auto v = NieuwVenster(map.filePath("i.conf"), g.breedte, g.hoogte);
        OpenOpdrachtregel(v->toepassing(), kVoorbeelden + g.puzzel);
        QApplication::processEvents();
        if (g.doe) g.doe(*v);
        QApplication::processEvents();
        const QImage grab = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString bestand = QString(g.naam) + ".png";
        if (!schrijven.isEmpty()) {
            QDir().mkpath(schrijven);
            ASSERT_TRUE(grab.save(schrijven + "/" + bestand)) << g.naam;
            continue;
        }
        const QImage ref = QImage(QString(TR_FIXTURES) + "/schermen/" + bestand).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(ref.isNull()) << g.naam << ": no reference grab";
        ASSERT_EQ(grab.size(), ref.size()) << g.naam;
        if (grab == ref) continue;
        int verschillen = 0, eersteX = -1, eersteY = -1;
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x)
                if (grab.pixel(x, y) != ref.pixel(x, y)) {
                    if (verschillen++ == 0) eersteX = x, eersteY = y;
                }
        ADD_FAILURE() << g.naam << ": " << verschillen << " pixels differ, the first at " << eersteX << ", " << eersteY;
    }
}

}  // namespace
}  // namespace tr
