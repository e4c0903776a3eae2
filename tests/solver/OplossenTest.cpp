// The solver driver and the solve command, on whole puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Hulp.h"
#include "commands/OplosCommando.h"
#include "files/PuzzelBestand.h"
#include "solver/Oplosser.h"

namespace tr::test {
namespace {

bool IsTegenspraak(int soort) { return soort == 915 || soort == 916 || (soort >= 917 && soort <= 928) || soort == 935; }

OplosOpties ElkMoment()
{
    OplosOpties o;
    o.gebeurtenisIntervalMs = 0;
    return o;
}

std::string Tekst(const std::vector<std::string>& plaatje)
{
    std::string uit;
    for (const auto& r : plaatje) uit += "\"" + r + "\",\n";
    return uit;
}

TEST(PuzzelOplossen, RijZonderGetallenWordtStippen)
{
    Omgeving o;
    MaakPuzzelUitPlaatje(o.t.puzzel, {"...", "ABA"});
    EXPECT_EQ(PuzzelOplossen(o.t, ElkMoment()), OplosUitkomst::Opgelost);
    EXPECT_EQ(Bord(o.t.puzzel), (std::vector<std::string>{"XXX", "ABA"}));
    EXPECT_TRUE(o.t.puzzel.RijInfo[1].Opgelost);
    EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Veranderd);
    for (const auto& b : o.t.puzzel.GetalVakken) EXPECT_TRUE(b.Gevinkt);
}

// Whole puzzles solved to their exact final boards.
TEST(PuzzelOplossen, HelePuzzels)
{
    struct Geval {
        std::vector<std::string> plaatje;
        OplosUitkomst res;
        std::vector<std::string> bord;
    };
    const std::vector<Geval> gevallen = {
        {{"AAB..", ".AB..", "..BBA", "A...A", "AA.AA"},
         OplosUitkomst::Opgelost,
         {"AABXX", "XABXX", "XXBBA", "AXXXA", "AAXAA"}},
        {{".BCBA.CC", "BC.C.A.C", "C.BA.A.C", "AB.A.CBA", ".ABCBB.B", ".ABB.BB.", ".B..ACAB"},
         OplosUitkomst::Opgelost,
         {"XBCBAXCC", "BCXCXAXC", "CXBAXAXC", "ABXAXCBA", "XABCBBXB", "XABBXBBX", "XBXXACAB"}},
        {{"C.BBA.", "CC.A.B", ".CAAB.", "B..CCC", "BAA..C"},
         OplosUitkomst::NietOpgelost,
         {"WWBBAX", "CCXAWW", "WWAAWW", "BXXCCC", "BAAXXC"}},
        // Several pictures fit these clues: the solver stops where they differ.
        {{"......", ".A.A..", ".AA...", ".....A", "...A.."},
         OplosUitkomst::NietOpgelost,
         {"XXXXXX", "XWXWXW", "XWAWXX", "XWXWXW", "XWXWXW"}},
    };
    for (const auto& g : gevallen) {
        Omgeving o;
        MaakPuzzelUitPlaatje(o.t.puzzel, g.plaatje);
        EXPECT_EQ(PuzzelOplossen(o.t, ElkMoment()), g.res) << Tekst(g.plaatje);
        EXPECT_EQ(Bord(o.t.puzzel), g.bord) << Tekst(g.plaatje);
        EXPECT_EQ(o.Soorten(), std::vector<int>{907});
    }
}

TEST(OplossenZonderClick, MeldtOpgelostOfNiet)
{
    struct Geval {
        std::vector<std::string> plaatje;
        int melding;
    };
    for (const auto& g : {Geval{{"AB", "B."}, 908}, Geval{{"A.", ".A"}, 909}}) {
        Omgeving o;
        MaakPuzzelUitPlaatje(o.t.puzzel, g.plaatje);
        OplossenZonderClick(o.t);
        EXPECT_EQ(o.Soorten(), (std::vector<int>{907, g.melding}));
        EXPECT_FALSE(o.scherm.berichten[0].modaal);  // the progress line
        EXPECT_TRUE(o.scherm.berichten[1].modaal);
        EXPECT_FALSE(o.scherm.bijgewerkt.empty());
        EXPECT_GE(o.scherm.berichtGesloten, 1);
    }
    // Entering clues has nothing to solve.
    Omgeving o;
    MaakPuzzelUitPlaatje(o.t.puzzel, {"AB", "B."});
    o.t.weergave.Modus = Modus::Invoeren;
    OplossenZonderClick(o.t);
    EXPECT_TRUE(o.scherm.berichten.empty());
    EXPECT_EQ(Bord(o.t.puzzel), (std::vector<std::string>{"WW", "WW"}));
}

// While the solver runs the commands that could change or replace the
// puzzle are off; afterwards each is as it was, however the run ended.
TEST(PuzzelOplossen, CommandosUitTijdensDeRun)
{
    const Commando uit[] = {Commando::Invoeren,          Commando::Ontwerpen,        Commando::Openen,
                            Commando::Opslaan,           Commando::Opslaanals,       Commando::Voorbeeldopslaan,
                            Commando::Sluiten,           Commando::Afsluiten,        Commando::OngedaanMaken,
                            Commando::GegevensAanpassen, Commando::OntwerpAanpassen, Commando::OplossenZonder};
    enum class Einde { Gewoon, Afgebroken, Fout };
    for (Einde einde : {Einde::Gewoon, Einde::Afgebroken, Einde::Fout}) {
        Omgeving o;
        MaakPuzzelUitPlaatje(o.t.puzzel, {"AAB..", ".AB..", "..BBA", "A...A", "AA.AA"});
        for (Commando c : uit) ZetCommando(o.t, c, true);
        ZetCommando(o.t, Commando::Voorbeeldopslaan, false);
        ZetCommando(o.t, Commando::ZoomIn, true);
        int tijdens = 0;
        o.scherm.bijGebeurtenissen = [&] {
            ++tijdens;
            EXPECT_TRUE(o.t.bewerking.SolverBezig);
            for (Commando c : uit) EXPECT_EQ(o.scherm.Commando(c), false);
            EXPECT_EQ(o.scherm.Commando(Commando::ZoomIn), true);
            if (einde == Einde::Afgebroken) o.t.Afbreken = true;
            if (einde == Einde::Fout) throw std::runtime_error("stop");
        };
        if (einde == Einde::Fout) {
            EXPECT_THROW(PuzzelOplossen(o.t, ElkMoment()), std::runtime_error);
        }
        else PuzzelOplossen(o.t, ElkMoment());
        EXPECT_GT(tijdens, 0);
        EXPECT_FALSE(o.t.bewerking.SolverBezig);
        for (Commando c : uit)
            EXPECT_EQ(o.scherm.Commando(c), c != Commando::Voorbeeldopslaan) << static_cast<int>(c);
        EXPECT_EQ(o.scherm.Commando(Commando::Voorbeeldopslaan), false);
    }
}

// Cancelling at any moment leaves a sound board: what is filled agrees with
// the picture; the result is 4 unless every row was complete.
TEST(PuzzelOplossen, AfbrekenOpElkMoment)
{
    const std::vector<std::string> plaatje = {"C.BBA.", "CC.A.B", ".CAAB.", "B..CCC", "BAA..C"};
    int totaal = 0;
    {
        Omgeving o;
        MaakPuzzelUitPlaatje(o.t.puzzel, plaatje);
        PuzzelOplossen(o.t, ElkMoment());
        totaal = o.scherm.gebeurtenissen;
    }
    ASSERT_GT(totaal, 5);
    for (int n = 1; n <= totaal; ++n) {
        Omgeving o;
        MaakPuzzelUitPlaatje(o.t.puzzel, plaatje);
        o.scherm.bijGebeurtenissen = [&] {
            if (o.scherm.gebeurtenissen == n) o.t.Afbreken = true;
        };
        const OplosUitkomst r = PuzzelOplossen(o.t, ElkMoment());
        bool rijenKlaar = true;
        for (int rij = 1; rij <= o.t.puzzel.Rijen; ++rij) rijenKlaar = rijenKlaar && o.t.puzzel.RijInfo[static_cast<std::size_t>(rij)].Opgelost;
        EXPECT_EQ(r, rijenKlaar && n == totaal ? OplosUitkomst::Opgelost : OplosUitkomst::NietOpgelost) << n;
        EXPECT_TRUE(KlopMetVoorbeeld(o.t.puzzel)) << n;
        EXPECT_EQ(o.Soorten(), std::vector<int>{907}) << n;
        EXPECT_LE(o.scherm.gebeurtenissen, n + 1) << n;
    }
}

// A second run after one that ended by itself changes no cell.
TEST(PuzzelOplossen, NogmaalsOplossenVerandertNiets)
{
    for (const auto& plaatje : {std::vector<std::string>{"......", ".A.A..", ".AA...", ".....A", "...A.."},
                                std::vector<std::string>{"C.BBA.", "CC.A.B", ".CAAB.", "B..CCC", "BAA..C"}}) {
        Omgeving o;
        MaakPuzzelUitPlaatje(o.t.puzzel, plaatje);
        const OplosUitkomst eerste = PuzzelOplossen(o.t, ElkMoment());
        const auto bord = Bord(o.t.puzzel);
        EXPECT_EQ(PuzzelOplossen(o.t, ElkMoment()), eerste);
        EXPECT_EQ(Bord(o.t.puzzel), bord);
    }
}

// Ranges kept from a run on a board with a wrong cell made a later run on
// the corrected board report a contradiction; every run starts afresh.
TEST(PuzzelOplossen, EerdereRunLaatGeenSporen)
{
    const std::vector<std::string> plaatje = {"AAAA", "A..A", "AAAA", ".A.A", ".A.A",
                                              "AA.A", ".AA.", "AAAA", "AAA.", "AAAA"};
    Omgeving o;
    Puzzel& p = o.t.puzzel;
    MaakPuzzelUitPlaatje(p, plaatje);
    p.Vakken[25].Kleur = VakInhoud::Stip;  // a wrong dot; the picture has colour A there
    p.Vakken[25].PuzzelKleur = PaletStip;
    EXPECT_EQ(PuzzelOplossen(o.t, ElkMoment()), OplosUitkomst::NietOpgelost);
    for (auto& v : p.Vakken) {
        v.Kleur = VakInhoud::Wit;
        v.PuzzelKleur = PaletWit;
    }
    o.scherm.berichten.clear();
    EXPECT_EQ(PuzzelOplossen(o.t, ElkMoment()), OplosUitkomst::Opgelost);
    EXPECT_EQ(o.Soorten(), std::vector<int>{907});
    EXPECT_TRUE(KlopMetVoorbeeld(p));
}

// Row 2 is B1 and column 3 is A1, so their common cell is empty; the steps
// of the passes cannot tell (a blank cell has no "not B" or "not A"), the
// final phase of complete line logic can. Its progress line names it.
TEST(PuzzelOplossen, LijnlogicaAlsDeStappenVastlopen)
{
    const std::vector<std::string> plaatje = {"....BA", ".B....", "B.A..."};
    struct Geval {
        bool strict;
        std::vector<std::string> bord;
    };
    for (const Geval& g : {Geval{true, {"WWWXWW", "WWWXWX", "WWWXWW"}}, Geval{false, {"WWWXWW", "WWXXWX", "WWWXWW"}}}) {
        Omgeving o;
        o.t.teksten.Tekst[5009] = "Pass";
        o.t.teksten.Tekst[5051] = "complete line logic";
        MaakPuzzelUitPlaatje(o.t.puzzel, plaatje);
        OplosOpties opties = ElkMoment();
        opties.strict = g.strict;
        EXPECT_EQ(PuzzelOplossen(o.t, opties), OplosUitkomst::NietOpgelost);
        EXPECT_EQ(Bord(o.t.puzzel), g.bord) << g.strict;
        EXPECT_EQ(o.Soorten(), std::vector<int>{907});
        const auto& b = o.scherm.bijgewerkt;
        EXPECT_EQ(std::count(b.begin(), b.end(), "Pass 3, complete line logic"), g.strict ? 0 : 1) << g.strict;
    }
}

// Boards in progress whose cells are all correct: the analysis of a part's
// start once coloured a cell for the next number after R1, assuming the
// first number ended with R1. On both boards this decided cells that every
// solution has otherwise, and the run ended with a false contradiction (927
// on the first; 918 on the second, 29 x 9 with four cells given and five
// solutions). Every decided cell must hold in every solution; the example is
// one of them. The first board's clues are also written out, to check them
// against its description.
TEST(PuzzelOplossen, DeelBeginBeslistAlleenWatVastligt)
{
    struct Vak {
        int rij, kolom;
        char letter;
    };
    struct Geval {
        const char* naam;
        std::vector<Getallen> rijen, kolommen;  // empty: not written out
        std::vector<std::string> voorbeeld;
        std::vector<Vak> gegeven;
    };
    const Getallen leeg;
    const std::vector<Geval> gevallen = {
        {"4 x 18",
         {{{'B', 1}, {'B', 2}, {'A', 2}}, {{'A', 3}, {'B', 1}, {'A', 1}, {'A', 2}, {'B', 1}}, {{'B', 2}, {'A', 1}}, {{'A', 2}, {'B', 1}}},
         {leeg, {{'B', 1}, {'A', 1}}, {{'A', 1}}, {{'A', 1}}, {{'B', 1}}, {{'B', 1}, {'B', 1}, {'A', 1}}, {{'B', 1}, {'A', 1}},
          {{'A', 1}}, {{'A', 1}, {'B', 1}}, leeg, leeg, leeg, {{'A', 1}}, leeg, {{'A', 1}}, {{'A', 1}}, {{'B', 1}}, {{'A', 1}, {'B', 1}}},
         {".B...BBAA.........", ".AAA....B...A.AAB.", "....BB...........A", ".....AA..........B"},
         {{2, 9, 'B'}, {2, 12, 'X'}}},
        {"29 x 9",
         {},
         {},
         {"BBBB.....", ".A...ABAB", ".AB.BBAA.", "A....A.BA", "ABABB....", ".ABB.AA.A", "BA...B...", "...AAB..A",
          "A...BBBAA", ".BAAA...B", ".B...A.AA", "BBA.AABA.", "A...B..BB", "....A.A..", "A.B....AA", "AB.B..A..",
          "..BB.A.B.", "A.AA.ABBA", "....B.B.B", "AB.....A.", "BBB..B.AA", "...B..BB.", "B..A.B.AA", "..BB.A...",
          "..BAA....", "BABA.....", "BB.A..ABB", "...BBBA.B", "ABBAB..BB"},
         {{2, 9, 'B'}, {4, 9, 'A'}, {16, 6, 'X'}, {29, 9, 'B'}}},
    };
    auto zelfde = [](const std::vector<Getallen>& a, const std::vector<Getallen>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].size() != b[i].size()) return false;
            for (std::size_t j = 0; j < a[i].size(); ++j)
                if (a[i][j].kleur != b[i][j].kleur || a[i][j].waarde != b[i][j].waarde) return false;
        }
        return true;
    };
    for (const auto& g : gevallen) {
        std::vector<Getallen> rijen, kolommen;
        GetallenVanPlaatje(g.voorbeeld, rijen, kolommen);
        if (!g.rijen.empty()) {
            ASSERT_TRUE(zelfde(rijen, g.rijen) && zelfde(kolommen, g.kolommen)) << g.naam;
        }
        std::vector<std::string> bord(g.voorbeeld.size(), std::string(g.voorbeeld[0].size(), 'W'));
        for (const Vak& v : g.gegeven) {
            const char juist = g.voorbeeld[static_cast<std::size_t>(v.rij - 1)][static_cast<std::size_t>(v.kolom - 1)];
            ASSERT_EQ(v.letter, juist == '.' ? 'X' : juist) << g.naam;
            bord[static_cast<std::size_t>(v.rij - 1)][static_cast<std::size_t>(v.kolom - 1)] = v.letter;
        }
        for (bool strict : {false, true}) {
            Omgeving o;
            Puzzel& p = o.t.puzzel;
            MaakPuzzelUitPlaatje(p, g.voorbeeld);
            ZetBord(p, bord);
            OplosOpties opties = ElkMoment();
            opties.strict = strict;
            PuzzelOplossen(o.t, opties);
            EXPECT_EQ(o.Soorten(), std::vector<int>{907}) << g.naam;
            EXPECT_TRUE(KlopMetVoorbeeld(p)) << g.naam << "\n" << Tekst(Bord(p));
        }
    }
}

