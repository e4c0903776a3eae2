// Bestand > Nieuw > Willekeurige puzzel on the scripted screen, and the
// settings it keeps between runs.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "commands/Opstarten.h"
#include "commands/PuzzelLezen.h"
#include "commands/Willekeurig.h"
#include "files/PuzzelBestand.h"
#include "solver/Generator.h"
#include "state/Instellingenopslag.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

WillekeurigKeuze Keuze(int kolommen, int rijen, int kleuren, int moeilijkheid, std::string zaad)
{
    return {kolommen, rijen, kleuren, moeilijkheid, std::move(zaad)};
}

int Aantal(const NepScherm& s, BerichtSoort soort)
{
    int n = 0;
    for (const auto& b : s.berichten) n += b.soort == soort;
    return n;
}

class WillekeurigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LeesPuzzel(t, kVoorbeelden + "huis.trfe"), Verloop::Gelukt);
        s.berichten.clear();
    }

    NepScherm s;
    Toepassing t{s};
};

// The puzzle opens for solving, unsaved, with its picture as example, and it
// is the very puzzle the make tool writes for the same settings.
TEST_F(WillekeurigTest, DePuzzelGaatOpAlsDieVanHetMaakprogramma)
{
    s.willekeurig.push_back(Keuze(12, 9, 2, 1, "42"));
    WillekeurigClick(t);

    ASSERT_EQ(s.willekeurigVragen.size(), 1u);
    EXPECT_FALSE(s.willekeurigVragen[0].keuze.zaad.empty());  // a seed is drawn and shown
    const Puzzel& p = t.puzzel;
    ASSERT_EQ(t.weergave.Modus, Modus::Oplossen);
    EXPECT_EQ(p.BestandNaam, "random-42");
    EXPECT_EQ(p.BestandSoort, BestandSoort::Geen);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
    EXPECT_TRUE(p.VoorbeeldAanwezig);
    EXPECT_TRUE(t.weergave.CommandoAan[static_cast<std::size_t>(Commando::ToonOplossing)]);

    GeneratorOpties o;
    o.zaad = 42;
    o.breedte = 12;
    o.hoogte = 9;
    o.kleuren = 2;
    const Puzzel verwacht = PuzzelVanGeneratie(Genereer(o));
    ASSERT_EQ(p.Kolommen, 12);
    ASSERT_EQ(p.Rijen, 9);
    EXPECT_EQ(p.AantalKleuren, 2);
    ASSERT_EQ(p.GetalVakken.size(), verwacht.GetalVakken.size());
    for (std::size_t k = 0; k < p.GetalVakken.size(); ++k) {
        EXPECT_EQ(p.GetalVakken[k].Tekst, verwacht.GetalVakken[k].Tekst) << k;
        EXPECT_EQ(p.GetalVakken[k].PuzzelKleur, verwacht.GetalVakken[k].PuzzelKleur) << k;
    }
    ASSERT_EQ(p.Voorbeeld.size(), verwacht.Voorbeeld.size());
    for (std::size_t k = 0; k < p.Voorbeeld.size(); ++k) EXPECT_EQ(p.Voorbeeld[k].Kleur, verwacht.Voorbeeld[k].Kleur) << k;
    for (const TVak& v : p.Vakken) EXPECT_EQ(v.Kleur, TVak{}.Kleur);
    EXPECT_EQ(Aantal(s, BerichtAndereMoeilijkheid), 0);

    // The next showing starts from these settings, with a new seed.
    WillekeurigClick(t);  // answers Ok to "save first?" (No), then the dialog is cancelled
    ASSERT_EQ(s.willekeurigVragen.size(), 2u);
    const WillekeurigKeuze& tweede = s.willekeurigVragen[1].keuze;
    EXPECT_EQ(tweede.kolommen, 12);
    EXPECT_EQ(tweede.rijen, 9);
    EXPECT_EQ(tweede.kleuren, 2);
    EXPECT_EQ(tweede.moeilijkheid, 1);
    EXPECT_TRUE(LeesZaad(tweede.zaad).has_value());
    EXPECT_EQ(t.puzzel.BestandNaam, "random-42");
}

// A seed that is no number is refused and the dialog comes back with what
// was typed; cancelling it then leaves the open puzzle alone.
TEST_F(WillekeurigTest, EenOngeldigZaadBrengtDeDialoogTerug)
{
    s.willekeurig.push_back(Keuze(5, 5, 1, 1, "18446744073709551616"));
    WillekeurigClick(t);

    EXPECT_EQ(Aantal(s, BerichtZaadOngeldig), 1);
    ASSERT_EQ(s.willekeurigVragen.size(), 2u);
    EXPECT_EQ(s.willekeurigVragen[1].keuze.zaad, "18446744073709551616");
    EXPECT_EQ(s.willekeurigVragen[1].keuze.kolommen, 5);
    EXPECT_EQ(t.puzzel.BestandNaam, "huis");
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
}

