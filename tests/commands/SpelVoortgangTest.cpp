// The progress kept while a puzzle is played: found again when the puzzle is
// opened, written at most once a second, its time, the solved moment, start
// again, and the store's failures said once. The store is the fake in memory;
// the clocks are the test's.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "commands/BestandCommandos.h"
#include "commands/OplosCommando.h"
#include "commands/PuzzelLezen.h"
#include "commands/Veilig.h"
#include "commands/Voortgang.h"
#include "editing/Ongedaan.h"
#include "files/Hulp.h"
#include "files/PuzzelBestand.h"
#include "files/PuzzelSleutel.h"
#include "files/SqliteVoortgang.h"
#include "model/Opgelost.h"
#include "model/Palet.h"
#include "state/GeheugenVoortgang.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

class SpelVoortgang : public BestandTest {
protected:
    void SetUp() override
    {
        BestandTest::SetUp();
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
        t.gevolgd.klok = [this] { return nu; };
        t.gevolgd.wandklok = [this] { return wand; };
        t.voortgang = &opslag;
    }
    // A copy of an example under `naam`, opened as the player opens a file.
    fs::path Open(const std::string& voorbeeld, const std::string& naam = {})
    {
        const fs::path pad = map / (naam.empty() ? voorbeeld : naam);
        if (!fs::exists(pad)) fs::copy_file(fs::path(TR_SOURCE_DIR) / "examples" / voorbeeld, pad);
        EXPECT_EQ(OpenPuzzelBestand(t, pad.string()), OpenUitkomst::Geopend);
        return pad;
    }
    // One gesture: cells set as the mouse sets them, inside the command boundary.
    void Gebaar(std::initializer_list<std::pair<int, VakInhoud>> vakken)
    {
        VoerUit(t, [&] {
            BordContext c = Context(t);
            StartOngedaanStap(c, StapSoort::Vakken);
            for (const auto& [k, v] : vakken) ZetVak(p, t.bewerking, k, v);
            p.Gewijzigd = Bewaarstaat::Veranderd;
        });
    }
    // The example's colours on every cell: the board solved.
    void LosOp(bool metHulp)
    {
        VoerUit(t, [&] {
            if (metHulp) BeginHulp(t);
            BordContext c = Context(t);
            StartOngedaanStap(c, StapSoort::Vakken);
            for (std::size_t k = 1; k <= p.Vakken.size(); ++k) {
                const VakInhoud v = p.VoorbeeldVak(static_cast<int>(k)).Kleur;
                p.Vak(static_cast<int>(k)).Kleur = Gekleurd(v) ? v : VakInhoud::Stip;
                p.Vak(static_cast<int>(k)).PuzzelKleur = KleurNaarPuzzelKleur(p, p.Vak(static_cast<int>(k)).Kleur);
            }
        });
    }
    std::optional<VoortgangStand> Bewaard(const std::string& sleutel)
    {
        std::optional<VoortgangStand> uit;
        EXPECT_EQ(opslag.Lees(sleutel, uit), VoortgangReden::Gelukt);
        return uit;
    }
    std::vector<VakInhoud> Vakken() const
    {
        std::vector<VakInhoud> v;
        for (const TVak& vak : p.Vakken) v.push_back(vak.Kleur);
        return v;
    }
    void Ongedaan()
    {
        VoerUit(t, [&] {
            BordContext c = Context(t);
            OngedaanMakenClick(c);
        });
    }

    GeheugenVoortgang opslag;
    std::int64_t nu = 1'000'000;      // ms of the steady clock
    std::int64_t wand = 1'700'000'000;  // seconds since 1970
};

