// A fault inside a command stops the command, not the program: the puzzle is
// put back as it was and message 937 says what happened.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "board/Indeling.h"
#include "commands/ModusWissel.h"
#include "commands/OplosCommando.h"
#include "commands/Oplossen.h"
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

// The layout and the mode switch only mark the board; the end of the command
// paints it once, however many of them the command ran. The preview does
// not follow: they change no cell.
TEST(VoerUit, IndelingEnModusWisselTekenenEenKeerAanHetEinde)
{
    struct Geval {
        const char* naam;
        std::function<void(Toepassing&)> voor, opdracht;
    } gevallen[] = {
        {"zoom out", [](Toepassing&) {}, [](Toepassing& t) { ZoomUitClick(t.puzzel, t.weergave, t.scherm); }},
        {"a smaller window", [](Toepassing&) {},
         [](Toepassing& t) {
             t.weergave.ClientBreedte = 300;
             FormResize(t.puzzel, t.weergave, t.scherm);
         }},
        {"scrolled with the clue strips kept in view",
         [](Toepassing& t) {
             t.weergave.Opties.VasteGetallen = true;
             t.weergave.ClientBreedte = 200;
             t.weergave.ClientHoogte = 200;
             FormResize(t.puzzel, t.weergave, t.scherm);
         },
         [](Toepassing& t) { Scrollen(t.puzzel, t.weergave, t.scherm, false, 40); }},
        {"the mode switch", [](Toepassing&) {}, [](Toepassing& t) { ZetModus(t, ModusVerzoek::Oplossen); }},
        {"the mode switch, a zoom and a resize", [](Toepassing&) {},
         [](Toepassing& t) {
             ZetModus(t, ModusVerzoek::Oplossen);
             ZoomUitClick(t.puzzel, t.weergave, t.scherm);
             FormResize(t.puzzel, t.weergave, t.scherm);
         }},
        {"closing", [](Toepassing&) {}, [](Toepassing& t) { ZetModus(t, ModusVerzoek::Sluiten); }},
    };
    for (const auto& g : gevallen) {
        NepScherm scherm;
        Toepassing t(scherm);
        ASSERT_TRUE(VoerUit(t, [&] { ASSERT_EQ(LeesVis(t), Verloop::Gelukt); }));
        t.weergave.VoorbeeldWeergave = VoorbeeldStand::Huidig;
        ASSERT_TRUE(VoerUit(t, [&] { g.voor(t); }));
        const int bord = scherm.hertekend, voorbeeld = scherm.voorbeeldVernieuwd;
        int binnen = -1;
        EXPECT_TRUE(VoerUit(t, [&] {
            g.opdracht(t);
            binnen = scherm.hertekend - bord;
        }));
        EXPECT_EQ(binnen, 0) << g.naam << ": the routine itself paints nothing";
        EXPECT_EQ(scherm.hertekend - bord, 1) << g.naam;
        EXPECT_EQ(scherm.voorbeeldVernieuwd, voorbeeld) << g.naam;
    }
}

// Records the cells as they were each time the board was painted.
class OpnameScherm : public NepScherm {
public:
    const Puzzel* puzzel = nullptr;
    std::vector<VakInhoud> getoond;
    void Herteken() override
    {
        NepScherm::Herteken();
        getoond = Bord(*puzzel);
    }
};

// The solver's changes are marked; each pause between lines shows them
// before events run, and the end of the run shows the board it left. The
// preview follows while it shows the current board or the errors.
TEST(VoerUit, DeOplosserToontHetBordBijElkePauze)
{
    struct Geval {
        VoorbeeldStand toont;
        bool voorbeeldVolgt;
    } gevallen[] = {{VoorbeeldStand::Dicht, false},
                    {VoorbeeldStand::Fouten, true},
                    {VoorbeeldStand::Huidig, true},
                    {VoorbeeldStand::Oplossing, false}};
    for (const auto& g : gevallen) {
        OpnameScherm scherm;
        Toepassing t(scherm);
        scherm.puzzel = &t.puzzel;
        ASSERT_TRUE(VoerUit(t, [&] { ASSERT_EQ(LeesVis(t), Verloop::Gelukt); }));
        t.weergave.VoorbeeldWeergave = g.toont;
        int pauzes = 0;
        scherm.bijGebeurtenissen = [&] {
            ++pauzes;
            EXPECT_EQ(scherm.getoond, Bord(t.puzzel)) << "pause " << pauzes;
        };
        const int bord = scherm.hertekend, voorbeeld = scherm.voorbeeldVernieuwd;
        OplosOpties opties;
        opties.gebeurtenisIntervalMs = 0;  // a pause after every line
        EXPECT_EQ(PuzzelOplossen(t, opties), OplosUitkomst::Opgelost);
        EXPECT_GT(pauzes, 1);
        EXPECT_EQ(scherm.getoond, Bord(t.puzzel)) << "the board as the run left it";
        const int getekend = scherm.hertekend - bord;
        EXPECT_GT(getekend, 1);
        EXPECT_LE(getekend, pauzes + 1) << "at most once a pause, and once at the end";
        EXPECT_EQ(scherm.voorbeeldVernieuwd - voorbeeld, g.voorbeeldVolgt ? getekend : 0)
            << static_cast<int>(g.toont);
    }
}

}  // namespace
}  // namespace tr::test
