// Openen and Sluiten, driven through the scripted file dialog.

#include <gtest/gtest.h>

#include <cstdlib>

#include "files/Hulp.h"
#include "commands/Recent.h"
#include "commands/BestandCommandos.h"
#include "files/PuzzelBestand.h"

namespace tr::test {
namespace {

// Drives OpenenClick and SluitenClick with paths queued in scherm.openen as the user's choices,
// then checks the dialogs and messages that scherm recorded, the mode and the remembered folders.
// A queue that has run out counts as cancelling, so a test that scripts one bad path still comes
// to an end. Puzzles are first copied into the test's own folder, so that the expected folder and
// path are known exactly.
class OpenenTest : public BestandTest {
protected:
    // copy_file throws when the target already exists, so within one test each copy needs its own
    // name.
    std::filesystem::path Kopie(const std::string& fixture, const std::string& naam)
    {
        const auto pad = map / naam;
        std::filesystem::copy_file(Fixture(fixture), pad);
        return pad;
    }
};

TEST_F(OpenenTest, AnnulerenDoetNiets)
{
    t.teksten.Tekst[1402] = "Tegelraadsels";
    t.teksten.Tekst[1407] = "Alle puzzels";
    t.instellingen.RecentPath = (map / "weg").string();  // no longer exists
    OpenenClick(t);

    ASSERT_EQ(scherm.dialogen.size(), 1u);
    const BestandDialoog& d = scherm.dialogen[0];
    EXPECT_EQ(d.titel, "Open een tegelraadsel");  // no text 1404 loaded
    // Every puzzle file first, then ours alone, then each other format.
    EXPECT_EQ(d.typeNaam, "Alle puzzels");
    EXPECT_EQ(d.masker, "*.trfe; *.trfm; *.non; *.nonpack; *.xml; *.pbn");
    ASSERT_EQ(d.meerTypen.size(), 3u);
    EXPECT_EQ(d.meerTypen[0].naam, "Tegelraadsels");
    EXPECT_EQ(d.meerTypen[0].masker, "*.trfe; *.trfm");
    EXPECT_EQ(d.meerTypen[1].masker, "*.non; *.nonpack");
    EXPECT_EQ(d.meerTypen[2].masker, "*.xml; *.pbn");
    EXPECT_EQ(d.bestandsNaam, "");
    // The remembered folder is gone, so the dialog falls back to the home folder, or to an empty
    // start folder when HOME is unset. Cancelling leaves the stale setting as it was.
    const char* thuis = std::getenv("HOME");
    EXPECT_EQ(d.startMap, thuis ? thuis : "");
    EXPECT_TRUE(scherm.berichten.empty());
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_EQ(t.instellingen.RecentPath, (map / "weg").string());
}

TEST_F(OpenenTest, OntbrekendBestandGeeft904EnDeDialoogOpnieuw)
{
    t.teksten.Tekst[1404] = "Open a puzzle";
    t.instellingen.RecentPath = map.string() + "/";
    // A marker value: opening an empty puzzle updates RecentEmpty only, so this must come through
    // unchanged.
    t.instellingen.RecentModified = "/elders/";
    const auto pad = Kopie("twee_bij_twee_lf.trfe", "molen.trfe");
    // The first path names no file and the second does, so a single click goes through the dialog
    // twice.
    scherm.openen = {(map / "getypt.trfe").string(), pad.string()};

    OpenenClick(t);

    ASSERT_EQ(scherm.dialogen.size(), 2u);
    EXPECT_EQ(scherm.dialogen[0].titel, "Open a puzzle");
    EXPECT_EQ(scherm.dialogen[0].startMap, map.string() + "/");
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, 904);
    EXPECT_EQ(scherm.berichten[0].knoppen, 8);
    EXPECT_EQ(scherm.berichten[0].help, 218);

    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(p.BestandPad, map.string() + "/");
    EXPECT_EQ(p.BestandNaam, "molen");
    EXPECT_EQ(p.BestandExtensie, ".trfe");
    EXPECT_EQ(t.instellingen.RecentPath, map.string() + "/");
    EXPECT_EQ(t.instellingen.RecentEmpty, map.string() + "/");
    EXPECT_EQ(t.instellingen.RecentModified, "/elders/");
    EXPECT_EQ(RecentPad(t, 1), pad.string());
    EXPECT_EQ(RecentPad(t, 2), "");  // the missing file was not remembered
}

TEST_F(OpenenTest, SoortMapVolgtDeExtensie)
{
    struct Geval {
        const char* fixture;
        const char* naam;
        bool leeg;  // RecentEmpty is set, else RecentModified
    };
    // The extension decides, whatever its case, and not the contents: d.puzzel is a copy of the
    // same fixture as a.trfe, yet its folder goes to RecentModified.
    const Geval gevallen[] = {
        {"een_bij_een.trfe", "a.trfe", true},
        {"een_bij_een.trfe", "b.TRFE", true},
        {"bezig.trfm", "c.trfm", false},
        {"een_bij_een.trfe", "d.puzzel", false},
    };
    for (const Geval& g : gevallen) {
        // The cases share one application, so without this the folder stored for a.trfe would
        // still be in RecentEmpty when c.trfm is checked.
        t.instellingen.RecentEmpty = t.instellingen.RecentModified = "";
        scherm.openen = {Kopie(g.fixture, g.naam).string()};
        OpenenClick(t);
        EXPECT_EQ(t.instellingen.RecentEmpty, g.leeg ? map.string() + "/" : "") << g.naam;
        EXPECT_EQ(t.instellingen.RecentModified, g.leeg ? "" : map.string() + "/") << g.naam;
    }
}

TEST_F(OpenenTest, MislukteLeesbeurtLaatDeInstellingen)
{
    t.instellingen.RecentPath = "/voor/";
    // This file exists but cannot be read as a puzzle. Unlike a missing file it ends the command
    // after one message, without a second dialog.
    scherm.openen = {Kopie("versie03.trfe", "nieuw.trfe").string()};
    OpenenClick(t);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, 202);
    EXPECT_EQ(scherm.dialogen.size(), 1u);
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_EQ(t.instellingen.RecentPath, "/voor/");
    EXPECT_EQ(t.instellingen.RecentEmpty, "");
    EXPECT_EQ(RecentPad(t, 1), "");
}

TEST_F(OpenenTest, EenMapIsGeenBestand)
{
    scherm.openen = {map.string()};
    OpenenClick(t);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, 904);
    EXPECT_EQ(scherm.dialogen.size(), 2u);  // asked again, then cancelled
}

TEST_F(OpenenTest, SluitenLaatGeenPuzzelAchter)
{
    scherm.openen = {Kopie("bezig.trfm", "bezig.trfm").string()};
    OpenenClick(t);
    ASSERT_EQ(t.weergave.Modus, Modus::Oplossen);
    // Set by hand, so that closing has a preview to take away and the check below cannot pass by
    // itself.
    scherm.voorbeeldGetoond = true;

    SluitenClick(t);
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
    EXPECT_FALSE(scherm.voorbeeldGetoond);
    EXPECT_TRUE(scherm.berichten.empty());
}

}  // namespace
}  // namespace tr::test