TEST_F(SpelVoortgang, HetBordKomtTerugUitElkBestandVanDezelfdePuzzel)
{
    Open("huis.trfe");
    const std::string sleutel = PuzzelSleutel(p);
    Gebaar({{1, VakInhoud::A}, {2, VakInhoud::Stip}});
    nu += 2000;
    Gebaar({{3, VakInhoud::A}});
    nu += 7500;
    const std::vector<VakInhoud> gespeeld = Vakken();
    // Another puzzle: the one played is written as it goes, with its time.
    Open("tulp.trfe");
    auto s = Bewaard(sleutel);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->seconden, 9);
    EXPECT_EQ(s->pad, (map / "huis.trfe").string());
    EXPECT_EQ(s->titel, "huis.trfe");
    EXPECT_EQ(s->vakken[2], Nummer(VakInhoud::A));

    // The same puzzle under another name continues where the player stopped.
    Open("huis.trfe", "kopie van huis.trfe");
    EXPECT_EQ(Vakken(), gespeeld);
    EXPECT_EQ(SpeelSeconden(t), 9);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd) << "putting back the kept board is no change of the player's";
    // The file's own board, empty, is one Undo away.
    Ongedaan();
    EXPECT_EQ(Vakken(), std::vector<VakInhoud>(100, VakInhoud::Wit));
    EXPECT_TRUE(scherm.berichten.empty());
}

TEST_F(SpelVoortgang, SchrijftHoogstensEenKeerPerSeconde)
{
    std::vector<int> gepland;
    t.gevolgd.planSchrijven = [&](int ms) { gepland.push_back(ms); };
    Open("huis.trfe");
    Gebaar({{1, VakInhoud::A}});
    ASSERT_EQ(gepland, std::vector<int>{0}) << "the first change is written after the paint";
    EXPECT_FALSE(Bewaard(PuzzelSleutel(p))) << "not on the paint path";
    SchrijfVoortgang(t);
    EXPECT_EQ(opslag.schrijfbeurten, 1);
    nu += 300;
    Gebaar({{2, VakInhoud::A}});
    nu += 100;
    Gebaar({{3, VakInhoud::A}});
    EXPECT_EQ(gepland, (std::vector<int>{0, 700, 600}));
    SchrijfVoortgang(t);
    SchrijfVoortgang(t);
    EXPECT_EQ(opslag.schrijfbeurten, 2) << "what waits is written once";
    // A command that changes nothing plans nothing.
    VoerUit(t, [] {});
    EXPECT_EQ(gepland.size(), 3u);
    EXPECT_EQ(Bewaard(PuzzelSleutel(p))->vakken[2], Nummer(VakInhoud::A));
}

TEST_F(SpelVoortgang, DeTijdLooptAlleenInEenActiefVensterMetEenPuzzel)
{
    EXPECT_EQ(SpeelSeconden(t), 0);
    Open("huis.trfe");
    nu += 5000;
    ZetSpeelActief(t, false);  // minimised, or another window in front
    nu += 100'000;
    EXPECT_EQ(SpeelSeconden(t), 5);
    ZetSpeelActief(t, true);
    nu += 3000;
    EXPECT_EQ(SpeelSeconden(t), 8);
    EXPECT_EQ(KlokRegel(t), "Time 0:08");
    const std::string sleutel = PuzzelSleutel(p);
    SluitenClick(t);
    nu += 60'000;  // no puzzle open
    EXPECT_EQ(Bewaard(sleutel)->seconden, 8);
    Open("huis.trfe");
    nu += 1000;
    EXPECT_EQ(SpeelSeconden(t), 9);
}

