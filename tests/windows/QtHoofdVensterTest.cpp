// The main window as a user meets it: real widgets on the offscreen platform,
// a settings file of its own, the real language libraries.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <fstream>

#include "commands/Opstarten.h"
#include "app/QtInstellingen.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtHoofdVenster.h"

namespace tr {
namespace {

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

struct Venster : ::testing::Test {
    QTemporaryDir map;
    QString instellingen() const { return map.filePath("instellingen.conf"); }

    std::unique_ptr<THoofdForm> Open(const std::string& programmaMap = TR_BIN_DIR)
    {
        auto v = std::make_unique<THoofdForm>(std::make_unique<QtInstellingen>(instellingen()), programmaMap);
        v->resize(900, 700);
        v->show();
        QApplication::processEvents();
        return v;
    }

    // Presses the button of the next modal message as soon as it shows.
    static void DrukStraks(THoofdForm& v, BerichtKnop knop)
    {
        QTimer::singleShot(0, &v, [&v, knop] {
            if (QPushButton* b = v.berichtVenster()->Knop(knop)) b->click();
        });
    }
};

TEST_F(Venster, StartsWithNoPuzzleAndTheStartUpCommandStates)
{
    auto v = Open();
    EXPECT_EQ(v->toepassing().weergave.Modus, ModusGeenPuzzel);
    for (Commando c : {Commando::Opslaan, Commando::Sluiten, Commando::Afdrukken, Commando::ZoomIn, Commando::ZoomUit})
        EXPECT_FALSE(v->actie(c)->isEnabled()) << v->actie(c)->objectName().toStdString();
    EXPECT_TRUE(v->actie(Commando::Invoeren)->isEnabled());
    EXPECT_TRUE(v->actie(Commando::Ontwerpen)->isEnabled());
    EXPECT_TRUE(v->actie(Commando::Openen)->isEnabled());
    EXPECT_FALSE(v->vakGrootteBox()->isEnabled());
    EXPECT_FALSE(v->puzzelBalk()->isVisible());
    EXPECT_FALSE(v->debugMenu()->menuAction()->isVisible());
    EXPECT_FALSE(v->debugMenu()->isEnabled());
    EXPECT_FALSE(v->recentScheiding()->isVisible());
    EXPECT_EQ(v->windowTitle().toStdString(), v->toepassing().teksten.Geef(1102));
    EXPECT_EQ(v->toepassingsTitel(), v->toepassing().teksten.Geef(1103));
    EXPECT_EQ(v->bestandMenu()->title(), "&File");  // English by default
}

TEST_F(Venster, DutchOnRequestAndBuiltInDutchWithoutLibraries)
{
    {
        QSettings s(instellingen(), QSettings::IniFormat);
        s.setValue("language/language", "NLNL");
    }
    auto nl = Open();
    EXPECT_EQ(nl->toepassing().teksten.Taal, 1);
    EXPECT_EQ(nl->bestandMenu()->title(), "&Bestand");
    EXPECT_EQ(nl->actie(Commando::Openen)->text(), "&Openen ...");
    nl.reset();

    auto zonder = Open("/bestaat/niet");
    EXPECT_EQ(zonder->bestandMenu()->title(), "&Bestand");
    EXPECT_EQ(zonder->toepassing().teksten.ProgrammaTitel, "");
    EXPECT_EQ(zonder->knopActie(Knop::KleurRechtsTekst)->text(), "       Rechtermuisknop:");
}

TEST_F(Venster, OpensAPuzzleFromTheCommandLineAndShowsIt)
{
    auto v = Open();
    const std::string pad = kVoorbeelden + "huis.trfe";
    OpenOpdrachtregel(v->toepassing(), pad);
    QApplication::processEvents();
    const Toepassing& t = v->toepassing();
    EXPECT_EQ(t.weergave.Modus, ModusOplossen);
    EXPECT_EQ(v->windowTitle().toStdString(), t.teksten.ProgrammaTitel + " - huis.trfe");
    EXPECT_TRUE(v->vakGrootteBox()->isEnabled());
    EXPECT_TRUE(v->puzzelBalk()->isVisible());
    EXPECT_TRUE(v->recentActie(1)->isVisible());
    EXPECT_EQ(v->recentActie(1)->text(), "&1. huis.trfe");
    EXPECT_EQ(t.instellingen.RecentEmpty, kVoorbeelden);
    EXPECT_EQ(t.instellingen.RecentPath, kVoorbeelden);

    // The board is shown: cell 1 is an outlined white square at its place.
    const QImage& beeld = v->bordBeeld();
    ASSERT_FALSE(beeld.isNull());
    const TVak& vak = t.puzzel.Vak(1);
    EXPECT_EQ(beeld.pixelColor(vak.Links, vak.Boven), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(vak.Links + 3, vak.Boven + 3), QColor(Qt::white));
    EXPECT_EQ(v->vakGrootteBox()->currentIndex(), t.weergave.ZoomNiveau);
}

TEST_F(Venster, ZoomCommandsAndTheCellSizeBoxAgree)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    const int niveau = v->vakGrootteBox()->currentIndex();
    ASSERT_GT(niveau, 0);
    v->actie(Commando::ZoomUit)->trigger();
    EXPECT_EQ(v->vakGrootteBox()->currentIndex(), niveau - 1);
    EXPECT_EQ(v->toepassing().weergave.VakGrootte, VakGroottes[niveau - 1]);
    v->actie(Commando::ZoomIn)->trigger();
    EXPECT_EQ(v->toepassing().weergave.VakGrootte, VakGroottes[niveau]);
}

TEST_F(Venster, ALargePuzzleInASmallWindowGetsScrollBars)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "vuurtoren.trfe");
    v->resize(500, 400);
    QApplication::processEvents();
    EXPECT_EQ(v->toepassing().weergave.ZoomNiveau, 0);
    EXPECT_TRUE(v->horizontaleBalk()->isVisible());
    EXPECT_TRUE(v->verticaleBalk()->isVisible());
    v->verticaleBalk()->setValue(40);
    EXPECT_EQ(v->toepassing().weergave.Verticaal.positie, 40);
}