// A line of a sound puzzle can have more than 20 parts and 50 runs on its
// way to the solution: row 1 here gets 20 dots between its cells after the
// first pass. Such lines were once refused as too large for the tables.
TEST(PuzzelOplossen, LijnMetVeelDelen)
{
    std::vector<Getallen> rijen = {Getallen(11, {'A', 1}), Getallen(10, {'B', 1})};
    std::vector<Getallen> kolommen(41);
    for (int c = 1; c <= 41; c += 4) kolommen[static_cast<std::size_t>(c - 1)] = {{'A', 1}};
    for (int c = 3; c <= 41; c += 4) kolommen[static_cast<std::size_t>(c - 1)] = {{'B', 1}};
    for (bool strict : {false, true}) {
        Omgeving o;
        MaakPuzzel(o.t.puzzel, rijen, kolommen);
        OplosOpties opties = ElkMoment();
        opties.strict = strict;
        EXPECT_EQ(PuzzelOplossen(o.t, opties), OplosUitkomst::Opgelost);
        EXPECT_EQ(o.Soorten(), std::vector<int>{907});
        std::string rij1, rij2;
        for (int c = 1; c <= 41; ++c) {
            rij1 += c % 4 == 1 ? 'A' : 'X';
            rij2 += c % 4 == 3 ? 'B' : 'X';
        }
        EXPECT_EQ(Bord(o.t.puzzel), (std::vector<std::string>{rij1, rij2}));
    }
}

