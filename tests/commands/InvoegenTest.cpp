// Inserting and deleting lines from the clue popup: the numbers of clue
// entry move from line to line, the rows and columns of a design come and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BordOpzet.h"
#include "commands/Invoegen.h"
#include "commands/Veilig.h"
#include "commands/ModusWissel.h"
#include "editing/Ongedaan.h"
#include "model/Lijnen.h"
#include "model/Palet.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

using BordOpzet = BordOpzetMet<NepScherm, Toepassing>;

// ---- entering clues ----

// Four rows of three slots and four columns of two. Slot i of line L of
// either strip holds the number 10 L + i, so every number says where it came
// from; the first number of line 2 has colour B.
constexpr int R = 4, C = 4, MR = 3, MK = 2;

void MaakInvoer(BordOpzet& o)
{
    Puzzel& p = o.t.puzzel;
    o.t.weergave.Modus = Modus::Invoeren;
    p.Kolommen = C;
    p.Rijen = R;
    p.MaxRij = MR;
    p.MaxKolom = MK;
    p.KleurA = PaletZwart;
    p.KleurB = PaletGeel;
    p.Gewijzigd = Bewaarstaat::Ongewijzigd;
    MaakGetalVakken(p);
    for (LijnSoort soort : {LijnSoort::Rijen, LijnSoort::Kolommen})
        for (int lijn = 1; lijn <= 4; ++lijn) {
            const int per = soort == LijnSoort::Rijen ? MR : MK;
            const int begin = soort == LijnSoort::Rijen ? 0 : R * MR;
            for (int i = 1; i <= per; ++i) {
                TGetalVak& g = p.GetalVak(begin + (lijn - 1) * per + i);
                g.Tekst = std::to_string(10 * lijn + i);
                g.Kleur = lijn == 2 && i == 1 ? VakInhoud::B : VakInhoud::A;
                g.PuzzelKleur = KleurNaarPuzzelKleur(p, g.Kleur);
            }
        }
}

// Which starting line each line of a strip holds now (0: empty), checking
// that every slot moved with its line and kept its colour; -1 when a line
// holds anything else.
std::vector<int> Strook(const Puzzel& p, LijnSoort soort)
{
    const int per = soort == LijnSoort::Rijen ? MR : MK;
    const int begin = soort == LijnSoort::Rijen ? 0 : R * MR;
    std::vector<int> uit;
    for (int lijn = 1; lijn <= 4; ++lijn) {
        const TGetalVak& eerste = p.GetalVak(begin + (lijn - 1) * per + 1);
        const int bron = eerste.Tekst.empty() ? 0 : std::stoi(eerste.Tekst) / 10;
        for (int i = 1; i <= per; ++i) {
            const TGetalVak& g = p.GetalVak(begin + (lijn - 1) * per + i);
            const bool leeg = g.Tekst.empty() && g.Kleur == VakInhoud::A && g.PuzzelKleur == p.KleurA;
            const VakInhoud kleur = bron == 2 && i == 1 ? VakInhoud::B : VakInhoud::A;
            const bool goed = g.Tekst == std::to_string(10 * bron + i) && g.Kleur == kleur &&
                              g.PuzzelKleur == KleurNaarPuzzelKleur(p, kleur);
            if (bron == 0 ? !leeg : !goed) {
                uit.push_back(-1);
                break;
            }
        }
        if (static_cast<int>(uit.size()) < lijn) uit.push_back(bron);
    }
    return uit;
}

