// The library window as a player meets it: opened with Ctrl+L, found by
// typing, filtered with the keyboard, a puzzle opened with Enter or a double
// click, and the next unsolved one from the Bestand menu.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "NieuwVenster.h"
#include "commands/Bibliotheek.h"
#include "files/PuzzelSleutel.h"
#include "state/GeheugenVoortgang.h"
#include "support/Bundel.h"
#include "support/Plekken.h"
#include "support/QtGebruiker.h"
#include "text/Mappen.h"
#include "windows/QtBibliotheekVenster.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtSpeelKlok.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

constexpr const char* Bundel = TweePuzzelBundel;

struct BibliotheekVenster : ::testing::Test {
    QTemporaryDir map;
    GeheugenVoortgang opslag;
    std::unique_ptr<THoofdForm> v;
    std::vector<BibliotheekPuzzel> eigen;
    QByteArray data = qgetenv("XDG_DATA_HOME"), config = qgetenv("XDG_CONFIG_HOME");

    void SetUp() override
    {
        // Nothing of the player's own home is touched.
        qputenv("XDG_DATA_HOME", map.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", map.filePath("config").toUtf8());
        v = NieuwVenster(map.filePath("i.conf"), 900, 700);
        t().voortgang = &opslag;
        t().instellingen.RecentPath = map.path().toStdString() + "/";
        eigen = LeesEigenCollectie(CollectieMap(TR_BIN_DIR), t().teksten.Taal);
        ASSERT_GE(eigen.size(), 73u);
    }
    void TearDown() override
    {
        if (auto* b = v->bibliotheekVenster()) b->close();
        t().voortgang = nullptr;
        v.reset();
        for (const auto& [naam, waarde] : {std::pair{"XDG_DATA_HOME", data}, std::pair{"XDG_CONFIG_HOME", config}})
            waarde.isNull() ? qunsetenv(naam) : qputenv(naam, waarde);
    }
    Toepassing& t() { return v->toepassing(); }
    void Los(const std::string& sleutel)
    {
        VoortgangStand s;
        s.sleutel = sleutel;
        s.opgelost = true;
        s.besteTijd = 75;
        opslag.Schrijf(s);
    }

    // Ctrl+L on the main window; the window's lists read to the end.
    TBibliotheekForm* Open()
    {
        v->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.get()));
        QTest::keyClick(v.get(), Qt::Key_L, Qt::ControlModifier);
        TBibliotheekForm* b = v->bibliotheekVenster();
        if (!b) return nullptr;
        b->WachtOpAchtergrond();
        return b;
    }
    // A double click as the mouse gives it: a click, then the second press.
    static void Dubbelklik(QTableView* tabel, int rij)
    {
        const QPoint plek = tabel->visualRect(tabel->model()->index(rij, 1)).center();
        QTest::mouseClick(tabel->viewport(), Qt::LeftButton, {}, plek);
        QTest::mouseDClick(tabel->viewport(), Qt::LeftButton, {}, plek);
    }
    static int Rijen(TBibliotheekForm* b) { return b->puzzelLijst()->model()->rowCount(); }
    static QString Titel(TBibliotheekForm* b, int rij)
    {
        return b->puzzelLijst()->model()->index(rij, 0).data().toString();
    }
};

TEST_F(BibliotheekVenster, CtrlLToontDeEigenCollectieMetHaarStand)
{
    Los(eigen[0].sleutel);
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->bladen()->currentIndex(), 0);
    ASSERT_EQ(b->collectieLijst()->currentRow(), 1);
    EXPECT_EQ(Rijen(b), static_cast<int>(eigen.size()));
    EXPECT_EQ(Titel(b, 0), QString::fromStdString(eigen[0].titel));
    EXPECT_EQ(b->collectieLijst()->item(1)->text(),
              QString::fromStdString(t().teksten.Geef(5752)) + QStringLiteral(" (1/%1)").arg(eigen.size()));
    // State and best time of the solved one, its thumbnail drawn.
    const QAbstractItemModel* m = b->puzzelLijst()->model();
    EXPECT_EQ(m->index(0, 4).data().toString(), QString::fromStdString(t().teksten.Geef(5762)));
    EXPECT_EQ(m->index(0, 5).data().toString(), "1:15");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m->index(0, 0).data(Qt::DecorationRole).value<QImage>().isNull(); }, 5000));
    // The daily puzzle has its line.
    b->collectieLijst()->setCurrentRow(0);
    ASSERT_EQ(Rijen(b), 1);
    EXPECT_TRUE(Titel(b, 0).startsWith(QString::fromStdString(t().teksten.Geef(5782))));
}

