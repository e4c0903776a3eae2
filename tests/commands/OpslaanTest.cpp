// Saving a puzzle being solved, storing its example, and the unsaved-changes
// question, driven through the scripted dialogs.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/BestandCommandos.h"
#include "commands/Opslaan.h"
#include "commands/Recent.h"
#include "commands/Willekeurig.h"
#include "files/Hulp.h"
#include "files/PuzzelBestand.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

// Adds the helpers for opening, changing and reading back a puzzle to the fixture, which supplies
// the application t, its puzzle p, the scripted screen and the test folder map. A saved file is
// judged by reading it from disk into a separate Puzzel, so a value that is right only in memory
// does not pass.
class OpslaanTest : public BestandTest {
protected:
    // Opens an example copied into the test folder, as the user opens it.
    void Open(const std::string& voorbeeld)
    {
        // Works on a copy, so that no save can write into the examples folder. The copy fails when
        // the target exists, so an example can be opened once per test folder.
        const fs::path pad = map / voorbeeld;
        fs::copy_file(fs::path(TR_SOURCE_DIR) / "examples" / voorbeeld, pad);
        // A fatal check ends only this helper, not the test that called it.
        ASSERT_EQ(LeesPuzzel(t, pad.string()), Verloop::Gelukt);
    }
    // Reads a written file into a puzzle of its own.
    Puzzel LeesTerug(const fs::path& pad)
    {
        Puzzel q;
        // Must be EXPECT: the ASSERT macros return without a value and do not compile in a
        // function that returns a Puzzel. Zero means the contents were read.
        EXPECT_EQ(LeesPuzzelInhoud(q, LeesBestandInhoud(pad)), 0) << pad;
        return q;
    }
    void Kleur(int vak, VakInhoud code)
    {
        // Content and palette colour describe the same cell and have to change together; the
        // second is derived from the first through the colours of this puzzle.
        p.Vak(vak).Kleur = code;
        p.Vak(vak).PuzzelKleur = KleurNaarPuzzelKleur(p, code);
        p.Gewijzigd = Bewaarstaat::Veranderd;
    }
};

TEST_F(OpslaanTest, EenLeegBestandMetVoortgangWordtEenBestandInBewerking)
{
    Open("huis.trfe");
    // One dot and one filled cell: progress that an empty puzzle file cannot hold, so Opslaan must
    // propose a .trfm file instead of writing over huis.trfe.
    Kleur(1, VakInhoud::Stip);
    Kleur(12, VakInhoud::A);
    const fs::path doel = map / "huis.trfm";
    scherm.opslaan = {doel.string()};
    OpslaanClick(t);

    ASSERT_EQ(scherm.dialogen.size(), 1u);
    EXPECT_EQ(scherm.dialogen[0].masker, "*.trfm");
    EXPECT_EQ(scherm.dialogen[0].extensie, "trfm");
    EXPECT_EQ(scherm.dialogen[0].bestandsNaam, "huis");
    const Puzzel terug = LeesTerug(doel);
    EXPECT_FALSE(terug.PuzzelLeeg);
    EXPECT_TRUE(ZelfdePuzzel(terug, p));
    EXPECT_EQ(p.BestandSoort, BestandSoort::Bezig);
    EXPECT_EQ(p.BestandExtensie, ".trfm");
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd);
    // The folder is remembered with a slash at its end, without the file name.
    EXPECT_EQ(t.instellingen.RecentModified, map.string() + "/");
    EXPECT_EQ(RecentPad(t, 1), doel.string());
    EXPECT_EQ(scherm.vensterTitel, "Tegelraadsel - huis.trfm");

    // From now on Opslaan writes that file without asking.
    Kleur(2, VakInhoud::A);
    OpslaanClick(t);
    // Still the one dialog of the first save. The file is then read again, which shows that the
    // second save did reach the disk.
    EXPECT_EQ(scherm.dialogen.size(), 1u);
    EXPECT_EQ(LeesTerug(doel).Vak(2).Kleur, VakInhoud::A);
    EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Ongewijzigd);
}

