// The library's core: reading folders, the state from the store, filtering
// and sorting, the next unsolved puzzle, the daily puzzle's line, the
// statistics, and the commands on the scripted screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/Bibliotheek.h"
#include "commands/PuzzelLezen.h"
#include "files/Hulp.h"
#include "files/PuzzelBestand.h"
#include "files/PuzzelSleutel.h"
#include "files/QtXml.h"
#include "commands/Willekeurig.h"
#include "solver/DagPuzzel.h"
#include "solver/Generator.h"
#include "state/GeheugenVoortgang.h"
#include "state/Instellingenopslag.h"
#include "state/Toepassing.h"
#include "support/Bundel.h"
#include "support/NepScherm.h"
#include "text/Mappen.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

// The tests count on its two members, Trap (3 columns by 2 rows) and then Blok, in that order.
constexpr const char* Bundel = TweePuzzelBundel;

std::vector<std::string> Titels(const std::vector<BibliotheekPuzzel>& ps)
{
    std::vector<std::string> uit;
    for (const auto& p : ps) uit.push_back(p.titel);
    return uit;
}

// Tests that need real files; each builds its own tree under the inherited map.
class BibliotheekMap : public BestandTest {};

// Nested folders are read, each member of a bundle is a line, and what is
// no puzzle (damaged, a folder named like one, another extension) is passed over.
TEST_F(BibliotheekMap, LeestSubmappenEnBundelsEnSlaatOnleesbaarOver)
{
    fs::create_directories(map / "a" / "diep");
    // Examples are copied into the test's folder, so that a test can remove or rename them freely.
    fs::copy_file(kVoorbeelden + "huis.trfe", map / "a" / "diep" / "huis.trfe");
    fs::copy_file(kVoorbeelden + "tulp.trfe", map / "tulp.trfe");
    SchrijfBestand(map / "a" / "twee.nonpack", Bundel);
    SchrijfBestand(map / "kapot.trfe", "dit is geen puzzel\n");
    SchrijfBestand(map / "leeg.non", "");
    SchrijfBestand(map / "notities.txt", "title \"Geen\"\n");
    fs::create_directories(map / "map.trfe");

    const auto puzzels = ScanMap(map.string(), OntleedXml);
    // The lines follow the path, not the title: a/diep/huis.trfe, then the two members of
    // a/twee.nonpack, then tulp.trfe. By title, Blok would have come first.
    EXPECT_EQ(Titels(puzzels), (std::vector<std::string>{"huis", "Trap", "Blok", "tulp"}));
    ASSERT_EQ(puzzels.size(), 4u);
    // Members of a bundle count from 1; 0 means the file holds a single puzzle.
    EXPECT_EQ(puzzels[1].lid, 1);
    EXPECT_EQ(puzzels[2].lid, 2);
    EXPECT_EQ(puzzels[0].lid, 0);
    EXPECT_EQ(puzzels[1].kolommen, 3);
    EXPECT_EQ(puzzels[1].rijen, 2);
    // The key is the one the opened puzzle has.
    NepScherm s;
    Toepassing t{s};
    ASSERT_EQ(LeesPuzzel(t, (map / "tulp.trfe").string()), Verloop::Gelukt);
    EXPECT_EQ(puzzels[3].sleutel, PuzzelSleutel(t.puzzel));
    // Both members share one path, so only the key keeps their progress apart.
    EXPECT_NE(puzzels[1].sleutel, puzzels[2].sleutel);

    // Stopped before it starts: nothing.
    std::atomic<bool> stop{true};
    EXPECT_TRUE(ScanMap(map.string(), OntleedXml, &stop).empty());
}

