// Making puzzles: typed clues checked and saved, designs turned into clues
// and saved, the design test, and every way of not saving leaving the
// puzzle and the disk as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "commands/ModusWissel.h"
#include "commands/OplosCommando.h"
#include "commands/Opslaan.h"
#include "files/Hulp.h"
#include "files/PuzzelBestand.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

// Runs the save and design-test commands on puzzles built in memory, with queued answers and file
// names playing the user. A test builds a design with Ontwerp or typed clues with Invoer, often
// copies the puzzle, fires a command and compares the mode, the messages, the folder and, through
// Zelfde, the puzzle itself. LeesTerug reads saved files back, so that the disk is judged as well
// as memory. TEMP points into the test folder meanwhile, so a scratch file left behind is noticed.
// Tests that loop over cases reuse one application and close the puzzle before building the next.
constexpr std::uint8_t Rood = 25, Blauw = 1;

class MakenTest : public BestandTest {
protected:
    void SetUp() override
    {
        // Comes first because temp lies under map, which belongs to the base class.
        BestandTest::SetUp();
        temp = map / "temp";
        fs::create_directory(temp);
        const char* oud = std::getenv("TEMP");
        // Copied into a string at once, since the pointer from getenv may no longer be valid after
        // setenv. An empty optional records that TEMP was not set at all, which differs from being
        // set to nothing.
        oudeTemp = oud ? std::optional<std::string>(oud) : std::nullopt;
        ::setenv("TEMP", temp.c_str(), 1);
    }
    void TearDown() override
    {
        // Puts back the exact earlier state: a variable that did not exist is removed again, not
        // left empty.
        if (oudeTemp) ::setenv("TEMP", oudeTemp->c_str(), 1);
        else ::unsetenv("TEMP");
        BestandTest::TearDown();
    }

    // A design in design mode from rows of letters: A/B/C a colour, '.' white.
    void Ontwerp(const std::vector<std::string>& rijen)
    {
        // The first row gives the width, so there must be at least one row and all rows must be
        // equally long: the letters are joined below without separators.
        p.Rijen = static_cast<std::uint8_t>(rijen.size());
        p.Kolommen = static_cast<std::uint8_t>(rijen[0].size());
        p.KleurA = PaletZwart;
        p.KleurB = Rood;
        p.KleurC = Blauw;
        // Size and colours have to be in place before the switch to design mode. The cells are
        // filled after it, as nothing else here gives Vakken its size.
        ZetModus(t, ModusVerzoek::Ontwerpen);
        p.BestandNaam = "ontwerp";
        std::string letters;
        for (const std::string& r : rijen)
            for (char c : r) letters += c == '.' ? 'W' : c;
        // The letters run row by row, so {"C.", ".B"} arrives as "CWWB".
        ZetLetters(p, p.Vakken, letters);
        // Marks the design as unsaved work. Zelfde compares this too, so a cancelled save that
        // wrongly counts as saved is caught.
        p.Gewijzigd = Bewaarstaat::Veranderd;
    }