TEST_F(OpslaanTest, AlleenVinkjesIsGeenVoortgang)
{
    Open("huis.trfe");
    // A tick on a number changes the puzzle but fills no cell, so the dialog must still offer the
    // .trfe kind.
    p.GetalVakken[0].Gevinkt = true;
    p.Gewijzigd = Bewaarstaat::Veranderd;
    const fs::path doel = map / "kopie.trfe";
    scherm.opslaan = {doel.string()};
    OpslaanAlsClick(t);

    ASSERT_EQ(scherm.dialogen.size(), 1u);
    EXPECT_EQ(scherm.dialogen[0].masker, "*.trfe");
    EXPECT_EQ(scherm.dialogen[0].bestandsNaam, "huis.trfe");
    const Puzzel terug = LeesTerug(doel);
    EXPECT_TRUE(terug.PuzzelLeeg);
    EXPECT_FALSE(terug.GetalVakken[0].Gevinkt) << "ticks are not stored in an empty puzzle";
    EXPECT_EQ(p.BestandSoort, BestandSoort::Leeg);
    EXPECT_EQ(p.BestandNaam, "kopie");
}

TEST_F(OpslaanTest, EenMisluktOpslaanLaatAllesStaan)
{
    Open("vis.trfm");
    // Kept to prove at the end that neither failed save damaged the file that was opened.
    const std::string oud = LeesBestandInhoud(map / "vis.trfm");
    Kleur(1, VakInhoud::A);
    // The folder is gone, then the file itself is a folder: both refused.
    for (const fs::path& doel : {map / "weg" / "vis.trfm", map / "map.trfm"}) {
        // Does nothing in the second round, since creating an existing folder is not an error. The
        // folder "weg" is never made, and saving must not make it either.
        fs::create_directory(map / "map.trfm");
        scherm.opslaan = {doel.string()};
        // Messages pile up over both rounds, so each save is measured against the count just
        // before it: exactly one more.
        const std::size_t berichten = scherm.berichten.size();
        OpslaanAlsClick(t);
        ASSERT_EQ(scherm.berichten.size(), berichten + 1) << doel;
        EXPECT_EQ(scherm.berichten.back().soort, BerichtNietOpgeslagen);
        EXPECT_EQ(p.Gewijzigd, Bewaarstaat::Veranderd);
        EXPECT_EQ(p.BestandNaam, "vis");
        EXPECT_EQ(p.BestandExtensie, ".trfm");
    }
    EXPECT_EQ(LeesBestandInhoud(map / "vis.trfm"), oud);
    EXPECT_FALSE(fs::exists(map / "weg"));
}

TEST_F(OpslaanTest, DeVraagVoorHetSluiten)
{
    // The answer to 905, and what the save dialog answers after Ja.
    const struct {
        const char* naam;
        Antwoord antwoord;
        bool opslaan;  // the save dialog confirms
        bool gesloten;
        bool geschreven;
    } gevallen[] = {
        {"Annuleer", Antwoord::Annuleer, false, false, false},
        {"Nee", Antwoord::Nee, false, true, false},
        {"Ja", Antwoord::Ja, true, true, true},
        {"Ja, dialog cancelled", Antwoord::Ja, false, false, false},
    };
    // Gives each case its own target, gesloten-1.trfm to gesloten-4.trfm. With a shared name the
    // file written by "Ja" would still be there when the cancelled dialog is checked.
    int n = 0;
    for (const auto& g : gevallen) {
        // Declared before the application, which reports to it, so it is destroyed after it.
        NepScherm s;
        Toepassing a{s};
        const fs::path bron = map / "huis.trfe";
        if (!fs::exists(bron)) fs::copy_file(fs::path(TR_SOURCE_DIR) / "examples/huis.trfe", bron);
        ASSERT_EQ(LeesPuzzel(a, bron.string()), Verloop::Gelukt);
        a.puzzel.Vak(1).Kleur = VakInhoud::A;
        a.puzzel.Vak(1).PuzzelKleur = a.puzzel.KleurA;
        a.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
        const fs::path doel = map / ("gesloten-" + std::to_string(++n) + ".trfm");
        s.antwoorden = {g.antwoord};
        // Without a scripted path the save dialog counts as cancelled, and then the puzzle must
        // stay open although the answer was Ja.
        if (g.opslaan) s.opslaan = {doel.string()};
        SluitenClick(a);
        ASSERT_FALSE(s.berichten.empty()) << g.naam;
        EXPECT_EQ(s.berichten[0].soort, 905) << g.naam;
        EXPECT_EQ(s.berichten[0].knoppen, 3) << g.naam;
        EXPECT_EQ(a.weergave.Modus, g.gesloten ? Modus::GeenPuzzel : Modus::Oplossen) << g.naam;
        EXPECT_EQ(fs::exists(doel), g.geschreven) << g.naam;
    }
}

