// The language libraries: the real ones built from lang/, loading rules,
// missing libraries and ids, the 255-character cut and the file format.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "text/Taal.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// A fresh, empty folder per test, removed afterwards.
class TijdelijkeMap {
public:
    // Can only be made inside a running test, because the name is built from the current test's
    // info, which is null outside one. The random number keeps runs at the same time apart, and
    // naam tells two folders of one test apart when looking at them.
    explicit TijdelijkeMap(const std::string& naam = "map")
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pad_ = fs::temp_directory_path() /
               (std::string("tr_taal_") + info->test_suite_name() + "_" + info->name() + "_" + naam + "_" +
                std::to_string(std::random_device{}()));
        // Clears whatever a folder of the same name still holds; a path that does not exist is no
        // error here.
        fs::remove_all(pad_);
        fs::create_directories(pad_);
    }
    // Removes the folder with all its contents, so a test must not leave it as the working
    // directory.
    ~TijdelijkeMap() { fs::remove_all(pad_); }
    std::string Pad() const { return pad_.string(); }
    std::string Bestand(const std::string& naam) const { return (pad_ / naam).string(); }

private:
    fs::path pad_;
};

std::map<int, std::string> LeesTabel(const std::string& naam)
{
    // Opened in binary, so that the line ends reach the parser as they stand in the file.
    std::ifstream in(std::string(TR_SOURCE_DIR) + "/lang/" + naam, std::ios::binary);
    std::string fout;
    auto tabel = LeesTekstTabel(in, fout);
    // Not the fatal form, which needs a function returning void. After a failure the caller gets
    // an empty map, so its loop checks nothing, but the test has already failed here.
    EXPECT_TRUE(tabel) << fout;
    return tabel.value_or(std::map<int, std::string>{});
}

// The list of ids is the measure and not the libraries: a text missing from one language is named
// with its library and id.
TEST(TaalBibliotheken, ElkeIdStaatInBeideTalen)
{
    for (const char* naam : {"trnl_nl.dll", "tren_uk.dll"}) {
        TaalBibliotheek b;
        ASSERT_TRUE(b.Laad(naam, TR_BIN_DIR)) << naam;
        for (int id : AlleTekstIds()) {
            const auto tekst = b.Tekst(id);
            ASSERT_TRUE(tekst) << naam << " lacks " << id;
            EXPECT_FALSE(tekst->empty()) << naam << " " << id;
        }
    }
}

// Compares the built library with its source table, so a text changed, dropped or trimmed by the
// build step is found. An id the library lacks fails as well, since no value never equals a text.
TEST(TaalBibliotheken, BibliotheekHoudtDeTabelPrecies)
{
    // The build must carry every text over unchanged, spaces included.
    for (auto [tabel, bestand] : {std::pair{"nl.txt", "trnl_nl.dll"}, std::pair{"en.txt", "tren_uk.dll"}}) {
        TaalBibliotheek b;
        ASSERT_TRUE(b.Laad(bestand, TR_BIN_DIR));
        for (const auto& [id, tekst] : LeesTabel(tabel)) EXPECT_EQ(b.Tekst(id), tekst) << bestand << " " << id;
    }
}

TEST(TaalBibliotheken, TaalKiestDeBibliotheek)
{
    // Language 0 gives the English texts just as 2 does. The leading spaces of text 1215 are part
    // of the expected value, because the loader must not trim them.
    struct Geval {
        int taal;
        const char* ja;
        const char* rechts;
    } gevallen[] = {
        {1, "&Ja", "       Rechtermuisknop:"},
        {2, "&Yes", "       Right button:"},
        {0, "&Yes", "       Right button:"},
    };
    for (const auto& g : gevallen) {
        Teksten t;
        EXPECT_TRUE(LaadTaal(t, g.taal, TR_BIN_DIR));
        EXPECT_EQ(t.Geef(2003), g.ja) << g.taal;
        EXPECT_EQ(t.Geef(1215), g.rechts) << g.taal;
        // The program's title is the same in both languages.
        EXPECT_EQ(t.ProgrammaTitel, "Tegelraadsel");
    }
    EXPECT_EQ(TaalBestand(1), "trnl_nl.dll");
    EXPECT_EQ(TaalBestand(2), "tren_uk.dll");
}

