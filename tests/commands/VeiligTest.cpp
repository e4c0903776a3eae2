// A fault inside a command stops the command, not the program: the puzzle is
// put back as it was and message 937 says what happened.
#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/OplosCommando.h"
#include "commands/PuzzelLezen.h"
#include "commands/Veilig.h"
#include "editing/Muis.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"

namespace tr::test {
namespace {

std::vector<VakInhoud> Bord(const Puzzel& p)
{
    std::vector<VakInhoud> b;
    for (const TVak& v : p.Vakken) b.push_back(v.Kleur);
    return b;
}

// A screen whose repaint can fail, as a painting routine reading past a list would.
class BrekendScherm : public NepScherm {
public:
    std::function<void()> bijHertekenen;
    void Herteken() override
    {
        NepScherm::Herteken();
        if (bijHertekenen) bijHertekenen();
    }
};

// The small example in a window of 900 x 700, in solving mode.
Verloop LeesVis(Toepassing& t)
{
    t.weergave.ClientBreedte = 900;
    t.weergave.ClientHoogte = 700;
    return LeesPuzzel(t, std::string(TR_SOURCE_DIR) + "/examples/vis.trfm");
}

TEST(VoerUit, EenFoutMiddenInHetOplossenLaatDePuzzelZoalsHijWas)
{
    BrekendScherm scherm;
    Toepassing t(scherm);
    ASSERT_EQ(LeesVis(t), Verloop::Gelukt);
    const auto voor = Bord(t.puzzel);
    const int zoom = t.weergave.ZoomNiveau;

    // The fault comes when the solver first shows the cells it changed.
    std::vector<VakInhoud> tijdens;
    scherm.bijHertekenen = [&] {
        if (Bord(t.puzzel) == voor) return;
        tijdens = Bord(t.puzzel);
        throw std::out_of_range("index 81 outside 1..80");
    };
    const int gesloten = scherm.berichtGesloten;
    EXPECT_FALSE(VoerUit(t, [&] { OplossenZonderClick(t); }));

    EXPECT_NE(tijdens, voor) << "the fault must come after the solver changed the board";
    EXPECT_EQ(Bord(t.puzzel), voor);
    EXPECT_EQ(t.puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd);
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(t.weergave.ZoomNiveau, zoom);
    EXPECT_FALSE(t.bewerking.SolverBezig);
    EXPECT_GT(scherm.berichtGesloten, gesloten) << "the progress line is closed";
    for (Commando c : {Commando::Openen, Commando::Sluiten, Commando::OplossenZonder, Commando::Invoeren})
        EXPECT_EQ(scherm.Commando(c), true) << static_cast<int>(c);
    ASSERT_FALSE(scherm.berichten.empty());
    EXPECT_EQ(scherm.berichten.back().soort, BerichtInterneFout);
    EXPECT_TRUE(scherm.berichten.back().modaal);

    // The program goes on: the same command now runs to its end.
    scherm.bijHertekenen = nullptr;
    EXPECT_TRUE(VoerUit(t, [&] { OplossenZonderClick(t); }));
    EXPECT_EQ(scherm.berichten.back().soort, 908);
}

TEST(VoerUit, EenSleepPerVakTekentEenKeer)
{
    NepScherm scherm;
    Toepassing t(scherm);
    ASSERT_EQ(LeesVis(t), Verloop::Gelukt);
    t.weergave.VoorbeeldWeergave = VoorbeeldStand::Huidig;  // the preview shows the current board
    const int h = t.weergave.VakGrootte / 2;
    auto gebeurtenis = [&t](const std::function<void(BordContext&)>& regel) {
        EXPECT_TRUE(VoerUit(t, [&] {
            BordContext c = Context(t);
            regel(c);
        }));
    };
    const Plek start = t.weergave.VakPlek(t.puzzel.Kolommen + 1);
    gebeurtenis([&](BordContext& c) { MuisNeer(c, MuisKnop::Links, false, start.Links + h, start.Boven + h); });
    for (int kolom = 2; kolom <= 4; ++kolom) {
        const int bord = scherm.hertekend, voorbeeld = scherm.voorbeeldVernieuwd;
        const Plek v = t.weergave.VakPlek(t.puzzel.Kolommen + kolom);
        gebeurtenis([&](BordContext& c) { MuisBeweeg(c, v.Links + h, v.Boven + h); });
        EXPECT_EQ(t.puzzel.Vak(2, kolom).Kleur, VakInhoud::A) << kolom;
        EXPECT_EQ(scherm.hertekend, bord + 1) << kolom;
        EXPECT_EQ(scherm.voorbeeldVernieuwd, voorbeeld + 1) << kolom;
    }
    // A move inside the last cell changes nothing and paints nothing.
    const int bord = scherm.hertekend;
    const Plek laatste = t.weergave.VakPlek(t.puzzel.Kolommen + 4);
    gebeurtenis([&](BordContext& c) { MuisBeweeg(c, laatste.Links + 1, laatste.Boven + 1); });
    EXPECT_EQ(scherm.hertekend, bord);
}

}  // namespace
}  // namespace tr::test