TEST(LeesZaad, AlleenGeheleGetallenDieIn64BitsPassen)
{
    EXPECT_EQ(LeesZaad("0"), 0u);
    EXPECT_EQ(LeesZaad("007"), 7u);
    EXPECT_EQ(LeesZaad("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    for (const char* fout : {"", "18446744073709551616", "99999999999999999999999", "-1", "+1", "12a", " 12", "1 2"})
        EXPECT_FALSE(LeesZaad(fout).has_value()) << fout;
}

// Escape during the making: nothing opens, the puzzle and the commands are
// as they were, and nothing asks about it.
TEST_F(WillekeurigTest, StoppenTijdensHetMakenLaatDePuzzelStaan)
{
    const auto aan = t.weergave.CommandoAan;
    int gebeurtenissen = 0;
    s.bijGebeurtenissen = [&] {
        ++gebeurtenissen;
        t.Afbreken = true;
    };
    // Large and hard enough to ask for events before it is done.
    s.willekeurig.push_back(Keuze(60, 60, 3, 4, "7"));
    WillekeurigClick(t);

    EXPECT_GT(gebeurtenissen, 0);
    EXPECT_EQ(t.puzzel.BestandNaam, "huis");
    EXPECT_EQ(t.puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd);
    EXPECT_FALSE(t.Afbreken);
    EXPECT_FALSE(t.bewerking.SolverBezig);
    EXPECT_EQ(t.weergave.CommandoAan, aan);
    EXPECT_EQ(Aantal(s, BerichtWillekeurigBezig), 1);
    EXPECT_EQ(s.berichten.size(), 1u);
}

// The progress line is titled as making a puzzle, not as solving one.
TEST_F(WillekeurigTest, DeVoortgangZegtDatErEenPuzzelGemaaktWordt)
{
    ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
    s.willekeurig.push_back(Keuze(10, 10, 1, 1, "4"));
    WillekeurigClick(t);
    ASSERT_EQ(t.puzzel.BestandNaam, "random-4");
    ASSERT_FALSE(s.berichten.empty());
    const BerichtVerzoek& v = s.berichten.front();
    EXPECT_EQ(v.soort, BerichtWillekeurigBezig);
    EXPECT_FALSE(v.modaal);
    ASSERT_TRUE(v.titel.has_value());
    EXPECT_EQ(*v.titel, "Making a puzzle");
}

// A 1 x 1 puzzle is never hard: the program says which difficulty it got.
TEST_F(WillekeurigTest, EenAndereMoeilijkheidWordtGenoemd)
{
    s.willekeurig.push_back(Keuze(1, 1, 1, 4, "3"));
    WillekeurigClick(t);
    ASSERT_EQ(t.puzzel.BestandNaam, "random-3");
    EXPECT_EQ(Aantal(s, BerichtAndereMoeilijkheid), 1);
}

// Unsaved changes: Annuleer on "save first?" shows no dialog at all.
TEST_F(WillekeurigTest, EerstOpslaanAnnulerenToontGeenDialoog)
{
    t.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
    s.antwoorden.push_back(Antwoord::Annuleer);
    WillekeurigClick(t);
    EXPECT_EQ(Aantal(s, BerichtEerstOpslaan), 1);
    EXPECT_TRUE(s.willekeurigVragen.empty());
    EXPECT_EQ(t.puzzel.BestandNaam, "huis");
}

// The last size, colours and difficulty are kept under their own key; values
// out of range or not numbers leave the defaults.
TEST(WillekeurigInstellingen, WordenBewaardEnVoorzichtigGelezen)
{
    const std::string bin = std::string(TR_BIN_DIR);
    {
        NepScherm s;
        Toepassing t{s};
        GeheugenOpslag opslag;
        StartHoofdvenster(t, opslag, bin, "/tmp");
        t.instellingen.Willekeurig = Keuze(33, 44, 3, 2, "5");
        ASSERT_TRUE(SluitHoofdvenster(t, opslag));
        EXPECT_EQ(opslag.Lees("random", "columns"), "33");
        EXPECT_EQ(opslag.Lees("random", "rows"), "44");
        EXPECT_EQ(opslag.Lees("random", "colours"), "3");
        EXPECT_EQ(opslag.Lees("random", "difficulty"), "2");

        NepScherm s2;
        Toepassing weer{s2};
        StartHoofdvenster(weer, opslag, bin, "/tmp");
        EXPECT_EQ(weer.instellingen.Willekeurig.kolommen, 33);
        EXPECT_EQ(weer.instellingen.Willekeurig.rijen, 44);
        EXPECT_EQ(weer.instellingen.Willekeurig.kleuren, 3);
        EXPECT_EQ(weer.instellingen.Willekeurig.moeilijkheid, 2);
    }
    NepScherm s;
    Toepassing t{s};
    GeheugenOpslag opslag;
    opslag.Schrijf("random", "columns", "81");
    opslag.Schrijf("random", "rows", "-3");
    opslag.Schrijf("random", "colours", "x");
    opslag.Schrijf("random", "difficulty", std::string(5000, '9'));
    StartHoofdvenster(t, opslag, bin, "/tmp");
    const WillekeurigKeuze standaard;
    EXPECT_EQ(t.instellingen.Willekeurig.kolommen, standaard.kolommen);
    EXPECT_EQ(t.instellingen.Willekeurig.rijen, standaard.rijen);
    EXPECT_EQ(t.instellingen.Willekeurig.kleuren, standaard.kleuren);
    EXPECT_EQ(t.instellingen.Willekeurig.moeilijkheid, standaard.moeilijkheid);
}

}  // namespace
}  // namespace tr::test
