// The hint in the window's terms, on the scripted screen: shown on the board,
// filled in as one gesture, and wrong cells named before any reasoning.
#include <gtest/gtest.h>

#include <string>

#include "commands/OplosCommando.h"
#include "commands/PuzzelLezen.h"
#include "editing/Ongedaan.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"

namespace tr::test {
namespace {

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

class TipCommando : public ::testing::Test {
protected:
    void SetUp() override
    {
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

// No: the hint stays on the board; a second press fills it in; one undo
// takes the whole of it back.
TEST_F(TipCommando, TweedeDrukVultInEnOngedaanNeemtAllesTerug)
{
    const auto leeg = Bord();
    s.antwoorden.push_back(Antwoord::Nee);
    TipClick(t);
    EXPECT_EQ(Laatste(), BerichtTip);
    const auto markering = t.weergave.TipOpBord;
    ASSERT_NE(markering.soort, LijnSoort::Geen);
    ASSERT_FALSE(markering.vakken.empty());
    EXPECT_EQ(Bord(), leeg);

    TipClick(t);
    for (const auto& [k, inhoud] : markering.vakken) EXPECT_EQ(t.puzzel.Vak(k).Kleur, inhoud) << k;
    EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
    EXPECT_EQ(t.puzzel.Gewijzigd, Bewaarstaat::Veranderd);

    BordContext c = Context(t);
    OngedaanMakenClick(c);
    EXPECT_EQ(Bord(), leeg);
}

// Yes fills in at once; every cell it fills agrees with the example.
TEST_F(TipCommando, JaVultMeteenInVolgensDeOplossing)
{
    s.antwoorden.push_back(Antwoord::Ja);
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
    s.antwoorden.push_back(Antwoord::Nee);
    TipClick(t);
    ASSERT_NE(t.weergave.TipOpBord.soort, LijnSoort::Geen);
    BordContext c = Context(t);
    StartOngedaanStap(c, StapVakken);
    EXPECT_EQ(t.weergave.TipOpBord.soort, LijnSoort::Geen);
}

}  // namespace
}  // namespace tr::test