// Two solutions, or a file gone: not decided (0).
TEST_F(BibliotheekMap, MoeilijkheidNietBeslistIsNul)
{
    // With a single 1 on each line of a 2 x 2 board, both diagonals fit, so there is no unique
    // solution.
    SchrijfBestand(map / "twee.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
    const auto twee = LeesBibliotheekBestand((map / "twee.non").string(), nullptr);
    ASSERT_EQ(twee.size(), 1u);
    EXPECT_EQ(BerekenMoeilijkheid(twee[0], nullptr), 0);
    fs::copy_file(kVoorbeelden + "huis.trfe", map / "huis.trfe");
    auto huis = LeesBibliotheekBestand((map / "huis.trfe").string(), nullptr);
    ASSERT_EQ(huis.size(), 1u);
    EXPECT_GE(BerekenMoeilijkheid(huis[0], nullptr), 1);
    // The line was read before the file went. The difficulty is worked out from the file again, so
    // it now gives 0 where it gave at least 1.
    fs::remove(map / "huis.trfe");
    EXPECT_EQ(BerekenMoeilijkheid(huis[0], nullptr), 0);
}

TEST(BibliotheekEigen, DeEigenCollectieHeeftTitelsInBeideTalenEnMoeilijkheden)
{
    const std::string map = CollectieMap(TR_BIN_DIR);
    ASSERT_FALSE(map.empty());
    const auto nl = LeesEigenCollectie(map, 1);
    const auto en = LeesEigenCollectie(map, 2);
    // A lower bound, so the collection may grow without changing this test.
    ASSERT_GE(nl.size(), 73u);
    ASSERT_EQ(nl.size(), en.size());
    EXPECT_EQ(nl.front().titel, "Hart");
    EXPECT_EQ(en.front().titel, "Heart");
    for (const auto& p : nl) {
        // 0 would mean undecided, which no puzzle of the own collection may be.
        EXPECT_GE(p.moeilijkheid, 1) << p.pad;
        EXPECT_LE(p.moeilijkheid, 4) << p.pad;
        EXPECT_EQ(p.sleutel.size(), 16u);
    }
    // The index's difficulty is the one the full solver gives.
    EXPECT_EQ(BerekenMoeilijkheid(nl.front(), nullptr), nl.front().moeilijkheid);
}

// A kept board for the store. It is always called 2 x 2 with 30 seconds played, however many cells
// are passed; tests that look at the share of filled cells must pass all four. A higher gewijzigd
// means played later.
VoortgangStand Stand(const std::string& sleutel, std::vector<std::uint8_t> vakken, bool opgelost = false,
                     std::optional<std::int64_t> beste = {}, std::int64_t gewijzigd = 1)
{
    VoortgangStand s;
    s.sleutel = sleutel;
    s.kolommen = 2;
    s.rijen = 2;
    s.vakken = std::move(vakken);
    s.opgelost = opgelost;
    s.besteTijd = beste;
    s.seconden = 30;
    s.gewijzigd = gewijzigd;
    return s;
}

// Recently played: the kept boards that name a file, latest first, a
// bundle's member found by its key, the title the store keeps; a file that
// is gone is passed over, and a daily puzzle is known by its name.
TEST_F(BibliotheekMap, RecentGespeeldUitDeLijstVanDeOpslag)
{
    SchrijfBestand(map / "twee.nonpack", Bundel);
    fs::copy_file(kVoorbeelden + "huis.trfe", map / "huis.trfe");
    const auto leden = LeesBibliotheekBestand((map / "twee.nonpack").string(), nullptr);
    ASSERT_EQ(leden.size(), 2u);
    const auto huis = LeesBibliotheekBestand((map / "huis.trfe").string(), nullptr);
    ASSERT_EQ(huis.size(), 1u);
    GeheugenVoortgang o;
    // The path names only the bundle, so the key of the second member has to lead to Blok.
    auto blok = Stand(leden[1].sleutel, {1, 1, 0, 0}, false, {}, 30);
    blok.pad = (map / "twee.nonpack").string();
    auto h = Stand(huis[0].sleutel, {}, true, 12, 20);
    h.pad = (map / "huis.trfe").string();
    h.titel = "Mijn huis";
    auto zonder = Stand("gegenereerd", {1}, false, {}, 40);  // no file: not listed
    // This file is never made, so the board has a path that leads nowhere.
    auto weg = Stand("weg", {1}, false, {}, 10);
    weg.pad = (map / "weg.trfe").string();
    // This file does not exist either, but its name has the form of a daily puzzle with a valid
    // date, and that is enough to list it.
    auto dag = Stand("dag", {1}, false, {}, 5);
    dag.pad = (map / "daily-2027-01-04.trfe").string();
    // 30 February is no date, so this name is treated as an ordinary file, and that file is
    // missing.
    auto geenDag = Stand("geendag", {1}, false, {}, 4);
    geenDag.pad = (map / "daily-2027-02-30.trfe").string();
    for (const auto& s : {blok, h, zonder, weg, dag, geenDag}) o.Schrijf(s);
    std::vector<VoortgangStand> alle;
    ASSERT_EQ(o.Lijst(alle), VoortgangReden::Gelukt);
    const auto recent = RecentGespeeld(alle, nullptr);
    // By time the boards are 40, 30, 20, 10, 5 and 4; those of 40, 10 and 4 drop out. Blok has no
    // title in the store and takes the one from the bundle, while the kept title goes before the
    // file's own for huis.
    EXPECT_EQ(Titels(recent), (std::vector<std::string>{"Blok", "Mijn huis", "daily-2027-01-04"}));
    ASSERT_EQ(recent.size(), 3u);
    // A daily puzzle has no path in the list; its date is what opens it again.
    EXPECT_TRUE(recent[2].pad.empty());
    EXPECT_EQ(recent[2].dag, "2027-01-04");
    EXPECT_EQ(recent[0].lid, 2);
    EXPECT_EQ(recent[0].staat, PuzzelStaat::Bezig);
    EXPECT_EQ(recent[1].staat, PuzzelStaat::Opgelost);
    // The size comes from the file, not from the 2 x 2 of the kept board.
    EXPECT_EQ(recent[1].kolommen, huis[0].kolommen);
    EXPECT_EQ(RecentGespeeld(alle, nullptr, 1).size(), 1u);
}

TEST(BibliotheekStand, KomtUitDeOpslag)
{
    GeheugenVoortgang o;
    o.Schrijf(Stand("b", {1, 0, 0, 4}));
    o.Schrijf(Stand("c", {1, 1, 5, 5}, true, 42));
    o.Schrijf(Stand("d", {0, 0, 0, 0}));
    // Only a difficulty is kept for a, no board, so the line gets the 3 and still counts as new.
    o.SchrijfMoeilijkheid("a", 3);
    std::vector<BibliotheekPuzzel> ps(4);
    ps[0].sleutel = "a";
    ps[1].sleutel = "b";
    ps[2].sleutel = "c";
    ps[3].sleutel = "d";
    VulStanden(&o, ps);
    EXPECT_EQ(ps[0].staat, PuzzelStaat::Nieuw);
    EXPECT_EQ(ps[0].moeilijkheid, 3);
    EXPECT_EQ(ps[1].staat, PuzzelStaat::Bezig);
    // Two of the four cells, 1 and 4, are not 0: 2 / 4 = 0.5.
    EXPECT_DOUBLE_EQ(ps[1].aandeel, 0.5);
    EXPECT_EQ(ps[2].staat, PuzzelStaat::Opgelost);
    EXPECT_EQ(ps[2].besteTijd, 42);
    EXPECT_EQ(ps[3].staat, PuzzelStaat::Nieuw);  // kept, but nothing set on it
    // A store that fails leaves the lines as they were.
    o.storing = VoortgangReden::Fout;
    std::vector<BibliotheekPuzzel> nieuw(1);
    nieuw[0].sleutel = "c";
    VulStanden(&o, nieuw);
    // The store has c as solved, so a line that is still new shows that nothing was taken over.
    EXPECT_EQ(nieuw[0].staat, PuzzelStaat::Nieuw);
}

std::vector<BibliotheekPuzzel> Vijf()
{
    std::vector<BibliotheekPuzzel> ps(5);
    const char* titels[] = {"Zeilboot", "anker", "Appel", "Boom", "Zon"};
    const int maat[] = {10, 5, 15, 20, 5};
    const int kleuren[] = {1, 2, 1, 3, 1};
    const int moeilijk[] = {2, 1, 4, 2, 0};
    const PuzzelStaat staat[] = {PuzzelStaat::Opgelost, PuzzelStaat::Nieuw, PuzzelStaat::Bezig, PuzzelStaat::Opgelost,
                                 PuzzelStaat::Nieuw};
    const std::optional<std::int64_t> beste[] = {90, {}, {}, 30, {}};
    for (std::size_t i = 0; i < 5; ++i) {
        ps[i].titel = titels[i];
        ps[i].kolommen = ps[i].rijen = maat[i];
        ps[i].kleuren = kleuren[i];
        ps[i].moeilijkheid = moeilijk[i];
        ps[i].staat = staat[i];
        ps[i].besteTijd = beste[i];
    }
    return ps;
}

TEST(BibliotheekSelectie, FiltertZoektEnSorteert)
{
    const auto ps = Vijf();
    struct Geval {
        BibliotheekFilter f;
        // Indices into the unfiltered list, in the order to be shown.
        std::vector<std::size_t> verwacht;
    };
    BibliotheekFilter zoek;
    zoek.zoek = "AN";  // any case, anywhere in the title
    BibliotheekFilter opgelost;
    opgelost.staat = PuzzelStaat::Opgelost;
    BibliotheekFilter moeilijk2;
    moeilijk2.moeilijkheid = 2;
    BibliotheekFilter eenKleur;
    eenKleur.kleuren = 1;
    // Upper and lower case sort alike: anker, Appel, Boom, Zeilboot, Zon. Compared byte by byte,
    // anker would come last.
    BibliotheekFilter titel;
    titel.sorteer = SorteerVeld::Titel;
    BibliotheekFilter grootAf;
    grootAf.sorteer = SorteerVeld::Grootte;
    grootAf.aflopend = true;
    BibliotheekFilter tijd;
    tijd.sorteer = SorteerVeld::BesteTijd;
    // All conditions must hold together: an o occurs in Zeilboot, Boom and Zon, and of these only
    // Zon is new.
    BibliotheekFilter samen;
    samen.zoek = "o";
    samen.staat = PuzzelStaat::Nieuw;
    const Geval gevallen[] = {
        {{}, {0, 1, 2, 3, 4}},
        {zoek, {1}},
        {opgelost, {0, 3}},
        {moeilijk2, {0, 3}},
        {eenKleur, {0, 2, 4}},
        {titel, {1, 2, 3, 0, 4}},
        {grootAf, {3, 2, 0, 1, 4}},  // of equal sizes the first stays first
        {tijd, {3, 0, 1, 2, 4}},     // unsolved after every time
        {samen, {4}},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Selectie(ps, g.f), g.verwacht) << g.f.zoek << " " << int(g.f.sorteer);
}

TEST(BibliotheekVolgende, DeEersteOnopgelosteNaDeHuidigeRondom)
{
    const auto ps = Vijf();  // unsolved: 1, 2, 4
    struct Geval {
        std::optional<std::size_t> huidig;
        std::optional<std::size_t> verwacht;
    };
    // Without a current line the search starts at the front. After 4 it wraps round, passes the
    // solved 0 and finds 1. The current line itself is never the answer, even when it is unsolved.
    const Geval gevallen[] = {{{}, 1}, {0, 1}, {1, 2}, {2, 4}, {3, 4}, {4, 1}};
    // 99 only stands for no current line in the message of a failed check.
    for (const Geval& g : gevallen) EXPECT_EQ(VolgendeOnopgelost(ps, g.huidig), g.verwacht) << g.huidig.value_or(99);
    std::vector<BibliotheekPuzzel> alleen(1);
    EXPECT_EQ(VolgendeOnopgelost(alleen, 0), std::nullopt);  // the only unsolved one is open
    alleen[0].staat = PuzzelStaat::Opgelost;
    EXPECT_EQ(VolgendeOnopgelost(alleen, std::nullopt), std::nullopt);
}

TEST(BibliotheekDag, DeRegelVolgtDeDatum)
{
    Teksten x;
    ASSERT_TRUE(LaadTaal(x, 2, TR_BIN_DIR));
    const auto maandag = DagPuzzelRegel(2027, 1, 4, x);
    const auto zondag = DagPuzzelRegel(2027, 1, 10, x);
    ASSERT_TRUE(maandag && zondag);
    // The line must show the size and difficulty of the same seed that makes the puzzle, or the
    // list would promise another puzzle than the one that opens.
    const auto zaad = DagZaad(2027, 1, 4);
    EXPECT_EQ(maandag->kolommen, zaad->breedte);
    EXPECT_EQ(maandag->rijen, zaad->hoogte);
    EXPECT_EQ(maandag->moeilijkheid, zaad->moeilijkheid);
    // 4 January 2027 is a Monday and 10 January a Sunday; the puzzle gets harder within the week.
    EXPECT_LT(maandag->moeilijkheid, zondag->moeilijkheid);
    EXPECT_EQ(maandag->titel, "Puzzle of the day 2027-01-04");
    EXPECT_TRUE(maandag->pad.empty());
    EXPECT_EQ(maandag->dag, "2027-01-04");
    EXPECT_EQ(DagPuzzelRegel(2027, 1, 4, x)->titel, maandag->titel);
    EXPECT_FALSE(DagPuzzelRegel(2027, 2, 30, x));
    // This is the form of name by which RecentGespeeld recognises a daily puzzle.
    EXPECT_EQ(DagNaam(2027, 1, 4), "daily-2027-01-04");
}

// The daily puzzle opens as the random puzzle of the date's seed, size,
// colours and difficulty opens: the same puzzle each time.
TEST(BibliotheekDag, OpentDePuzzelVanHetZaadVanDeDatum)
{
    NepScherm s;
    Toepassing t{s};
    ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
    ASSERT_TRUE(OpenDagPuzzel(t, 2027, 1, 4));
    const auto d = DagZaad(2027, 1, 4);
    EXPECT_EQ(t.puzzel.BestandNaam, "daily-2027-01-04");
    EXPECT_EQ(t.puzzel.Kolommen, d->breedte);
    EXPECT_EQ(t.puzzel.Rijen, d->hoogte);
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    const std::string eerste = PuzzelSleutel(t.puzzel);

    NepScherm s2;
    Toepassing t2{s2};
    ASSERT_TRUE(LaadTaal(t2.teksten, 2, TR_BIN_DIR));
    // Opened under another name in a fresh application, the puzzle still has the same key: the key
    // depends on the puzzle, not on its name.
    ASSERT_TRUE(OpenGegenereerd(t2, DagOpties(*d), "x"));
    EXPECT_EQ(PuzzelSleutel(t2.puzzel), eerste);
    ASSERT_TRUE(OpenDagPuzzel(t2, 2027, 1, 5));
    EXPECT_NE(PuzzelSleutel(t2.puzzel), eerste);
    // 2027 is no leap year, so 29 February is refused.
    EXPECT_FALSE(OpenDagPuzzel(t2, 2027, 2, 29));

    // A line of the library opens its own day's puzzle.
    BibliotheekPuzzel regel;
    regel.dag = "2027-01-04";
    OpenBibliotheekPuzzel(t2, regel);
    // The line has no path, so its dag alone decides what opens.
    EXPECT_EQ(t2.puzzel.BestandNaam, "daily-2027-01-04");
    EXPECT_EQ(PuzzelSleutel(t2.puzzel), eerste);
}

TEST(BibliotheekMappen, WordenBewaardOnderHunEigenSleutel)
{
    GeheugenOpslag o;
    EXPECT_TRUE(LeesBibliotheekMappen(o).empty());
    // One path has a space in it, and both paths go into a single value, so reading has to split
    // them in the right place.
    SchrijfBibliotheekMappen(o, {"/a/b", "/c d/e"});
    EXPECT_EQ(o.waarden.size(), 1u);
    EXPECT_TRUE(o.Bestaat("library", "Folders"));
    EXPECT_EQ(LeesBibliotheekMappen(o), (std::vector<std::string>{"/a/b", "/c d/e"}));
    SchrijfBibliotheekMappen(o, {});
    // An empty list removes the value instead of keeping an empty one.
    EXPECT_TRUE(o.waarden.empty());
}

TEST(BibliotheekStatistiek, TeltPerCollectieEnMoeilijkheidEnHulpApart)
{
    GeheugenVoortgang o;
    auto a = Stand("a", {1, 1, 1, 1}, true, 50);
    auto b = Stand("b", {1, 1, 1, 1}, true, 20);
    // With help, b is faster than a, 20 against 50, so sorting on time alone would put it first.
    b.metHulp = true;
    b.titel = "Met hulp";
    a.titel = "Zonder";
    o.Schrijf(a);
    o.Schrijf(b);
    o.Schrijf(Stand("c", {1, 0, 0, 0}));
    std::vector<Collectie> cs(2);
    cs[0].naam = "Eigen";
    cs[0].puzzels = Vijf();
    cs[1].soort = CollectieSoort::Recent;  // counted in its own collection, not again
    cs[1].puzzels = Vijf();
    std::vector<VoortgangStand> alle;
    ASSERT_EQ(o.Lijst(alle), VoortgangReden::Gelukt);
    // Solved per collection and per difficulty is counted from the lines, the times and the help
    // from the kept boards. That is why the two sources here need not agree.
    const Statistiek s = BerekenStatistiek(cs, alle);
    ASSERT_EQ(s.collecties.size(), 1u);
    EXPECT_EQ(s.collecties[0].opgelost, 2);
    EXPECT_EQ(s.collecties[0].totaal, 5);
    // Zeilboot and Boom have difficulty 2 and both are solved; Appel is the only one of difficulty
    // 4 and is still being worked on.
    EXPECT_EQ(s.totaalPerMoeilijkheid[2], 2);
    EXPECT_EQ(s.opgelostPerMoeilijkheid[2], 2);
    EXPECT_EQ(s.totaalPerMoeilijkheid[4], 1);
    EXPECT_EQ(s.opgelostPerMoeilijkheid[4], 0);
    // Three boards of 30 seconds each, the unfinished one included; the best times 50 and 20 play
    // no part.
    EXPECT_EQ(s.totaleTijd, 90);
    EXPECT_EQ(s.opgelost, 2);
    EXPECT_EQ(s.metHulp, 1);
    // Without help first, though slower.
    ASSERT_EQ(s.besteTijden.size(), 2u);
    EXPECT_EQ(s.besteTijden[0].titel, "Zonder");
    EXPECT_EQ(s.besteTijden[1].titel, "Met hulp");
    EXPECT_EQ(TijdTekst(65), "1:05");
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours appear only when there are any, and minutes then get two
    // digits.
    EXPECT_EQ(TijdTekst(3725), "1:02:05");
}

// The commands with the own collection and an empty store in memory. A test marks puzzles as
// solved through Los before it runs a command, which then looks the state up in that store.
class BibliotheekCommando : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
        // From this folder the commands find the own collection, the same one that eigen is read
        // from.
        t.instellingen.ProgrammaMap = TR_BIN_DIR;
        t.voortgang = &opslag;
        eigen = LeesEigenCollectie(CollectieMap(TR_BIN_DIR), 2);
        ASSERT_GE(eigen.size(), 3u);
    }
    // One cell is enough, since the solved flag decides and not the contents of the board.
    void Los(std::size_t i) { opslag.Schrijf(Stand(eigen[i].sleutel, {1}, true, 10)); }

    // Declared before t, which is built with it.
    NepScherm s;
    Toepassing t{s};
    GeheugenVoortgang opslag;
    std::vector<BibliotheekPuzzel> eigen;
};