// A line with more numbers than the solver's tables hold is refused before
// anything is solved, with a message naming it. (F9 asks before this check
// runs, whether the full solver should solve it instead:
// tests/commands/StapTeLangTest.cpp.)
TEST(PuzzelOplossen, TeveelGetallenWordtGeweigerd)
{
    Getallen veel;
    for (int i = 0; i < 21; ++i) veel.push_back({'A', 1});
    for (int richting : {RichtingRij, RichtingKolom}) {
        Omgeving o;
        if (richting == RichtingRij) MaakPuzzel(o.t.puzzel, {{}, veel}, std::vector<Getallen>(45));
        else MaakPuzzel(o.t.puzzel, std::vector<Getallen>(45), {{}, {}, veel});
        ZetCommando(o.t, Commando::OplossenZonder, true);
        EXPECT_EQ(PuzzelOplossen(o.t, ElkMoment()), OplosUitkomst::Geweigerd);
        ASSERT_EQ(o.Soorten(), std::vector<int>{936});
        EXPECT_EQ(o.scherm.berichten[0].tekst.value_or(""), richting == RichtingRij ? " 2" : " 3");
        EXPECT_EQ(o.scherm.Commando(Commando::OplossenZonder), true);
        for (const auto& v : o.t.puzzel.Vakken) EXPECT_EQ(v.Kleur, VakInhoud::Wit);
    }
}