    // Typed clues in entering mode: per line its numbers as "3A 2B".
    void Invoer(int kolommen, const std::vector<std::string>& rijen, const std::vector<std::string>& kolomGetallen)
    {
        p.Kolommen = static_cast<std::uint8_t>(kolommen);
        p.Rijen = static_cast<std::uint8_t>(rijen.size());
        // Two slots per line, so a clue string may hold at most two numbers. A third would be
        // written past the slots of its own line.
        p.MaxRij = 2;
        p.MaxKolom = 2;
        p.KleurA = PaletZwart;
        p.KleurB = Rood;
        p.KleurC = Blauw;
        ZetModus(t, ModusVerzoek::Invoeren);
        p.BestandNaam = "invoer";
        // Writes the numbers of one line into consecutive slots from `eerste`, splitting at single
        // spaces. For "3A 2B" the first space is at 2, giving "3A"; pos becomes 3 and the rest,
        // "2B", is the last number. An empty string skips the loop and leaves the slots as they
        // are.
        auto vul = [&](std::size_t eerste, const std::string& getallen) {
            std::size_t i = eerste;
            for (std::size_t pos = 0; pos < getallen.size();) {
                const std::size_t eind = getallen.find(' ', pos);
                const std::string g = getallen.substr(pos, eind == std::string::npos ? std::string::npos : eind - pos);
                TGetalVak& box = p.GetalVakken.at(i++);
                // The last character is the colour and all before it the number: "2B" gives the
                // text "2" and colour number 'B' - 'A' + 1 = 2.
                box.Tekst = g.substr(0, g.size() - 1);
                box.Kleur = VakInhoudVan(g.back() - 'A' + 1);
                box.PuzzelKleur = KleurNaarPuzzelKleur(p, box.Kleur);
                pos = eind == std::string::npos ? getallen.size() : eind + 1;
            }
        };
        // Lines count from 1 and the vectors from 0. Every line needs an entry, which is why the
        // cases pass empty strings for lines without numbers.
        for (int r = 1; r <= p.Rijen; ++r) vul(EersteBoxVanRij(p, r, false), rijen[static_cast<std::size_t>(r - 1)]);
        for (int c = 1; c <= p.Kolommen; ++c)
            vul(EersteBoxVanKolom(p, c, false), kolomGetallen[static_cast<std::size_t>(c - 1)]);
        p.Gewijzigd = Bewaarstaat::Veranderd;
    }

    // The files in the test folder besides the TEMP folder.
    std::vector<std::string> Bestanden() const
    {
        // The order of a directory listing is unspecified. That does no harm here, as these tests
        // compare listings of at most one file.
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(map))
            if (e.path() != temp) namen.push_back(e.path().filename().string());
        return namen;
    }

    // What the user sees of a design or of typed clues.
    static ::testing::AssertionResult Zelfde(const Puzzel& a, const Puzzel& b)
    {
        // Stops at the first difference and names it, so that a failing test tells which part of
        // the puzzle changed. The file name and path are left out of the comparison.
        if (a.Rijen != b.Rijen || a.Kolommen != b.Kolommen || a.MaxRij != b.MaxRij || a.MaxKolom != b.MaxKolom)
            return ::testing::AssertionFailure() << "size";
        if (a.KleurA != b.KleurA || a.KleurB != b.KleurB || a.KleurC != b.KleurC)
            return ::testing::AssertionFailure() << "colour set";
        // Runs to the end of the longer list and tests the index before using it, so unequal
        // lengths fail at the first missing cell: 4 cells against 6 gives "cell 5".
        for (std::size_t k = 0; k < a.Vakken.size() || k < b.Vakken.size(); ++k)
            if (k >= a.Vakken.size() || k >= b.Vakken.size() || a.Vakken[k].Kleur != b.Vakken[k].Kleur ||
                a.Vakken[k].PuzzelKleur != b.Vakken[k].PuzzelKleur)
                return ::testing::AssertionFailure() << "cell " << k + 1;
        // Equal counts are established first, so the loop below can index both lists.
        if (a.GetalVakken.size() != b.GetalVakken.size()) return ::testing::AssertionFailure() << "clue count";
        for (std::size_t k = 0; k < a.GetalVakken.size(); ++k)
            if (a.GetalVakken[k].Tekst != b.GetalVakken[k].Tekst || a.GetalVakken[k].Kleur != b.GetalVakken[k].Kleur)
                return ::testing::AssertionFailure() << "clue " << k + 1;
        if (a.Gewijzigd != b.Gewijzigd) return ::testing::AssertionFailure() << "Gewijzigd";
        return ::testing::AssertionSuccess();
    }

    Puzzel LeesTerug(const fs::path& pad)
    {
        Puzzel q;
        // Zero means the contents were read. This is EXPECT and not ASSERT because a gtest ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_EQ(LeesPuzzelInhoud(q, LeesBestandInhoud(pad)), 0) << pad;
        return q;
    }

    fs::path temp;
    std::optional<std::string> oudeTemp;
};