TEST(InvoegenInvoer, GetallenSchuivenTussenLijnenVanDeStrookVanDeCursor)
{
    struct Stap {
        bool invoegen;
        std::vector<int> verwacht;
    };
    struct Geval {
        LijnSoort soort;
        int lijn;  // the cursor's line; the cursor stands on its middle or last slot
        std::vector<Stap> stappen;
    } gevallen[] = {
        // Inserting at row 2 pushes row 4 out; deleting it again leaves the bottom row empty.
        {LijnSoort::Rijen, 2, {{true, {1, 0, 2, 3}}, {false, {1, 2, 3, 0}}}},
        // In the bottom row both only empty that row.
        {LijnSoort::Rijen, 4, {{true, {1, 2, 3, 0}}}},
        {LijnSoort::Rijen, 4, {{false, {1, 2, 3, 0}}}},
        {LijnSoort::Rijen, 1, {{false, {2, 3, 4, 0}}, {true, {0, 2, 3, 4}}}},
        {LijnSoort::Kolommen, 2, {{true, {1, 0, 2, 3}}, {false, {1, 2, 3, 0}}}},
        {LijnSoort::Kolommen, 4, {{true, {1, 2, 3, 0}}}},
        {LijnSoort::Kolommen, 4, {{false, {1, 2, 3, 0}}}},
        {LijnSoort::Kolommen, 1, {{false, {2, 3, 4, 0}}}},
    };
    for (const Geval& g : gevallen) {
        BordOpzet o;
        MaakInvoer(o);
        Weergave& w = o.t.weergave;
        const int per = g.soort == LijnSoort::Rijen ? MR : MK;
        const int begin = g.soort == LijnSoort::Rijen ? 0 : R * MR;
        w.HuidigVak = static_cast<std::uint16_t>(begin + (g.lijn - 1) * per + 2);
        w.SelectieSoort = g.soort;
        const LijnSoort ander = g.soort == LijnSoort::Rijen ? LijnSoort::Kolommen : LijnSoort::Rijen;
        for (const Stap& s : g.stappen) {
            // The popup leaves its line highlighted while its command runs.
            (g.soort == LijnSoort::Rijen ? w.RijVak : w.KolomVak) = static_cast<std::uint16_t>(begin + (g.lijn - 1) * per + 1);
            const int getekend = o.scherm.hertekend;
            // As the window runs it: the end of the command paints what it marked.
            VoerUit(o.t, [&] {
                if (s.invoegen) InvoegenClick(o.t); else VerwijderenClick(o.t);
            });
            EXPECT_EQ(Strook(o.t.puzzel, g.soort), s.verwacht) << static_cast<int>(g.soort) << " " << g.lijn << " " << s.invoegen;
            EXPECT_EQ(w.RijVak + w.KolomVak, 0);
            EXPECT_GT(o.scherm.hertekend, getekend);
        }
        EXPECT_EQ(Strook(o.t.puzzel, ander), (std::vector<int>{1, 2, 3, 4})) << "the other strip stays";
        EXPECT_EQ(o.t.puzzel.Kolommen, C);
        EXPECT_EQ(o.t.puzzel.Rijen, R);
        EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Veranderd) << "moved or lost numbers are unsaved work";
        EXPECT_TRUE(o.scherm.berichten.empty());
    }
}

TEST(InvoegenInvoer, NietsVerschovenLaatDePuzzelOngewijzigd)
{
    // The bottom row is already empty: emptying it again changes nothing.
    BordOpzet o;
    MaakInvoer(o);
    VerwijderenClick(o.t);  // no cursor: nothing happens
    EXPECT_EQ(Strook(o.t.puzzel, LijnSoort::Rijen), (std::vector<int>{1, 2, 3, 4}));
    o.t.weergave.HuidigVak = 10;
    o.t.weergave.SelectieSoort = LijnSoort::Rijen;
    VerwijderenClick(o.t);
    ASSERT_EQ(Strook(o.t.puzzel, LijnSoort::Rijen), (std::vector<int>{1, 2, 3, 0}));
    o.t.puzzel.Gewijzigd = Bewaarstaat::Ongewijzigd;
    for (bool invoegen : {true, false}) {
        if (invoegen) InvoegenClick(o.t); else VerwijderenClick(o.t);
        EXPECT_EQ(Strook(o.t.puzzel, LijnSoort::Rijen), (std::vector<int>{1, 2, 3, 0}));
        EXPECT_EQ(o.t.puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd) << invoegen;
    }
}

// ---- designing ----

// A colour code for every cell, so that a cell shows where it came from.
VakInhoud Patroon(int rij, int kolom)
{
    const VakInhoud codes[] = {VakInhoud::A, VakInhoud::B, VakInhoud::Wit, VakInhoud::C};
    return codes[(rij + 2 * kolom) % 4];
}

// A C x R design painted with the pattern as one gesture, so that there is
// something to undo, and with lines begin..einde (1-based, of the kind)
// selected.
void MaakOntwerp(BordOpzet& o, int kolommen, int rijen, LijnSoort soort, int begin, int einde)
{
    Puzzel& p = o.t.puzzel;
    p.Kolommen = static_cast<std::uint8_t>(kolommen);
    p.Rijen = static_cast<std::uint8_t>(rijen);
    p.KleurA = PaletZwart;
    p.KleurB = PaletGeel;
    p.KleurC = 15;
    ZetModus(o.t, ModusVerzoek::Ontwerpen);
    BordContext c = Context(o.t);
    StartOngedaanStap(c, StapSoort::Vakken);
    for (int r = 1; r <= rijen; ++r)
        for (int k = 1; k <= kolommen; ++k) ZetVak(p, o.t.bewerking, (r - 1) * kolommen + k, Patroon(r, k));
    Weergave& w = o.t.weergave;
    const int verschuiving = soort == LijnSoort::Kolommen ? rijen : 0;
    w.SelectieSoort = soort;
    w.SelectieBegin = begin + verschuiving;
    w.SelectieEinde = einde + verschuiving;
    w.HuidigVak = static_cast<std::uint16_t>(w.SelectieBegin);
}

