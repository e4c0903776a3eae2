// The hint in the window's terms, on the scripted screen: shown on the board
// with its explanation in the panel, filled in as one gesture, wrong cells
// named before any reasoning, a solved board said to be solved, and trying
// out under a progress line that stops.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "commands/OplosCommando.h"
#include "commands/PuzzelLezen.h"
#include "model/Opgelost.h"
#include "editing/Ongedaan.h"
#include "state/Toepassing.h"
#include "text/Taal.h"
#include "support/Dambord.h"
#include "support/NepScherm.h"

namespace tr::test {
namespace {

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

class TipCommando : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
        ASSERT_EQ(LeesPuzzel(t, kVoorbeelden + "huis.trfe"), Verloop::Gelukt);
        ASSERT_TRUE(t.puzzel.VoorbeeldAanwezig);
        s.berichten.clear();
    }
    int Laatste() const { return s.berichten.empty() ? 0 : s.berichten.back().soort; }
    std::vector<VakInhoud> Bord() const
    {
        std::vector<VakInhoud> b;
        for (const TVak& v : t.puzzel.Vakken) b.push_back(v.Kleur);
        return b;
    }

    NepScherm s;
    Toepassing t{s};
};

// The hint goes on the board with its explanation in the panel, and no
// message waits for an answer; a second press fills it in, closes the panel,
// and one undo takes the whole of it back.
TEST_F(TipCommando, TweedeDrukVultInEnOngedaanNeemtAllesTerug)
{
    const auto leeg = Bord();
    TipClick(t);
    EXPECT_TRUE(s.berichten.empty()) << "no modal question";
    ASSERT_TRUE(s.tipGetoond);
    ASSERT_EQ(s.tipPanelen.size(), 1u);
    EXPECT_EQ(s.tipPanelen.back().uitleg.rfind("Row ", 0), 0u) << s.tipPanelen.back().uitleg;
    EXPECT_EQ(s.tipPanelen.back().vraag, t.teksten.Geef(5440));
    EXPECT_EQ(s.tipPanelen.back().invullen, t.teksten.Geef(5615));
    const auto markering = t.weergave.TipOpBord;
    ASSERT_NE(markering.soort, LijnSoort::Geen);
    ASSERT_FALSE(markering.vakken.empty());
    EXPECT_EQ(Bord(), leeg);

    TipClick(t);
    for (const auto& [k, inhoud] : markering.vakken) EXPECT_EQ(t.puzzel.Vak(k).Kleur, inhoud) << k;
    EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
    EXPECT_FALSE(s.tipGetoond);
    EXPECT_EQ(t.puzzel.Gewijzigd, Bewaarstaat::Veranderd);

    BordContext c = Context(t);
    OngedaanMakenClick(c);
    EXPECT_EQ(Bord(), leeg);
}

// Filling in puts only cells that agree with the example.
TEST_F(TipCommando, InvullenVolgtDeOplossing)
{
    TipClick(t);
    TipClick(t);
    EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
    int gevuld = 0;
    for (std::size_t i = 0; i < t.puzzel.Vakken.size(); ++i) {
        const VakInhoud k = t.puzzel.Vakken[i].Kleur;
        if (k == VakInhoud::Wit) continue;
        ++gevuld;
        const VakInhoud oplossing = t.puzzel.Voorbeeld[i].Kleur;
        EXPECT_EQ(k == VakInhoud::Stip ? VakInhoud::Wit : k, oplossing == VakInhoud::Stip ? VakInhoud::Wit : oplossing) << i;
    }
    EXPECT_GT(gevuld, 0);
}

// The panel's Close takes the hint from the board and fills in nothing; the
// next press reasons afresh.
TEST_F(TipCommando, SluitenHaaltDeTipWeg)
{
    const auto leeg = Bord();
    TipClick(t);
    ASSERT_TRUE(s.tipGetoond);
    SluitTipClick(t);
    EXPECT_FALSE(s.tipGetoond);
    EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
    EXPECT_EQ(Bord(), leeg);
    TipClick(t);
    EXPECT_EQ(Bord(), leeg);
    EXPECT_TRUE(s.tipGetoond);
}

// A board whose every line shows its numbers is solved, though its empty
// cells are white rather than dots: the hint says so and offers no dots.
TEST_F(TipCommando, OpgelostBordZegtOpgelost)
{
    for (std::size_t i = 0; i < t.puzzel.Vakken.size(); ++i) {
        const VakInhoud k = t.puzzel.Voorbeeld[i].Kleur;
        if (k == VakInhoud::Wit || k == VakInhoud::Stip) continue;
        t.puzzel.Vakken[i].Kleur = k;
        t.puzzel.Vakken[i].PuzzelKleur = t.puzzel.Voorbeeld[i].PuzzelKleur;
    }
    ASSERT_TRUE(AlleLijnenKlaar(t.puzzel));
    const auto bord = Bord();
    TipClick(t);
    ASSERT_EQ(Laatste(), BerichtTipUitleg);
    EXPECT_EQ(s.berichten.back().tekst, "The puzzle is solved: every row and column shows exactly its numbers.");
    EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
    EXPECT_FALSE(s.tipGetoond);
    EXPECT_EQ(Bord(), bord);
}