// Clues no picture satisfies and boards with wrong cells end with the
// solver's own messages and result 4.
TEST(PuzzelOplossen, OnmogelijkeGetallen)
{
    struct Geval {
        const char* naam;
        std::vector<Getallen> rijen, kolommen;
        std::vector<std::string> bord;
    };
    const std::vector<Geval> gevallen = {
        {"som groter dan de lijn", {{{'A', 5}}, {}}, {{{'A', 1}}, {{'A', 1}}, {}, {}}, {}},
        {"getallen passen niet", {{{'A', 2}, {'A', 2}}, {}, {}}, {{{'A', 1}}, {{'A', 1}}, {}, {{'A', 1}}}, {}},
        {"kruisende totalen verschillen", {{{'A', 2}}, {{'A', 2}}}, {{{'A', 1}}, {{'A', 1}}}, {}},
        {"verkeerd gekleurd vak", {{{'A', 1}}, {{'A', 1}}}, {{{'A', 1}}, {{'A', 1}}}, {"AX", "AX"}},
        {"verkeerde kleur", {{{'A', 1}, {'B', 1}}, {{'B', 1}}}, {{{'A', 1}}, {{'B', 2}}, {}}, {"BWW", "WWW"}},
        // A line without numbers used to be painted over with dots, even a
        // cell that a crossing line had coloured, and the puzzle was then
        // reported solved.
        {"kleur in een lijn zonder getallen", {{}, {{'A', 1}}}, {{}}, {}},
        {"kolommen zonder getallen", {{}, {}, {}, {{'A', 4}}}, {{}, {}, {}, {{'A', 1}}}, {}},
    };
    for (const auto& g : gevallen) {
        Omgeving o;
        MaakPuzzel(o.t.puzzel, g.rijen, g.kolommen);
        if (!g.bord.empty()) ZetBord(o.t.puzzel, g.bord);
        EXPECT_EQ(PuzzelOplossen(o.t, ElkMoment()), OplosUitkomst::NietOpgelost) << g.naam;
        bool gemeld = false;
        for (int s : o.Soorten()) gemeld = gemeld || IsTegenspraak(s);
        EXPECT_TRUE(gemeld) << g.naam;
    }
}

