// Puzzles of other formats in the window's commands: the one route that opens
// any puzzle file (open dialog, recent file, command line, a dropped file),
// the choice of one puzzle of a bundle, saving such a puzzle as ours, and
// Exporteren.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "commands/BestandCommandos.h"
#include "commands/CommandoTabel.h"
#include "commands/CommandoUitvoering.h"
#include "commands/ModusWissel.h"
#include "commands/Opslaan.h"
#include "commands/Opstarten.h"
#include "commands/Recent.h"
#include "commands/VreemdLezen.h"
#include "files/Hulp.h"
#include "files/PuzzelBestand.h"
#include "files/QtXml.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

// Two small black-and-white puzzles in one bundle: a 3 x 2 and a 2 x 2.
constexpr const char* Bundel = "title \"Trap\"\nwidth 3\nheight 2\nrows\n1\n3\ncolumns\n1\n1\n2\n"
                               "====\n"
                               "title \"Blok\"\nwidth 2\nheight 2\nrows\n2\n1\ncolumns\n2\n1\n";

// The clues of a puzzle: the numbers per row, then per column, each with its colour.
std::vector<std::vector<std::string>> Getallen(const Puzzel& p)
{
    std::vector<std::vector<std::string>> lijnen;
    std::size_t k = 0;
    for (int lijn = 1; lijn <= p.Rijen + p.Kolommen; ++lijn) {
        const TRKInfo& info = lijn <= p.Rijen ? p.RijInfo[static_cast<std::size_t>(lijn)]
                                              : p.KolomInfo[static_cast<std::size_t>(lijn - p.Rijen)];
        auto& getallen = lijnen.emplace_back();
        for (int i = 0; i < info.Aantal && k < p.GetalVakken.size(); ++i, ++k)
            getallen.push_back(p.GetalVakken[k].Tekst + "/" + std::to_string(p.GetalVakken[k].PuzzelKleur));
    }
    return lijnen;
}

class VreemdOpenenTest : public BestandTest {
protected:
    void SetUp() override
    {
        BestandTest::SetUp();
        ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
        t.xml = OntleedXml;
        bundel = map / "twee.nonpack";
        SchrijfBestand(bundel, Bundel);
        eigen = map / "eigen.trfe";
        fs::copy_file(Fixture("twee_bij_twee_lf.trfe"), eigen);
    }

    // The puzzle of our own file open and changed, as before every open.
    void EigenPuzzelVeranderd()
    {
        ASSERT_EQ(OpenPuzzelBestand(t, eigen.string()), OpenUitkomst::Geopend);
        p.Gewijzigd = Bewaarstaat::Veranderd;
        scherm.berichten.clear();
    }

    fs::path bundel, eigen;
};

// Each way of opening a file takes the same route: a bundle asks which
// puzzle, the second is opened and the file goes to the top of the recent
// files; cancelling the choice leaves the old puzzle, its changes and the
// list as they were.
TEST_F(VreemdOpenenTest, ElkeRouteLaatEenPuzzelVanDeBundelKiezen)
{
    struct Route {
        const char* naam;
        std::function<void()> open;
        bool mappen = true;  // the folders to start in follow the file (not for a recent file)
    };
    const Route routes[] = {
        {"Openen", [this] {
             scherm.openen = {bundel.string()};
             OpenenClick(t);
         }},
        {"recent", [this] { RecentBestandClick(t, 2); }, false},
        {"command line", [this] { OpenOpdrachtregel(t, bundel.string()); }},
        {"dropped", [this] { BestandLosgelaten(t, bundel.string()); }},
    };
    for (const Route& r : routes) {
        for (const bool kies : {false, true}) {
            SCOPED_TRACE(std::string(r.naam) + (kies ? ", chosen" : ", cancelled"));
            for (int n = 1; n <= AantalRecent; ++n) BijwerkenRecent(t, RecentPad(t, 1), RecentVerwijderen);
            BijwerkenRecent(t, bundel.string(), RecentToevoegen);
            BijwerkenRecent(t, eigen.string(), RecentToevoegen);
            t.instellingen.RecentPath = t.instellingen.RecentModified = "/voor/";
            EigenPuzzelVeranderd();
            scherm.ledenVragen.clear();
            scherm.antwoorden = {Antwoord::Nee};  // changes discarded
            if (kies) scherm.leden = {1};

            r.open();

            ASSERT_EQ(scherm.ledenVragen.size(), 1u);
            const LedenVraag& v = scherm.ledenVragen[0];
            ASSERT_EQ(v.leden.size(), 2u);
            EXPECT_EQ(v.leden[0], (std::array<std::string, 3>{"Trap", "3 × 2", "1"}));
            EXPECT_EQ(v.leden[1], (std::array<std::string, 3>{"Blok", "2 × 2", "1"}));
            EXPECT_EQ(v.helpContext, 44);
            EXPECT_NE(v.uitleg.find("twee.nonpack"), std::string::npos) << v.uitleg;
            if (kies) {
                EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
                EXPECT_EQ(p.Kolommen, 2);
                EXPECT_EQ(p.BestandNaam, "Blok");
                EXPECT_EQ(p.BestandSoort, BestandSoort::Geen);
                EXPECT_EQ(RecentPad(t, 1), bundel.string());
                // Saved as ours, a foreign puzzle goes where ours in progress go.
                EXPECT_EQ(t.instellingen.RecentPath, r.mappen ? map.string() + "/" : "/voor/");
                EXPECT_EQ(t.instellingen.RecentModified, "/voor/");
            } else {
                EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
                EXPECT_EQ(p.BestandNaam, "eigen");
                EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
                EXPECT_EQ(RecentPad(t, 1), eigen.string());
                EXPECT_EQ(RecentPad(t, 2), bundel.string());
                EXPECT_EQ(t.instellingen.RecentPath, "/voor/");
            }
        }
    }
}