// A puzzle opened from the library and played: its board is kept, the
// library shows it in progress when it comes forward again, and it heads
// "recently played".
TEST_F(BibliotheekVenster, EenGespeeldePuzzelIsBezigEnRecentGespeeld)
{
    t().voortgang = nullptr;
    v->ZetVoortgang(&opslag);
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    Dubbelklik(b->puzzelLijst(), 3);
    ASSERT_EQ(PuzzelSleutel(t().puzzel), eigen[3].sleutel);
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    const Plek c = VakPlek(t().puzzel, t().weergave, 1, 1);
    const int h = t().weergave.VakGrootte / 2;
    QTest::mouseClick(v->bordVlak(), Qt::LeftButton, {}, v->bordVlak()->BordPlek() + QPoint(c.Links + h, c.Boven + h));
    QApplication::processEvents();
    ASSERT_NE(t().puzzel.Vak(1, 1).Kleur, VakInhoud::Wit);
    QTimer* schrijven = v->speelKlok()->schrijfTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !schrijven->isActive(); }, 3000));
    std::optional<VoortgangStand> kept;
    ASSERT_EQ(opslag.Lees(eigen[3].sleutel, kept), VoortgangReden::Gelukt);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->pad, eigen[3].pad);

    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    b->WachtOpAchtergrond();
    EXPECT_EQ(b->PuzzelInRij(3)->staat, PuzzelStaat::Bezig);
    b->collectieLijst()->setCurrentRow(b->collectieLijst()->count() - 1);
    b->WachtOpAchtergrond();
    ASSERT_GE(Rijen(b), 1);
    EXPECT_EQ(b->PuzzelInRij(0)->sleutel, eigen[3].sleutel);
}

