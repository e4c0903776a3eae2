// The endgame step: one cell of a small remaining area.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Hulp.h"
#include "solver/Oplosser.h"

namespace tr::test {
namespace {

// One solution, and the line rules stop before the end: the endgame step
// decides the last open area.
const std::vector<std::string> Plaatje = {
    "...AA.", ".A.A..", "AA.AA.", "AA.A..", "..A...", ".A..A.", "..AA..", "....A.", ".A.A.A",
};

// Solves the puzzle and returns the puzzle as it was just before the
// endgame step coloured its cell, and that cell (0-based).
std::pair<Puzzel, std::size_t> VoorHetEindspel()
{
    Omgeving o;
    MaakPuzzelUitPlaatje(o.t.puzzel, Plaatje);
    std::vector<Puzzel> standen;
    o.scherm.bijGebeurtenissen = [&] { standen.push_back(o.t.puzzel); };
    std::optional<std::pair<Puzzel, std::size_t>> uit;
    OplosOpties opties;
    opties.gebeurtenisIntervalMs = 0;
    opties.naStap = [&](const char* stap, const Oplosser&) {
        if (uit || std::string(stap) != "OplossenStapX2" || standen.size() < 2) return;
        const Puzzel& voor = standen[standen.size() - 2];
        for (std::size_t k = 0; k < voor.Vakken.size(); ++k)
            if (voor.Vakken[k].Kleur != o.t.puzzel.Vakken[k].Kleur) uit = {voor, k};
    };
    EXPECT_EQ(PuzzelOplossen(o.t, opties), OplosUitkomst::Opgelost);
    EXPECT_TRUE(KlopMetVoorbeeld(o.t.puzzel));
    EXPECT_TRUE(uit.has_value());
    return uit.value_or(std::pair{Puzzel{}, std::size_t{0}});
}

TEST(OplossenStapX2, KleurtHetEneVak)
{
    const auto [voor, vak] = VoorHetEindspel();
    ASSERT_FALSE(voor.Vakken.empty());
    Omgeving o;
    o.t.puzzel = voor;
    Oplosser op = MaakOplosser(o);
    EXPECT_EQ(op.OplossenStapX2(), StapUitkomst::Veranderd);
    EXPECT_EQ(o.t.puzzel.Vakken[vak].Kleur, o.t.puzzel.Voorbeeld[vak].Kleur);
    int anders = 0;
    for (std::size_t k = 0; k < voor.Vakken.size(); ++k) anders += o.t.puzzel.Vakken[k].Kleur != voor.Vakken[k].Kleur;
    EXPECT_EQ(anders, 1);
}

// Conditions that keep the step from doing anything.
TEST(OplossenStapX2, DoetNietsBuitenZijnPatroon)
{
    const auto [voor, vak] = VoorHetEindspel();
    ASSERT_FALSE(voor.Vakken.empty());
    struct Geval {
        const char* naam;
        std::function<void(Puzzel&)> wijzig;
    };
    const std::vector<Geval> gevallen = {
        {"meer dan 20 blanco vakken",
         [](Puzzel& p) {
             int n = 0;
             for (auto& v : p.Vakken) n += v.Kleur == VakInhoud::Wit;
             for (auto& v : p.Vakken)
                 if (n <= 20 && v.Kleur == VakInhoud::Stip) {
                     v.Kleur = VakInhoud::Wit;
                     ++n;
                 }
         }},
        {"blanco vakken over meer dan 10 rijen",
         [](Puzzel& p) {
             // grow the puzzle by two rows of blanks far below
             p.Rijen = static_cast<std::uint8_t>(p.Rijen + 3);
             for (int i = 0; i < 3 * p.Kolommen; ++i) p.Vakken.push_back(TVak{});
             p.Vakken.back().Kleur = VakInhoud::Wit;
             for (int r = p.Rijen - 2; r <= p.Rijen; ++r) p.RijInfo[static_cast<std::size_t>(r)].Opgelost = true;
         }},
        {"geen blanco vakken", [](Puzzel& p) {
             for (auto& v : p.Vakken)
                 if (v.Kleur == VakInhoud::Wit) v.Kleur = VakInhoud::Stip;
         }},
        {"drie onafgevinkte getallen in een rij",
         [](Puzzel& p) {
             for (auto& b : p.GetalVakken) b.Gevinkt = false;
         }},
    };
    for (const auto& g : gevallen) {
        Omgeving o;
        o.t.puzzel = voor;
        g.wijzig(o.t.puzzel);
        const auto bord = Bord(o.t.puzzel);
        Oplosser op = MaakOplosser(o);
        EXPECT_EQ(op.OplossenStapX2(), StapUitkomst::Niets) << g.naam;
        EXPECT_EQ(Bord(o.t.puzzel), bord) << g.naam;
    }
}

// Clues that several pictures satisfy: the endgame pattern points at a cell
// that the clues do not decide. Colouring it led to a contradiction on a
// sound board; the cell is left open now.
TEST(OplossenStapX2, KleurtGeenVakDatDeGetallenOpenLaten)
{
    const std::vector<std::string> plaatje = {"......", ".A.A..", ".AA...", ".....A", "...A.."};
    Omgeving o;
    MaakPuzzelUitPlaatje(o.t.puzzel, plaatje);
    OplosOpties opties;
    opties.gebeurtenisIntervalMs = 0;
    EXPECT_EQ(PuzzelOplossen(o.t, opties), OplosUitkomst::NietOpgelost);
    EXPECT_EQ(o.Soorten(), std::vector<int>{907});
    EXPECT_TRUE(KlopMetVoorbeeld(o.t.puzzel));
    EXPECT_EQ(o.t.puzzel.Vak(3, 4).Kleur, VakInhoud::Wit);
}

}  // namespace
}  // namespace tr::test