// Random pictures: whatever the solver decides agrees with the picture, a
// sound puzzle never gives a contradiction, and a solved board fits every
// clue. With one solution the picture is what it must find.
TEST(PuzzelOplossen, WillekeurigePlaatjes)
{
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> maat(2, 9);
    std::uniform_real_distribution<double> dicht(0.2, 0.8);
    int opgelost = 0;
    for (int i = 0; i < 2400; ++i) {
        const auto plaatje = WillekeurigPlaatje(rng, maat(rng), maat(rng), 1 + i % 3, dicht(rng));
        Omgeving o;
        MaakPuzzelUitPlaatje(o.t.puzzel, plaatje);
        const OplosUitkomst r = PuzzelOplossen(o.t, ElkMoment());
        ASSERT_TRUE(r == OplosUitkomst::Opgelost || r == OplosUitkomst::NietOpgelost) << Tekst(plaatje);
        ASSERT_EQ(o.Soorten(), std::vector<int>{907}) << Tekst(plaatje);
        if (r == OplosUitkomst::Opgelost) {
            ASSERT_TRUE(VoldoetAanGetallen(o.t.puzzel, plaatje)) << Tekst(plaatje);
            ++opgelost;
        }
        if (Eenduidig(plaatje)) {
            ASSERT_TRUE(KlopMetVoorbeeld(o.t.puzzel)) << Tekst(plaatje);
        }
    }
    EXPECT_GT(opgelost, 600);
}