TEST_F(OpslaanTest, VoorbeeldOpslaanSchrijftHetLegeBestandEnLaatHetHuidige)
{
    Open("vis.trfm");
    // The empty puzzle of the same name lies beside the file in progress.
    const fs::path leeg = map / "vis.trfe";
    // The flag decides which kind is written. It is set just long enough to put an empty puzzle
    // beside the open file and then put back, because p has to remain the puzzle in progress.
    p.PuzzelLeeg = true;
    ASSERT_TRUE(SchrijfPuzzelBestand(t, leeg.string()));
    p.PuzzelLeeg = false;
    // Switched off first, so that finding it on at the end can only come from storing the example.
    ZetCommando(t, Commando::ToonOplossing, false);

    scherm.antwoorden = {Antwoord::Ja};
    VoorbeeldOpslaanClick(t);

    ASSERT_FALSE(scherm.berichten.empty());
    EXPECT_EQ(scherm.berichten[0].soort, 911);
    EXPECT_TRUE(scherm.dialogen.empty()) << "found beside the current file";
    const Puzzel terug = LeesTerug(leeg);
    EXPECT_TRUE(terug.PuzzelLeeg);
    ASSERT_TRUE(terug.VoorbeeldAanwezig);
    for (std::size_t k = 1; k <= p.AantalVakken(); ++k) {
        const VakInhoud bord = p.Vak(k).Kleur;
        // Dots are the solver's notes and not part of the picture, so the stored example has white
        // there; other contents are copied as they are. Cells count from 1.
        const VakInhoud verwacht = bord == VakInhoud::Stip ? VakInhoud::Wit : bord;
        EXPECT_EQ(terug.VoorbeeldVak(k).Kleur, verwacht) << k;
    }
    EXPECT_EQ(p.BestandExtensie, ".trfm") << "the current file stays the puzzle in progress";
    EXPECT_FALSE(p.PuzzelLeeg);
    EXPECT_EQ(scherm.Commando(Commando::ToonOplossing), true);
}

TEST_F(OpslaanTest, VoorbeeldOpslaanDatNietSchrijftHoudtDeOplossing)
{
    // A read-only empty puzzle beside the file, and no empty puzzle at all
    // with its save dialog cancelled: neither may change the solution in memory.
    for (const bool alleenLezen : {true, false}) {
        NepScherm s;
        Toepassing a{s};
        const fs::path bron = map / (alleenLezen ? "a" : "b") / "vis.trfm";
        fs::create_directories(bron.parent_path());
        fs::copy_file(fs::path(TR_SOURCE_DIR) / "examples/vis.trfm", bron);
        ASSERT_EQ(LeesPuzzel(a, bron.string()), Verloop::Gelukt);
        Puzzel& q = a.puzzel;
        const fs::path leeg = bron.parent_path() / "vis.trfe";
        if (alleenLezen) {
            q.PuzzelLeeg = true;
            ASSERT_TRUE(SchrijfPuzzelBestand(a, leeg.string()));
            q.PuzzelLeeg = false;
            fs::permissions(leeg, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        a.instellingen.RecentEmpty.clear();
        const std::vector<TVoorbeeldVak> oplossing = q.Voorbeeld;
        ASSERT_TRUE(q.VoorbeeldAanwezig);
        // One painted cell that the solution does not have.
        std::size_t k = 1;
        while (q.VoorbeeldVak(k).Kleur != VakInhoud::Wit) ++k;
        q.Vak(k).Kleur = VakInhoud::A;
        q.Vak(k).PuzzelKleur = q.KleurA;
        q.Gewijzigd = Bewaarstaat::Veranderd;  // as the click that painted it

        s.antwoorden = {Antwoord::Ja};
        VoorbeeldOpslaanClick(a);

        EXPECT_EQ(s.berichten.back().soort, alleenLezen ? BerichtNietOpgeslagen : 911) << alleenLezen;
        EXPECT_EQ(s.dialogen.size(), alleenLezen ? 0u : 1u) << alleenLezen;
        ASSERT_EQ(q.Voorbeeld.size(), oplossing.size());
        for (std::size_t v = 0; v < oplossing.size(); ++v)
            EXPECT_EQ(q.Voorbeeld[v].Kleur, oplossing[v].Kleur) << alleenLezen << " cell " << v + 1;
        EXPECT_TRUE(q.VoorbeeldAanwezig);
        EXPECT_FALSE(q.PuzzelLeeg);
    }
}

}  // namespace
}  // namespace tr::test