TEST(TaalBibliotheken, ZonderBibliotheekBlijvenDeStandaardteksten)
{
    TijdelijkeMap leeg;
    Teksten t;
    // Loaded first, so that there are real texts for the failing load below to clear away.
    ASSERT_TRUE(LaadTaal(t, 1, TR_BIN_DIR));
    // A later load that finds nothing leaves nothing of the earlier texts.
    EXPECT_FALSE(LaadTaal(t, 1, leeg.Pad()));
    EXPECT_TRUE(t.Tekst.empty());
    EXPECT_EQ(t.ProgrammaTitel, "");
    // Geef has no default and answers with an empty string, where TekstOf gives the default its
    // caller passes. The next lines check that for each text of the main window.
    EXPECT_EQ(t.Geef(5020), "");
    for (const auto& v : HoofdvensterTeksten()) EXPECT_EQ(TekstOf(t, v.id, v.standaard), v.standaard) << v.id;
    EXPECT_EQ(TekstOf(t, 1215, "       Rechtermuisknop:"), "       Rechtermuisknop:");
}

TEST(TaalBibliotheken, OntbrekendeIdValtTerugOpDeStandaard)
{
    TijdelijkeMap map;
    // The real English table minus one id, so that the gap is the only difference from a normal
    // library.
    auto teksten = LeesTabel("en.txt");
    teksten.erase(1215);
    ASSERT_TRUE(SchrijfTaalBibliotheek(map.Bestand("tren_uk.dll"), teksten));

    Teksten t;
    ASSERT_TRUE(LaadTaal(t, 2, map.Pad()));
    EXPECT_EQ(t.Tekst.count(1215), 0u);
    EXPECT_EQ(t.Geef(1215), "");
    // Takes the default from the window's own table, so the test follows the text the window would
    // really use.
    const auto& rij = *std::find_if(HoofdvensterTeksten().begin(), HoofdvensterTeksten().end(),
                                    [](const VensterTekst& v) { return v.id == 1215; });
    // The default is Dutch even though English is loaded. The neighbouring id 1214 still comes
    // from the library, so a gap affects its own text only.
    EXPECT_EQ(TekstOf(t, rij.id, rij.standaard), "       Rechtermuisknop:");
    EXPECT_EQ(TekstOf(t, 1214, "Linkermuisknop:"), "Left button:");
}

// Each library carries a text that names its folder, so the title shows which file was read. The
// English one exists in the working directory alone and must be found there.
TEST(TaalBibliotheken, ProgrammaMapGaatVoorDeWerkmap)
{
    TijdelijkeMap programma("programma");
    TijdelijkeMap werk("werk");
    ASSERT_TRUE(SchrijfTaalBibliotheek(programma.Bestand("trnl_nl.dll"), {{1103, "uit de programmamap"}}));
    ASSERT_TRUE(SchrijfTaalBibliotheek(werk.Bestand("trnl_nl.dll"), {{1103, "uit de werkmap"}}));
    ASSERT_TRUE(SchrijfTaalBibliotheek(werk.Bestand("tren_uk.dll"), {{1103, "alleen in de werkmap"}}));

    // The working directory belongs to the whole process and has to be put back. The checks up to
    // that point are non-fatal, so a failure cannot skip the restoring line or leave the process
    // in a folder about to be removed.
    const auto vorige = fs::current_path();
    fs::current_path(werk.Pad());
    Teksten t;
    EXPECT_TRUE(LaadTaal(t, 1, programma.Pad()));
    EXPECT_EQ(t.ProgrammaTitel, "uit de programmamap");
    EXPECT_TRUE(LaadTaal(t, 2, programma.Pad()));
    EXPECT_EQ(t.ProgrammaTitel, "alleen in de werkmap");
    EXPECT_TRUE(LaadTaal(t, 1, ""));
    EXPECT_EQ(t.ProgrammaTitel, "uit de werkmap");
    fs::current_path(vorige);
}

