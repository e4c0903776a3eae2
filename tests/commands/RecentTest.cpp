/*
 * Checks the recent-files list from its entries in memory to the menu items and the stored values,
 * then the start and close of the main window that load and write that list. The tests build a
 * Toepassing on the scripted NepScherm, call the commands directly and read the outcome from the
 * list, the screen's recorded state and a GeheugenOpslag. Loading a list also fixes the base
 * against which a later save recognises what another run wrote, so the order of load, outside
 * writes and save decides the result. Paths such as /p/1.trfe are mere names unless a test opens
 * them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "state/Instellingenopslag.h"
#include "commands/BestandCommandos.h"
#include "commands/Opstarten.h"
#include "commands/Recent.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"

namespace tr {
namespace {

// The order of the members matters: t is built on scherm, so scherm has to be declared first. The
// store is not tied to t; a test hands it to each load and save.
struct RecentTest : ::testing::Test {
    test::NepScherm scherm;
    Toepassing t{scherm};
    GeheugenOpslag opslag;

    // Empty entries are skipped, so a position in the result is not proof of a menu number. Tests
    // that care about the number also look at recentItems or the stored keys.
    std::vector<std::string> Lijst() const
    {
        std::vector<std::string> uit;
        for (int n = 1; n <= AantalRecent; ++n)
            if (!RecentPad(t, n).empty()) uit.push_back(RecentPad(t, n));
        return uit;
    }
    // Counts down because each addition goes on top: Vul(3) adds 3, 2, 1 and leaves /p/1.trfe as
    // entry 1 and /p/3.trfe as entry 3.
    void Vul(int aantal)
    {
        for (int i = aantal; i >= 1; --i) BijwerkenRecent(t, "/p/" + std::to_string(i) + ".trfe", RecentToevoegen);
    }
};

TEST_F(RecentTest, ToevoegenZetBovenaanEnLaatDeOudsteVallen)
{
    Vul(9);
    // The list was full with 1 to 9, so the new path takes entry 1, the others shift down one and
    // /p/9.trfe has no place left.
    BijwerkenRecent(t, "/p/10.trfe", RecentToevoegen);
    auto l = Lijst();
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l.front(), "/p/10.trfe");
    EXPECT_EQ(l.back(), "/p/8.trfe");  // entry 9 was dropped

    BijwerkenRecent(t, "/p/4.trfe", RecentToevoegen);  // entry 5 moves to the top
    l = Lijst();
    EXPECT_EQ(l, (std::vector<std::string>{"/p/4.trfe", "/p/10.trfe", "/p/1.trfe", "/p/2.trfe", "/p/3.trfe",
                                           "/p/5.trfe", "/p/6.trfe", "/p/7.trfe", "/p/8.trfe"}));
    // Index 1 is the first entry, matching RecentPad. The item's caption is the bare file name;
    // the hint holds the full path, which tells apart files of the same name in different folders.
    EXPECT_EQ(scherm.recentItems[1].second, "4.trfe");
    EXPECT_EQ(scherm.recentHints[1], "/p/4.trfe");
}

TEST_F(RecentTest, PadenDieInHoofdlettersVerschillenZijnAndereBestanden)
{
    // Only the case of one letter differs. A comparison that ignored case would treat the second
    // path as the first moving to the top and leave one entry.
    BijwerkenRecent(t, "/p/A.trfe", RecentToevoegen);
    BijwerkenRecent(t, "/p/a.trfe", RecentToevoegen);
    EXPECT_EQ(Lijst().size(), 2u);
}

TEST_F(RecentTest, DeLaatsteRegelWeghalenVerbergtZijnItemMaarNietDeScheidingslijn)
{
    Vul(3);
    // Set by hand, so that the check after the removal concerns only whether removing an entry
    // leaves the line alone while others remain.
    scherm.recentScheiding = true;
    BijwerkenRecent(t, "/p/3.trfe", RecentVerwijderen);
    EXPECT_EQ(Lijst(), (std::vector<std::string>{"/p/1.trfe", "/p/2.trfe"}));
    EXPECT_FALSE(scherm.recentItems[3].first);
    EXPECT_TRUE(scherm.recentScheiding);

    // Removing the top entry moves /p/2.trfe from item 2 to item 1, so it is the last item in use
    // that gets hidden, not the one removed.
    BijwerkenRecent(t, "/p/1.trfe", RecentVerwijderen);
    EXPECT_EQ(Lijst(), (std::vector<std::string>{"/p/2.trfe"}));
    EXPECT_FALSE(scherm.recentItems[2].first);
    EXPECT_TRUE(scherm.recentItems[1].first);
}

TEST_F(RecentTest, LadenSluitGatenEnBewarenWistElkeVerouderdeWaarde)
{
    // Keys 1, 3, 5 and 9 are filled and the load numbers them 1 to 4 in the same order. Saving
    // then overwrites key 3 with what stood at 5, and the old keys 5 and 9 must go.
    opslag.Schrijf("mru", "1", "/a/een.trfe");
    opslag.Schrijf("mru", "3", "/a/drie.trfm");
    opslag.Schrijf("mru", "5", "/a/vijf.trfe");
    opslag.Schrijf("mru", "9", "/a/negen.trfe");
    LaadRecent(t, opslag);
    EXPECT_EQ(Lijst(), (std::vector<std::string>{"/a/een.trfe", "/a/drie.trfm", "/a/vijf.trfe", "/a/negen.trfe"}));
    EXPECT_TRUE(scherm.recentScheiding);
    EXPECT_EQ(scherm.recentItems[2].second, "drie.trfm");

    BewaarRecent(t, opslag);
    EXPECT_EQ(opslag.Lees("mru", "2"), "/a/drie.trfm");
    EXPECT_EQ(opslag.Lees("mru", "3"), "/a/vijf.trfe");
    EXPECT_EQ(opslag.Lees("mru", "4"), "/a/negen.trfe");
    // Nothing of the old numbering stays behind to come back twice at the next start.
    for (int i = 5; i <= AantalRecent; ++i) EXPECT_FALSE(opslag.Bestaat("mru", std::to_string(i))) << i;
}

TEST_F(RecentTest, DeScheidingslijnVerschijntAlsDeLijstEenRegelHeeft)
{
    // Empty at the start, so hidden; the first file opened shows it, and
    // removing the last one hides it again.
    LaadRecent(t, opslag);
    EXPECT_FALSE(scherm.recentScheiding);
    BijwerkenRecent(t, "/p/een.trfe", RecentToevoegen);
    EXPECT_TRUE(scherm.recentScheiding);
    BijwerkenRecent(t, "/p/een.trfe", RecentVerwijderen);
    EXPECT_FALSE(scherm.recentScheiding);
}

TEST_F(RecentTest, BewarenWistVerouderdeWaardenTotDeEersteOntbrekende)
{
    // There is no LaadRecent here, so the five stored paths are not taken into this run's list on
    // saving. They count as stale: key 1 is overwritten and 2 to 5 are erased.
    for (int i = 1; i <= 5; ++i) opslag.Schrijf("mru", std::to_string(i), "/x/" + std::to_string(i));
    BijwerkenRecent(t, "/n/nieuw.trfe", RecentToevoegen);
    BewaarRecent(t, opslag);
    EXPECT_EQ(opslag.Lees("mru", "1"), "/n/nieuw.trfe");
    for (int i = 2; i <= 5; ++i) EXPECT_FALSE(opslag.Bestaat("mru", std::to_string(i))) << i;
}

TEST_F(RecentTest, EenOntbrekendRecentBestandWordtGemeldEnWeggehaald)
{
    Vul(2);
    RecentBestandClick(t, 2);
    EXPECT_EQ(scherm.LaatsteSoort(), 901);
    EXPECT_EQ(Lijst(), (std::vector<std::string>{"/p/1.trfe"}));
}

TEST_F(RecentTest, NietsOpentTerwijlDeOplosserLoopt)
{
    Vul(1);
    // The file does not exist, so a click that got as far as opening it would give message 901 and
    // drop the entry. No message and an unchanged list show that the click stops before that.
    t.bewerking.SolverBezig = true;
    RecentBestandClick(t, 1);
    EXPECT_TRUE(scherm.berichten.empty());
    EXPECT_EQ(Lijst().size(), 1u);
}

TEST(RecentSamenvoegen, WatElkeRunSindsHetLezenOpendeStaatVoorDeRest)
{
    using L = std::vector<std::string>;
    // The lists are this run's at saving, the store's at that moment, the one read earlier, and
    // the expected merge. What this run opened comes first, then what the other opened, then the
    // old entries this run still has. With /n, /a, /b, /c here, /c, /a, /b in the store and /a,
    // /b, /c read, /c has moved ahead of /a, so it counts as opened elsewhere: /n, /c, /a, /b.
    const struct {
        const char* wat;
        L eigen, anders, gelezen, samen;
    } gevallen[] = {
        {"no other writer: this run's list as it is", {"/n", "/a", "/b"}, {"/a", "/b"}, {"/a", "/b"}, {"/n", "/a", "/b"}},
        {"the other's new entry after this run's own, before what both read",
         {"/n", "/a", "/b"}, {"/m", "/a", "/b"}, {"/a", "/b"}, {"/n", "/m", "/a", "/b"}},
        {"what both runs opened once only", {"/x", "/a"}, {"/x", "/a"}, {"/a"}, {"/x", "/a"}},
        {"an entry the other opened again moves up", {"/n", "/a", "/b", "/c"}, {"/c", "/a", "/b"}, {"/a", "/b", "/c"},
         {"/n", "/c", "/a", "/b"}},
        {"what this run removed stays away", {"/a", "/c"}, {"/m", "/a", "/b", "/c"}, {"/a", "/b", "/c"}, {"/m", "/a", "/c"}},
        {"the other removed an entry this run keeps", {"/n", "/a", "/b"}, {"/a"}, {"/a", "/b"}, {"/n", "/a", "/b"}},
        {"nothing read (an empty store at the start)", {"/n"}, {"/m", "/k"}, {}, {"/n", "/m", "/k"}},
        {"never more than nine, the other's last dropped first",
         {"/1", "/2", "/3", "/4", "/5", "/6"}, {"/7", "/8", "/9", "/10", "/oud"}, {"/oud"},
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"}},
        {"this run's old entries fall off before anything opened",
         {"/n", "/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}, {"/m", "/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"},
         {"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}, {"/n", "/m", "/a", "/b", "/c", "/d", "/e", "/f", "/g"}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(VoegRecentSamen(g.eigen, g.anders, g.gelezen), g.samen) << g.wat;
}

TEST_F(RecentTest, BewarenNeemtOpWatEenAndereRunIntussenSchreef)
{
    opslag.Schrijf("mru", "1", "/a/oud.trfe");
    // Must precede the outside writes below: the list read here, just /a/oud.trfe, is what makes
    // /b/ander.trfm recognisable as new from elsewhere.
    LaadRecent(t, opslag);
    BijwerkenRecent(t, "/a/eigen.trfe", RecentToevoegen);
    // Another run, started from the same list, opened a file and closed.
    opslag.Schrijf("mru", "1", "/b/ander.trfm");
    opslag.Schrijf("mru", "2", "/a/oud.trfe");
    BewaarRecent(t, opslag);
    EXPECT_EQ(opslag.Lees("mru", "1"), "/a/eigen.trfe");
    EXPECT_EQ(opslag.Lees("mru", "2"), "/b/ander.trfm");
    EXPECT_EQ(opslag.Lees("mru", "3"), "/a/oud.trfe");
    EXPECT_FALSE(opslag.Bestaat("mru", "4"));
    // Saving also updates the list in memory and the menu, so the other run's file can be picked
    // at once.
    EXPECT_EQ(Lijst(), (std::vector<std::string>{"/a/eigen.trfe", "/b/ander.trfm", "/a/oud.trfe"}));
    EXPECT_EQ(scherm.recentItems[2].second, "ander.trfm");

    // Written again with nothing new from elsewhere: the same list, and what
    // this run then removes is not brought back from its own last writing.
    BijwerkenRecent(t, "/b/ander.trfm", RecentVerwijderen);
    // The previous save made its own result the new base. Measured against the first load,
    // /b/ander.trfm in the store would still look like another run's addition and return.
    BewaarRecent(t, opslag);
    EXPECT_EQ(opslag.Lees("mru", "2"), "/a/oud.trfe");
    EXPECT_FALSE(opslag.Bestaat("mru", "3"));
}

struct StartTest : ::testing::Test {
    test::NepScherm scherm;
    Toepassing t{scherm};
    GeheugenOpslag opslag;
    std::string bin = TR_BIN_DIR;
};

TEST_F(StartTest, TaalinstellingKiestDeBibliotheek)
{
    // Only the exact text NLNL gives 1; other case, an empty value and no value give 2. The
    // nullptr row writes nothing, which keeps an absent value apart from an empty one.
    const struct {
        const char* waarde;
        int taal;
    } gevallen[] = {{"NLNL", 1}, {"ENUK", 2}, {"nlnl", 2}, {"", 2}, {nullptr, 2}};
    for (auto g : gevallen) {
        test::NepScherm s;
        Toepassing a{s};
        GeheugenOpslag o;
        if (g.waarde) o.Schrijf("language", "language", g.waarde);
        StartHoofdvenster(a, o, bin, "/tmp");
        EXPECT_EQ(a.teksten.Taal, g.taal) << (g.waarde ? g.waarde : "(none)");
        EXPECT_FALSE(a.teksten.ProgrammaTitel.empty());
    }
}

TEST_F(StartTest, StartZonderInstellingenInDeModusGeenPuzzel)
{
    StartHoofdvenster(t, opslag, bin, "/home/iemand");
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_FALSE(scherm.recentScheiding);
    for (int n = 1; n <= AantalRecent; ++n) EXPECT_FALSE(scherm.recentItems[n].first);
    EXPECT_EQ(t.instellingen.RecentPath, "");
    // The start folder is given without a closing slash and gets one, while RecentPath stays empty
    // because nothing was stored.
    EXPECT_EQ(t.puzzel.BestandPad, "/home/iemand/");
    EXPECT_EQ(scherm.Afbeelding(Knop::Stip), 40);
    EXPECT_EQ(scherm.Afbeelding(Knop::Wit), 39);
    EXPECT_FALSE(scherm.vensterTitel.empty());
}

TEST_F(StartTest, OnzinInstellingenHoudenDeStartNietTegen)
{
    opslag.Schrijf("mru", "1", std::string(100000, 'x'));
    opslag.Schrijf("mru", "2", "/");
    opslag.Schrijf("mru", "3", "/bestaat/niet/meer/puzzel.trfe");
    opslag.Schrijf("path", "RecentPath", "/bestaat/niet/meer/");
    opslag.Schrijf("language", "language", std::string(5000, '\xff'));
    StartHoofdvenster(t, opslag, bin, "/tmp");
    EXPECT_EQ(t.teksten.Taal, 2);
    // A value that is no absolute path and "/", which has no file name, are skipped.
    EXPECT_EQ(RecentPad(t, 1), "/bestaat/niet/meer/puzzel.trfe");
    EXPECT_EQ(RecentPad(t, 2), "");
    EXPECT_EQ(t.instellingen.RecentPath, "/bestaat/niet/meer/");
}

TEST_F(StartTest, ZonderTaalbibliotheekBlijvenTekstenLeeg)
{
    StartHoofdvenster(t, opslag, "/bestaat/niet", "/tmp");
    EXPECT_EQ(t.teksten.ProgrammaTitel, "");
    EXPECT_EQ(scherm.vensterTitel, "Tegelraadsel");  // the window's own caption
}

TEST_F(StartTest, EenPuzzelOpDeOpdrachtregelOpentOmOpTeLossen)
{
    const std::string map = std::string(TR_SOURCE_DIR) + "/examples/";
    StartHoofdvenster(t, opslag, bin, "/tmp");
    // A .trfe file sets RecentEmpty as well as RecentPath; RecentModified stays as it was.
    OpenOpdrachtregel(t, map + "huis.trfe");
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(RecentPad(t, 1), map + "huis.trfe");
    EXPECT_EQ(t.instellingen.RecentEmpty, map);
    EXPECT_EQ(t.instellingen.RecentPath, map);
    EXPECT_EQ(t.instellingen.RecentModified, "");

    // A missing file and a folder are said as Openen says them; nothing else changes.
    for (const std::string& pad : {map + "bestaat-niet.trfe", map}) {
        scherm.berichten.clear();
        OpenOpdrachtregel(t, pad);
        ASSERT_EQ(scherm.berichten.size(), 1u) << pad;
        EXPECT_EQ(scherm.berichten[0].soort, BerichtBestandOntbreekt) << pad;
        EXPECT_NE(scherm.berichten[0].tekst.value_or("").find(pad), std::string::npos) << pad;
        EXPECT_EQ(t.weergave.Modus, Modus::Oplossen) << pad;
        EXPECT_EQ(RecentPad(t, 1), map + "huis.trfe") << pad;
    }

    // Not a puzzle (of no format: a text that names a keyword of .non goes to that reader).
    const std::string tekst = ::testing::TempDir() + "boodschappen.txt";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before it is opened.
    std::ofstream(tekst) << "melk\nbrood\n";
    OpenOpdrachtregel(t, tekst);
    std::remove(tekst.c_str());
    EXPECT_EQ(scherm.LaatsteSoort(), 201);
    // Unlike a missing file, one that can be read but is no puzzle ends the current puzzle. The
    // recent list still does not take it in.
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_EQ(RecentPad(t, 1), map + "huis.trfe");
}

TEST_F(StartTest, EscapeVraagtOmTeStoppenEnWistDeOplichtendeLijnen)
{
    t.weergave.RijVak = 4;
    t.weergave.KolomVak = 9;
    EscapeLosgelaten(t);
    EXPECT_TRUE(t.Afbreken);
    EXPECT_EQ(t.weergave.RijVak, 0);
    EXPECT_EQ(t.weergave.KolomVak, 0);
}

TEST_F(StartTest, SluitenSchrijftDeInstellingenTerug)
{
    StartHoofdvenster(t, opslag, bin, "/tmp");
    BijwerkenRecent(t, "/m/een.trfm", RecentToevoegen);
    t.instellingen.RecentPath = "/m/";
    t.instellingen.RecentModified = "/m/";
    ASSERT_TRUE(SluitHoofdvenster(t, opslag));
    EXPECT_EQ(opslag.Lees("mru", "1"), "/m/een.trfm");
    EXPECT_EQ(opslag.Lees("path", "RecentPath"), "/m/");
    EXPECT_EQ(opslag.Lees("path", "RecentEmpty"), "");
    EXPECT_EQ(opslag.Lees("path", "RecentModified"), "/m/");
    EXPECT_FALSE(opslag.Bestaat("language", "language"));  // never written
}

TEST_F(StartTest, HetVensterBlijftOpenTerwijlDeOplosserLoopt)
{
    // The refusal has to come before anything is written, hence the check that RecentPath is
    // absent from the store.
    t.bewerking.SolverBezig = true;
    EXPECT_FALSE(SluitHoofdvenster(t, opslag));
    EXPECT_FALSE(opslag.Bestaat("path", "RecentPath"));
}

}  // namespace
}  // namespace tr
