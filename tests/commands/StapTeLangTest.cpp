// F9 on a puzzle with a line longer than the step-by-step solver takes: it
// does not start, says so and which line, and offers the full solver; Yes
// runs it, No leaves the board alone. A line of exactly 20 numbers starts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/OplosCommando.h"
#include "commands/Oplossen.h"
#include "commands/PuzzelLezen.h"
#include "files/PuzzelBestand.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

// One row of `getallen` single cells in 2 x getallen cells, every other cell
// filled; a second row empty. The columns follow; `kolom` puts the long line
// in the columns instead (the puzzle turned: column 1 the long one).
std::string Puzzel1(int getallen, bool kolom)
{
    const int lengte = 2 * getallen;
    std::string lang, kort;
    for (int i = 0; i < getallen; ++i) lang += "A1\r\n";
    lang += "R\r\n";
    for (int i = 0; i < lengte; ++i) kort += i % 2 ? "R\r\n" : "A1\r\nR\r\n";
    std::string s = "Version=01\r\nPuzzleEmpty=true\r\nExample=false\r\nColourA=0\r\nColourB=-1\r\nColourC=-1\r\n";
    s += kolom ? "Row=" + std::to_string(lengte) + "\r\nColumn=2\r\n" : "Row=2\r\nColumn=" + std::to_string(lengte) + "\r\n";
    s += "[Numbers]\r\n";
    s += kolom ? kort + lang + "R\r\n" : lang + "R\r\n" + kort;
    return s;
}

struct Geval {
    const char* naam;
    int getallen;
    bool kolom;
    Antwoord antwoord;
    std::vector<int> berichten;
    std::string lijn;  // the line the question names; empty: none asked
};

TEST(StapTeLang, F9VraagtOfDeVolledigeOplosserHetDoet)
{
    const Geval gevallen[] = {
        {"21 numbers, No", 21, false, Antwoord::Nee, {954}, "Row 1"},
        {"21 numbers, Yes", 21, false, Antwoord::Ja, {954, 970, 971}, "Row 1"},
        {"40 numbers in a column, No", 40, true, Antwoord::Nee, {954}, "Column 1"},
        {"20 numbers: the step-by-step solver", 20, false, Antwoord::Ok, {907, 908}, ""},
    };
    for (const Geval& g : gevallen) {
        NepScherm s;
        Toepassing t(s);
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
        Puzzel gelezen;
        ASSERT_EQ(LeesPuzzelInhoud(gelezen, Puzzel1(g.getallen, g.kolom)), 0) << g.naam;
        t.puzzel = gelezen;
        t.weergave.Modus = Modus::Oplossen;
        s.antwoorden = {g.antwoord};
        OplossenZonderClick(t);
        std::vector<int> soorten;
        for (const auto& b : s.berichten) soorten.push_back(b.soort);
        EXPECT_EQ(soorten, g.berichten) << g.naam;
        int gevuld = 0;
        for (const TVak& v : t.puzzel.Vakken) gevuld += v.Kleur == VakInhoud::A;
        EXPECT_EQ(gevuld, g.antwoord == Antwoord::Nee ? 0 : g.getallen) << g.naam;
        if (g.lijn.empty()) continue;
        ASSERT_FALSE(s.berichten.empty());
        EXPECT_TRUE(s.berichten[0].modaal);
        EXPECT_EQ(s.berichten[0].tekst.value_or(""),
                  g.lijn + " has " + std::to_string(g.getallen) +
                      " numbers, and the step-by-step solver works with at most 20 numbers a line. Do you want the "
                      "full solver (Help → Solve completely, Ctrl+F9) to solve the puzzle instead?")
            << g.naam;
        EXPECT_FALSE(t.bewerking.SolverBezig);
        EXPECT_TRUE(t.weergave.CommandoAan[static_cast<std::size_t>(Commando::OplossenZonder)]) << g.naam;
    }
}

TEST(StapTeLang, EersteTeLangeLijnRijenVoorKolommen)
{
    Teksten geen;
    Puzzel p;
    ASSERT_EQ(LeesPuzzelInhoud(p, Puzzel1(20, false)), 0);
    EXPECT_FALSE(EersteTeLangeLijn(p, geen)) << "20 numbers fit";
    ASSERT_EQ(LeesPuzzelInhoud(p, Puzzel1(25, true)), 0);
    const auto kolom = EersteTeLangeLijn(p, geen);
    ASSERT_TRUE(kolom);
    EXPECT_EQ(kolom->aantal, 25);
    EXPECT_EQ(kolom->naam, " 1");
    // A long row and a long column: the row is named.
    p.RijInfo[3].Aantal = 21;
    const auto rij = EersteTeLangeLijn(p, geen);
    ASSERT_TRUE(rij);
    EXPECT_EQ(rij->naam, " 3");
    EXPECT_EQ(rij->aantal, 21);
}

}  // namespace
}  // namespace tr::test