namespace tr::test {
namespace {

// Another writer between our read and our save: the file as we read it,
// then changed on disk behind our back, then Opslaan. No stops and keeps
// both the other file and the puzzle's changes; Ja writes over it; a file
// nobody touched, or one just saved by us, is written without a word.
TEST_F(OpslaanTest, EenBestandDatOpDeSchijfVeranderdeVraagtEerst)
{
    const struct {
        const char* naam;
        bool veranderd;
        Antwoord antwoord;
        bool geschreven;
    } gevallen[] = {
        {"untouched", false, Antwoord::Ok, true},
        {"changed, No", true, Antwoord::Nee, false},
        {"changed, Yes", true, Antwoord::Ja, true},
    };
    int n = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NepScherm s;
        Toepassing a{s};
        const fs::path pad = map / ("vis-" + std::to_string(++n) + ".trfm");
        fs::copy_file(fs::path(TR_SOURCE_DIR) / "examples/vis.trfm", pad);
        ASSERT_EQ(OpenPuzzelBestand(a, pad.string()), OpenUitkomst::Geopend);
        a.puzzel.Vak(1).Kleur = VakInhoud::Stip;
        a.puzzel.Vak(1).PuzzelKleur = PaletStip;
        a.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
        const std::string ander = LeesBestandInhoud(pad) + "\n";  // another window's save
        if (g.veranderd) SchrijfBestand(pad, ander);
        s.antwoorden = {g.antwoord};
        OpslaanClick(a);

        ASSERT_EQ(s.berichten.size(), g.veranderd ? 1u : 0u);
        if (g.veranderd) {
            EXPECT_EQ(s.berichten[0].soort, BerichtBestandVeranderd);
            EXPECT_EQ(s.berichten[0].knoppen, 2);
            EXPECT_NE(s.berichten[0].tekst.value_or("").find(pad.string()), std::string::npos);
        }
        EXPECT_EQ(LeesBestandInhoud(pad) == ander, g.veranderd && !g.geschreven);
        EXPECT_EQ(a.puzzel.Gewijzigd, g.geschreven ? Bewaarstaat::Ongewijzigd : Bewaarstaat::Veranderd);
        if (!g.geschreven) continue;
        EXPECT_EQ(LeesTerug(pad).Vak(1).Kleur, VakInhoud::Stip);
        // Our own save is the new version: the next one asks nothing.
        a.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
        OpslaanClick(a);
        EXPECT_EQ(s.berichten.size(), g.veranderd ? 1u : 0u);
        EXPECT_EQ(a.puzzel.Gewijzigd, Bewaarstaat::Ongewijzigd);
    }
}

// A failed write names unsaved changes only when the puzzle has some: an
// export of an unchanged puzzle, and an Opslaan als of a changed one, into
// a folder that is not there.
TEST_F(OpslaanTest, EenMisluktSchrijvenNoemtAlleenEchteWijzigingen)
{
    ASSERT_TRUE(LaadTaal(t.teksten, 2, TR_BIN_DIR));
    ASSERT_FALSE(t.teksten.Geef(5061).empty());
    Open("tulp.trfe");
    const std::string weg = (map / "weg" / "uit.non").string();
    for (const bool veranderd : {false, true}) {
        SCOPED_TRACE(veranderd);
        p.Gewijzigd = veranderd ? Bewaarstaat::Veranderd : Bewaarstaat::Ongewijzigd;
        scherm.berichten.clear();
        scherm.opslaanType = {GekozenBestand{weg, 0}};
        ExporterenClick(t);
        ASSERT_EQ(scherm.berichten.size(), 1u);
        EXPECT_EQ(scherm.berichten[0].soort, veranderd ? BerichtNietOpgeslagen : BerichtNietGeschreven);
        const std::string tekst = scherm.berichten[0].tekst.value_or("");
        EXPECT_NE(tekst.find(weg), std::string::npos);
        EXPECT_EQ(tekst.find(t.teksten.Geef(5061)) != std::string::npos, veranderd) << tekst;
    }
}

// The export's format follows the extension typed; only a name without one
// of ours takes the type chosen, and gets its extension.
TEST(ExportNaam, DeExtensieBeslist)
{
    const struct {
        const char* pad;
        PuzzelVorm gekozen;
        const char* uit;
        PuzzelVorm vorm;
    } gevallen[] = {
        {"/m/tulp-exp.xml", PuzzelVorm::Non, "/m/tulp-exp.xml", PuzzelVorm::Xml},
        {"/m/tulp.PBN", PuzzelVorm::Non, "/m/tulp.PBN", PuzzelVorm::Xml},
        {"/m/tulp.non", PuzzelVorm::Xml, "/m/tulp.non", PuzzelVorm::Non},
        {"/m/tulp.NON", PuzzelVorm::Xml, "/m/tulp.NON", PuzzelVorm::Non},
        {"/m/tulp", PuzzelVorm::Xml, "/m/tulp.xml", PuzzelVorm::Xml},
        {"/m/tulp.txt", PuzzelVorm::Non, "/m/tulp.txt", PuzzelVorm::Non},
        {"/m/tulp.txt", PuzzelVorm::Xml, "/m/tulp.txt", PuzzelVorm::Xml},
        {"/m/v1.2/tulp", PuzzelVorm::Non, "/m/v1.2/tulp.non", PuzzelVorm::Non},
    };
    for (const auto& g : gevallen) {
        const ExportNaam n = ExportNaamVan(g.pad, g.gekozen);
        EXPECT_EQ(n.pad, g.uit) << g.pad;
        EXPECT_EQ(n.vorm, g.vorm) << g.pad;
    }
}

// The question before an untouched puzzle without a file of ours is closed
// speaks of no changes; one with a cell set, or one of our own files with
// changes, gets message 905.
TEST_F(OpslaanTest, DeVraagVoorEenOnaangeroerdePuzzel)
{
    SchrijfBestand(map / "trap.non", "title \"Trap\"\nwidth 3\nheight 2\nrows\n1\n3\ncolumns\n1\n1\n2\n");
    fs::copy_file(fs::path(TR_SOURCE_DIR) / "examples/huis.trfe", map / "huis.trfe");
    const struct {
        const char* bestand;
        bool gezet;
        int vraag;
    } gevallen[] = {
        {"trap.non", false, BerichtNogNietEigen},
        {"trap.non", true, BerichtEerstOpslaan},
        {nullptr, false, BerichtNogNietEigen},  // a random puzzle
        {nullptr, true, BerichtEerstOpslaan},
        {"huis.trfe", true, BerichtEerstOpslaan},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.bestand ? g.bestand : "random") + (g.gezet ? ", a cell set" : ""));
        NepScherm s;
        Toepassing a{s};
        if (g.bestand) {
            ASSERT_EQ(OpenPuzzelBestand(a, (map / g.bestand).string()), OpenUitkomst::Geopend);
        } else {
            s.willekeurig.push_back(WillekeurigKeuze{5, 5, 1, 1, "7"});
            WillekeurigClick(a);
            ASSERT_EQ(a.weergave.Modus, Modus::Oplossen);
            s.berichten.clear();
        }
        if (g.gezet) {
            a.puzzel.Vak(1).Kleur = VakInhoud::A;
            a.puzzel.Vak(1).PuzzelKleur = a.puzzel.KleurA;
            a.puzzel.Gewijzigd = Bewaarstaat::Veranderd;
        }
        ASSERT_EQ(a.puzzel.Gewijzigd, Bewaarstaat::Veranderd);
        s.antwoorden = {Antwoord::Annuleer};
        SluitenClick(a);
        ASSERT_EQ(s.berichten.size(), 1u);
        EXPECT_EQ(s.berichten[0].soort, g.vraag);
        EXPECT_EQ(s.berichten[0].knoppen, 3);
        EXPECT_EQ(a.weergave.Modus, Modus::Oplossen) << "Cancel keeps the puzzle";
    }
}

}  // namespace
}  // namespace tr::test