TEST_F(MakenTest, GetypteGetallenWordenVoorHetBewarenGecontroleerd)
{
    struct Geval {
        const char* naam;
        std::vector<std::string> rijen, kolommen;
        std::vector<Antwoord> antwoorden;
        int bericht;  // 0: none
        bool opgeslagen;
    };
    // Column clues that add up to three A and two B, which matches the row "3A 2B" but not "3A
    // 1B".
    const std::vector<std::string> vijf = {"1A", "1A", "1A", "1B", "1B"};
    // Two runs of one colour need a white cell between them and runs of different colours do not:
    // 3A 2B takes 3 + 2 = 5 cells, 3A 2A takes 3 + 1 + 2 = 6. Likewise "1A 1A" takes 3 cells in a
    // column of 2. In these cases the colour totals of rows and columns agree, so that only the
    // fit is in question.
    const Geval gevallen[] = {
        {"3A+2B fits five cells", {"3A 2B"}, vijf, {}, 0, true},
        {"3A+2A needs six, refused", {"3A 2A"}, {"1A", "1A", "1A", "1A", "1A"}, {Antwoord::Nee}, 934, false},
        {"3A+2A needs six, saved anyway", {"3A 2A"}, {"1A", "1A", "1A", "1A", "1A"}, {Antwoord::Ja}, 934, true},
        {"a column needs more than its cells", {"1A", "1A"}, {"1A 1A", "", "", "", ""}, {Antwoord::Nee}, 933, false},
        {"no numbers", {""}, {"", "", "", "", ""}, {}, 913, false},
        {"totals differ, refused", {"3A 1B"}, vijf, {Antwoord::Nee}, 914, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ZetModus(t, ModusVerzoek::Sluiten);
        Invoer(5, g.rijen, g.kolommen);
        const Puzzel voor = p;
        const fs::path doel = map / "invoer.trfe";
        // The cases save under one name, so an earlier file has to go before its existence can say
        // anything about this case.
        fs::remove(doel);
        // LaatsteSoort gives 0 when there are no messages, which the case that expects none relies
        // on.
        scherm.berichten.clear();
        scherm.antwoorden.assign(g.antwoorden.begin(), g.antwoorden.end());
        scherm.opslaan = {doel.string()};
        OpslaanClick(t);
        EXPECT_EQ(scherm.LaatsteSoort(), g.bericht);
        if (g.bericht == 933 || g.bericht == 934) {
            ASSERT_TRUE(scherm.berichten.back().tekst.has_value());
            EXPECT_NE(scherm.berichten.back().tekst->find("1"), std::string::npos);
        }
        EXPECT_EQ(fs::exists(doel), g.opgeslagen);
        if (g.opgeslagen) {
            // A successful save ends clue entry: the puzzle is now an empty file, ready to be
            // solved. A refusal leaves the user in entering mode with the same numbers.
            EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
            EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
            EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd);
        } else {
            EXPECT_EQ(t.weergave.Modus, Modus::Invoeren);
            EXPECT_TRUE(Zelfde(p, voor));
        }
        EXPECT_TRUE(fs::is_empty(temp));
    }
}

TEST_F(MakenTest, HetTotalenverslagNoemtElkeAfwijkendeKleur)
{
    // Replaces the whole table of texts, so that the wording of the report is known to the letter.
    t.teksten.Tekst = {{5000, "Kleur A"}, {5001, "Kleur B"}, {5002, "Kleur C"},
                       {5003, "som van de rijen = "}, {5004, "som van de kolommen = "}};
    Invoer(5, {"3A 1B"}, {"1A", "1A", "1A", "1B", "1B"});
    scherm.antwoorden = {Antwoord::Nee};
    OpslaanAlsClick(t);
    ASSERT_EQ(scherm.LaatsteSoort(), 914);
    ASSERT_TRUE(scherm.berichten.back().tekst.has_value());
    // The rows hold one B and the columns two. Colour A comes to 3 on both sides, so the report
    // must not mention it.
    EXPECT_NE(scherm.berichten.back().tekst->find("Kleur B: som van de rijen = 1\nsom van de kolommen = 2"),
              std::string::npos)
        << *scherm.berichten.back().tekst;
    EXPECT_EQ(scherm.berichten.back().tekst->find("Kleur A"), std::string::npos);
    // The refusal comes before the user is asked for a file name.
    EXPECT_TRUE(scherm.dialogen.empty());
}

