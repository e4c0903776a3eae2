// The board area paints only the part of the board it shows. What it shows
// must be, pixel for pixel, that part of the whole board painted afresh:
// after zooming through every level, scrolling, dragging and hovering, in
// every mode and with the view options on, on the largest example and a
// small one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTest>
#include <string>

#include "SpelOpzet.h"
#include "board/Indeling.h"
#include "commands/CommandoTabel.h"

namespace tr {
namespace {

struct Zicht : SpelOpzet {
    // The board pixels of the area not under the tool bar strip or a bar.
    QRect Zichtbaar()
    {
        const QPoint plek = vlak()->BordPlek();
        const int rechts = vlak()->width() - (v->verticaleBalk()->isVisible() ? SchuifbalkDikte : 0);
        const int onder = vlak()->height() - (v->horizontaleBalk()->isVisible() ? SchuifbalkDikte : 0);
        const QRect scherm(QPoint(0, t().weergave.StripHoogte), QPoint(rechts - 1, onder - 1));
        return scherm.intersected(QRect(plek, QSize(t().weergave.PuzzelBreedte, t().weergave.PuzzelHoogte)));
    }
    // What the area shows of the board against the whole board painted afresh.
    void ZelfdeAlsHeel(const std::string& waar)
    {
        QApplication::processEvents();
        const QRect z = Zichtbaar();
        ASSERT_FALSE(z.isEmpty()) << waar;
        const QImage scherm = vlak()->grab(z).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage heel =
            v->bordBeeld().copy(z.translated(-vlak()->BordPlek())).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(scherm.size(), heel.size()) << waar;
        if (scherm == heel) return;
        for (int y = 0; y < heel.height(); ++y)
            for (int x = 0; x < heel.width(); ++x)
                if (scherm.pixel(x, y) != heel.pixel(x, y)) {
                    ADD_FAILURE() << waar << ": board pixel " << x + z.x() - vlak()->BordPlek().x() << ", "
                                  << y + z.y() - vlak()->BordPlek().y() << " shows " << std::hex
                                  << scherm.pixel(x, y) << " instead of " << heel.pixel(x, y);
                    return;
                }
    }
    void Zoom(int niveau)
    {
        while (t().weergave.ZoomNiveau > niveau) v->actie(Commando::ZoomUit)->trigger();
        while (t().weergave.ZoomNiveau < niveau) v->actie(Commando::ZoomIn)->trigger();
        QApplication::processEvents();
    }
    // Both bars to a fraction of their range, as dragging their sliders does.
    void Schuif(double deel)
    {
        for (QScrollBar* b : {v->horizontaleBalk(), v->verticaleBalk()})
            if (b->isVisible()) b->setValue(static_cast<int>(b->maximum() * deel));
        QApplication::processEvents();
    }
    // Every zoom level, each at three scroll positions.
    void AlleNiveaus(const std::string& wat)
    {
        for (int niveau = 0; niveau < AantalZoomNiveaus; ++niveau) {
            Zoom(niveau);
            for (double deel : {0.0, 0.37, 1.0}) {
                Schuif(deel);
                ZelfdeAlsHeel(wat + ", level " + std::to_string(niveau) + ", scrolled " + std::to_string(deel));
                if (HasFailure()) return;
            }
        }
    }
    // A drag with the left button from the first visible cell along its row
    // and down, the view compared after every move; then the mouse hovers
    // over a clue strip and leaves the board.
    void Sleep(const std::string& wat)
    {
        const Rooster r = Rooster::Van(t().puzzel, t().weergave.VakGrootte);
        const QRect z = Zichtbaar().translated(-vlak()->BordPlek());
        const int rij = std::max(1, r.RijVanY(z.top() + r.RoosterY()));
        const int kolom = std::max(1, r.KolomVanX(z.left() + r.RoosterX()));
        QTest::mousePress(vlak(), Qt::LeftButton, {}, Vak(rij, kolom));
        ZelfdeAlsHeel(wat + ", pressed");
        const int rechts = std::min<int>(t().puzzel.Kolommen, kolom + 6);
        const int onder = std::min<int>(t().puzzel.Rijen, rij + 4);
        for (int k = kolom + 1; k <= rechts && !HasFailure(); ++k) {
            QTest::mouseMove(vlak(), Vak(rij, k));
            ZelfdeAlsHeel(wat + ", dragged to column " + std::to_string(k));
        }
        for (int i = rij + 1; i <= onder && !HasFailure(); ++i) {
            QTest::mouseMove(vlak(), Vak(i, rechts));
            ZelfdeAlsHeel(wat + ", dragged to row " + std::to_string(i));
        }
        QTest::mouseRelease(vlak(), Qt::LeftButton, {}, Vak(onder, rechts));
        ZelfdeAlsHeel(wat + ", released");
        QTest::mouseMove(vlak(), vlak()->BordPlek() + QPoint(r.RoosterX() / 2, r.RijY(rij) + 2));
        ZelfdeAlsHeel(wat + ", over the left strip");
        QTest::mouseMove(vlak(), vlak()->BordPlek() + QPoint(r.KolomX(kolom) + 2, r.RoosterY() / 2));
        ZelfdeAlsHeel(wat + ", over the top strip");
    }
};

struct Geval {
    const char* voorbeeld;
    int breedte, hoogte;  // of the window
};

class ZichtGevallen : public Zicht, public ::testing::WithParamInterface<Geval> {};

TEST_P(ZichtGevallen, OplossenMetEnZonderOpties)
{
    const Geval g = GetParam();
    Open(g.voorbeeld);
    v->resize(g.breedte, g.hoogte);
    QApplication::processEvents();
    ASSERT_EQ(t().weergave.Modus, Modus::Oplossen);
    AlleNiveaus("solving");
    Zoom(9);
    Schuif(0.37);
    Sleep("solving");
    if (HasFailure()) return;

    for (Commando c : {Commando::VasteGetallen, Commando::FoutenOpBord, Commando::AutoAfvinken})
        v->actie(c)->trigger();
    QApplication::processEvents();
    Zoom(9);
    Schuif(0.37);
    Sleep("solving with the options on");
    if (HasFailure()) return;
    AlleNiveaus("solving with the options on");
}

// The open puzzle taken up for editing, its clues or its design, through
// its properties dialog confirmed unchanged.
void Bewerk(THoofdForm& v, Commando c)
{
    QTimer::singleShot(0, &v, [] {
        QWidget* d = nullptr;
        // Without the dialog the mode stays as it was, which the caller checks.
        if (!QTest::qWaitFor([&d] { return (d = QApplication::activeModalWidget()) != nullptr; })) return;
        if (auto* ok = d->findChild<QPushButton*>("OkButton")) QTest::mouseClick(ok, Qt::LeftButton);
        else d->close();
    });
    v.actie(c)->trigger();
    QApplication::processEvents();
}

TEST_P(ZichtGevallen, GetallenInvoeren)
{
    const Geval g = GetParam();
    Open(g.voorbeeld);
    v->resize(g.breedte, g.hoogte);
    QApplication::processEvents();
    Bewerk(*v, Commando::GegevensAanpassen);
    ASSERT_EQ(t().weergave.Modus, Modus::Invoeren);
    AlleNiveaus("entering clues");
}

TEST_F(Zicht, Ontwerpen)
{
    Open("vis.trfm");
    v->resize(500, 400);
    QApplication::processEvents();
    Bewerk(*v, Commando::OntwerpAanpassen);
    ASSERT_EQ(t().weergave.Modus, Modus::Ontwerpen);
    Zoom(9);
    Schuif(0.37);
    Sleep("designing");
    if (HasFailure()) return;
    AlleNiveaus("designing");
}

INSTANTIATE_TEST_SUITE_P(Voorbeelden, ZichtGevallen,
                         ::testing::Values(Geval{"vuurtoren.trfe", 700, 600}, Geval{"huis.trfe", 420, 380},
                                           Geval{"tulp.trfe", 1000, 800}));

}  // namespace
}  // namespace tr
