// Puzzles of other formats in the window, as a user meets them: a file
// dropped on the window, the list of a bundle's puzzles, Exporteren through
// the Bestand menu and the save dialog, and saving an opened .non file.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

#include "NieuwVenster.h"
#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "commands/VreemdLezen.h"
#include "files/QtXml.h"
#include "state/StilScherm.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtBordVlak.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtLedenVenster.h"
#include "windows/QtVoorbeeldVenster.h"
#include "support/QtGebruiker.h"

namespace tr {
namespace {

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

// Two black-and-white puzzles in one bundle: a 3 x 2 and a 2 x 2.
constexpr const char* Bundel = "title \"Trap\"\nwidth 3\nheight 2\nrows\n1\n3\ncolumns\n1\n1\n2\n"
                               "====\n"
                               "title \"Blok\"\nwidth 2\nheight 2\nrows\n2\n1\ncolumns\n2\n1\n";
constexpr const char* Trap = "title \"Trap\"\nwidth 3\nheight 2\nrows\n1\n3\ncolumns\n1\n1\n2\n";

std::string Inhoud(const QString& pad)
{
    std::ifstream in(pad.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct VreemdVenster : ::testing::Test {
    QTemporaryDir map;
    std::unique_ptr<THoofdForm> v;

    void SetUp() override
    {
        v = NieuwVenster(map.filePath("i.conf"), 900, 700);
        t().instellingen.RecentPath = t().instellingen.RecentEmpty = t().instellingen.RecentModified =
            map.path().toStdString() + "/";
    }
    Toepassing& t() { return v->toepassing(); }

    QString Schrijf(const QString& naam, const char* inhoud)
    {
        const QString pad = map.filePath(naam);
        std::ofstream(pad.toStdString(), std::ios::binary) << inhoud;
        return pad;
    }

    // Drags `data` over the board and lets it go there, as the desktop
    // delivers a drop; whether the window took the drag and the drop.
    std::pair<bool, bool> Sleep(const QMimeData& data)
    {
        QWidget* doel = v->bordVlak();
        const QPoint punt = doel->rect().center();
        QDragEnterEvent binnen(punt, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &binnen);
        if (!binnen.isAccepted()) return {false, false};
        QDragMoveEvent over(punt, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &over);
        QDropEvent los(QPointF(punt), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &los);
        return {true, los.isAccepted()};
    }
};

// A .non file dropped on the window opens; a drag without a file is refused.
TEST_F(VreemdVenster, EenLosgelatenBestandGaatOpen)
{
    QMimeData tekst;
    tekst.setText("width 3");
    EXPECT_EQ(Sleep(tekst), std::make_pair(false, false));

    QMimeData bestand;
    bestand.setUrls({QUrl::fromLocalFile(Schrijf("trap.non", Trap))});
    EXPECT_EQ(Sleep(bestand), std::make_pair(true, true));
    ASSERT_TRUE(QTest::qWaitFor([this] { return t().weergave.Modus == Modus::Oplossen; }));
    EXPECT_EQ(t().puzzel.BestandNaam, "Trap");
    EXPECT_EQ(t().puzzel.Kolommen, 3);
    EXPECT_EQ(t().puzzel.Rijen, 2);
    EXPECT_TRUE(v->windowTitle().contains("Trap")) << v->windowTitle().toStdString();
}

// Openen with a bundle of two: the list shows both; the keyboard, a double
// click and Escape each do what they say; Escape leaves the open puzzle.
TEST_F(VreemdVenster, DeLijstVanEenBundel)
{
    Schrijf("twee.nonpack", Bundel);
    // Opening a puzzle moves the folder the dialogs start in; they are to start here.
    struct Geval {
        const char* wat;
        std::function<void(TLedenForm*)> doe;
        const char* naam;  // the puzzle open afterwards
    };
    const Geval gevallen[] = {
        {"Down and Enter", [](TLedenForm* l) {
             QTest::keyClick(l->Lijst(), Qt::Key_Down);
             QTest::keyClick(l->Lijst(), Qt::Key_Return);
         }, "Blok"},
        {"a double click on the second row", [](TLedenForm* l) {
             QTreeWidget* lijst = l->Lijst();
             const QPoint p = lijst->visualItemRect(lijst->topLevelItem(1)).center();
             QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, p);
             QTest::mouseDClick(lijst->viewport(), Qt::LeftButton, {}, p);
         }, "Blok"},
        {"Enter at once", [](TLedenForm* l) { QTest::keyClick(l->Lijst(), Qt::Key_Return); }, "Trap"},
        {"Escape", [](TLedenForm* l) { QTest::keyClick(l->Lijst(), Qt::Key_Escape); }, "huis"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        OpenOpdrachtregel(t(), kVoorbeelden + "huis.trfe");
        ASSERT_EQ(t().puzzel.BestandNaam, "huis");
        std::vector<QStringList> rijen;
        t().instellingen.RecentPath = map.path().toStdString() + "/";
        Gebruiker gebruiker({{&Gebruiker::Bestandsdialoog, [](QWidget* w) { Gebruiker::TypNaam(w, "twee.nonpack"); }},
                             {&Modaal<TLedenForm>, [&](QWidget* w) {
                                  auto* l = static_cast<TLedenForm*>(w);
                                  for (int i = 0; i < l->Lijst()->topLevelItemCount(); ++i) {
                                      const QTreeWidgetItem* rij = l->Lijst()->topLevelItem(i);
                                      rijen.push_back({rij->text(0), rij->text(1), rij->text(2)});
                                  }
                                  g.doe(l);
                              }}});
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
        QTest::keyClick(v.get(), Qt::Key_O, Qt::ControlModifier);
        QApplication::processEvents();

        EXPECT_EQ(gebruiker.Over(), 0u);
        EXPECT_EQ(rijen, (std::vector<QStringList>{{"Trap", "3 × 2", "1"}, {"Blok", "2 × 2", "1"}}));
        EXPECT_EQ(t().weergave.Modus, Modus::Oplossen);
        EXPECT_EQ(t().puzzel.BestandNaam, g.naam);
    }
}

// A title with a direction override shows in the title bar as the recent
// files show such names: the override named, never obeyed.
TEST_F(VreemdVenster, EenVreemdeTitelStaatVeiligInDeTitelbalk)
{
    const QString pad = Schrijf("omkeer.non", "title \"\xE2\x80\xAE" "exe.tfrlive\"\nwidth 3\nheight 2\nrows\n1\n3\ncolumns\n1\n1\n2\n");
    OpenOpdrachtregel(t(), pad.toStdString());
    QApplication::processEvents();
    ASSERT_EQ(t().weergave.Modus, Modus::Oplossen);
    const QString titel = v->windowTitle();
    EXPECT_FALSE(titel.contains(QChar(0x202E))) << titel.toStdString();
    EXPECT_TRUE(titel.endsWith("<U+202E>exe.tfrlive")) << titel.toStdString();
}

// The Solution window, which stays on top, is out of the way while the list
// of a bundle's puzzles is open; Escape brings it back over the same puzzle,
// a puzzle chosen leaves it closed.
TEST_F(VreemdVenster, HetOplossingsvensterBedektDeLijstNiet)
{
    Schrijf("twee.nonpack", Bundel);
    for (const bool kiezen : {false, true}) {
        SCOPED_TRACE(kiezen ? "a puzzle chosen" : "Escape");
        OpenOpdrachtregel(t(), kVoorbeelden + "huis.trfe");
        QApplication::processEvents();
        t().instellingen.RecentPath = map.path().toStdString() + "/";
        auto* knop = v->findChild<QToolButton*>("ToonOplossingToolButton");
        ASSERT_NE(knop, nullptr);
        QTest::mouseClick(knop, Qt::LeftButton);
        QWidget* voorbeeld = v->voorbeeldVenster();
        ASSERT_TRUE(voorbeeld->isVisible());
        bool bedekt = true;
        Gebruiker gebruiker({{&Gebruiker::Bestandsdialoog, [](QWidget* w) { Gebruiker::TypNaam(w, "twee.nonpack"); }},
                             {&Modaal<TLedenForm>, [&](QWidget* w) {
                                  auto* l = static_cast<TLedenForm*>(w);
                                  bedekt = voorbeeld->isVisible() && voorbeeld->frameGeometry().intersects(l->frameGeometry());
                                  QTest::keyClick(l->Lijst(), kiezen ? Qt::Key_Return : Qt::Key_Escape);
                              }}});
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
        QTest::keyClick(v.get(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));

        EXPECT_FALSE(bedekt);
        EXPECT_EQ(t().puzzel.BestandNaam, kiezen ? "Trap" : "huis");
        EXPECT_EQ(voorbeeld->isVisible(), !kiezen);
        EXPECT_EQ(knop->isChecked(), !kiezen);
        if (voorbeeld->isVisible()) voorbeeld->close();
    }
}

// Exporteren from the Bestand menu, with each file type chosen in the save
// dialog by the keyboard: the name typed gets its extension, the file reads
// back to the same clues, and the puzzle keeps its own file.
TEST_F(VreemdVenster, ExporterenNaarNonEnXml)
{
    OpenOpdrachtregel(t(), kVoorbeelden + "tulp.trfe");
    QApplication::processEvents();
    ASSERT_TRUE(v->actie(Commando::Exporteren)->isEnabled());
    t().instellingen.RecentPath = map.path().toStdString() + "/";  // where the save dialog starts
    const QString titel = v->windowTitle();
    for (const auto& [stappen, naam] : {std::pair{0, "uit.non"}, std::pair{1, "uit.xml"}}) {
        SCOPED_TRACE(naam);
        int soorten = 0;
        Gebruiker gebruiker({{&Gebruiker::Bestandsdialoog, [&, stappen = stappen](QWidget* w) {
                                  auto* typen = w->findChild<QComboBox*>("fileTypeCombo");
                                  ASSERT_NE(typen, nullptr);
                                  soorten = typen->count();
                                  typen->setFocus();
                                  for (int i = 0; i < stappen; ++i) QTest::keyClick(typen, Qt::Key_Down);
                                  Gebruiker::TypNaam(w, "uit");
                              }}});
        KiesInBestandMenu(v.get(), {v->actie(Commando::Exporteren)->text()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));

        EXPECT_EQ(soorten, 2);
        const QString pad = map.filePath(naam);
        ASSERT_TRUE(QFileInfo::exists(pad));
        StilScherm stil;
        Toepassing terug(stil);
        ASSERT_EQ(LeesPuzzelBestand(terug, pad.toStdString(), OntleedXml), Verloop::Gelukt);
        EXPECT_EQ(terug.puzzel.Kolommen, t().puzzel.Kolommen);
        EXPECT_EQ(terug.puzzel.GetalVakken.size(), t().puzzel.GetalVakken.size());
        for (std::size_t k = 0; k < terug.puzzel.GetalVakken.size(); ++k) {
            EXPECT_EQ(terug.puzzel.GetalVakken[k].Tekst, t().puzzel.GetalVakken[k].Tekst) << k;
            EXPECT_EQ(terug.puzzel.GetalVakken[k].PuzzelKleur, t().puzzel.GetalVakken[k].PuzzelKleur) << k;
        }
        EXPECT_EQ(HerkenVorm(Inhoud(pad), "x"), std::string(naam).ends_with("xml") ? PuzzelVorm::Xml : PuzzelVorm::Non);
    }
    EXPECT_EQ(t().puzzel.BestandNaam, "tulp");
    EXPECT_EQ(t().puzzel.BestandExtensie, ".trfe");
    EXPECT_EQ(t().puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd);
    EXPECT_EQ(v->windowTitle(), titel);
}

// The name typed decides the format, whatever type the save dialog shows:
// "tulp-exp.xml" with the .non type chosen is an XML file that reads back.
TEST_F(VreemdVenster, ExporterenVolgtDeNaamNietHetFilter)
{
    OpenOpdrachtregel(t(), kVoorbeelden + "tulp.trfe");
    QApplication::processEvents();
    t().instellingen.RecentPath = map.path().toStdString() + "/";
    QString filter;
    Gebruiker gebruiker({{&Gebruiker::Bestandsdialoog, [&](QWidget* w) {
                              filter = static_cast<QFileDialog*>(w)->selectedNameFilter();
                              Gebruiker::TypNaam(w, "tulp-exp.xml");
                          }}});
    KiesInBestandMenu(v.get(), {v->actie(Commando::Exporteren)->text()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));

    EXPECT_TRUE(filter.contains("*.non")) << filter.toStdString();
    const QString pad = map.filePath("tulp-exp.xml");
    ASSERT_TRUE(QFileInfo::exists(pad));
    EXPECT_FALSE(QFileInfo::exists(pad + ".non"));
    const std::string inhoud = Inhoud(pad);
    EXPECT_EQ(inhoud.rfind("<?xml", 0), 0u) << inhoud.substr(0, 40);
    StilScherm stil;
    Toepassing terug(stil);
    ASSERT_EQ(LeesPuzzelBestand(terug, pad.toStdString(), OntleedXml), Verloop::Gelukt);
    EXPECT_EQ(terug.puzzel.Kolommen, t().puzzel.Kolommen);
    EXPECT_EQ(terug.puzzel.Rijen, t().puzzel.Rijen);
}

// Sluiten on a puzzle read from a .non file: untouched, the question says
// it has no file of ours yet; after a click on a cell it asks about the
// changes. Cancel keeps the puzzle both times.
TEST_F(VreemdVenster, DeVraagBijSluitenSpreektVanWatErGebeurdeIs)
{
    OpenOpdrachtregel(t(), Schrijf("trap.non", Trap).toStdString());
    QApplication::processEvents();
    ASSERT_EQ(t().weergave.Modus, Modus::Oplossen);
    for (const int tekst : {5621, 5020}) {
        SCOPED_TRACE(tekst);
        if (tekst == 5020) {
            const Plek c = t().weergave.VakPlek(1);
            const int h = t().weergave.VakGrootte / 2;
            QTest::mouseClick(v->bordVlak(), Qt::LeftButton, {}, v->bordVlak()->BordPlek() + QPoint(c.Links + h, c.Boven + h));
            QApplication::processEvents();
            ASSERT_EQ(t().puzzel.Vak(1, 1).Kleur, VakInhoud::A);
        }
        QString gezien;
        Gebruiker gebruiker({{&Modaal<QDialog>, [&](QWidget* w) {
                                  ASSERT_EQ(w, v->berichtVenster());
                                  gezien = v->berichtVenster()->Label()->text();
                                  v->berichtVenster()->Knop(BerichtKnop::Annuleer)->click();
                              }}});
        KiesInBestandMenu(v.get(), {v->actie(Commando::Sluiten)->text()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(gezien.toStdString(), t().teksten.Geef(tekst));
        EXPECT_EQ(t().weergave.Modus, Modus::Oplossen);
    }
}

// Ctrl+S on a puzzle opened from a .non file asks for a name of ours and
// leaves the .non file as it was.
TEST_F(VreemdVenster, OpslaanVanEenNonBestandVraagtEenNaam)
{
    const QString non = Schrijf("trap.non", Trap);
    OpenOpdrachtregel(t(), non.toStdString());
    QApplication::processEvents();
    ASSERT_EQ(t().weergave.Modus, Modus::Oplossen);
    QString dialoog, voorgesteld;
    Gebruiker gebruiker({{&Gebruiker::Bestandsdialoog, [&](QWidget* w) {
                              dialoog = w->objectName();
                              voorgesteld = w->findChild<QLineEdit*>("fileNameEdit")->text();
                              Gebruiker::TypNaam(w, "trap");
                          }}});
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QTest::keyClick(v.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gebruiker.Over() == 0 && !QApplication::activeModalWidget(); }));

    EXPECT_EQ(dialoog, "FileSaveDialog");
    EXPECT_EQ(voorgesteld, "Trap");
    EXPECT_EQ(Inhoud(non), Trap);
    const QString eigen = map.filePath("trap.trfe");
    ASSERT_TRUE(QFileInfo::exists(eigen));
    EXPECT_EQ(HerkenVorm(Inhoud(eigen), "x"), PuzzelVorm::Eigen);
    EXPECT_EQ(t().puzzel.BestandExtensie, ".trfe");
    EXPECT_EQ(t().puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd);
}

}  // namespace
}  // namespace tr
