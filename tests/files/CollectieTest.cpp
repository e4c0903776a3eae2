// The program's own collection: every puzzle its index lists reads, has the
// size and titles the index gives, exactly one solution, which is its
// example, and the difficulty the index states; and the collection as a
// whole keeps its promises of number, sizes and colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "files/PuzzelBestand.h"
#include "model/Puzzel.h"
#include "solver/Volledig.h"
#include "text/Mappen.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

struct Regel {
    std::string bestand, nl, en;
    int moeilijkheid = 0, kolommen = 0, rijen = 0;
};

// The index: one puzzle a line, tab-separated; '#' starts a comment line.
std::vector<Regel> LeesIndex(const fs::path& pad)
{
    std::vector<Regel> uit;
    std::ifstream in(pad);
    std::string regel;
    while (std::getline(in, regel)) {
        if (regel.empty() || regel[0] == '#') continue;
        std::vector<std::string> velden;
        std::stringstream s(regel);
        std::string veld;
        while (std::getline(s, veld, '\t')) velden.push_back(veld);
        EXPECT_EQ(velden.size(), 6u) << regel;
        if (velden.size() != 6) continue;
        uit.push_back({velden[0], velden[1], velden[2], std::stoi(velden[3]), std::stoi(velden[4]), std::stoi(velden[5])});
    }
    return uit;
}

const fs::path Bron = fs::path(TR_SOURCE_DIR) / "collectie";

// The fewest puzzles the collection holds at each difficulty.
constexpr int MinPerNiveau = 10;

TEST(Collectie, ElkePuzzelIsUniekEnZoMoeilijkAlsGezegd)
{
    const auto index = LeesIndex(Bron / "titels.tsv");
    ASSERT_FALSE(index.empty());
    for (const Regel& r : index) {
        SCOPED_TRACE(r.bestand);
        std::string inhoud;
        ASSERT_TRUE(LeesBestand((Bron / r.bestand).string(), inhoud).Gelukt());
        Puzzel p;
        ASSERT_EQ(LeesPuzzelInhoud(p, inhoud), 0);
        EXPECT_EQ(p.Kolommen, r.kolommen);
        EXPECT_EQ(p.Rijen, r.rijen);
        ASSERT_TRUE(p.VoorbeeldAanwezig);
        EXPECT_FALSE(r.nl.empty());
        EXPECT_FALSE(r.en.empty());

        const VolResultaat uit = LosVolledig(VolPuzzelUitGetallen(p));
        ASSERT_EQ(uit.uitkomst, VolUitkomst::Uniek);
        const std::vector<VakInhoud> oplossing = ModelKleuren(uit.oplossingen.at(0));
        ASSERT_EQ(oplossing.size(), p.Voorbeeld.size());
        for (std::size_t k = 0; k < oplossing.size(); ++k) ASSERT_EQ(oplossing[k], p.Voorbeeld[k].Kleur) << "cell " << k + 1;
        EXPECT_EQ(uit.moeilijkheid, r.moeilijkheid);
    }
}

TEST(Collectie, HeeftWatZeBelooft)
{
    const auto index = LeesIndex(Bron / "titels.tsv");
    EXPECT_GE(index.size(), 60u);
    std::set<std::string> namen, titels;
    int kleurig = 0, kleinste = 99, grootste = 0;
    std::map<int, int> perNiveau;  // difficulty -> puzzles
    for (const Regel& r : index) {
        EXPECT_TRUE(namen.insert(r.bestand).second) << "twice: " << r.bestand;
        EXPECT_TRUE(titels.insert(r.nl).second) << "title twice: " << r.nl;
        EXPECT_GE(std::min(r.kolommen, r.rijen), 5) << r.bestand;
        EXPECT_LE(std::max(r.kolommen, r.rijen), 50) << r.bestand;
        kleinste = std::min({kleinste, r.kolommen, r.rijen});
        grootste = std::max({grootste, r.kolommen, r.rijen});
        ++perNiveau[r.moeilijkheid];
        std::string inhoud;
        Puzzel p;
        if (LeesBestand((Bron / r.bestand).string(), inhoud).Gelukt() && LeesPuzzelInhoud(p, inhoud) == 0 &&
            p.AantalKleuren >= 2)
            ++kleurig;
    }
    EXPECT_EQ(kleinste, 5);
    EXPECT_EQ(grootste, 50);
    EXPECT_GE(kleurig * 3, static_cast<int>(index.size()));
    // Spread over the four difficulties, each with a fair share, and no other.
    for (int niveau = 1; niveau <= 4; ++niveau) EXPECT_GE(perNiveau[niveau], MinPerNiveau) << "difficulty " << niveau;
    EXPECT_EQ(perNiveau.size(), 4u);

    // No puzzle in the folder that the index leaves out.
    for (const auto& e : fs::directory_iterator(Bron))
        if (e.path().extension() == ".trfe") {
            EXPECT_TRUE(namen.count(e.path().filename().string())) << e.path();
        }
}

// The build folder holds a copy, where the program finds it.
TEST(Collectie, DeBouwmapHeeftEenKopie)
{
    const std::string map = CollectieMap(TR_BIN_DIR);
    ASSERT_FALSE(map.empty());
    EXPECT_EQ(fs::weakly_canonical(map), fs::weakly_canonical(fs::path(TR_BIN_DIR) / "collectie"));
    for (const Regel& r : LeesIndex(Bron / "titels.tsv")) EXPECT_TRUE(fs::is_regular_file(fs::path(map) / r.bestand)) << r.bestand;
    EXPECT_TRUE(fs::is_regular_file(fs::path(map) / "titels.tsv"));
}

}  // namespace
}  // namespace tr