// The list marks a member that cannot be opened, with the reason; choosing
// it anyway gives the reader's refusal.
TEST_F(VreemdOpenenTest, DeLijstNoemtWatNietOpent)
{
    SchrijfBestand(bundel, std::string(Bundel) + "====\ntitle \"Groot\"\nwidth 81\nheight 1\n");
    scherm.leden = {2};
    EXPECT_EQ(OpenPuzzelBestand(t, bundel.string()), OpenUitkomst::Mislukt);
    ASSERT_EQ(scherm.ledenVragen.size(), 1u);
    const auto& leden = scherm.ledenVragen[0].leden;
    ASSERT_EQ(leden.size(), 3u);
    EXPECT_EQ(leden[1][0], "Blok");
    EXPECT_EQ(leden[2][0], "Groot (cannot be opened: has more than 80 columns)");
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, BerichtVreemdNietGelezen);
}

// A foreign file of one puzzle opens without a list; ours never shows one.
TEST_F(VreemdOpenenTest, EenPuzzelOpentZonderLijst)
{
    const fs::path los = map / "trap.non";
    SchrijfBestand(los, "title \"Trap\"\nwidth 3\nheight 2\nrows\n1\n3\ncolumns\n1\n1\n2\n");
    for (const fs::path& pad : {los, eigen}) {
        EXPECT_EQ(OpenPuzzelBestand(t, pad.string()), OpenUitkomst::Geopend) << pad;
        EXPECT_EQ(t.weergave.Modus, Modus::Oplossen);
    }
    EXPECT_TRUE(scherm.ledenVragen.empty());
    EXPECT_TRUE(scherm.berichten.empty());
    EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
}

// A damaged foreign file is refused by the reader's message, without a list.
TEST_F(VreemdOpenenTest, BeschadigdBestandGeeftDeMeldingVanDeLezer)
{
    const fs::path kapot = map / "kapot.xml";
    SchrijfBestand(kapot, "<puzzleset><puzzle type=\"grid\"><clues type=\"rows\">");
    EigenPuzzelVeranderd();
    p.Gewijzigd = Bewaarstaat::Ongewijzigd;
    EXPECT_EQ(OpenPuzzelBestand(t, kapot.string()), OpenUitkomst::Mislukt);
    EXPECT_TRUE(scherm.ledenVragen.empty());
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, BerichtVreemdNietGelezen);
    EXPECT_EQ(scherm.berichten[0].help, 42);
    EXPECT_EQ(t.weergave.Modus, Modus::GeenPuzzel);
}

// Dropping asks about unsaved changes first (Annuleer keeps everything) and
// does nothing while the solver runs.
TEST_F(VreemdOpenenTest, LoslatenVraagtEerstEnWachtOpDeSolver)
{
    EigenPuzzelVeranderd();
    scherm.antwoorden = {Antwoord::Annuleer};
    BestandLosgelaten(t, bundel.string());
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_EQ(scherm.berichten[0].soort, BerichtEerstOpslaan);
    EXPECT_TRUE(scherm.ledenVragen.empty());
    EXPECT_EQ(p.BestandNaam, "eigen");

    scherm.berichten.clear();
    t.bewerking.SolverBezig = true;
    BestandLosgelaten(t, bundel.string());
    EXPECT_TRUE(scherm.berichten.empty());
    EXPECT_TRUE(scherm.ledenVragen.empty());
    EXPECT_EQ(p.BestandNaam, "eigen");
}

