// The hint that says why: which line, which cells, which reason, in which
// words; every simple rule against exact line logic; and the hint in the
// terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/TipZinnen.h"
#include "files/PuzzelBestand.h"
#include "solver/Tip.h"
#include "solver/Kern.h"
#include "text/Taal.h"

namespace tr {
namespace {

// Clues as text: "8 3" in one colour, "A2 B3" with colours.
VolLijnGetallen Getallen(const std::string& tekst)
{
    // Text is split on white space, so an empty string gives a line without numbers, which the
    // table of cases below uses.
    VolLijnGetallen uit;
    std::istringstream in(tekst);
    std::string w;
    while (in >> w) {
        int kleur = 1;
        // The letter has to come off before std::stoi, which would throw on it. "B3" becomes
        // length 3 in colour 2; a number without a letter keeps colour 1.
        if (w[0] >= 'A' && w[0] <= 'C') {
            kleur = w[0] - 'A' + 1;
            w.erase(0, 1);
        }
        uit.push_back({std::stoi(w), kleur});
    }
    return uit;
}

// Board cells as text: '?' unknown, '.' a dot, A..C a colour.
std::vector<std::uint8_t> Cellen(const std::string& tekst)
{
    std::vector<std::uint8_t> uit;
    // Letters become colour numbers by their distance from 'A': 'A' gives 1 and 'C' gives 3. Other
    // characters are not checked, so a typing error in a test board turns into an odd cell value.
    for (char c : tekst) uit.push_back(c == '?' ? VolOnbeslist : c == '.' ? VolLeeg : static_cast<std::uint8_t>(c - 'A' + 1));
    return uit;
}

// The decided cells as text: '-' not decided, '.' empty, A..C a colour.
std::string Beslist(const std::vector<TipVak>& vakken, std::size_t lengte)
{
    // A hint lists only the cells it decides, so the text starts as all '-' and those places are
    // filled in. A place outside the line makes at() throw, which fails the test instead of
    // writing past the string.
    std::string uit(lengte, '-');
    for (const TipVak& v : vakken) uit.at(static_cast<std::size_t>(v.plek)) = v.waarde == VolLeeg ? '.' : static_cast<char>('A' + v.waarde - 1);
    return uit;
}

// A language that does not load is recorded as a failure by EXPECT_TRUE, but the test goes on with
// the texts as they are, so wrong sentences may be reported after it.
Teksten Taal(int taal)
{
    Teksten t;
    EXPECT_TRUE(LaadTaal(t, taal, TR_BIN_DIR));
    return t;
}
Teksten Engels() { return Taal(2); }
Teksten Nederlands() { return Taal(1); }

// One line with the hint it must give. cellen and verwacht need the same length, since the decided
// cells are compared as text over the whole line. reden counts only when soort is Lijn, and a null
// uitleg skips the check of the sentence.
struct LijnGeval {
    const char* wat;
    const char* getallen;
    const char* cellen;
    int kleuren;
    TipSoort soort;
    TipReden reden;
    const char* verwacht;  // the cells the reason decides
    const char* uitleg;    // the sentence, as Row 1
};

// Goes through the table twice per case: first the hint as data (kind, reason, cells), then the
// sentence made from it, so a failure shows whether the reasoning or the wording is off.
TEST(Tip, EenLijnPerReden)
{
    // Overlap follows from the slack, the room left over when the numbers are packed together. An
    // 8 in 10 cells has slack 2, which leaves 8 - 2 = 6 covered cells, 3 to 8. For 3 4 in 9 cells
    // the packed length is 3 + 1 + 4 = 8, so the slack is 1: the 3 covers two cells and the 4
    // covers three, and the hint names only the 4. Between different colours the empty cell drops
    // out, so A2 B3 needs 5.
    const LijnGeval gevallen[] = {
        {"one number overlaps itself", "8", "??????????", 1, TipSoort::Lijn, TipReden::Overlap, "--AAAAAA--",
         "Row 1 from the top: the 8 fits in the 10 cells from 1 to 10 only so that it always covers cells 3 to 8."},
        {"of two numbers, the one covering most", "3 4", "?????????", 1, TipSoort::Lijn, TipReden::Overlap, "-----AAA-",
         "Row 1 from the top: the numbers 3 4 need at least 8 of the 9 cells from 1 to 9, so wherever they lie, the 4 always covers cells 6 to 8."},
        {"dots at the ends narrow the room", "3", "..????.", 1, TipSoort::Lijn, TipReden::Overlap, "---AA--",
         "Row 1 from the top: the 3 fits in the 4 cells from 3 to 6 only so that it always covers cells 4 to 5."},
        {"a run as long as the longest number", "1 3 1", "???AAA????", 1, TipSoort::Lijn, TipReden::Afgesloten, "--.---.---",
         "Row 1 from the top: the run at cells 4 to 6 is as long as the longest number, 3, so it is complete and the cells beside it are empty."},
        {"the first number complete at the start", "2 3", ".AA???????", 1, TipSoort::Lijn, TipReden::Afgesloten, "---.------",
         "Row 1 from the top: the first number, 2, starts at the first cell that is not empty and is complete at cells 2 to 3, so the cell after it is empty."},
        {"the last number complete at the end", "3 2", "???????AA.", 1, TipSoort::Lijn, TipReden::Afgesloten, "------.---",
         "Row 1 from the top: the last number, 2, ends at the last cell that is not empty and is complete at cells 8 to 9, so the cell before it is empty."},
        {"a gap too small for any number", "3 3", "??.???????", 1, TipSoort::Lijn, TipReden::TeKleineRuimte, "..--------",
         "Row 1 from the top: the gap at cells 1 to 2 lies between empty cells or the edge and is too small for even the smallest number, 3, so it is empty."},
        {"cells no number reaches", "2", "???A??????", 1, TipSoort::Lijn, TipReden::Onbereikbaar, "-----.....",
         "Row 1 from the top: no number can reach cells 6 to 10, so that is empty: the last number, 2, ends at cell 5 at the latest."},
        {"a line without numbers", "", "???", 1, TipSoort::Lijn, TipReden::Onbereikbaar, "...",
         "Row 1 from the top has no numbers, so all its cells are empty."},
        {"colours that touch fill the line", "A2 B3", "?????", 2, TipSoort::Lijn, TipReden::KleurenZonderRuimte, "--BBB",
         "Row 1 from the top: neighbours of different colours need no empty cell between them, so the numbers A2, B3 need at least 5 of the 5 "
         "cells from 1 to 5; even so, the B3 always covers cells 3 to 5."},
        {"only every placement together", "1 1 2", "????A???", 1, TipSoort::Lijn, TipReden::Algemeen, "---.----",
         "Row 1 from the top: every way to place the numbers 1 1 2 on the cells already known agrees on one cell."},
        {"one number fills the line", "8", "????????", 1, TipSoort::Lijn, TipReden::Overlap, "AAAAAAAA",
         "Row 1 from the top: the 8 fills all 8 cells."},
        {"one number fills the room between dots", "4", "..????..", 1, TipSoort::Lijn, TipReden::Overlap, "--AAAA--",
         "Row 1 from the top: the 4 fills all 4 cells from 3 to 6."},
        {"the numbers fill the line", "3 4", "????????", 1, TipSoort::Lijn, TipReden::Overlap, "----AAAA",
         "Row 1 from the top: the numbers 3 4 need all 8 cells from 1 to 8, so each of them has one place only: the 4 covers cells 5 to 8."},
        {"some of the covered cells are known", "8", "???AA?????", 1, TipSoort::Lijn, TipReden::Overlap, "--A--AAA--",
         "Row 1 from the top: the 8 fits in the 10 cells from 1 to 10 only so that it always covers cells 3 to 8. Only the cells "
         "not on the board yet are marked: the others are known already."},
        {"some of the unreachable cells are dots", "2", "???A??.???", 1, TipSoort::Lijn, TipReden::Onbereikbaar, "-----.-...",
         "Row 1 from the top: no number can reach cells 6 to 10, so that is empty: the last number, 2, ends at cell 5 at the latest. "
         "Only the cells not on the board yet are marked: the others are known already."},
        {"a line already complete", "A2 B3", "AABBB", 2, TipSoort::Opgelost, TipReden::Algemeen, "-----", nullptr},
        {"a line that cannot be", "3", "?.?.?", 1, TipSoort::Tegenspraak, TipReden::Algemeen, "-----",
         "Line logic finds no way to place the numbers of row 1 from the top (3) on the cells known: something on the board is wrong."},
    };
    const Teksten teksten = Engels();
    for (const LijnGeval& g : gevallen) {
        // In the case 1 1 2 with cell 5 coloured, that cell is either the second 1 or the start of
        // the 2. Both leave cell 4 empty, although no single number explains it, so the general
        // reason is expected.
        Tip tip = LijnTip(Getallen(g.getallen), Cellen(g.cellen), g.kleuren);
        EXPECT_EQ(tip.soort, g.soort) << g.wat;
        // For a solved or contradictory line the table holds Algemeen merely to fill the field, so
        // the reason is not compared there.
        if (g.soort == TipSoort::Lijn) {
            EXPECT_EQ(tip.reden, g.reden) << g.wat;
        }
        // Solved and contradictory lines expect only '-', so this also checks that such a hint
        // decides no cells.
        EXPECT_EQ(Beslist(tip.vakken, std::string(g.cellen).size()), g.verwacht) << g.wat;
        // LijnTip is given one line without its place on the board, so the place is filled in here
        // before the sentence is made. Lines count from 0 in the hint and from 1 in the text: lijn
        // 0 reads as "Row 1".
        if (g.uitleg) {
            tip.lijnSoort = LijnSoort::Rijen;
            tip.lijn = 0;
            EXPECT_EQ(TipUitleg(teksten, tip), g.uitleg) << g.wat;
        }
    }
}

// Colours go by the names the palette gives them, in either language, with
// the Dutch adjective inflected before a number; a content tried out by its
// plain name.
TEST(Tip, KleurenBijHunNaam)
{
    TipKleuren kleuren;
    // The entry at index 0 belongs to colour 1, so A is orange, B is blue and C is red. The tried
    // value 3 below is therefore named red, and the value 1 that remains is named orange.
    kleuren.positie = {19, 3, 6};  // orange, blue, red
    Tip tip = LijnTip(Getallen("A2 B3"), Cellen("?????"), 3);
    // The expected sentences below are worded for this one reason, so with another reason the
    // comparison would make no sense and the test ends here.
    ASSERT_EQ(tip.reden, TipReden::KleurenZonderRuimte);
    tip.lijnSoort = LijnSoort::Kolommen;
    tip.lijn = 3;
    // This hint is filled in by hand, so its wording is tested apart from the search. Its chain
    // stays empty, and the sentence goes straight from the tried colour to the row that has no
    // placement left. Row 6 and column 1 read as row 7 and column 2.
    Tip probeer;
    probeer.soort = TipSoort::MeerdereLijnen;
    probeer.kleuren = 3;
    probeer.vakRij = 6;
    probeer.vakKolom = 1;
    probeer.proefWaarde = 3;
    probeer.waarde = 1;
    probeer.lijnSoort = LijnSoort::Rijen;
    probeer.lijn = 6;
    const struct {
        Teksten teksten;
        const char* lijn;
        const char* probeer;
    } gevallen[] = {
        {Engels(),
         "Column 4 from the left: neighbours of different colours need no empty cell between them, so the numbers orange 2, blue 3 "
         "need at least 5 of the 5 cells from 1 to 5; even so, the blue 3 always covers cells 3 to 5.",
         "No line decides a cell on its own now. Try out the cell in row 7 from the top and column 2 from the left: if it were red, "
         "then row 7 from the top has no way left to place its numbers. So it is orange."},
        {Nederlands(),
         "Kolom 4 van links: buren van verschillende kleur hebben geen leeg vak tussen zich nodig, dus de getallen oranje 2, blauwe 3 "
         "hebben minstens 5 van de 5 vakken van 1 tot 5 nodig; toch bedekt de blauwe 3 altijd vakken 3 tot 5.",
         "Geen lijn beslist nu op zichzelf een vak. Probeer het vak in rij 7 van boven en kolom 2 van links uit: als het rood was, "
         "dan heeft rij 7 van boven geen enkele manier meer om zijn getallen te leggen. Het is dus oranje."},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(TipUitleg(g.teksten, tip, kleuren), g.lijn);
        EXPECT_EQ(TipUitleg(g.teksten, probeer, kleuren), g.probeer);
    }
}

// The chain of a cell tried out: each line that then decides cells, in
// turn, up to a few; past that the ones between are counted.
TEST(Tip, KetenVanEenProbeersel)
{
    // A step holds the kind of line, its index from 0 and how many cells it decides. k4 decides
    // one cell, to bring out the singular wording next to the plural of the others.
    const TipStap r3{LijnSoort::Rijen, 2, 2}, k4{LijnSoort::Kolommen, 3, 1}, r5{LijnSoort::Rijen, 4, 3}, k6{LijnSoort::Kolommen, 5, 4};
    // With five steps the first three are written out and the other two become "2 more lines". The
    // final r3 repeats a line used earlier, and still adds one to that count.
    const struct {
        std::vector<TipStap> keten;
        const char* zin;
    } gevallen[] = {
        {{}, "then column 2 from the left has no way left to place its numbers"},
        {{r3}, "then row 3 from the top decides 2 cells, and then column 2 from the left has no way left to place its numbers"},
        {{r3, k4, r5},
         "then row 3 from the top decides 2 cells, then column 4 from the left decides one cell, then row 5 from the top decides "
         "3 cells, and then column 2 from the left has no way left to place its numbers"},
        {{r3, k4, r5, k6, r3},
         "then row 3 from the top decides 2 cells, then column 4 from the left decides one cell, then row 5 from the top decides "
         "3 cells, then 2 more lines decide cells one after the other, and then column 2 from the left has no way left to place "
         "its numbers"},
    };
    const Teksten teksten = Engels();
    for (const auto& g : gevallen) {
        Tip tip;
        tip.soort = TipSoort::MeerdereLijnen;
        tip.vakRij = 0;
        tip.vakKolom = 0;
        // No palette is passed and the hint keeps its default number of colours, so value 1 is
        // worded as "coloured" instead of by a colour name. VolLeeg as the conclusion gives "So it
        // is empty."
        tip.proefWaarde = 1;
        tip.waarde = VolLeeg;
        tip.lijnSoort = LijnSoort::Kolommen;
        tip.lijn = 1;
        tip.keten = g.keten;
        EXPECT_EQ(TipUitleg(teksten, tip),
                  std::string("No line decides a cell on its own now. Try out the cell in row 1 from the top and column 1 from the "
                              "left: if it were coloured, ") +
                      g.zin + ". So it is empty.")
            << g.keten.size();
    }
}

// Makes the puzzle and also hands back its picture through beeld, replacing what was in it, so
// that the caller can pass it on as the solution. With side 40 a line has 20 runs of 1, which need
// 20 + 19 = 39 of the 40 cells. That slack of 1 is as long as a run, so no run covers a fixed
// cell.
VolPuzzel Dambord(int zijde, std::vector<std::uint8_t>& beeld)
{
    beeld.assign(static_cast<std::size_t>(zijde * zijde), VolLeeg);
    for (int r = 0; r < zijde; ++r)
        for (int k = 0; k < zijde; ++k)
            if ((r + k) % 2 == 0) beeld[static_cast<std::size_t>(r * zijde + k)] = 1;
    return VolPuzzelUitBeeld(zijde, zijde, beeld);
}

// Trying out counts its work and never passes its limit: on an empty
// checkerboard, where no line decides anything and no single cell does
// either, it ends at the limit and says so; the caller's question comes
// with the work done and can stop it.
TEST(Tip, ProberenBlijftBinnenZijnGrens)
{
    std::vector<std::uint8_t> beeld;
    const VolPuzzel pz = Dambord(40, beeld);
    const std::vector<std::uint8_t> bord(beeld.size(), VolOnbeslist);
    const Teksten teksten = Engels();
    // The limits lie on both sides of 40, the margin used in the check below. At 39 that check
    // holds even when no work is done; at 40 some work is required, because 0 + 40 is not greater
    // than 40.
    for (const std::uint64_t limiet : {std::uint64_t{39}, std::uint64_t{40}, std::uint64_t{5000}, std::uint64_t{123457}, TipWerkLimiet}) {
        TipOpties opties;
        opties.werkLimiet = limiet;
        std::uint64_t gevraagd = 0;
        // Answers false throughout, so only the work limit can end this search. The highest amount
        // reported is kept, to compare it with the total in the hint afterwards.
        opties.stoppen = [&](std::uint64_t werk) {
            EXPECT_LE(werk, limiet);
            gevraagd = std::max(gevraagd, werk);
            return false;
        };
        const Tip tip = ZoekTip(pz, bord, beeld, opties);
        EXPECT_EQ(tip.soort, TipSoort::Grens) << limiet;
        EXPECT_LE(tip.werk, limiet);
        // Together with the check above this pins the work from both sides: for limit 5000 it must
        // lie from 4961 to 5000. Giving up early fails here, and going over fails above.
        EXPECT_GT(tip.werk + 40, limiet) << "it stops only where the next line would pass the limit";
        EXPECT_LE(gevraagd, tip.werk);
        EXPECT_EQ(TipUitleg(teksten, tip),
                  "No line decides a cell on its own now, and trying out cells found nothing simple enough within the hint's limit.");
    }
    TipOpties stop;
    int vragen = 0;
    // Says stop at the third question only; a fourth would get false again. The count of exactly 3
    // afterwards thus shows that the search did not ask again once it was told to stop.
    stop.stoppen = [&](std::uint64_t) { return ++vragen == 3; };
    const Tip gestopt = ZoekTip(pz, bord, beeld, stop);
    EXPECT_EQ(gestopt.soort, TipSoort::Gestopt);
    EXPECT_EQ(vragen, 3);
    EXPECT_LT(gestopt.werk, TipWerkLimiet);
}

// Every simple rule, on random lines with some cells of a random picture
// known, decides only cells that exact line logic decides, alike; and the
// hint always names cells.
TEST(Tip, ElkeRegelKloptMetLijnlogica)
{
    // The fixed seed, with plain remainders in place of the library's distributions, gives the
    // same lines on each run and platform, so the keer in a failure message is enough to find the
    // line again.
    std::mt19937 gen(7);
    VolLijnRekenaar rekenaar;
    // Counts per reason how often it turned up. The first five are raised both by the rules called
    // directly and by LijnTip; the sixth only by LijnTip.
    int gevonden[6] = {};
    for (int keer = 0; keer < 20000; ++keer) {
        const int n = 1 + static_cast<int>(gen() % 14);
        const int kleuren = 1 + static_cast<int>(gen() % 3);
        std::vector<std::uint8_t> beeld(static_cast<std::size_t>(n));
        for (auto& c : beeld) c = gen() % 2 ? static_cast<std::uint8_t>(1 + gen() % kleuren) : VolLeeg;
        // The clues are read from a picture, and the known cells further on come from that same
        // picture, so at least one placement fits. Without this the ASSERT_TRUE on Los could fail
        // on a line that simply has no answer.
        const VolLijnGetallen g = RunsVan(beeld.data(), n, 1);
        std::vector<std::uint8_t> cellen = beeld;
        // Sets how much of the line is known: a cell stays known with a chance of bekend in 4.
        // With 0 the whole line is unknown, and with 3 about a quarter of it is.
        const unsigned bekend = gen() % 4;
        for (auto& c : cellen)
            if (gen() % 4 >= bekend) c = VolOnbeslist;
        std::vector<std::uint8_t> m(cellen.size());
        // A mask has bit 0 for empty and bit v for colour v. With two colours an unknown cell
        // starts as (2 << 2) - 1 = 7, meaning empty, 1 or 2, while a cell known as colour 2 starts
        // as 1 << 2 = 4.
        for (std::size_t i = 0; i < m.size(); ++i) m[i] = cellen[i] == VolOnbeslist ? static_cast<std::uint8_t>((2u << kleuren) - 1) : static_cast<std::uint8_t>(1u << cellen[i]);
        // Narrows the masks in place to what some placement still allows. From here on m is the
        // exact answer that the rules and the hint are held against, while cellen keeps the board
        // as it was.
        ASSERT_TRUE(rekenaar.Los(g.data(), static_cast<int>(g.size()), m.data(), n));
        for (int r = 0; r < 5; ++r) {
            for (const TipVak& v : RegelVakken(static_cast<TipReden>(r), g, cellen, kleuren)) {
                ASSERT_EQ(cellen.at(static_cast<std::size_t>(v.plek)), VolOnbeslist) << "rule " << r << " keer " << keer;
                // The mask must equal the single bit of the rule's value. If a rule says colour 2
                // while the mask is 6, colour 1 is still possible there and the rule claims too
                // much.
                ASSERT_EQ(m.at(static_cast<std::size_t>(v.plek)), 1u << v.waarde) << "rule " << r << " keer " << keer;
                ++gevonden[r];
            }
        }
        const Tip tip = LijnTip(g, cellen, kleuren);
        bool nieuw = false;
        // A mask with one bit left becomes 0 when ANDed with itself minus one: 4 & 3 = 0, but 6 &
        // 5 = 4. A cell counts as new only if it was unknown before and is down to one value now.
        for (std::size_t i = 0; i < m.size(); ++i) nieuw = nieuw || (cellen[i] == VolOnbeslist && (m[i] & (m[i] - 1)) == 0);
        // Opgelost here means that the line has nothing more to give, not that it is full. A
        // single 1 in two unknown cells decides neither cell, and it must give Opgelost too.
        ASSERT_EQ(tip.soort, nieuw ? TipSoort::Lijn : TipSoort::Opgelost) << keer;
        if (nieuw) ++gevonden[static_cast<int>(tip.reden)];
    }
    // A rule that never found a cell would pass the checks above without being tested, so each
    // reason must have turned up at least once.
    for (int r = 0; r < 6; ++r) EXPECT_GT(gevonden[r], 0) << "rule " << r << " never fired";
}

VolPuzzel PuzzelVan(const std::vector<std::string>& rijen)
{
    // Takes dots and letters only: unlike Cellen there is no case for '?', because a picture has
    // no unknown cells. There must be at least one row, and the first one sets the width for all.
    std::vector<std::uint8_t> beeld;
    for (const auto& r : rijen)
        for (char c : r) beeld.push_back(c == '.' ? VolLeeg : static_cast<std::uint8_t>(c - 'A' + 1));
    return VolPuzzelUitBeeld(static_cast<int>(rijen.front().size()), static_cast<int>(rijen.size()), beeld);
}

std::vector<std::uint8_t> BordVan(const std::vector<std::string>& rijen)
{
    // Puts the rows one after the other, so the cell at row r and column k gets index r * width +
    // k. The size is not compared with a puzzle here.
    std::vector<std::uint8_t> uit;
    for (const auto& r : rijen) {
        const auto c = Cellen(r);
        uit.insert(uit.end(), c.begin(), c.end());
    }
    return uit;
}

TEST(Tip, OpHetBord)
{
    const std::vector<std::string> vol = {"AAA", "AAA", "AAA"};
    const VolPuzzel vierkant = PuzzelVan(vol);
    const Teksten teksten = Engels();

    // Every line says the same: the first row wins.
    Tip tip = ZoekTip(vierkant, BordVan({"???", "???", "???"}));
    EXPECT_EQ(tip.soort, TipSoort::Lijn);
    EXPECT_EQ(tip.lijnSoort, LijnSoort::Rijen);
    EXPECT_EQ(tip.lijn, 0);
    EXPECT_EQ(tip.reden, TipReden::Overlap);
    // A cell holds its place in the line, its index on the board and its value. In the top row the
    // first two are equal; the column further down shows the difference, with board indexes 0, 3
    // and 6.
    EXPECT_EQ(tip.vakken, (std::vector<TipVak>{{0, 0, 1}, {1, 1, 1}, {2, 2, 1}}));

    // Rows full: the columns are left, with their board cells.
    tip = ZoekTip(vierkant, BordVan({"AAA", "???", "AAA"}));
    // The middle row decides three cells at once, while each column lacks only its middle cell, so
    // the row gives the larger hint.
    EXPECT_EQ(tip.lijnSoort, LijnSoort::Rijen);
    EXPECT_EQ(tip.lijn, 1);
    tip = ZoekTip(PuzzelVan({"A.A", "A.A", "AAA"}), BordVan({"???", "???", "???"}));
    // Row 3 and columns 1 and 3 each cover 3 cells: rows first.
    EXPECT_EQ(tip.lijnSoort, LijnSoort::Rijen);
    EXPECT_EQ(tip.lijn, 2);
    tip = ZoekTip(PuzzelVan({"A.A", "A.A", "A.."}), BordVan({"???", "???", "???"}));
    // Rows 1 and 2 come earlier and decide something as well, but a 1 covers one cell, against
    // three for the 3 in column 1. The order of rows before columns settles only a tie.
    EXPECT_EQ(tip.lijnSoort, LijnSoort::Kolommen);
    EXPECT_EQ(tip.lijn, 0);
    EXPECT_EQ(tip.vakken, (std::vector<TipVak>{{0, 0, 1}, {1, 3, 1}, {2, 6, 1}}));
    EXPECT_EQ(TipUitleg(teksten, tip), "Column 1 from the left: the 3 fills all 3 cells.");

    // A wrong cell is never reasoned from; without a solution a board that
    // cannot be is a contradiction in the first line that shows it.
    tip = ZoekTip(vierkant, BordVan({"???", "?.?", "???"}), std::vector<std::uint8_t>(9, 1));
    // The solution is compared before any line is reasoned about: the same board without a
    // solution gives Tegenspraak just below. The wrong cell is the middle one, index 1 * 3 + 1 =
    // 4.
    EXPECT_EQ(tip.soort, TipSoort::FoutOpBord);
    EXPECT_EQ(tip.fouten, std::vector<int>{4});
    EXPECT_EQ(TipUitleg(teksten, tip), "One cell on the board differs from the solution. Find errors shows it.");
    tip = ZoekTip(vierkant, BordVan({"???", "?.?", "???"}));
    EXPECT_EQ(tip.soort, TipSoort::Tegenspraak);
    EXPECT_EQ(tip.lijnSoort, LijnSoort::Rijen);
    // Row 1 could still be filled in and column 2 is impossible as well, yet row 2 is named: a
    // contradiction goes before a line that decides cells, and rows go before columns.
    EXPECT_EQ(tip.lijn, 1);

    tip = ZoekTip(vierkant, BordVan(vol), std::vector<std::uint8_t>(9, 1));
    EXPECT_EQ(tip.soort, TipSoort::Opgelost);

    // No line decides a cell, but the top left one coloured leaves row 2
    // without a placement: row 1 and column 1 then have their one run, so
    // columns 2 and 4 have theirs in the three cells below, and row 2 gets
    // two runs.
    tip = ZoekTip(PuzzelVan({"...A", ".A..", "A..A", ".AA."}), BordVan({"????", "????", "????", "????"}));
    EXPECT_EQ(tip.soort, TipSoort::MeerdereLijnen);
    // proefWaarde is the content that was tried and waarde the one that follows once it fails.
    // With a single colour, ruling out coloured leaves only empty.
    EXPECT_EQ(tip.vak, 0);
    EXPECT_EQ(tip.waarde, VolLeeg);
    EXPECT_EQ(tip.proefWaarde, 1);
    EXPECT_EQ(tip.lijnSoort, LijnSoort::Rijen);
    EXPECT_EQ(tip.lijn, 1);
    // The chain holds only lines that decided cells; the line that fails is kept apart in
    // lijnSoort and lijn. Column 3 is missing because its single 1 still has three places after
    // the top cell became empty.
    EXPECT_EQ(tip.keten, (std::vector<TipStap>{{LijnSoort::Rijen, 0, 3}, {LijnSoort::Kolommen, 0, 3}, {LijnSoort::Kolommen, 1, 3},
                                                {LijnSoort::Kolommen, 3, 3}}));
    EXPECT_EQ(TipUitleg(teksten, tip),
              "No line decides a cell on its own now. Try out the cell in row 1 from the top and column 1 from the left: if it "
              "were coloured, then row 1 from the top decides 3 cells, then column 1 from the left decides 3 cells, then column 2 "
              "from the left decides 3 cells, then column 4 from the left decides 3 cells, and then row 2 from the top has no way "
              "left to place its numbers. So it is empty.");

    // Two solutions on a diagonal: nothing to decide but by search.
    tip = ZoekTip(PuzzelVan({"A.", ".A"}), BordVan({"??", "??"}));
    // Either diagonal satisfies the clues, so each cell can be coloured or empty, and trying out a
    // value never runs into a line without a placement.
    EXPECT_EQ(tip.soort, TipSoort::Zoeken);

    // Six cells for a puzzle of nine must be refused with an exception, so a caller has to pass a
    // board with as many cells as the puzzle.
    EXPECT_THROW(ZoekTip(vierkant, BordVan({"???", "???"})), std::invalid_argument);
}

}  // namespace
}  // namespace tr