TEST_F(SpelVoortgang, KlokTekst)
{
    const std::pair<std::int64_t, const char*> gevallen[] = {
        {0, "0:00"}, {9, "0:09"}, {61, "1:01"}, {3599, "59:59"}, {3600, "1:00:00"}, {36'061, "10:01:01"}, {-4, "0:00"}};
    for (const auto& [s, tekst] : gevallen) EXPECT_EQ(KlokTekst(s), tekst) << s;
}

// The solved moment stops the time and keeps the best time, apart for a
// solve where the solver or a hint helped.
TEST_F(SpelVoortgang, HetOpgelosteMomentHoudtDeBesteTijd)
{
    struct Geval {
        bool metHulp;
        std::int64_t eerste, tweede;  // seconds of two solves
        std::int64_t beste;
    };
    for (const Geval& g : {Geval{false, 40, 25, 25}, Geval{true, 30, 50, 30}}) {
        SCOPED_TRACE(g.metHulp);
        SluitenClick(t);  // what the last case played goes to the store it used
        opslag = GeheugenVoortgang{};
        Open("huis.trfe", g.metHulp ? "b.trfe" : "a.trfe");
        const std::string sleutel = PuzzelSleutel(p);
        nu += g.eerste * 1000;
        LosOp(g.metHulp);
        ASSERT_TRUE(AlleLijnenKlaar(p));
        EXPECT_EQ(t.gevolgd.opgelostIn, g.eerste);
        nu += 50'000;
        EXPECT_EQ(SpeelSeconden(t), g.eerste) << "the time stops once solved";
        auto s = Bewaard(sleutel);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->opgelost);
        EXPECT_EQ(s->metHulp, g.metHulp);
        EXPECT_EQ(g.metHulp ? s->besteMetHulp : s->besteTijd, g.eerste);
        EXPECT_FALSE(g.metHulp ? s->besteTijd : s->besteMetHulp);

        VoerUit(t, [&] { VanVoorAfClick(t); });
        nu += g.tweede * 1000;
        LosOp(g.metHulp);
        s = Bewaard(sleutel);
        EXPECT_EQ(g.metHulp ? s->besteMetHulp : s->besteTijd, g.beste);
        EXPECT_EQ(s->seconden, g.tweede);
        EXPECT_NE(KlokRegel(t).find(KlokTekst(g.beste)), std::string::npos) << KlokRegel(t);
    }
}

TEST_F(SpelVoortgang, VanVoorAfIsEenStapDieOngedaanMakenTerugneemt)
{
    Open("vuurtoren.trfe");  // 80 x 80: far more cells than a gesture's step holds
    VoerUit(t, [&] {
        for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
            p.Vakken[k].Kleur = k % 3 ? VakInhoud::A : VakInhoud::Stip;
            p.Vakken[k].PuzzelKleur = KleurNaarPuzzelKleur(p, p.Vakken[k].Kleur);
        }
        p.GetalVakken[0].Gevinkt = p.GetalVakken[5].Gevinkt = true;
    });
    const std::vector<VakInhoud> gespeeld = Vakken();
    nu += 12'000;
    VoerUit(t, [&] { VanVoorAfClick(t); });
    EXPECT_EQ(Vakken(), std::vector<VakInhoud>(6400, VakInhoud::Wit));
    EXPECT_FALSE(p.GetalVakken[0].Gevinkt || p.GetalVakken[5].Gevinkt);
    EXPECT_EQ(SpeelSeconden(t), 0);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
    EXPECT_EQ(Bewaard(PuzzelSleutel(p))->vakken, std::vector<std::uint8_t>(6400, Nummer(VakInhoud::Wit)));

    Ongedaan();
    EXPECT_EQ(Vakken(), gespeeld);
    EXPECT_TRUE(p.GetalVakken[0].Gevinkt && p.GetalVakken[5].Gevinkt);
    VoerUit(t, [&] {
        BordContext c = Context(t);
        OpnieuwClick(c);
    });
    EXPECT_EQ(Vakken(), std::vector<VakInhoud>(6400, VakInhoud::Wit));
}