// The limit counts characters, so a text may take more than 255 bytes but is never cut inside a
// character.
TEST(TaalBibliotheken, TekstWordtNa255TekensAfgeknipt)
{
    const std::string e = "\xC3\xA9";       // é, two bytes
    const std::string euro = "\xE2\x82\xAC";  // €, three bytes
    auto herhaal = [](const std::string& s, int n) {
        std::string uit;
        for (int i = 0; i < n; ++i) uit += s;
        return uit;
    };
    // 300 times é is 600 bytes and is cut to 255 characters, or 510 bytes. After 254 letters a
    // euro sign is still character 255 and stays whole, making 257 bytes; with a b before it, it
    // becomes character 256 and is dropped.
    struct Geval {
        std::string tekst, verwacht;
    } gevallen[] = {
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(300, 'a'), std::string(255, 'a')},
        {herhaal(e, 300), herhaal(e, 255)},  // characters, not bytes
        {std::string(254, 'a') + euro + "b", std::string(254, 'a') + euro},
        {std::string(254, 'a') + "b" + euro, std::string(255, 'a').replace(254, 1, "b")},
        {"", ""},
    };
    TijdelijkeMap map;
    std::map<int, std::string> teksten;
    // The index of a case is its text id, so one library holds them all and the loop below finds
    // each again.
    for (int i = 0; i < static_cast<int>(std::size(gevallen)); ++i) teksten[i] = gevallen[i].tekst;
    ASSERT_TRUE(SchrijfTaalBibliotheek(map.Bestand("lang.dll"), teksten));
    TaalBibliotheek b;
    ASSERT_TRUE(b.LaadBestand(map.Bestand("lang.dll")));
    for (int i = 0; i < static_cast<int>(std::size(gevallen)); ++i) {
        EXPECT_EQ(b.Tekst(i), gevallen[i].verwacht) << i;
        // The cut by itself must agree with what comes back through a written and loaded library.
        EXPECT_EQ(KnipTekst(gevallen[i].tekst), gevallen[i].verwacht) << i;
    }
    EXPECT_FALSE(b.Tekst(99));
}