bool ZelfdeVakken(const std::vector<TVak>& a, const std::vector<TVak>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TVak& x, const TVak& y) {
        return x.Kleur == y.Kleur && x.PuzzelKleur == y.PuzzelKleur;
    });
}

bool OngedaanLeeg(const BordOpzet& o)
{
    for (const TOngedaanStap& s : o.t.bewerking.geschiedenis.OngedaanStappen())
        if (s.AantalWijzigingen != 0 || s.Soort != StapSoort::Leeg) return false;
    return o.t.bewerking.geschiedenis.OpnieuwStappen().empty() && o.scherm.Commando(Commando::OngedaanMaken) == false;
}

TEST(InvoegenOntwerp, LijnenKomenEnGaanEnHetOntwerpWordtHerbouwd)
{
    struct Geval {
        LijnSoort soort;
        int kolommen, rijen, begin, einde;
        bool invoegen;
        int nieuwKolommen, nieuwRijen;
    } gevallen[] = {
        {LijnSoort::Rijen, 5, 78, 5, 6, true, 5, 80},      // up to the limit exactly
        {LijnSoort::Kolommen, 10, 3, 3, 4, false, 8, 3},   // every row loses its cells 3 and 4
        {LijnSoort::Kolommen, 6, 4, 1, 3, true, 9, 4},
        {LijnSoort::Kolommen, 6, 4, 6, 6, true, 7, 4},     // in front of the last column
        {LijnSoort::Rijen, 4, 6, 6, 6, false, 4, 5},       // the bottom row
        {LijnSoort::Rijen, 4, 6, 1, 5, false, 4, 1},       // one row is left
        {LijnSoort::Kolommen, 7, 2, 2, 7, false, 1, 2},    // one column is left
    };
    for (const Geval& g : gevallen) {
        BordOpzet o;
        MaakOntwerp(o, g.kolommen, g.rijen, g.soort, g.begin, g.einde);
        ASSERT_FALSE(OngedaanLeeg(o));
        o.t.puzzel.Gewijzigd = Bewaarstaat::Ongewijzigd;
        if (g.invoegen) InvoegenClick(o.t); else VerwijderenClick(o.t);
        const Puzzel& p = o.t.puzzel;
        const std::string wat = std::to_string(static_cast<int>(g.soort)) + " " + std::to_string(g.begin) + ".." + std::to_string(g.einde);
        ASSERT_EQ(p.Kolommen, g.nieuwKolommen) << wat;
        ASSERT_EQ(p.Rijen, g.nieuwRijen) << wat;
        ASSERT_EQ(p.AantalVakken(), static_cast<std::size_t>(g.nieuwKolommen * g.nieuwRijen)) << wat;

        // Each new cell: blank when inserted, else the old cell its line came from.
        const int n = g.einde - g.begin + 1;
        for (int r = 1; r <= p.Rijen; ++r)
            for (int k = 1; k <= p.Kolommen; ++k) {
                int lijn = g.soort == LijnSoort::Rijen ? r : k;
                bool leeg = false;
                if (lijn >= g.begin) {
                    if (!g.invoegen) lijn += n;
                    else if (lijn < g.begin + n) leeg = true;
                    else lijn -= n;
                }
                const VakInhoud oud = leeg ? VakInhoud::Wit : g.soort == LijnSoort::Rijen ? Patroon(lijn, k) : Patroon(r, lijn);
                const TVak& v = o.t.puzzel.Vak(r, k);
                ASSERT_EQ(v.Kleur, oud) << wat << ": row " << r << ", column " << k;
                ASSERT_EQ(v.PuzzelKleur, KleurNaarPuzzelKleur(p, oud)) << wat;
            }

        // Back to designing: headers for the new lines, selection gone, nothing to undo.
        EXPECT_EQ(o.t.weergave.Modus, Modus::Ontwerpen);
        EXPECT_EQ(p.AantalGetalVakken(), static_cast<std::size_t>(p.Rijen + p.Kolommen)) << wat;
        EXPECT_EQ(p.GetalVakken.back().Tekst, std::to_string(p.Kolommen)) << wat;
        EXPECT_EQ(o.t.weergave.HuidigVak, 0) << wat;
        EXPECT_TRUE(OngedaanLeeg(o)) << wat;
        EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd) << "a design that gained or lost lines is unsaved work: " << wat;
        EXPECT_TRUE(o.scherm.berichten.empty()) << wat;
    }
}