// Random clues and random cells: the solver always ends, with 2, 4 or 9,
// and never reads or writes past its tables.
TEST(PuzzelOplossen, WillekeurigeGetallenEnVakken)
{
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 1500; ++i) {
        const int rijen = 1 + static_cast<int>(rng() % (i % 10 == 0 ? 40 : 10));
        const int kolommen = 1 + static_cast<int>(rng() % (i % 10 == 0 ? 40 : 10));
        const int kleuren = 1 + static_cast<int>(rng() % 3);
        std::vector<Getallen> r(static_cast<std::size_t>(rijen)), k(static_cast<std::size_t>(kolommen));
        for (auto* lijnen : {&r, &k})
            for (auto& l : *lijnen) {
                const int n = static_cast<int>(rng() % 7);
                for (int j = 0; j < n; ++j)
                    l.push_back({static_cast<char>('A' + rng() % static_cast<unsigned>(kleuren)), 1 + static_cast<int>(rng() % 12)});
            }
        Omgeving o;
        MaakPuzzel(o.t.puzzel, r, k);
        const double vol = u(rng) * 0.5;
        for (auto& v : o.t.puzzel.Vakken)
            if (u(rng) < vol) {
                VakInhoud w = VakInhoudVan(Nummer(VakInhoud::A) + static_cast<int>(rng() % 4));
                if (Gekleurd(w) && Nummer(w) > kleuren) w = VakInhoud::Stip;
                v.Kleur = w;
                v.PuzzelKleur = KleurNaarPuzzelKleur(o.t.puzzel, w);
            }
        int gebeurtenissen = 0;
        o.scherm.bijGebeurtenissen = [&] {
            if (++gebeurtenissen > 100000) o.t.Afbreken = true;
        };
        OplosUitkomst res = OplosUitkomst::Geweigerd;
        ASSERT_NO_THROW(res = PuzzelOplossen(o.t, ElkMoment())) << i;
        EXPECT_TRUE(res == OplosUitkomst::Geweigerd || res == OplosUitkomst::NietOpgelost || res == OplosUitkomst::Opgelost) << i;
        // Solved means: every line shows exactly its numbers.
        if (res == OplosUitkomst::Opgelost) {
            EXPECT_TRUE(VoldoetAan(o.t.puzzel, r, k)) << i;
        }
        ASSERT_LE(gebeurtenissen, 100000) << i;
    }
}