// Typing in the field finds by title; Enter there opens the puzzle found.
TEST_F(BibliotheekVenster, TypenVindtEnEnterOpent)
{
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    QTest::keyClicks(b->zoekVeld(), eigen[2].titel.substr(0, 4).c_str());
    ASSERT_GE(Rijen(b), 1);
    for (int r = 0; r < Rijen(b); ++r)
        EXPECT_TRUE(Titel(b, r).contains(QString::fromStdString(eigen[2].titel.substr(0, 4)), Qt::CaseInsensitive));
    EXPECT_LT(Rijen(b), 10);
    const std::string sleutel = b->PuzzelInRij(0)->sleutel;
    QTest::keyClick(b->zoekVeld(), Qt::Key_Return);
    EXPECT_EQ(t().weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(PuzzelSleutel(t().puzzel), sleutel);
    // Opened as every file is: it heads the recent files.
    EXPECT_EQ(t().instellingen.RecenteBestanden[1].Naam, fs::path(b->PuzzelInRij(0)->pad).filename().string());
}

// Typing while the list has the focus goes to the field; Enter in the list
// opens the row chosen.
TEST_F(BibliotheekVenster, TypenInDeLijstEnEnterOpentDeGekozenRij)
{
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    b->puzzelLijst()->setFocus();
    QTest::keyClicks(b->puzzelLijst(), "zzzz");
    EXPECT_EQ(b->zoekVeld()->text(), "zzzz");
    EXPECT_EQ(Rijen(b), 0);
    b->zoekVeld()->clear();
    ASSERT_EQ(Rijen(b), static_cast<int>(eigen.size()));
    b->puzzelLijst()->setFocus();
    QTest::keyClick(b->puzzelLijst(), Qt::Key_Down);
    QTest::keyClick(b->puzzelLijst(), Qt::Key_Down);
    QTest::keyClick(b->puzzelLijst(), Qt::Key_Return);
    EXPECT_EQ(PuzzelSleutel(t().puzzel), eigen[2].sleutel);
}

TEST_F(BibliotheekVenster, DubbelklikOpent)
{
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    Dubbelklik(b->puzzelLijst(), 3);
    EXPECT_EQ(PuzzelSleutel(t().puzzel), eigen[3].sleutel);
}

// The state's list chosen with the keyboard shows only the solved ones; the
// order by best time puts the fastest first.
TEST_F(BibliotheekVenster, FilterOpStandEnSorteren)
{
    Los(eigen[5].sleutel);
    Los(eigen[9].sleutel);
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    b->staatFilter()->setFocus();
    QTest::keyClick(b->staatFilter(), Qt::Key_Down);  // New
    EXPECT_EQ(Rijen(b), static_cast<int>(eigen.size()) - 2);
    QTest::keyClick(b->staatFilter(), Qt::Key_Down);  // In progress
    EXPECT_EQ(Rijen(b), 0);
    QTest::keyClick(b->staatFilter(), Qt::Key_Down);  // Solved
    ASSERT_EQ(Rijen(b), 2);
    EXPECT_EQ(Titel(b, 0), QString::fromStdString(eigen[5].titel));
    EXPECT_EQ(Titel(b, 1), QString::fromStdString(eigen[9].titel));
    b->staatFilter()->setCurrentIndex(0);
    b->sorteerKeuze()->setFocus();
    for (int i = 0; i < 6; ++i) QTest::keyClick(b->sorteerKeuze(), Qt::Key_Down);  // best time
    EXPECT_EQ(b->sorteerKeuze()->currentIndex(), static_cast<int>(SorteerVeld::BesteTijd));
    ASSERT_EQ(Rijen(b), static_cast<int>(eigen.size()));
    EXPECT_EQ(b->PuzzelInRij(0)->staat, PuzzelStaat::Opgelost);
    EXPECT_EQ(b->PuzzelInRij(1)->staat, PuzzelStaat::Opgelost);
    EXPECT_EQ(b->PuzzelInRij(2)->staat, PuzzelStaat::Nieuw);
}

// Bestand > Volgende onopgeloste puzzel opens the next unsolved puzzle of the collection of the one open.
TEST_F(BibliotheekVenster, HetMenuOpentDeVolgendeOnopgeloste)
{
    Los(eigen[1].sleutel);
    Los(eigen[2].sleutel);
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    Dubbelklik(b->puzzelLijst(), 0);
    ASSERT_EQ(PuzzelSleutel(t().puzzel), eigen[0].sleutel);
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    ASSERT_EQ(PuzzelSleutel(t().puzzel), eigen[0].sleutel);
    KiesInBestandMenu(v.get(), {v->actie(Commando::VolgendeOnopgelost)->text()});
    EXPECT_EQ(PuzzelSleutel(t().puzzel), eigen[3].sleutel) << t().puzzel.BestandNaam << " " << eigen[3].pad;
}

// A click on a heading sorts by that column, a second click the other way.
TEST_F(BibliotheekVenster, KlikOpKopSorteert)
{
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    QHeaderView* kop = b->puzzelLijst()->horizontalHeader();
    const auto klik = [&](int kolom) {
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, QPoint(kop->sectionViewportPosition(kolom) + 10, kop->height() / 2));
    };
    klik(1);  // size
    ASSERT_EQ(b->sorteerKeuze()->currentIndex(), static_cast<int>(SorteerVeld::Grootte));
    const auto maat = [&](int rij) { return b->PuzzelInRij(rij)->kolommen * b->PuzzelInRij(rij)->rijen; };
    EXPECT_LE(maat(0), maat(1));
    EXPECT_LE(maat(1), maat(Rijen(b) - 1));
    klik(1);
    EXPECT_GT(maat(0), maat(Rijen(b) - 1));
}

