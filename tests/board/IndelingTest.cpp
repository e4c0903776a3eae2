// Layout of the board: zoom choice, positions, size, margins, scroll bars.
#include <gtest/gtest.h>

#include "BordOpzet.h"
#include "board/Indeling.h"
#include "support/Plekken.h"

namespace tr::test {
namespace {

// One window and puzzle, with the zoom level expected from KiesVakGrootte. C and R are columns and
// rows, MR and MK the clues of every row and every column, and strip is height the board cannot
// use.
struct KiesGeval {
    const char* naam;
    int C, R, MR, MK;
    int breedte, hoogte, strip;
    bool vers, verticaal, horizontaal;  // fresh layout; bars visible before
    int niveau;
};

TEST(KiesVakGrootte, GrootsteNiveauDatPast)
{
    // The chosen level is the largest whose board plus 5 pixels fits both ways. For 10 columns and
    // 2 clues per row, level 9 has 28-pixel cells: 12 x 28 + 4 for two gaps + 4 = 344, so a width
    // of 349 passes and 348 drops to level 8. A visible vertical bar costs 17 more, hence 366
    // passes and 365 does not. Where even level 0 is too large, the answer is still 0.
    const KiesGeval gevallen[] = {
        {"80x80 met 20 per lijn in 800x600", 80, 80, 20, 20, 800, 600, 0, true, false, false, 0},
        {"niveau 1 past precies (1236 nodig)", 80, 80, 20, 20, 1241, 1241, 0, true, false, false, 1},
        {"een pixel te weinig voor niveau 1", 80, 80, 20, 20, 1240, 1241, 0, true, false, false, 0},
        {"5x5 in een groot venster", 5, 5, 3, 3, 1920, 1040, 60, true, false, false, 9},
        {"344 nodig, precies beschikbaar", 10, 10, 2, 2, 349, 379, 30, true, false, false, 9},
        {"344 nodig, een pixel te weinig", 10, 10, 2, 2, 348, 379, 30, true, false, false, 8},
        {"strook telt mee in de hoogte", 10, 10, 2, 2, 349, 378, 30, true, false, false, 8},
        {"zichtbare balk telt mee", 10, 10, 2, 2, 365, 379, 30, false, true, false, 8},
        {"ruimte voor de balk", 10, 10, 2, 2, 366, 379, 30, false, true, false, 9},
        {"verse indeling negeert balken", 10, 10, 2, 2, 349, 379, 30, true, true, true, 9},
        {"piepklein venster", 1, 1, 1, 1, 3, 3, 0, true, false, false, 0},
    };
    for (const auto& g : gevallen) {
        BordOpzet o(g.breedte, g.hoogte, g.strip);
        o.Maak(Modus::Oplossen, g.C, g.R, g.MR, g.MK);
        // The bars are set by hand and no layout follows, so KiesVakGrootte sees exactly this
        // visibility. With vers true they are left out of the sum, even when both are on.
        o.t.weergave.Verticaal.zichtbaar = g.verticaal;
        o.t.weergave.Horizontaal.zichtbaar = g.horizontaal;
        EXPECT_EQ(KiesVakGrootte(o.t.puzzel, o.t.weergave, g.vers), g.niveau) << g.naam;
    }
}

// C = 10, R = 7, MR = 2, MK = 3 at 20-pixel cells.
TEST(Posities, VakkenEnBordgrootte)
{
    // A cell starts at (MR + column - 1) x S, plus 2 for each full block of five before it, plus
    // 4; downwards the same holds with MK and the row. Column 6 gives 7 x 20 + 2 + 4 = 146 and row
    // 6 gives 8 x 20 + 2 + 4 = 166.
    BordOpzet o;
    o.Maak(Modus::Oplossen, 10, 7, 2, 3);
    o.Indelen(5);
    const auto& w = o.t.weergave;
    ASSERT_EQ(w.VakGrootte, 20);
    EXPECT_EQ(w.LetterGrootte, 9);
    // The level and the picture size must reach the screen as well as the display state, since the
    // screen keeps its own values.
    EXPECT_EQ(o.scherm.zoomNiveau, 5);
    // One 4 is the frame, the other the two gaps of ten columns. Seven rows complete only one
    // block, so the height has a single gap of 2.
    EXPECT_EQ(w.PuzzelBreedte, 248);  // 12 x 20 + 4 + 4
    EXPECT_EQ(w.PuzzelHoogte, 206);   // 10 x 20 + 2 + 4
    EXPECT_EQ(o.scherm.bordBreedte, 248);
    EXPECT_EQ(o.scherm.bordHoogte, 206);
    auto& p = o.t.puzzel;
    EXPECT_EQ(VakPlek(p, w, 1, 1).Links, 44);
    EXPECT_EQ(VakPlek(p, w, 1, 1).Boven, 64);
    EXPECT_EQ(VakPlek(p, w, 1, 5).Links, 124);
    EXPECT_EQ(VakPlek(p, w, 1, 6).Links, 146);  // 2-pixel gap after the fifth column
    EXPECT_EQ(VakPlek(p, w, 6, 1).Boven, 166);  // and after the fifth row
    EXPECT_EQ(VakPlek(p, w, 7, 10).Links, 226);  // ends at 246, a 2-pixel gap before 248
    EXPECT_EQ(VakPlek(p, w, 7, 10).Boven, 186);
}

// Every clue box lies on its line's band of cells, in either layout.
TEST(Posities, GetallenOpDeBandVanHunLijn)
{
    // Solving gives the compact list, the other two modes the slot list.
    for (Modus modus : {Modus::Oplossen, Modus::Ontwerpen, Modus::Invoeren}) {
        BordOpzet o;
        // Both directions pass two block lines. The uneven counts make MaxRij 3 and MaxKolom 2, so
        // shorter lines have positions without a number.
        o.Maak(modus, 12, 11, {1, 3, 2, 1, 1, 2, 3, 1, 2, 1, 1}, {2, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 2});
        o.Indelen(3);
        const auto& p = o.t.puzzel;
        const bool compact = modus == Modus::Oplossen;
        const int S = o.t.weergave.VakGrootte;
        // Runs through GetalPlekken in list order, all row boxes and then all column boxes. It is
        // not reset between the loops: the column checks need the row loop to have stepped over
        // exactly the row boxes.
        std::size_t i = 0;
        for (int r = 1; r <= p.Rijen; ++r) {
            const int n = compact ? p.RijInfo[static_cast<std::size_t>(r)].Aantal : p.MaxRij;
            const int y = (p.MaxKolom + r - 1) * S + ((r - 1) / 5) * 2 + 4;  // the row's cells
            for (int j = 0; j < n; ++j, ++i) EXPECT_EQ(o.t.weergave.GetalPlekken[i].Boven, y) << static_cast<int>(modus) << " rij " << r;
            if (n > 0) {
                // The last box takes position MaxRij whatever the row's count, because a compact
                // row is pushed towards the grid. A row without boxes must be skipped, as i - 1
                // would then point into an earlier line.
                EXPECT_EQ(o.t.weergave.GetalPlekken[i - 1].Links, (p.MaxRij - 1) * S + 2) << "against the grid";
            }
        }
        for (int c = 1; c <= p.Kolommen; ++c) {
            const int n = compact ? p.KolomInfo[static_cast<std::size_t>(c)].Aantal : p.MaxKolom;
            const int x = (p.MaxRij + c - 1) * S + ((c - 1) / 5) * 2 + 4;
            for (int j = 0; j < n; ++j, ++i) EXPECT_EQ(o.t.weergave.GetalPlekken[i].Links, x) << static_cast<int>(modus) << " kolom " << c;
            if (n > 0) {
                EXPECT_EQ(o.t.weergave.GetalPlekken[i - 1].Boven, (p.MaxKolom - 1) * S + 2);
            }
        }
        // Proves that no box was left unvisited and that the counts used above match the list.
        EXPECT_EQ(i, p.GetalVakken.size());
    }
}

// The places the layout keeps in the display state are the grid's own: at
// every zoom level the hit tests find each cell and clue box at its place,
// and a zoom changes the places without touching the puzzle's lists.
TEST(Posities, ElkNiveauGeeftDePlekkenVanHetRooster)
{
    // The compact list (solving) and the slot layout, on a board whose
    // lines pass a block line both ways.
    for (const auto& [modus, slots] : {std::pair{Modus::Oplossen, false}, std::pair{Modus::Ontwerpen, true},
                                      std::pair{Modus::Invoeren, true}}) {
        BordOpzet o;
        o.Maak(modus, 7, 13, {2, 1, 3, 1, 1, 2, 1, 1, 3, 1, 2, 1, 1}, {1, 2, 1, 3, 1, 2, 2});
        const Puzzel& p = o.t.puzzel;
        const Weergave& w = o.t.weergave;
        // A first layout comes before the sizes are noted, so the comparison below covers the
        // zooms alone.
        o.Indelen(0);
        const std::size_t vakken = p.Vakken.size(), getallen = p.GetalVakken.size();
        // The first step jumps from level 0 straight to the largest cells and the last one ends at
        // level 0 again, so places left over from another level would show.
        for (int niveau = AantalZoomNiveaus - 1; niveau >= 0; --niveau) {
            ZoomNaar(o.t.puzzel, o.t.weergave, o.scherm, niveau);
            ASSERT_EQ(p.Vakken.size(), vakken);
            ASSERT_EQ(p.GetalVakken.size(), getallen);
            ASSERT_EQ(w.VakPlekken.size(), vakken) << static_cast<int>(modus);
            ASSERT_EQ(w.GetalPlekken.size(), getallen) << static_cast<int>(modus);
            const Rooster r = Rooster::Van(p, w.VakGrootte);
            const int S = r.S;
            for (int k = 1; k <= static_cast<int>(vakken); ++k) {
                const Plek v = w.VakPlek(k);
                // A cell's first pixel column and row do not count as its own, so + 1 and + S - 1
                // are the outermost points that must hit. With 16-pixel cells starting at x = 52,
                // these are 53 and 67, while 68 already belongs to the next cell.
                EXPECT_EQ(r.VakOnder(v.Links + 1, v.Boven + 1), k) << niveau << " vak " << k;
                EXPECT_EQ(r.VakOnder(v.Links + S - 1, v.Boven + S - 1), k) << niveau << " vak " << k;
            }
            for (int n = 1; n <= static_cast<int>(getallen); ++n) {
                const Plek g = w.GetalPlek(n);
                // The clue boxes have the same one-pixel edge. Comparing with n also checks the
                // order of the places against the numbering of the list.
                EXPECT_EQ(GetalVakOnder(r, p, slots, g.Links + 1, g.Boven + 1), n) << niveau << " getal " << n;
                EXPECT_EQ(GetalVakOnder(r, p, slots, g.Links + S - 1, g.Boven + S - 1), n) << niveau << " getal " << n;
            }
        }
    }
}

// Row 1 has 2 numbers and MR = 4; column 1 has 1 number and MK = 3.
TEST(Posities, SlotOfCompact)
{
    struct Geval {
        Modus modus;
        bool lijstCompact;   // the list in place
        std::vector<int> links;  // the row's boxes
        int kolomBoven;      // the column's last box
    };
    // OntwerpTest occurs with both lists, because the places follow the form of the list and not
    // the mode. At 20-pixel cells position j starts at (j - 1) x 20 + 2, so a compact row with 2
    // of 4 numbers has them at 42 and 62.
    const Geval gevallen[] = {
        {Modus::Oplossen, true, {42, 62}, 42},
        {Modus::Invoeren, false, {2, 22, 42, 62}, 42},
        {Modus::OntwerpTest, false, {2, 22, 42, 62}, 42},
        {Modus::OntwerpTest, true, {42, 62}, 42},
    };
    for (const auto& g : gevallen) {
        BordOpzet o;
        // Maak picks the form of the list by its mode, so the list is built in a mode that gives
        // the wanted form and the mode under test is set afterwards.
        o.Maak(g.lijstCompact ? Modus::Oplossen : Modus::Invoeren, 5, 5, {2, 4, 1, 1, 1}, {1, 3, 1, 1, 1});
        o.t.weergave.Modus = g.modus;
        // In Invoeren mode Maak calls WisVakken instead of MaakVakken, so the cells are made here
        // before a layout in another mode.
        if (g.modus != Modus::Invoeren) MaakVakken(o.t.puzzel);
        o.Indelen(5);
        for (std::size_t j = 0; j < g.links.size(); ++j) EXPECT_EQ(o.t.weergave.GetalPlekken[j].Links, g.links[j]) << static_cast<int>(g.modus);
        // Index, from 0, of column 1's first box: 9 after the compact row numbers, or 20 after
        // five rows of four slots.
        const std::size_t eersteKolom = g.lijstCompact ? 2 + 4 + 1 + 1 + 1 : 5 * 4;
        // Column 1 has one number. In the compact list its first box is also its last, index 9;
        // with slots the last is the third, index 22. Both lie at 2 x 20 + 2 = 42.
        const std::size_t laatsteVanKolom1 = eersteKolom + (g.lijstCompact ? 0 : 2);
        EXPECT_EQ(o.t.weergave.GetalPlekken[laatsteVanKolom1].Boven, g.kolomBoven) << static_cast<int>(g.modus);
    }
}

TEST(Posities, GeenPuzzelGeeftLeegBord)
{
    BordOpzet o;
    o.Maak(Modus::Oplossen, 5, 5, 1, 1);
    // The puzzle keeps its 5 x 5 cells; the mode alone has to bring the size to zero.
    o.t.weergave.Modus = Modus::GeenPuzzel;
    BerekenPuzzelGrootte(o.t.puzzel, o.t.weergave, o.scherm);
    EXPECT_EQ(o.t.weergave.PuzzelBreedte, 0);
    EXPECT_EQ(o.scherm.bordBreedte, 0);
    EXPECT_EQ(o.scherm.bordHoogte, 0);
}

// The numbers count only for a visible bar; for a hidden one the test compares nothing but
// zichtbaar.
struct BalkVerwacht {
    bool zichtbaar;
    int pagina, maximum, groteStap;
};

// The margins are those of the display state, while bordLinks and bordBoven say where the screen
// puts the picture. They differ by the strip: 179 + 40 = 219 in the centred case.
struct BalkGeval {
    const char* naam;
    int C, R, MR, MK, niveau;
    int breedte, hoogte, strip;
    int linksMarge, bovenMarge;
    BalkVerwacht verticaal, horizontaal;
    int bordLinks, bordBoven;
};

TEST(Schuifbalken, MargesEnBalken)
{
    // A visible bar's maximum is the picture plus 5 on both sides, 1136 + 10 = 1146, and its page
    // is the window less 17 if the other bar shows, 600 - 17 = 583. The large step there is 1136 +
    // 5 - 583 = 558. A picture that fits gets half the free room as margin: (800 - 202) / 2 = 299.
    const BalkGeval gevallen[] = {
        // 1136 x 1136 in 800 x 600: both bars, each taking room from the other.
        {"80x80 niveau 0", 80, 80, 20, 20, 0, 800, 600, 0, 5, 5, {true, 583, 1146, 558}, {true, 783, 1146, 358}, 5, 5},
        // 202 x 202: centred below the strip, no bars.
        {"5x5 gecentreerd", 5, 5, 2, 2, 9, 800, 600, 40, 299, 179, {false, 0, 0, 0}, {false, 0, 0, 0}, 299, 219},
        // Exactly as wide as the window: margin 5, so the extent is 207 and the bar shows.
        {"precies even breed", 5, 5, 2, 2, 9, 202, 600, 0, 5, 199, {false, 0, 0, 0}, {true, 202, 212, 5}, 5, 199},
        // Only too tall: the large step is the page less a cell when the page is the smaller.
        {"alleen te hoog", 5, 40, 2, 2, 9, 800, 600, 0, 299, 5, {true, 600, 1206, 572}, {false, 0, 0, 0}, 299, 5},
    };
    for (const auto& g : gevallen) {
        BordOpzet o(g.breedte, g.hoogte, g.strip);
        o.Maak(Modus::Oplossen, g.C, g.R, g.MR, g.MK);
        o.Indelen(g.niveau);
        const auto& w = o.t.weergave;
        EXPECT_EQ(w.LinksMarge, g.linksMarge) << g.naam;
        EXPECT_EQ(w.BovenMarge, g.bovenMarge) << g.naam;
        const std::pair<const SchuifbalkStand*, BalkVerwacht> balken[] = {{&o.scherm.verticaal, g.verticaal},
                                                                           {&o.scherm.horizontaal, g.horizontaal}};
        for (const auto& [stand, verwacht] : balken) {
            EXPECT_EQ(stand->zichtbaar, verwacht.zichtbaar) << g.naam;
            if (!verwacht.zichtbaar) continue;
            EXPECT_EQ(stand->pagina, verwacht.pagina) << g.naam;
            EXPECT_EQ(stand->maximum, verwacht.maximum) << g.naam;
            EXPECT_EQ(stand->kleineStap, w.VakGrootte + 1) << g.naam;
            EXPECT_EQ(stand->groteStap, verwacht.groteStap) << g.naam;
        }
        EXPECT_EQ(o.scherm.bordLinks, g.bordLinks) << g.naam;
        EXPECT_EQ(o.scherm.bordBoven, g.bordBoven) << g.naam;
    }
}

TEST(Schuifbalken, PositieWordtBegrensd)
{
    BordOpzet o(800, 600, 0);
    o.Maak(Modus::Oplossen, 80, 80, 20, 20);
    o.Indelen(0);
    // Far past the end on purpose. The highest position is maximum - page + 1, here 564, and the
    // picture moves up by the clamped value.
    VerticalScrollBarChange(o.t.weergave, o.scherm, 10000);
    EXPECT_EQ(o.t.weergave.Verticaal.positie, 1146 - 583 + 1);
    EXPECT_EQ(o.scherm.verticaal.positie, 564) << "the bar is told where it was clamped to";
    EXPECT_EQ(o.scherm.bordBoven, 5 - 564);
    // The horizontal limit is 1146 - 783 + 1 = 364, so 40 passes unchanged, and the vertical
    // position must survive a horizontal scroll.
    HorizontalScrollBarChange(o.t.weergave, o.scherm, 40);
    EXPECT_EQ(o.scherm.bordLinks, 5 - 40);
    EXPECT_EQ(o.scherm.bordBoven, 5 - 564);

    // A taller window shrinks the range; the position follows before the picture is placed.
    o.t.weergave.ClientHoogte = 900;
    // The page grows to 900 - 17 = 883, which lowers the limit from 564 to 264. The old position
    // no longer fits and has to be pulled back.
    FormResize(o.t.puzzel, o.t.weergave, o.scherm);
    EXPECT_EQ(o.scherm.verticaal.pagina, 883);
    EXPECT_EQ(o.t.weergave.Verticaal.positie, 1146 - 883 + 1);
    EXPECT_EQ(o.scherm.verticaal.positie, 264);
    EXPECT_EQ(o.scherm.bordBoven, 5 - 264);
    EXPECT_EQ(o.scherm.bordLinks, 5 - 40);

    // A higher tool bar strip moves the picture down and keeps the scroll position.
    o.t.weergave.StripHoogte = 30;
    // The page shrinks to 900 - 30 - 17 = 853 and the limit rises to 294, so position 264 stays
    // valid and only the strip's 30 pixels move the picture.
    ControlBarResize(o.t.weergave, o.scherm);
    EXPECT_EQ(o.scherm.verticaal.pagina, 853);
    EXPECT_EQ(o.scherm.bordBoven, 30 + 5 - 264);
}

TEST(Zoom, InOpNegenEnUitOpNulDoenNiets)
{
    BordOpzet o;
    o.Maak(Modus::Oplossen, 5, 5, 1, 1);
    o.Indelen(9);
    // The count of new pictures shows that a zoom command at the end of its range did no work,
    // which the unchanged level alone would not prove.
    const int borden = o.scherm.nieuweBorden;
    ZoomInClick(o.t.puzzel, o.t.weergave, o.scherm);
    EXPECT_EQ(o.t.weergave.ZoomNiveau, 9);
    EXPECT_EQ(o.scherm.nieuweBorden, borden);
    o.Indelen(0);
    ZoomUitClick(o.t.puzzel, o.t.weergave, o.scherm);
    EXPECT_EQ(o.t.weergave.ZoomNiveau, 0);
    // The one extra picture comes from Indelen(0) above, not from zooming out.
    EXPECT_EQ(o.scherm.nieuweBorden, borden + 1);
    ZoomInClick(o.t.puzzel, o.t.weergave, o.scherm);
    EXPECT_EQ(o.t.weergave.VakGrootte, 12);
    // The combo box index is the level itself: 7 gives 24-pixel cells.
    VakGrootteComboBoxChange(o.t.puzzel, o.t.weergave, o.scherm, 7);
    EXPECT_EQ(o.t.weergave.VakGrootte, 24);
    EXPECT_EQ(o.t.weergave.LetterGrootte, 10);
}

TEST(Zoom, VergrotenNaHandmatigeZoomKiestBestePassing)
{
    BordOpzet o(800, 600, 0);
    o.Maak(Modus::Oplossen, 5, 5, 1, 1);
    // Level 3 is smaller than needed: at level 9 the board takes 6 x 28 + 2 + 4 = 174 pixels,
    // which fits easily.
    o.Indelen(3);
    const int borden = o.scherm.nieuweBorden;
    // Three pixels of extra width are enough to replace the level set by hand with the best fit.
    o.t.weergave.ClientBreedte = 803;
    FormResize(o.t.puzzel, o.t.weergave, o.scherm);
    EXPECT_EQ(o.t.weergave.ZoomNiveau, 9);
    EXPECT_EQ(o.scherm.zoomNiveau, 9);
    EXPECT_EQ(o.scherm.nieuweBorden, borden + 1);
    EXPECT_EQ(VakPlek(o.t.puzzel, o.t.weergave, 1, 2).Links, (1 + 1) * 28 + 4) << "positions follow the new level";
    // Noted before the second resize, so that marking the board can be told apart from painting
    // it. The count may rise only when TekenGemarkeerdBord runs.
    const int hertekend = o.scherm.hertekend;
    o.t.weergave.ClientBreedte = 805;
    FormResize(o.t.puzzel, o.t.weergave, o.scherm);
    EXPECT_EQ(o.scherm.nieuweBorden, borden + 1) << "same best fit: the picture is kept";
    EXPECT_EQ(o.scherm.hertekend, hertekend) << "the layout only marks the board";
    TekenGemarkeerdBord(o.t.puzzel, o.t.weergave, o.scherm);
    EXPECT_EQ(o.scherm.hertekend, hertekend + 1);
}

TEST(Zoom, Muiswiel)
{
    struct Geval {
        const char* naam;
        Modus modus;
        bool omhoog, ctrl, anders;
        int startPositie;
        int niveau, positie;
    };
    // A plain turn moves one small step, a cell plus one pixel, so 12 at level 0, and stops at 0
    // and at 564. Ctrl zooms instead and wins over anders, which by itself blocks the scrolling.
    const Geval gevallen[] = {
        {"omlaag schuift een kleine stap", Modus::Oplossen, false, false, false, 0, 0, 12},
        {"omhoog aan de top blijft", Modus::Oplossen, true, false, false, 0, 0, 0},
        {"omhoog", Modus::Invoeren, true, false, false, 30, 0, 18},
        {"omlaag aan het eind blijft", Modus::Ontwerpen, false, false, false, 564, 0, 564},
        {"met Shift niets", Modus::Oplossen, false, false, true, 0, 0, 0},
        {"Ctrl omhoog zoomt in", Modus::Oplossen, true, true, false, 0, 1, 0},
        {"Ctrl met Shift zoomt ook", Modus::Oplossen, true, true, true, 0, 1, 0},
        {"Ctrl omlaag op 0 niets", Modus::Oplossen, false, true, false, 0, 0, 0},
        {"ontwerptest: niets", Modus::OntwerpTest, false, false, false, 0, 0, 0},
    };
    for (const auto& g : gevallen) {
        BordOpzet o(800, 600, 0);
        o.Maak(Modus::Oplossen, 80, 80, 20, 20);
        o.Indelen(0);
        VerticalScrollBarChange(o.t.weergave, o.scherm, g.startPositie);
        // The mode changes only after the layout and the scroll, so that every case starts from
        // the same solving board and the wheel alone meets the new mode.
        o.t.weergave.Modus = g.modus;
        MuisWiel(o.t.puzzel, o.t.weergave, o.scherm, g.omhoog, g.ctrl, g.anders);
        EXPECT_EQ(o.t.weergave.ZoomNiveau, g.niveau) << g.naam;
        EXPECT_EQ(o.t.weergave.Verticaal.positie, g.positie) << g.naam;
        EXPECT_EQ(o.scherm.verticaal.positie, g.positie) << g.naam;
    }
}

}  // namespace
}  // namespace tr::test