TEST_F(Venster, ABrokenFileIsReportedAndLeavesAnEmptyWindow)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "huis.trfe");
    const QString kapot = map.filePath("kapot.trfe");
    std::ofstream(kapot.toStdString()) << "Version=01\r\nrubbish\r\n";
    DrukStraks(*v, BerichtKnop::Ok);
    OpenOpdrachtregel(v->toepassing(), kapot.toStdString());
    EXPECT_EQ(v->toepassing().teksten.BerichtAntwoord, AntwoordOk);
    EXPECT_EQ(v->berichtVenster()->Label()->text().toStdString(), v->toepassing().teksten.Geef(6001));
    EXPECT_EQ(v->toepassing().weergave.Modus, ModusGeenPuzzel);
    EXPECT_FALSE(v->actie(Commando::Sluiten)->isEnabled());
    EXPECT_TRUE(v->actie(Commando::Openen)->isEnabled());
}

TEST_F(Venster, EscapeAnywhereAsksToStop)
{
    auto v = Open();
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(v->bordVlak(), &los);
    EXPECT_TRUE(v->toepassing().puzzel.Afbreken);
}

TEST_F(Venster, ClosingStoresRecentFilesAndFolders)
{
    auto v = Open();
    OpenOpdrachtregel(v->toepassing(), kVoorbeelden + "vis.trfm");
    EXPECT_TRUE(v->close());
    v.reset();
    QSettings s(instellingen(), QSettings::IniFormat);
    EXPECT_EQ(s.value("mru/1").toString().toStdString(), kVoorbeelden + "vis.trfm");
    EXPECT_EQ(s.value("path/RecentModified").toString().toStdString(), kVoorbeelden);
    EXPECT_FALSE(s.contains("language/language"));
}

}  // namespace
}  // namespace tr
