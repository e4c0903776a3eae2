// A fault inside a command stops the command, not the program: the puzzle is
// put back as it was and message 937 says what happened.
#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/OplosCommando.h"
#include "commands/PuzzelLezen.h"
#include "commands/Veilig.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"

namespace tr::test {
namespace {

std::vector<std::uint8_t> Bord(const Puzzel& p)
{
    std::vector<std::uint8_t> b;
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

TEST(VoerUit, EenFoutMiddenInHetOplossenLaatDePuzzelZoalsHijWas)
{
    BrekendScherm scherm;
    Toepassing t(scherm);
    t.weergave.ClientBreedte = 900;
    t.weergave.ClientHoogte = 700;
    ASSERT_EQ(LeesPuzzel(t, std::string(TR_SOURCE_DIR) + "/examples/vis.trfm"), Gelukt);
    const auto voor = Bord(t.puzzel);
    const int zoom = t.weergave.ZoomNiveau;

    // The fault comes when the solver first shows the cells it changed.
    std::vector<std::uint8_t> tijdens;
    scherm.bijHertekenen = [&] {
        if (Bord(t.puzzel) == voor) return;
        tijdens = Bord(t.puzzel);
        throw std::out_of_range("index 81 outside 1..80");
    };
    const int gesloten = scherm.berichtGesloten;
    EXPECT_FALSE(VoerUit(t, [&] { OplossenZonderClick(t); }));

    EXPECT_NE(tijdens, voor) << "the fault must come after the solver changed the board";
    EXPECT_EQ(Bord(t.puzzel), voor);
    EXPECT_EQ(t.puzzel.Gewijzigd, Ongewijzigd);
    EXPECT_EQ(t.weergave.Modus, ModusOplossen);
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

}  // namespace
}  // namespace tr::test