TEST_F(MakenTest, OngebruikteKleurenVallenWegEnHetBestandKloptMetZichzelf)
{
    struct Geval {
        const char* rij;
        std::uint8_t a, b;  // the colour set written
        const char* voorbeeld;
    };
    // Used colours move up to fill the gaps: with only C in use, blue becomes colour A and the
    // picture is written as "A.A". In "A.C" colour A stays and C takes the place of the unused B.
    const Geval gevallen[] = {
        {"C.C", Blauw, PaletGeen, "A.A"},
        {"A.C", PaletZwart, Blauw, "A.B"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.rij);
        ZetModus(t, ModusVerzoek::Sluiten);
        Ontwerp({g.rij});
        const fs::path doel = map / (std::string(g.rij) + ".trfe");
        scherm.opslaan = {doel.string()};
        OpslaanAlsClick(t);
        ASSERT_TRUE(fs::exists(doel));
        const Puzzel q = LeesTerug(doel);
        EXPECT_EQ(q.KleurA, g.a);
        EXPECT_EQ(q.KleurB, g.b);
        EXPECT_EQ(q.KleurC, PaletGeen);
        std::string voorbeeld;
        // Turns the example back into letters; colour number 2 gives 'A' + 2 - 1 = 'B'.
        for (const TVoorbeeldVak& v : q.Voorbeeld) voorbeeld += v.Kleur == VakInhoud::Wit ? '.' : char('A' + Nummer(v.Kleur) - 1);
        EXPECT_EQ(voorbeeld, g.voorbeeld);
        // The picture keeps its colours on screen.
        EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
        // The first cell is coloured in both designs. For "C.C" its letter changed from C to A,
        // but its palette colour is still blue.
        EXPECT_EQ(p.Voorbeeld[0].PuzzelKleur, q.KleurA);
    }
}

TEST_F(MakenTest, ElkeManierOmEenOntwerpNietTeBewarenLaatHetZoalsHetWas)
{
    struct Geval {
        const char* naam;
        std::vector<std::string> rijen;
        std::vector<Antwoord> antwoorden;
        bool opslaanAls;
        int bericht;
    };
    // No file name is ever queued, so a file dialog that is reached gets cancelled. Nee to the
    // border question cuts the empty borders, so in the third case the design has already shrunk
    // from 3 x 3 to one cell and must be restored. "C." over ".B" has no empty border and
    // therefore raises no question.
    const Geval gevallen[] = {
        {"no colour", {"..", ".."}, {}, true, 913},
        {"border question cancelled", {"...", ".C.", "..."}, {Antwoord::Annuleer}, true, 930},
        {"file dialog cancelled after cutting", {"...", ".C.", "..."}, {Antwoord::Nee}, true, 930},
        {"file dialog cancelled", {"C.", ".B"}, {}, true, 0},
        {"the current file cannot be written", {"C.", ".B"}, {}, false, BerichtNietOpgeslagen},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ZetModus(t, ModusVerzoek::Sluiten);
        Ontwerp(g.rijen);
        const fs::path alleenLezen = map / "vast.trfe";
        if (!g.opslaanAls) {
            SchrijfBestand(alleenLezen, "old");
            // The file fields below make this read-only file the current one, so OpslaanClick goes
            // for it without a dialog.
            fs::permissions(alleenLezen, fs::perms::owner_read);
            p.BestandSoort = BestandSoort::Leeg;
            p.BestandPad = map.string() + "/";
            p.BestandNaam = "vast";
            p.BestandExtensie = ".trfe";
        }
        const Puzzel voor = p;
        // Listed after vast.trfe was written, so that a later difference can only come from the
        // command.
        const auto bestanden = Bestanden();
        scherm.berichten.clear();
        scherm.antwoorden.assign(g.antwoorden.begin(), g.antwoorden.end());
        if (g.opslaanAls) OpslaanAlsClick(t);
        else OpslaanClick(t);
        EXPECT_EQ(scherm.LaatsteSoort(), g.bericht);
        EXPECT_EQ(t.weergave.Modus, Modus::Ontwerpen);
        EXPECT_TRUE(Zelfde(p, voor));
        EXPECT_EQ(Bestanden(), bestanden);
        if (!g.opslaanAls) {
            EXPECT_EQ(LeesBestandInhoud(alleenLezen), "old");
        }
        EXPECT_TRUE(fs::is_empty(temp));
    }
}

