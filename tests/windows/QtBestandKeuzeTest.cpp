// The file dialog of the main window on its own: the type chosen comes back
// with the name and gives a name typed without extension its own; F1 asks
// for help while the dialog stays open.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "support/QtGebruiker.h"
#include "windows/QtBestandKeuze.h"

namespace tr {
namespace {

// Opens the file dialog through KiesBestand and lets a scripted Gebruiker act in it while the call
// waits. DrieTypen gives both tests the same three file types and a temporary start folder. The
// first test picks a type and types a bare name, then checks the returned type and path; the
// second presses F1, cancels and expects no choice.
BestandDialoog DrieTypen(const QTemporaryDir& map)
{
    BestandDialoog d;
    d.titel = "Opslaan";
    d.typeNaam = "Tegelraadsel";
    d.masker = "*.trfe";
    d.extensie = "trfe";
    d.startMap = map.path().toStdString();
    // The main type counts as 0 and these follow as 1 and 2. Webpbn has two masks, but a bare name
    // gets only "xml".
    d.meerTypen = {{"Non", "*.non", "non"}, {"Webpbn", "*.xml; *.pbn", "xml"}};
    return d;
}

TEST(BestandKeuze, HetGekozenTypeKomtTerugEnGeeftDeNaamZijnExtensie)
{
    const struct {
        int type;
        const char* naam;
    } gevallen[] = {{0, "puzzel.trfe"}, {1, "puzzel.non"}, {2, "puzzel.xml"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.type);
        QTemporaryDir map;
        ASSERT_TRUE(map.isValid());
        QWidget ouder;
        QString filter;
        // Set up before KiesBestand, which does not return until the dialog is answered.
        Gebruiker gebruiker({{&Gebruiker::Bestandsdialoog, [&](QWidget* w) {
                                  // This is the object name inside Qt's own file dialog; a native
                                  // dialog would have no such child.
                                  auto* typen = w->findChild<QComboBox*>("fileTypeCombo");
                                  ASSERT_NE(typen, nullptr);
                                  typen->setFocus();
                                  // One step down per type: for type 2 two presses go from the
                                  // main type past Non to Webpbn.
                                  for (int i = 0; i < g.type; ++i) QTest::keyClick(typen, Qt::Key_Down);
                                  filter = static_cast<QFileDialog*>(w)->selectedNameFilter();
                                  Gebruiker::TypNaam(w, "puzzel");
                              }}});
        int hulp = 0;
        const auto keuze = KiesBestand(&ouder, DrieTypen(map), false, [&] { ++hulp; });
        ASSERT_TRUE(keuze.has_value()) << filter.toStdString();
        EXPECT_EQ(keuze->type, static_cast<std::size_t>(g.type)) << filter.toStdString();
        EXPECT_EQ(keuze->pad, map.filePath(g.naam).toStdString());
        EXPECT_EQ(hulp, 0);
    }
}

TEST(BestandKeuze, F1VraagtHulpEnAnnulerenKiestNiets)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QWidget ouder;
    int hulp = 0;
    // Stays -1 if the action never ran, which differs from running without a call for help.
    int hulpBijOpen = -1;
    QString naam;
    Gebruiker gebruiker({{&Gebruiker::Bestandsdialoog, [&](QWidget* w) {
                              naam = w->objectName();
                              w->activateWindow();
                              QApplication::processEvents();
                              QTest::keyClick(w, Qt::Key_F1);
                              // Copied before reject, so it proves that help came while the dialog
                              // was still open.
                              hulpBijOpen = hulp;
                              static_cast<QDialog*>(w)->reject();
                          }}});
    const auto keuze = KiesBestand(&ouder, DrieTypen(map), true, [&] { ++hulp; });
    EXPECT_FALSE(keuze.has_value());
    EXPECT_EQ(naam, "FileOpenDialog");
    EXPECT_EQ(hulpBijOpen, 1);
    EXPECT_EQ(hulp, 1);
}

}  // namespace
}  // namespace tr