TEST(InvoegenOntwerp, WeigeringenVeranderenNiets)
{
    struct Geval {
        LijnSoort soort;
        int kolommen, rijen, begin, einde;
        bool invoegen;
        int bericht, help;
        std::string tekst;
    } gevallen[] = {
        {LijnSoort::Rijen, 5, 78, 5, 7, true, BerichtTeVeelRijen, 221, "[6222]80"},
        {LijnSoort::Kolommen, 80, 3, 1, 1, true, BerichtTeVeelKolommen, 221, "[6221]80"},
        {LijnSoort::Kolommen, 76, 2, 10, 14, true, BerichtTeVeelKolommen, 221, "[6221]80"},
        {LijnSoort::Rijen, 4, 6, 1, 6, false, BerichtAlleLijnenWeg, 31, "[5064]"},
        {LijnSoort::Rijen, 3, 1, 1, 1, false, BerichtAlleLijnenWeg, 31, "[5064]"},
        {LijnSoort::Kolommen, 5, 3, 1, 5, false, BerichtAlleLijnenWeg, 31, "[5064]"},
    };
    for (const Geval& g : gevallen) {
        BordOpzet o;
        // Every text answers with its own id, so the message shows its pieces.
        for (int id : AlleTekstIds()) o.t.teksten.Tekst[id] = "[" + std::to_string(id) + "]";
        MaakOntwerp(o, g.kolommen, g.rijen, g.soort, g.begin, g.einde);
        o.t.puzzel.Gewijzigd = Bewaarstaat::Ongewijzigd;
        const std::vector<TVak> vakken = o.t.puzzel.Vakken;
        const int getalVakken = static_cast<int>(o.t.puzzel.AantalGetalVakken());
        const Weergave voor = o.t.weergave;
        if (g.invoegen) InvoegenClick(o.t); else VerwijderenClick(o.t);
        const std::string wat = std::to_string(g.bericht) + " " + std::to_string(g.begin) + ".." + std::to_string(g.einde);
        ASSERT_EQ(o.scherm.berichten.size(), 1u) << wat;
        const BerichtVerzoek& b = o.scherm.berichten[0];
        EXPECT_EQ(b.soort, g.bericht) << wat;
        EXPECT_EQ(b.titel, "[1300]") << "title kind 1: " << wat;
        EXPECT_EQ(b.tekst, g.tekst) << wat;
        EXPECT_EQ(b.knoppen, 8) << wat;
        EXPECT_EQ(b.help, g.help) << wat;
        EXPECT_TRUE(b.modaal) << wat;
        const Puzzel& p = o.t.puzzel;
        EXPECT_EQ(p.Kolommen, g.kolommen) << wat;
        EXPECT_EQ(p.Rijen, g.rijen) << wat;
        EXPECT_TRUE(ZelfdeVakken(p.Vakken, vakken)) << wat;
        EXPECT_EQ(static_cast<int>(p.AantalGetalVakken()), getalVakken) << wat;
        EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd) << wat;
        EXPECT_EQ(o.t.weergave.HuidigVak, voor.HuidigVak) << "the selection stays: " << wat;
        EXPECT_EQ(o.t.weergave.SelectieEinde, voor.SelectieEinde) << wat;
        EXPECT_FALSE(OngedaanLeeg(o)) << "the gesture can still be undone: " << wat;
    }
}

TEST(InvoegenOntwerp, ZonderSelectieOfInAndereModiGebeurtNiets)
{
    for (Modus modus : {Modus::Ontwerpen, Modus::Oplossen, Modus::GeenPuzzel, Modus::OntwerpTest}) {
        for (bool invoegen : {true, false}) {
            BordOpzet o;
            MaakOntwerp(o, 6, 5, LijnSoort::Rijen, 2, 3);
            if (modus == Modus::Ontwerpen) o.t.weergave.HuidigVak = 0;  // Esc took the selection away
            o.t.weergave.Modus = modus;
            const std::vector<TVak> vakken = o.t.puzzel.Vakken;
            if (invoegen) InvoegenClick(o.t); else VerwijderenClick(o.t);
            EXPECT_EQ(o.t.puzzel.Rijen, 5) << static_cast<int>(modus);
            EXPECT_TRUE(ZelfdeVakken(o.t.puzzel.Vakken, vakken)) << static_cast<int>(modus);
            EXPECT_TRUE(o.scherm.berichten.empty()) << static_cast<int>(modus);
        }
    }
}

}  // namespace
}  // namespace tr::test