// Saving a foreign puzzle asks for a name of ours and never writes the
// foreign file; the puzzle is ours from then on.
TEST_F(VreemdOpenenTest, OpslaanVraagtEenEigenNaam)
{
    const std::string voor = LeesBestandInhoud(bundel);
    scherm.leden = {0};
    ASSERT_EQ(OpenPuzzelBestand(t, bundel.string()), OpenUitkomst::Geopend);
    ASSERT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
    p.Vakken[0].Kleur = VakInhoud::Stip;  // progress
    p.Vakken[0].PuzzelKleur = PaletStip;
    const fs::path doel = map / "trap.trfm";
    scherm.opslaan = {doel.string()};

    OpslaanClick(t);

    ASSERT_EQ(scherm.dialogen.size(), 1u);
    EXPECT_EQ(scherm.dialogen[0].masker, "*.trfm");
    EXPECT_EQ(scherm.dialogen[0].bestandsNaam, "Trap");
    EXPECT_TRUE(fs::is_regular_file(doel));
    EXPECT_EQ(LeesBestandInhoud(bundel), voor);
    EXPECT_EQ(p.BestandSoort, BestandSoort::Bezig);
    EXPECT_EQ(p.BestandExtensie, ".trfm");
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd);
}

// Exporteren is there only for a puzzle being solved.
TEST_F(VreemdOpenenTest, ExporterenAlleenBijOplossen)
{
    const CommandoRegel& r = CommandoRegelVan(Commando::Exporteren);
    EXPECT_EQ(r.menu, MenuPlek::Bestand);
    EXPECT_EQ(UitvoeringVan(Commando::Exporteren).uitvoeren, &ExporterenClick);
    struct Geval {
        ModusVerzoek verzoek;
        bool aan;
    };
    for (const Geval g : {Geval{ModusVerzoek::Invoeren, false}, Geval{ModusVerzoek::Ontwerpen, false},
                          Geval{ModusVerzoek::Sluiten, false}, Geval{ModusVerzoek::Oplossen, true}}) {
        ZetCommandos(t.weergave, scherm, g.verzoek, false);
        EXPECT_EQ(scherm.Commando(Commando::Exporteren), g.aan) << static_cast<int>(g.verzoek);
    }
    // Run in another mode all the same, it asks nothing.
    ZetModus(t, ModusVerzoek::Sluiten);
    ExporterenClick(t);
    EXPECT_TRUE(scherm.dialogen.empty());
}

// The extension typed decides the format, the file type chosen only for a
// name without one of ours; the file reads back to the same clues; the
// puzzle, its file and its changed state stay as they were, and a cancelled
// dialog writes nothing.
TEST_F(VreemdOpenenTest, ExporterenSchrijftHetGekozenType)
{
    ASSERT_EQ(OpenPuzzelBestand(t, std::string(TR_SOURCE_DIR) + "/examples/tulp.trfe"), OpenUitkomst::Geopend);
    p.Gewijzigd = Bewaarstaat::Veranderd;
    const std::string getallen = SchrijfPuzzel(p);
    t.instellingen.RecentPath = map.string() + "/";
    const fs::path non = map / "uit.non", xml = map / "uit.xml", anders = map / "anders.non";
    scherm.opslaanType = {GekozenBestand{non.string(), 0}, GekozenBestand{xml.string(), 1},
                          GekozenBestand{anders.string(), 1}, std::nullopt};
    for (int i = 0; i < 4; ++i) ExporterenClick(t);

    ASSERT_EQ(scherm.dialogen.size(), 4u);
    const BestandDialoog& d = scherm.dialogen[0];
    EXPECT_EQ(d.masker, "*.non");
    EXPECT_EQ(d.extensie, "non");
    ASSERT_EQ(d.meerTypen.size(), 1u);
    EXPECT_EQ(d.meerTypen[0].masker, "*.xml");
    EXPECT_EQ(d.meerTypen[0].extensie, "xml");
    EXPECT_EQ(d.bestandsNaam, "tulp");
    EXPECT_EQ(d.startMap, map.string() + "/");
    EXPECT_TRUE(scherm.berichten.empty());

    EXPECT_EQ(HerkenVorm(LeesBestandInhoud(non), "x"), PuzzelVorm::Non);
    EXPECT_EQ(HerkenVorm(LeesBestandInhoud(xml), "x"), PuzzelVorm::Xml);
    EXPECT_EQ(HerkenVorm(LeesBestandInhoud(anders), "x"), PuzzelVorm::Non) << "the name, not the type chosen";
    EXPECT_EQ(std::distance(fs::directory_iterator(map), fs::directory_iterator()), 5) << "nothing for the cancel";

    EXPECT_EQ(p.BestandNaam, "tulp");
    EXPECT_EQ(p.BestandExtensie, ".trfe");
    EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
    for (const fs::path& pad : {non, xml}) {
        Toepassing terug(scherm);
        ASSERT_EQ(LeesPuzzelBestand(terug, pad.string(), OntleedXml), Verloop::Gelukt) << pad;
        EXPECT_EQ(Getallen(terug.puzzel), Getallen(p)) << pad;
        EXPECT_EQ(terug.puzzel.KleurB, p.KleurB) << pad;
    }
    EXPECT_EQ(SchrijfPuzzel(p), getallen);
}

}  // namespace
}  // namespace tr::test