// The puzzles of the shared corpus, read with the program's reader: each is
// solved to exactly its example picture.
TEST(PuzzelOplossen, Corpus)
{
    const std::filesystem::path map = std::filesystem::path(TR_SOURCE_DIR) / ".." / "shared" / "corpus";
    if (!std::filesystem::is_directory(map)) GTEST_SKIP() << "no corpus";
    int gelezen = 0;
    for (const auto& e : std::filesystem::directory_iterator(map)) {
        if (e.path().extension() != ".trfe") continue;
        Omgeving o;
        ASSERT_EQ(LeesPuzzel(o.t, e.path().string()), Verloop::Gelukt) << e.path();
        ++gelezen;
        OplosOpties opties;
        opties.tekenen = false;
        EXPECT_EQ(PuzzelOplossen(o.t, opties), OplosUitkomst::Opgelost) << e.path();
        bool gelijk = true;
        for (std::size_t k = 0; k < o.t.puzzel.Vakken.size(); ++k) {
            const VakInhoud v = o.t.puzzel.Vakken[k].Kleur, w = o.t.puzzel.Voorbeeld[k].Kleur;
            gelijk = gelijk && (v == VakInhoud::Stip ? w == VakInhoud::Wit : v == w);
        }
        EXPECT_TRUE(gelijk) << e.path();
    }
    EXPECT_GT(gelezen, 0);
}

}  // namespace
}  // namespace tr::test
