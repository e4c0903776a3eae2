// The keyboard on the board.

#include <gtest/gtest.h>

#include <initializer_list>

#include "editing/Toetsen.h"
#include "BewerkOpzet.h"

namespace tr::test {
namespace {

// Entering clues on a 4 x 3 board with two slots per row and three per
// column: row slots 1..6, column slots 7..18.
struct Invoer : BewerkOpzet {
    // Gives every test empty slots, an unchanged puzzle and the cursor on row slot 1, so that what
    // a test finds afterwards comes from its own keys. With the defaults the rows take 3 * 2 = 6
    // slots and the columns 4 * 3 = 12.
    Invoer(int C = 4, int R = 3, int MR = 2, int MK = 3)
    {
        Maak(Modus::Invoeren, C, R, MR, MK);
        for (TGetalVak& g : t.puzzel.GetalVakken) g.Tekst.clear();
        t.puzzel.Gewijzigd = Bewaarstaat::Ongewijzigd;
        Cursor(1, LijnSoort::Rijen);
    }
    // Number and kind must belong together, as nothing here checks it: row slots run from 1 to R *
    // MR, column slots follow. Clearing CijferGetypt makes the next digit start a new number
    // instead of joining the one in the slot.
    void Cursor(int nummer, LijnSoort soort)
    {
        t.weergave.HuidigVak = static_cast<std::uint16_t>(nummer);
        t.weergave.SelectieSoort = soort;
        t.bewerking.CijferGetypt = false;
    }
    void Typ(std::initializer_list<int> toetsen)
    {
        for (int toets : toetsen) ToetsNeer(c, toets, false);
    }
    // Looks up the cursor at each call, so after a movement key it gives another slot; a slot left
    // behind has to be read by its number.
    const TGetalVak& Slot() const { return t.puzzel.GetalVak(t.weergave.HuidigVak); }
};

// A number has at most two digits and no leading zero. What a key does depends on whether the
// number is still being typed: a digit then joins it and Backspace takes off one digit, otherwise
// the digit replaces the number and Backspace erases it whole.
TEST(ToetsenInvoeren, EenGetalTypen)
{
    struct Geval {
        const char* naam;
        const char* voor;
        std::vector<int> toetsen;
        const char* na;
        bool gewijzigd = true;
    } gevallen[] = {
        {"two digits", "", {'1', '2'}, "12"},
        {"a third digit is ignored", "", {'1', '2', '3'}, "12"},
        {"backspace keeps the first digit", "", {'1', '2', ToetsBackspace}, "1"},
        {"a second backspace erases", "", {'1', '2', ToetsBackspace, ToetsBackspace}, ""},
        {"a leading zero is ignored", "", {'0'}, "", false},
        {"ten", "", {'1', '0'}, "10"},
        {"a new number replaces an old one", "12", {'4'}, "4"},
        {"delete, then a new number", "", {'5', ToetsDelete, '7'}, "7"},
        {"backspace on a number not being typed erases it", "34", {ToetsBackspace}, ""},
    };
    for (const auto& g : gevallen) {
        Invoer o;
        // Set after the constructor has cleared CijferGetypt, so this text counts as a finished
        // number: "12" followed by 4 gives "4", not "124" or "12".
        o.t.puzzel.GetalVak(1).Tekst = g.voor;
        for (int toets : g.toetsen) o.Toets(toets, false);
        EXPECT_EQ(o.Slot().Tekst, g.na) << g.naam;
        // Any accepted key marks the puzzle, even if the slot ends as empty as it began. Only the
        // refused zero leaves it unchanged.
        EXPECT_EQ(o.t.puzzel.Gewijzigd, g.gewijzigd ? Bewaarstaat::Veranderd : Bewaarstaat::Ongewijzigd) << g.naam;
    }
}

TEST(ToetsenInvoeren, EenGetalKrijgtDeLinkerkleurBijZijnEersteCijfer)
{
    Invoer o;
    o.t.bewerking.KleurLinks = PaletGeel;
    // Leaves the slot empty after a yellow number, so the 7 has to set the colour anew; a colour
    // left over from the 5 would show as PaletGeel.
    o.Typ({'5', ToetsDelete});
    o.t.bewerking.KleurLinks = PaletZwart;
    o.Typ({'7'});
    o.t.bewerking.KleurLinks = PaletGeel;
    o.Typ({'1'});  // a second digit keeps the colour
    EXPECT_EQ(o.Slot().Tekst, "71");
    EXPECT_EQ(o.Slot().PuzzelKleur, PaletZwart);
    EXPECT_EQ(o.Slot().Kleur, VakInhoud::A);
}

// Along a line the cursor steps by one slot and runs on into the next line; across the lines it
// steps by the slots per line and keeps its position. Row slot 2 is row 1, position 2, so Up wraps
// to row 3, position 2: (3 - 1) * 2 + 2 = 6. Column slot 8 is column 1, position 2, so Left wraps
// to column 4: 6 + 3 * 3 + 2 = 17.
TEST(ToetsenInvoeren, CursorbewegingenLopenRondOverDeStroken)
{
    constexpr LijnSoort R = LijnSoort::Rijen, K = LijnSoort::Kolommen;
    struct Geval {
        LijnSoort soort;
        int van, toets, naar;
    } gevallen[] = {
        // Row strip, R = 3, MR = 2 (slots 1..6).
        {R, 6, ToetsRechts, 1}, {R, 1, ToetsLinks, 6}, {R, 2, ToetsOmhoog, 6}, {R, 5, ToetsOmlaag, 1},
        {R, 3, ToetsOmlaag, 5}, {R, 3, ToetsRechts, 4},
        // Column strip, C = 4, MK = 3 (slots 7..18).
        {K, 8, ToetsLinks, 17}, {K, 18, ToetsOmlaag, 7}, {K, 7, ToetsOmhoog, 18}, {K, 17, ToetsRechts, 8},
        {K, 8, ToetsRechts, 11}, {K, 8, ToetsOmlaag, 9},
    };
    for (const auto& g : gevallen) {
        Invoer o;
        o.Cursor(g.van, g.soort);
        o.Typ({g.toets});
        EXPECT_EQ(o.t.weergave.HuidigVak, g.naar) << "from " << g.van << " key " << g.toets;
    }
}

// X does not remember where the cursor was: it leaves from row slot 4 and comes back to slot 2.
TEST(ToetsenInvoeren, XWisseltVanStrookEnEenBewegingBeeindigtHetTypen)
{
    Invoer o;
    o.Cursor(4, LijnSoort::Rijen);
    o.Typ({'X'});
    EXPECT_EQ(o.t.weergave.HuidigVak, 6 + 3);  // the first column's slot next to the grid
    EXPECT_EQ(o.t.weergave.SelectieSoort, LijnSoort::Kolommen);
    o.Typ({'X'});
    EXPECT_EQ(o.t.weergave.HuidigVak, 2);  // the first row's slot next to the grid
    EXPECT_EQ(o.t.weergave.SelectieSoort, LijnSoort::Rijen);
    // Right moves from slot 2, the end of row 1, to slot 3, the start of row 2, and the 2 begins a
    // number there instead of making "12".
    o.Typ({'1', ToetsRechts, '2'});
    EXPECT_EQ(o.t.puzzel.GetalVak(2).Tekst, "1");
    EXPECT_EQ(o.t.puzzel.GetalVak(3).Tekst, "2");
}

TEST(ToetsenInvoeren, MenutoetsOpentHetMenuVanDeLijnVanDeCursor)
{
    Invoer o;
    o.Cursor(11, LijnSoort::Kolommen);  // column 2's second slot
    o.Typ({ToetsMenu});
    ASSERT_EQ(o.scherm.popups.size(), 1u);
    EXPECT_EQ(o.scherm.popups[0].kolomVak, 10);  // the column's first slot, highlighted while open
    EXPECT_EQ(o.scherm.popups[0].teksten.invoegen, "Getallen naar &rechts");  // no library: the window's own text
    // The highlight lasts only as long as the menu: the popup saw 10, and afterwards the view is
    // back at 0.
    EXPECT_EQ(o.t.weergave.KolomVak, 0);
    // Filled in after the first menu was opened, so the texts must be looked up each time a menu
    // opens.
    o.t.teksten.Tekst[1505] = "&Insert row";
    o.Cursor(3, LijnSoort::Rijen);
    o.Typ({ToetsMenu});
    EXPECT_EQ(o.scherm.popups[1].rijVak, 3);
    EXPECT_EQ(o.scherm.popups[1].teksten.invoegen, "&Insert row");
}

// Each case starts with black as the left colour, so PaletZwart in the table means that the key
// was ignored: with Alt, for a colour the puzzle lacks, or in a mode where the letter chooses
// nothing.
TEST(ToetsenTekenen, LettertoetsenKiezenDeLinkerkleur)
{
    struct Geval {
        Modus modus;
        int toets;
        bool alt;
        std::uint8_t kleur;  // KleurLinks after the key; PaletZwart: unchanged
    } gevallen[] = {
        {Modus::Oplossen, 'W', false, PaletWit}, {Modus::Oplossen, 'W', true, PaletZwart},
        {Modus::Oplossen, 'X', false, PaletStip}, {Modus::Oplossen, 'B', false, PaletGeel},
        {Modus::Oplossen, 'C', false, PaletZwart},  // the puzzle has no colour C
        {Modus::Ontwerpen, 'W', false, PaletWit}, {Modus::Ontwerpen, 'X', false, PaletZwart},
        {Modus::OntwerpTest, 'W', false, PaletZwart}, {Modus::GeenPuzzel, 'W', false, PaletZwart},
    };
    for (const auto& g : gevallen) {
        BewerkOpzet o;
        o.Maak(Modus::Oplossen, 3, 3);
        // Only the mode value changes; the board stays the one made for solving, so differences
        // between the cases come from the mode alone.
        o.t.weergave.Modus = g.modus;
        o.Toets(g.toets, g.alt);
        EXPECT_EQ(o.t.bewerking.KleurLinks, g.kleur) << "mode " << static_cast<int>(g.modus) << " key " << char(g.toets) << " alt " << g.alt;
    }
}

// The menu key works on the selected lines and picks its texts by their kind and number. Esc drops
// the selection, after which the same key opens nothing and the count of popups stays at 1.
TEST(ToetsenTekenen, OntwerptoetsenZonderKleurBEnMetEenSelectie)
{
    BewerkOpzet o;
    o.Maak(Modus::Ontwerpen, 4, 4);
    o.t.puzzel.KleurB = PaletGeen;
    o.Toets('B', false);
    EXPECT_EQ(o.t.bewerking.KleurLinks, PaletZwart);
    // Select rows 2 to 3 by a drag over their headers, then the menu key, then Esc.
    o.Druk(MuisKnop::Links, false, o.RijGetal(2, 1).first, o.RijGetal(2, 1).second);
    o.Beweeg(o.RijGetal(3, 1).first, o.RijGetal(3, 1).second);
    o.Op();
    o.Toets(ToetsMenu, false);
    ASSERT_EQ(o.scherm.popups.size(), 1u);
    EXPECT_EQ(o.scherm.popups[0].teksten.verwijderen, "Getallen naar &links");  // rows, several: 1527
    o.Toets(ToetsEscape, false);
    EXPECT_EQ(o.t.weergave.HuidigVak, 0);
    o.Toets(ToetsMenu, false);  // no selection: no menu
    EXPECT_EQ(o.scherm.popups.size(), 1u);
}

TEST(ToonHuidigVak, SchuiftDeSleufVanDeCursorInBeeld)
{
    // A large board in a small window: both bars shown.
    Invoer o(40, 40, 3, 3);
    o.t.weergave.ClientBreedte = 300;
    o.t.weergave.ClientHoogte = 250;
    o.Indelen(9);
    const Weergave& w = o.t.weergave;
    // inBeeld takes the thickness of a scroll bar off both sides, which is right only while both
    // bars are shown.
    ASSERT_TRUE(w.Horizontaal.zichtbaar && w.Verticaal.zichtbaar);
    // Turns the slot's place on the board into a place in the window by adding the scroll offset,
    // then asks that the whole cell fits. StripHoogte comes off both y and the height, so a slot
    // hidden behind that strip at the top counts as out of view.
    auto inBeeld = [&](int nummer) {
        const Plek g = w.GetalPlek(nummer);
        const int x = w.BordLinks + g.Links, y = w.BordBoven + g.Boven - w.StripHoogte;
        return x >= 0 && x + w.VakGrootte <= w.ClientBreedte - SchuifbalkDikte && y >= 0 &&
               y + w.VakGrootte <= w.ClientHoogte - SchuifbalkDikte - w.StripHoogte;
    };
    const int laatsteRijSlot = 40 * 3;
    const int laatsteKolomSlot = laatsteRijSlot + 40 * 3;
    // The jumps go from row 40 to row 1, then to the far end of the column slots and back, so the
    // board has to scroll in both directions and not only onwards.
    for (int nummer : {laatsteRijSlot, 1, laatsteKolomSlot, laatsteRijSlot + 3, 60}) {
        o.Cursor(nummer, nummer > laatsteRijSlot ? LijnSoort::Kolommen : LijnSoort::Rijen);
        ToonHuidigVak(o.c);
        EXPECT_TRUE(inBeeld(nummer)) << nummer;
        // The screen must have been given the same positions as the view holds, or the picture and
        // the bars would no longer agree with it.
        EXPECT_EQ(o.scherm.horizontaal.positie, w.Horizontaal.positie);
        EXPECT_EQ(o.scherm.bordLinks, w.BordLinks);
        EXPECT_EQ(o.scherm.bordBoven, w.BordBoven);
    }
    // The Up key from the first row wraps to the last row and follows it.
    o.Cursor(1, LijnSoort::Rijen);
    ToonHuidigVak(o.c);
    // No call of ToonHuidigVak follows: the key itself must bring slot 118, the first of row 40,
    // into view.
    o.Toets(ToetsOmhoog, false);
    EXPECT_EQ(w.HuidigVak, 1 + 39 * 3);
    EXPECT_TRUE(inBeeld(w.HuidigVak));
}

}  // namespace
}  // namespace tr::test