TEST_F(MakenTest, GetypteGetallenOverEenOudBestandHoudenDatTotHetNieuweKlaarIs)
{
    Invoer(5, {"3A 2B"}, {"1A", "1A", "1A", "1B", "1B"});
    const fs::path oud = map / "oud.trfe";
    SchrijfBestand(oud, "old contents");
    p.BestandSoort = BestandSoort::Leeg;
    p.BestandPad = map.string() + "/";
    p.BestandNaam = "oud";
    p.BestandExtensie = ".trfe";

    // A file that may not be written is refused before anything is touched.
    fs::permissions(oud, fs::perms::owner_read);
    // Taken after the file fields were set and before the refused save, so it is the state the
    // user should get back.
    const Puzzel voor = p;
    OpslaanClick(t);
    EXPECT_EQ(scherm.LaatsteSoort(), BerichtNietOpgeslagen);
    EXPECT_EQ(LeesBestandInhoud(oud), "old contents");
    EXPECT_EQ(t.weergave.Modus, Modus::Invoeren);
    EXPECT_TRUE(Zelfde(p, voor));
    EXPECT_TRUE(fs::is_empty(temp));

    // Writable: replaced in place, read back to be solved.
    fs::permissions(oud, fs::perms::owner_read | fs::perms::owner_write);
    // The same command on the same puzzle: the earlier refusal must not stand in the way of a
    // second try.
    OpslaanClick(t);
    EXPECT_TRUE(scherm.dialogen.empty());
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    const Puzzel q = LeesTerug(oud);
    EXPECT_TRUE(q.PuzzelLeeg);
    // Both lists count from 1: row 1 has the two numbers 3A and 2B, column 4 only 1B.
    EXPECT_EQ(q.RijInfo[1].Aantal, 2);
    EXPECT_EQ(q.KolomInfo[4].Aantal, 1);
    // Exactly one file also means that no scratch or backup copy was left next to it.
    EXPECT_EQ(Bestanden(), std::vector<std::string>{"oud.trfe"});
    EXPECT_TRUE(fs::is_empty(temp));
}

TEST_F(MakenTest, EenOpgelosteOntwerptestWordtMetZijnVoorbeeldBewaardEnBijgesneden)
{
    // The outer rows and columns are empty, so cutting the borders turns 4 x 4 into 2 x 2.
    Ontwerp({"....", ".AB.", ".BA.", "...."});
    const fs::path doel = map / "getest.trfe";
    scherm.antwoorden = {Antwoord::Ja, Antwoord::Nee};  // save it; cut the empty borders
    scherm.opslaan = {doel.string()};
    OplossenZonderClick(t);
    // Guards the index below: the size is unsigned, so with a single message size() - 2 would wrap
    // around to a huge number.
    ASSERT_GE(scherm.berichten.size(), 2u);
    EXPECT_EQ(scherm.berichten[scherm.berichten.size() - 2].soort, 931);
    EXPECT_EQ(scherm.berichten.back().soort, 930);
    ASSERT_TRUE(fs::exists(doel));
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(p.BestandNaam, "getest");
    const Puzzel q = LeesTerug(doel);
    EXPECT_EQ(q.Rijen, 2);
    EXPECT_EQ(q.Kolommen, 2);
    // The file is an empty puzzle that carries the design as its example: 2 x 2 = 4 cells, stored
    // row by row as A B, B A.
    EXPECT_TRUE(q.PuzzelLeeg);
    ASSERT_TRUE(q.VoorbeeldAanwezig);
    ASSERT_EQ(q.Voorbeeld.size(), 4u);
    const VakInhoud verwacht[] = {VakInhoud::A, VakInhoud::B, VakInhoud::B, VakInhoud::A};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(q.Voorbeeld[k].Kleur, verwacht[k]) << k;
    EXPECT_TRUE(fs::is_empty(temp));
}