TEST_F(BibliotheekCommando, BibliotheekEnStatistiekenTonenHetVenster)
{
    BibliotheekClick(t);
    StatistiekenClick(t);
    // Both commands ask for the same window; true asks for the statistics.
    EXPECT_EQ(s.bibliotheekGetoond, (std::vector<bool>{false, true}));
}

// Without a puzzle of a collection open, the first unsolved one of the own
// collection opens; from there the next, passing over solved ones.
TEST_F(BibliotheekCommando, VolgendeOnopgelostOpentDeVolgendeVanDeEigenCollectie)
{
    Los(0);
    VolgendeOnopgelostClick(t);
    ASSERT_EQ(t.puzzel.BestandNaam + t.puzzel.BestandExtensie, SplitsPad(eigen[1].pad).naam + ".trfe");
    // Puzzle 1 is open and still unsolved. The search goes on after it and passes over 2, so 3
    // opens.
    Los(2);
    VolgendeOnopgelostClick(t);
    EXPECT_EQ(t.puzzel.BestandNaam, SplitsPad(eigen[3].pad).naam);
    // Neither the question about saving nor the message that all is solved may have come up.
    EXPECT_TRUE(s.berichten.empty());
}

// Unsaved changes are asked about first; Annuleer leaves the puzzle open.
TEST_F(BibliotheekCommando, EerstDeVraagOverWijzigingen)
{
    ASSERT_EQ(LeesPuzzel(t, kVoorbeelden + "huis.trfe"), Verloop::Gelukt);
    t.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
    // Messages from reading the file would spoil the count below.
    s.berichten.clear();
    s.antwoorden = {Antwoord::Annuleer};
    OpenBibliotheekPuzzel(t, eigen[0]);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].soort, BerichtEerstOpslaan);
    EXPECT_EQ(t.puzzel.BestandNaam, "huis");
    // With Nee the changes are dropped and the chosen puzzle opens.
    s.antwoorden = {Antwoord::Nee};
    OpenBibliotheekPuzzel(t, eigen[0]);
    EXPECT_EQ(PuzzelSleutel(t.puzzel), eigen[0].sleutel);
}