// A .trfm brings a board of its own: the kept board wins unless the file was
// written after it; the other board is one Undo away.
TEST_F(SpelVoortgang, EenBestandMetEigenBordTegenHetBewaarde)
{
    struct Geval {
        const char* wat;
        std::int64_t bestandNaBewaren;  // seconds the file was written after the board was kept
        bool bewaardWint;
    };
    for (const Geval& g : {Geval{"older file", -3600, true}, Geval{"newer file", 3600, false}}) {
        SCOPED_TRACE(g.wat);
        SluitenClick(t);  // what the last case played goes to the store it used
        opslag = GeheugenVoortgang{};
        const fs::path pad = Open("vis.trfm", std::string(g.wat) + ".trfm");
        const std::vector<VakInhoud> vanBestand = Vakken();
        const int k = static_cast<int>(std::find(vanBestand.begin(), vanBestand.end(), VakInhoud::Wit) - vanBestand.begin()) + 1;
        ASSERT_LE(k, static_cast<int>(vanBestand.size()));
        Gebaar({{k, VakInhoud::Stip}});
        const std::vector<VakInhoud> gespeeld = Vakken();
        // Nee to the question to save: the file stays as it was, the kept board as played.
        scherm.antwoorden = {Antwoord::Nee};
        SluitenClick(t);
        ASSERT_EQ(scherm.LaatsteSoort(), BerichtEerstOpslaan);
        const auto s = Bewaard(PuzzelSleutel([&] {
            Puzzel q;
            LeesPuzzelInhoud(q, LeesBestandInhoud(pad));
            return q;
        }()));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->vakken[static_cast<std::size_t>(k - 1)], Nummer(VakInhoud::Stip));
        const auto tijd = std::chrono::system_clock::time_point(std::chrono::seconds(s->gewijzigd + g.bestandNaBewaren));
        fs::last_write_time(pad, std::chrono::file_clock::from_sys(tijd));

        Open("vis.trfm", std::string(g.wat) + ".trfm");
        EXPECT_EQ(Vakken(), g.bewaardWint ? gespeeld : vanBestand);
        Ongedaan();
        EXPECT_EQ(Vakken(), g.bewaardWint ? vanBestand : gespeeld);
    }
}

TEST_F(SpelVoortgang, EenStoringWordtEenKeerGemeld)
{
    opslag.storing = VoortgangReden::Vol;
    Open("huis.trfe");
    Gebaar({{1, VakInhoud::A}});
    Gebaar({{2, VakInhoud::A}});
    Open("tulp.trfe");
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, BerichtVoortgangFout);
    // The play goes on without the store.
    EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
}

TEST_F(SpelVoortgang, DeStartZegtEenKeerWatErMisIsOfWatTeruggehaaldIs)
{
    StartVoortgang(t, nullptr, VoortgangReden::Nieuwer, "/data/voortgang.sqlite", {});
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, BerichtVoortgangFout);
    EXPECT_NE(scherm.berichten[0].tekst->find("/data/voortgang.sqlite"), std::string::npos);
    EXPECT_EQ(scherm.berichten[0].tekst->find("%1"), std::string::npos);
    EXPECT_EQ(t.voortgang, nullptr);

    scherm.berichten.clear();
    VoortgangStand huis;
    huis.sleutel = "0123456789abcdef";
    huis.titel = "huis.trfe";
    StartVoortgang(t, &opslag, VoortgangReden::Gelukt, "/data/voortgang.sqlite", {huis});
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, BerichtBordTeruggehaald);
    EXPECT_NE(scherm.berichten[0].tekst->find("\"huis.trfe\""), std::string::npos);
    EXPECT_EQ(t.voortgang, &opslag);
}

// A puzzle of another format, or one made at random, is followed as well.
TEST_F(SpelVoortgang, EenGemaaktePuzzelVindtZijnBordTerug)
{
    std::string inhoud = LeesBestandInhoud(fs::path(TR_SOURCE_DIR) / "examples" / "tulp.trfe");
    Puzzel gelezen = p;
    ASSERT_EQ(LeesPuzzelInhoud(gelezen, inhoud), 0);
    const std::string naam = "random-42";
    NeemPuzzel(t, gelezen, (map / "random-42.trfe").string(), &naam);
    Gebaar({{5, VakInhoud::A}});
    Open("huis.trfe");
    NeemPuzzel(t, gelezen, (map / "random-42.trfe").string(), &naam);
    EXPECT_EQ(p.Vak(5).Kleur, VakInhoud::A);
    EXPECT_EQ(t.gevolgd.titel, "random-42");
}