TEST(TaalBibliotheken, BeschadigdBestandWordtGeweigerd)
{
    TijdelijkeMap map;
    const std::string pad = map.Bestand("goed.dll");
    ASSERT_TRUE(SchrijfTaalBibliotheek(pad, {{1, "een"}, {2, "twee"}}));
    std::string goed;
    {
        std::ifstream in(pad, std::ios::binary);
        goed.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The same object is used for good and bad files. It holds texts when the first bad file
    // comes, so that round also proves that a refused load drops what was there.
    TaalBibliotheek b;
    ASSERT_TRUE(b.LaadBestand(pad));
    ASSERT_EQ(b.Tekst(2), "twee");

    // Gives the good file with one byte changed. Its first entry has its id at byte 10, length at
    // 12 and text "een" from 14; the second entry starts at 17. Numbers take two bytes, the low
    // one first, so a 1 at byte 17 turns id 2 into a second id 1.
    auto met = [&](std::size_t plek, char c) {
        std::string s = goed;
        s[plek] = c;
        return s;
    };
    // Layout: 8 bytes name, 2 count, then (id, length, text) per entry.
    struct Geval {
        const char* wat;
        std::string inhoud;
    } gevallen[] = {
        {"empty file", ""},
        {"other name", met(0, 'X')},
        {"other version", met(7, '\2')},
        {"cut short", goed.substr(0, goed.size() - 1)},
        {"bytes after the end", goed + "x"},
        {"count too high", met(8, '\3')},
        {"length past the end", met(12, '\x7F')},
        {"ids not rising", met(17, '\1')},
        {"not UTF-8", met(14, '\xFF')},
    };
    for (const auto& g : gevallen) {
        const std::string slecht = map.Bestand("slecht.dll");
        // The stream is a temporary and closes at the end of this statement, so the bytes are in
        // the file before it is loaded.
        std::ofstream(slecht, std::ios::binary | std::ios::trunc) << g.inhoud;
        EXPECT_FALSE(b.LaadBestand(slecht)) << g.wat;
        // A refused file leaves the library unloaded, not partly filled, so even the intact first
        // entry cannot be read.
        EXPECT_FALSE(b.Geladen()) << g.wat;
        EXPECT_FALSE(b.Tekst(1)) << g.wat;
    }
    EXPECT_FALSE(b.LaadBestand(map.Pad()));  // a folder, not a file
}

// Loading lazily gives every text loading at once gives, in both languages,
// whatever order they are asked in; a damaged library is refused the same
// way, so the next folder's is taken.
TEST(TaalBibliotheken, LuiGeeftWatLadenGeeft)
{
    for (int taal : {1, 2}) {
        Teksten alles, lui;
        ASSERT_TRUE(LaadTaal(alles, taal, TR_BIN_DIR));
        ASSERT_TRUE(LaadTaalLui(lui, taal, TR_BIN_DIR));
        EXPECT_TRUE(lui.Tekst.empty() || lui.Tekst.size() == 1) << "nothing but the title read yet";
        EXPECT_EQ(lui.ProgrammaTitel, alles.ProgrammaTitel);
        // Asked in reverse order, so that a reader that can only move forward through the file
        // would fail.
        std::vector<int> ids(AlleTekstIds().begin(), AlleTekstIds().end());
        std::reverse(ids.begin(), ids.end());
        for (int id : ids) {
            EXPECT_EQ(lui.Geef(id), alles.Geef(id)) << taal << " " << id;
            EXPECT_EQ(TekstOf(lui, id, "?"), TekstOf(alles, id, "?")) << taal << " " << id;
        }
        // Each text asked for has been kept, so after the full round the lazy map equals the one
        // loaded at once.
        EXPECT_EQ(lui.Tekst, alles.Tekst);
        EXPECT_EQ(lui.Geef(99999), "");
        EXPECT_EQ(TekstOf(lui, 4, "standaard"), "standaard") << "an id no library text is loaded for";
    }
    // A damaged library beside the program: the working directory's is read.
    TijdelijkeMap programma("programma"), werk("werk");
    ASSERT_TRUE(SchrijfTaalBibliotheek(werk.Bestand(TaalBestand(2)), {{5006, "Rij"}}));
    // Six bytes, shorter than the eight-byte name a library starts with, so the lazy load must
    // refuse it at opening and go on to the next folder.
    std::ofstream(programma.Bestand(TaalBestand(2)), std::ios::binary) << "TRTAAL";
    const fs::path oud = fs::current_path();
    fs::current_path(werk.Pad());
    Teksten t;
    const bool geladen = LaadTaalLui(t, 2, programma.Pad());
    // Put back before the result is asserted, because a fatal failure leaves the test at once and
    // would skip it.
    fs::current_path(oud);
    ASSERT_TRUE(geladen);
    EXPECT_EQ(t.Geef(5006), "Rij");
    // Loading at once afterwards drops the lazy library.
    ASSERT_TRUE(LaadTaal(t, 1, TR_BIN_DIR));
    // With the source gone, a text missing from the new language cannot be filled in from the
    // earlier one.
    EXPECT_FALSE(t.bron);
}

TEST(TekstTabel, LeestIdsTekstenEnOntsnappingen)
{
    std::istringstream in(
        "# comment\n"
        "\n"
        "1\tgewoon\r\n"
        "2\t\"  spaties  \"\n"
        "3\ttwee\\nregels\\ten \\\"aanhalingstekens\\\" \\\\\n"
        "4\t\n"
        "5\t\"\"\n"
        "6\t\"half\n");
    std::string fout;
    const auto tabel = LeesTekstTabel(in, fout);
    ASSERT_TRUE(tabel) << fout;
    const std::map<int, std::string> verwacht = {
        {1, "gewoon"}, {2, "  spaties  "}, {3, "twee\nregels\ten \"aanhalingstekens\" \\"},
        {4, ""},       {5, ""},            {6, "\"half"},
    };
    EXPECT_EQ(*tabel, verwacht);
}

TEST(TekstTabel, FoutenNoemenDeRegel)
{
    struct Geval {
        const char* tabel;
        const char* melding;
    } gevallen[] = {
        {"1\ta\n1 zonder tab\n", "line 2: no tab"},
        {"x1\ta\n", "line 1: the id is not a number"},
        {"70000\ta\n", "line 1: the id is above 65535"},
        {"1\ta\n2\tb\n1\tc\n", "line 3: id 1 appears twice"},
        {"1\tachter \n", "line 1: spaces"},
        {"1\t voor\n", "line 1: spaces"},
        {"1\tfout \\q\n", "line 1: unknown escape"},
        {"1\t\xC3\n", "line 1: the text is not UTF-8"},
    };
    for (const auto& g : gevallen) {
        std::istringstream in(g.tabel);
        std::string fout;
        EXPECT_FALSE(LeesTekstTabel(in, fout)) << g.tabel;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for a prefix.
        EXPECT_EQ(fout.rfind(g.melding, 0), 0u) << fout;
    }
}

// An id listed twice, or a target named twice within one window, would make one text overwrite
// another.
TEST(Venstertabellen, IdsKomenEenKeerVoorEnDoelenZijnUniek)
{
    std::set<int> ids;
    for (int id : AlleTekstIds()) EXPECT_TRUE(ids.insert(id).second) << id;
    for (auto tabel : {HoofdvensterTeksten(), BerichtvensterTeksten(), EigenschappenTeksten(), VoorbeeldvensterTeksten()}) {
        // A new set for each table: a target has to be unique within its own window, while two
        // windows may use the same name.
        std::set<std::string_view> doelen;
        for (const auto& v : tabel) EXPECT_TRUE(doelen.insert(v.doel).second) << v.doel;
    }
    // Pins the first and last row and the size of the small table, so that rows lost at either end
    // are noticed.
    EXPECT_EQ(HoofdvensterTeksten().front().id, 1000);
    EXPECT_EQ(HoofdvensterTeksten().back().id, 1528);
    EXPECT_EQ(BerichtvensterTeksten().size(), 6u);
}

}  // namespace
}  // namespace tr