TEST_F(BibliotheekCommando, AllesOpgelostGeeftDeMelding)
{
    for (std::size_t i = 0; i < eigen.size(); ++i) Los(i);
    VolgendeOnopgelostClick(t);
    ASSERT_EQ(s.berichten.size(), 1u);
    EXPECT_EQ(s.berichten[0].soort, BerichtAllesOpgelost);
}

// In a folder of the player's, the next one is of that folder, a bundle's
// member opened without the question which.
TEST_F(BibliotheekCommando, VolgendeOnopgelostBlijftInDeMapVanDeSpeler)
{
    // The process number keeps test runs at the same time out of each other's folder.
    const fs::path map = fs::temp_directory_path() / ("tr-bib-" + std::to_string(::getpid()));
    fs::remove_all(map);
    fs::create_directories(map / "sub");
    fs::copy_file(kVoorbeelden + "huis.trfe", map / "a.trfe");
    SchrijfBestand(map / "sub" / "b.nonpack", Bundel);
    t.xml = OntleedXml;
    // Having a.trfe inside one of the player's folders makes the next puzzle come from there and
    // not from the own collection.
    t.instellingen.BibliotheekMappen = {map.string()};
    ASSERT_EQ(LeesPuzzel(t, (map / "a.trfe").string()), Verloop::Gelukt);
    VolgendeOnopgelostClick(t);
    // After a.trfe comes sub/b.nonpack, whose first member is Trap.
    EXPECT_EQ(t.puzzel.BestandNaam, "Trap");
    EXPECT_TRUE(s.ledenVragen.empty());
    // Trap and Blok are in the same file, so the path alone cannot tell where the search should go
    // on; the open member has to be recognised too.
    VolgendeOnopgelostClick(t);
    EXPECT_EQ(t.puzzel.BestandNaam, "Blok");
    fs::remove_all(map);
}

}  // namespace
}  // namespace tr::test