// A store that does not open as it should at start-up is said once; a
// damaged one is put aside and a new one used, a newer one left alone and
// the play goes on without a store.
TEST_F(SpelVoortgang, EenOpslagDieNietGoedOpentWordtBijDeStartGemeld)
{
    struct Geval {
        const char* wat;
        std::function<void(const std::string&)> maak;
        VoortgangReden reden;
        bool gebruikt;
    };
    const Geval gevallen[] = {
        {"damaged",
         [](const std::string& pad) {
             std::ofstream f(pad, std::ios::binary);
             for (int i = 0; i < 200; ++i) f << "geen database ";
         },
         VoortgangReden::Beschadigd, true},
        {"newer",
         [](const std::string& pad) {
             {
                 SqliteVoortgang o;
                 ASSERT_EQ(o.Open(pad), VoortgangReden::Gelukt);
             }
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(pad.c_str(), &db), SQLITE_OK);
             sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         VoortgangReden::Nieuwer, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        SluitenClick(t);
        t.gevolgd.foutGemeld = false;
        scherm.berichten.clear();
        const fs::path pad = map / g.wat / "tegelraadsel" / "voortgang.sqlite";
        fs::create_directories(pad.parent_path());
        g.maak(pad.string());
        SqliteVoortgang o;
        const VoortgangReden r = o.Open(pad.string());
        ASSERT_EQ(r, g.reden);
        StartVoortgang(t, o.IsOpen() ? &o : nullptr, r, o.ApartGezet().empty() ? pad.string() : o.ApartGezet(), {});
        ASSERT_EQ(scherm.berichten.size(), 1u);
        EXPECT_EQ(scherm.berichten[0].soort, BerichtVoortgangFout);
        EXPECT_EQ(t.voortgang != nullptr, g.gebruikt);
        Open("huis.trfe", std::string(g.wat) + ".trfe");
        Gebaar({{1, VakInhoud::A}});
        EXPECT_EQ(scherm.berichten.size(), 1u) << "said once";
        std::optional<VoortgangStand> uit;
        if (g.gebruikt) {
            ASSERT_EQ(o.Lees(PuzzelSleutel(p), uit), VoortgangReden::Gelukt);
            EXPECT_TRUE(uit);
            EXPECT_TRUE(fs::exists(o.ApartGezet())) << "the damaged file is kept aside";
        }
        SluitenClick(t);
        t.voortgang = &opslag;
    }
}

// What the solver, the full solver or a hint fills in makes the board's
// progress "with help"; the player's own gestures do not.
TEST_F(SpelVoortgang, DeOplosserEnDeTipTellenAlsHulp)
{
    struct Geval {
        const char* wat;
        void (*doe)(Toepassing&);
        int keer;
    };
    const Geval gevallen[] = {{"F9", OplossenZonderClick, 1}, {"Ctrl+F9", VolledigOplossenClick, 1}, {"hint", TipClick, 2}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        SluitenClick(t);
        opslag = GeheugenVoortgang{};
        Open("huis.trfe", std::string(g.wat) + ".trfe");
        Gebaar({{1, VakInhoud::Stip}});
        EXPECT_FALSE(Bewaard(PuzzelSleutel(p))->metHulp);
        const std::vector<VakInhoud> voor = Vakken();
        for (int n = 0; n < g.keer; ++n) VoerUit(t, [&] { g.doe(t); });
        ASSERT_NE(Vakken(), voor) << "it filled cells";
        EXPECT_TRUE(Bewaard(PuzzelSleutel(p))->metHulp);
    }
}

}  // namespace
}  // namespace tr::test