TEST_F(MakenTest, EenOnopgelosteOntwerptestGaatTerugOfBlijft)
{
    // Two diagonal cells: the clues allow the other diagonal too.
    for (const Antwoord antwoord : {Antwoord::Ja, Antwoord::Nee}) {
        SCOPED_TRACE(static_cast<int>(antwoord));
        ZetModus(t, ModusVerzoek::Sluiten);
        Ontwerp({"C.", ".C"});
        const Puzzel voor = p;
        scherm.berichten.clear();
        scherm.antwoorden = {antwoord};
        OplossenZonderClick(t);
        // The full solver finds the two diagonals: every cell differs.
        EXPECT_EQ(scherm.LaatsteSoort(), 976);
        // Ja returns to the design with the differing cells marked, Nee goes on solving the test
        // puzzle by hand.
        if (antwoord == Antwoord::Ja) {
            EXPECT_EQ(t.weergave.Modus, Modus::Ontwerpen);
            EXPECT_TRUE(Zelfde(p, voor));
            // Cells count from 1. The two diagonals share no cell, so all four differ.
            EXPECT_EQ(t.weergave.OntwerpVerschillen, (std::vector<int>{1, 2, 3, 4}));
            // The design's only colour is C, so after the return its button has to show blue
            // again.
            EXPECT_EQ(scherm.Afbeelding(Knop::KleurC), AfbeeldingVanKleur(Blauw));
        } else {
            EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
            EXPECT_EQ(p.BestandNaam, "ontwerp");  // the scratch copy never became the current file
        }
        EXPECT_TRUE(fs::is_empty(temp));
        // Neither answer may leave a file behind, as nothing was saved.
        EXPECT_EQ(Bestanden(), std::vector<std::string>{});
    }
}

TEST_F(MakenTest, EenOntwerpDatProberenVraagtHeeftPreciesEenOplossing)
{
    // Line logic stalls on this picture; trying out cells finishes it.
    Ontwerp({".CC.C.", "..CCC.", "..C.C.", "C..C..", ".C.C.C", ".CC..."});
    const Puzzel voor = p;
    scherm.berichten.clear();
    // Message 975 is the last one shown, so this Nee answers it. The design solved earlier without
    // trying out cells was asked about with 931 instead.
    scherm.antwoorden = {Antwoord::Nee};
    OplossenZonderClick(t);
    EXPECT_EQ(scherm.LaatsteSoort(), 975);
    // No to saving: back to the design, unmarked.
    EXPECT_EQ(t.weergave.Modus, Modus::Ontwerpen);
    EXPECT_TRUE(Zelfde(p, voor));
    // Unlike after the unsolved test, there is no difference to mark.
    EXPECT_TRUE(t.weergave.OntwerpVerschillen.empty());
    EXPECT_EQ(Bestanden(), std::vector<std::string>{});
}

TEST_F(MakenTest, EenOpgelostOntwerpDatNietBewaardWordtGaatTerugNaarHetOntwerp)
{
    struct Geval {
        const char* naam;
        std::vector<Antwoord> antwoorden;
    };
    // The answers are used in order: first whether to save, then what to do with the empty
    // borders. Ja to the second keeps the borders and leads on to the file dialog, which is
    // cancelled because no name is queued.
    const Geval gevallen[] = {
        {"Nee to saving", {Antwoord::Nee}},
        {"border question cancelled", {Antwoord::Ja, Antwoord::Annuleer}},
        {"file dialog cancelled", {Antwoord::Ja, Antwoord::Ja}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ZetModus(t, ModusVerzoek::Sluiten);
        // One cell in the middle has a single solution, so the test always gets as far as the
        // question about saving, and its empty borders raise the second question.
        Ontwerp({"...", ".C.", "..."});
        const Puzzel voor = p;
        scherm.antwoorden.assign(g.antwoorden.begin(), g.antwoorden.end());
        OplossenZonderClick(t);
        EXPECT_EQ(t.weergave.Modus, Modus::Ontwerpen);
        // Covers size, colours, cells, header numbers and the unsaved mark, so giving up at any of
        // the three points must undo whatever the test changed.
        EXPECT_TRUE(Zelfde(p, voor));
        EXPECT_TRUE(Bestanden().empty());
        EXPECT_TRUE(fs::is_empty(temp));
    }
}

}  // namespace
}  // namespace tr::test