// Ctrl+Shift+L in the library window runs the same command.
TEST_F(BibliotheekVenster, CtrlShiftLInDeBibliotheekOpentDeVolgendeOnopgeloste)
{
    Los(eigen[0].sleutel);
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    QTest::keyClick(b->puzzelLijst(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(PuzzelSleutel(t().puzzel), eigen[1].sleutel);
    EXPECT_TRUE(b->zoekVeld()->text().isEmpty());  // not taken for typing
}

// A folder of the player's: its subfolders and a bundle's members, a member
// opened by a double click without the question which.
TEST_F(BibliotheekVenster, EenMapVanDeSpelerMetBundel)
{
    const fs::path m = map.filePath("puzzels").toStdString();
    fs::create_directories(m / "sub");
    fs::copy_file(kVoorbeelden + "huis.trfe", m / "huis.trfe");
    std::ofstream(m / "sub" / "twee.nonpack") << Bundel;
    std::ofstream(m / "kapot.non") << "width 3\n";
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    b->VoegMapToe(m.string());
    b->WachtOpAchtergrond();
    EXPECT_EQ(t().instellingen.BibliotheekMappen, (std::vector<std::string>{m.string()}));
    ASSERT_EQ(b->collectieLijst()->currentRow(), 2);
    EXPECT_EQ(b->collectieLijst()->item(2)->text(), QString::fromStdString(m.string()) + " (0/3)");
    ASSERT_EQ(Rijen(b), 3);
    EXPECT_EQ(Titel(b, 1), "Trap");
    EXPECT_EQ(Titel(b, 2), "Blok");
    // The difficulties were worked out in the background and kept.
    EXPECT_NE(b->PuzzelInRij(2)->moeilijkheid, 0);
    std::optional<int> kept;
    opslag.LeesMoeilijkheid(b->PuzzelInRij(2)->sleutel, kept);
    EXPECT_EQ(kept, b->PuzzelInRij(2)->moeilijkheid);
    Dubbelklik(b->puzzelLijst(), 2);
    EXPECT_EQ(t().puzzel.BestandNaam, "Blok");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A difficulty once found beyond the bound (kept as 0) is not worked out again.
TEST_F(BibliotheekVenster, EenBewaardeOnbeslisteMoeilijkheidWordtNietOpnieuwBerekend)
{
    const fs::path m = map.filePath("puzzels").toStdString();
    fs::create_directories(m);
    fs::copy_file(kVoorbeelden + "huis.trfe", m / "huis.trfe");
    fs::copy_file(kVoorbeelden + "tulp.trfe", m / "tulp.trfe");
    const auto huis = LeesBibliotheekBestand((m / "huis.trfe").string(), nullptr);
    ASSERT_EQ(huis.size(), 1u);
    opslag.SchrijfMoeilijkheid(huis[0].sleutel, 0);
    t().instellingen.BibliotheekMappen = {m.string()};
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    b->collectieLijst()->setCurrentRow(2);
    b->WachtOpAchtergrond();
    ASSERT_EQ(Rijen(b), 2);
    EXPECT_EQ(b->PuzzelInRij(0)->moeilijkheid, 0);
    EXPECT_NE(b->PuzzelInRij(1)->moeilijkheid, 0);
    EXPECT_EQ(b->puzzelLijst()->model()->index(0, 3).data().toString(), QString::fromStdString(t().teksten.Geef(5777)));
}

// Statistieken opens the same window at its page of figures.
TEST_F(BibliotheekVenster, StatistiekenToontHetBladMetCijfers)
{
    Los(eigen[0].sleutel);
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    v->actie(Commando::Statistieken)->trigger();
    TBibliotheekForm* b = v->bibliotheekVenster();
    ASSERT_NE(b, nullptr);
    b->WachtOpAchtergrond();
    EXPECT_EQ(b->bladen()->currentIndex(), 1);
    const QString tekst = b->statistiekTekst()->toPlainText();
    EXPECT_TRUE(tekst.contains(QString::fromStdString(t().teksten.Geef(5752)) + ": 1" +
                               QString::fromStdString(t().teksten.Geef(5776)) + QString::number(eigen.size())))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("1:15")) << tekst.toStdString();
}

// What the player did meanwhile shows when the library comes forward again.
TEST_F(BibliotheekVenster, DeStandVolgtBijHetActiverenVanHetVenster)
{
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    ASSERT_EQ(b->PuzzelInRij(4)->staat, PuzzelStaat::Nieuw);
    // Another window comes forward (the main window counts as active while
    // its child window is, so a window of its own).
    QWidget ander;
    ander.show();
    ander.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ander));
    Los(eigen[4].sleutel);
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    EXPECT_EQ(b->PuzzelInRij(4)->staat, PuzzelStaat::Opgelost);
    EXPECT_EQ(b->collectieLijst()->item(1)->text(),
              QString::fromStdString(t().teksten.Geef(5752)) + QStringLiteral(" (1/%1)").arg(eigen.size()));
}