// Filling in hint after hint on a puzzle without a stored picture ends on
// "solved" as soon as every line shows its numbers.
TEST_F(TipCommando, DeLaatsteTipZonderVoorbeeldMeldtOpgelost)
{
    WisVoorbeeld(t.puzzel);
    t.puzzel.VoorbeeldAanwezig = false;
    for (int i = 0; i < 400 && !AlleLijnenKlaar(t.puzzel); ++i) {
        TipClick(t);
        ASSERT_TRUE(s.tipGetoond) << "hint " << i;
        TipClick(t);
    }
    ASSERT_TRUE(AlleLijnenKlaar(t.puzzel));
    EXPECT_EQ(Laatste(), BerichtOpgelost);
}

// The full solver's cells are no part of the gesture before it: after a
// tick gesture, Ctrl+F9 and then one undo take back the tick alone, and the
// board stays as the full solver left it.
TEST_F(TipCommando, VolledigOplossenSchrijftNietInDeVorigeStap)
{
    // Every box but the first is ticked already, so that a cell entry read
    // as a box would untick one.
    std::vector<bool> gevinkt;
    for (TGetalVak& g : t.puzzel.GetalVakken) {
        g.Gevinkt = g.Nummer != 1;
        gevinkt.push_back(g.Gevinkt);
    }
    BordContext c = Context(t);
    StartOngedaanStap(c, StapSoort::Vinkjes);
    t.bewerking.geschiedenis.NoteerVinkje(1, false);
    t.puzzel.GetalVak(1).Gevinkt = true;

    VolledigOplossenClick(t);
    const auto opgelost = Bord();
    ASSERT_TRUE(AlleLijnenKlaar(t.puzzel));

    OngedaanMakenClick(c);
    std::vector<bool> na;
    for (const TGetalVak& g : t.puzzel.GetalVakken) na.push_back(g.Gevinkt);
    EXPECT_EQ(na, gevinkt);
    EXPECT_EQ(Bord(), opgelost);
}

// Trying out on a large checkerboard: past a share of its limit it runs
// under the hint's progress line, with events let through and the hint's
// commands off; a stop from there (Annuleer, Escape) ends it with nothing on
// the board and nothing more to say. Let run, it ends at its limit and says so.
TEST(TipProberen, VoortgangsregelStoptEnGrensWordtGezegd)
{
    for (const bool stoppen : {true, false}) {
        NepScherm s;
        Toepassing t{s};
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
        const std::string pad = ::testing::TempDir() + "dambord.trfe";
        {
            std::ofstream uit(pad, std::ios::binary);
            uit << DambordBestand(40);
        }
        ASSERT_EQ(LeesPuzzel(t, pad), Verloop::Gelukt);
        ASSERT_TRUE(t.puzzel.VoorbeeldAanwezig);
        s.berichten.clear();
        std::optional<bool> tipAan;
        s.bijGebeurtenissen = [&] {
            tipAan = s.Commando(Commando::Tip);
            if (stoppen) t.Afbreken = true;
        };
        TipClick(t);
        ASSERT_FALSE(s.berichten.empty()) << stoppen;
        EXPECT_EQ(s.berichten.front().soort, BerichtTipBezig);
        EXPECT_FALSE(s.berichten.front().modaal);
        EXPECT_GT(s.gebeurtenissen, 0);
        EXPECT_EQ(tipAan, false) << "Hint is off while it runs";
        EXPECT_GE(s.berichtGesloten, 1);
        EXPECT_EQ(s.Commando(Commando::Tip), true) << "and on again after";
        EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
        EXPECT_FALSE(s.tipGetoond);
        for (const TVak& v : t.puzzel.Vakken) EXPECT_EQ(v.Kleur, VakInhoud::Wit);
        if (stoppen) {
            EXPECT_EQ(s.berichten.size(), 1u) << "nothing said after a stop";
        } else {
            EXPECT_EQ(s.LaatsteSoort(), BerichtTipUitleg);
            EXPECT_EQ(s.berichten.back().tekst,
                      "No line decides a cell on its own now, and trying out cells found nothing simple enough within the hint's limit.");
        }
    }
}

// A wrong cell: no reasoning, the offer of Zoek fouten, which opens the
// preview on the errors.
TEST_F(TipCommando, EenFoutVakWordtGenoemdEnZoekFoutenAangeboden)
{
    std::size_t fout = 0;
    while (fout < t.puzzel.Voorbeeld.size() && t.puzzel.Voorbeeld[fout].Kleur == VakInhoud::A) ++fout;
    ASSERT_LT(fout, t.puzzel.Voorbeeld.size());
    t.puzzel.Vakken[fout].Kleur = VakInhoud::A;
    t.puzzel.Vakken[fout].PuzzelKleur = t.puzzel.KleurA;
    s.antwoorden.push_back(Antwoord::Ja);
    TipClick(t);
    ASSERT_FALSE(s.berichten.empty());
    EXPECT_EQ(s.berichten.front().soort, BerichtTipFouten);
    EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
    EXPECT_GT(s.voorbeeldGetoondKeer, 0);
}

// Any change of the board takes the hint away, so a later press reasons
// again instead of filling in stale cells.
TEST_F(TipCommando, EenVeranderingHaaltDeTipWeg)
{
    TipClick(t);
    ASSERT_NE(t.weergave.TipOpBord.soort, LijnSoort::Geen);
    BordContext c = Context(t);
    StartOngedaanStap(c, StapSoort::Vakken);
    EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
}

}  // namespace
}  // namespace tr::test