// F1 shows the library's help; Escape closes the window.
TEST_F(BibliotheekVenster, F1HelptEscapeSluit)
{
    TBibliotheekForm* b = Open();
    ASSERT_NE(b, nullptr);
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    QTest::keyClick(b->puzzelLijst(), Qt::Key_F1);
    ASSERT_NE(v->helpVenster(), nullptr);
    EXPECT_TRUE(v->helpVenster()->isVisible());
    v->helpVenster()->close();
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    QTest::keyClick(b->puzzelLijst(), Qt::Key_Escape);
    EXPECT_FALSE(b->isVisible());
}

// Closing the window stops what runs on its threads.
TEST_F(BibliotheekVenster, SluitenStoptHetWerk)
{
    const fs::path m = map.filePath("veel").toStdString();
    fs::create_directories(m);
    for (int i = 0; i < 40; ++i) fs::copy_file(kVoorbeelden + "tulp.trfe", m / ("p" + std::to_string(i) + ".trfe"));
    t().instellingen.BibliotheekMappen = {m.string()};
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QTest::keyClick(v.get(), Qt::Key_L, Qt::ControlModifier);
    TBibliotheekForm* b = v->bibliotheekVenster();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    b->close();
    EXPECT_EQ(b->Bezig(), 0);
}

TEST(Miniatuur, OpgelostSchoonAndersMetRooster)
{
    BibliotheekPuzzel p;
    p.kolommen = 4;
    p.rijen = 2;
    p.rgb = {0x000000, 0xff0000, 0x00ff00};
    p.vakken = {1, 2, 0, 0, 4, 3, 0, 0};
    const QImage bezig = Miniatuur(p, 40);
    ASSERT_EQ(bezig.size(), QSize(40, 20));
    EXPECT_EQ(bezig.pixel(15, 5) & 0xffffff, 0xff0000u);
    EXPECT_EQ(bezig.pixel(15, 15) & 0xffffff, 0x00ff00u);
    EXPECT_EQ(bezig.pixel(10, 5) & 0xffffff, 0xc8c8c8u);  // the grid
    p.staat = PuzzelStaat::Opgelost;
    const QImage af = Miniatuur(p, 40);
    EXPECT_EQ(af.pixel(10, 5) & 0xffffff, 0xff0000u);  // no grid on the finished picture
    EXPECT_EQ(af.pixel(25, 5) & 0xffffff, 0xffffffu);
    p.staat = PuzzelStaat::Nieuw;
    p.vakken.clear();
    const QImage leeg = Miniatuur(p, 40);
    EXPECT_EQ(leeg.pixel(15, 5) & 0xffffff, 0xf4f4f4u);
    EXPECT_EQ(leeg.pixel(20, 5) & 0xffffff, 0xc8c8c8u);
}

}  // namespace
}  // namespace tr
