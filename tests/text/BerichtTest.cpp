// The message catalogue, the progress texts, the message routine's answer
// rules and the layout of the message dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "state/Toepassing.h"
#include "support/NepScherm.h"
#include "Versie.h"
#include "text/Bericht.h"
#include "text/Taal.h"

namespace tr {
namespace {

// Every text id answers with its own number in brackets, so a composition
// shows exactly which pieces it joined.
Teksten Merktekst()
{
    Teksten t;
    // Filled from the id list, so an id that is left out of AlleTekstIds has no marker here. A
    // message that uses it then misses a bracketed number and fails its comparison.
    for (int id : AlleTekstIds()) t.Tekst[id] = "[" + std::to_string(id) + "]";
    return t;
}

// Each row gives a kind's number, up to three arguments and the exact joined result. Digits in
// brackets come from the catalogue. What stands outside them is an argument, or text the routine
// adds itself, such as the line breaks, the spaces and the fixed 20.
TEST(BerichtTekst, CatalogusSteltDeStukkenSamen)
{
    // Row 912 shows the pattern: arguments 5 and b are set between three pieces, giving
    // [5023]5[5024]b[5025]. For 929 the first argument chooses the piece: exactly 2 gives 5008,
    // while 1, an empty argument and 22 all give 5007, so the whole argument counts and not its
    // first character.
    struct Geval {
        int soort;
        std::string t1, t2, t3, verwacht;
    } gevallen[] = {
        {201, "", "", "", "[6001]"},
        {2142, "80", "", "", "[6013]80"},
        {2212, "80", "", "", "[6222]80"},
        {903, "/h/.config/t.conf", "/usr/share/t", "",
         "[5012]\n[5013]" + std::string(Versie) + "\n\n[5014]\n[5015]\n\n[5016]\n[5017]\n\n[5067]/h/.config/t.conf\n[5068]/usr/share/t\n\n[5018]"},
        {904, "a.trfe", "", "", "a.trfe\n[5019]"},
        {907, "", "", "", "[5009] 1"},
        {911, "a.trfe", "", "", "[5022]\na.trfe?"},
        {912, "5", "b", "", "[5023]5[5024]b[5025]"},
        {914, "r1\nr2", "", "", "[5027]\nr1\nr2\n[5028]"},
        {915, "Rij 3", "", "", "Rij 3[5029]"},
        {916, "Rij 3", "2", "", "Rij 3[5030]2[5045]"},
        {917, "4", "5", "9", "[5005] 4[5032]5[5033]9"},
        {918, "4", "5", "9", "[5006] 4[5032]5[5033]9"},
        {921, "7", "", "", "[5036]7"},
        {923, "7", "2", "", "[5039]7[5037]2[5045]"},
        {926, "7", "", "", "[5042]7"},
        {928, "7", "2", "", "[5044]7[5037]2[5045]"},
        {929, "2", "5", "", "[6223][5008] 5.[5046]20."},
        {929, "1", "5", "", "[6223][5007] 5.[5046]20."},
        {929, "", "5", "", "[6223][5007] 5.[5046]20."},
        {929, "22", "5", "", "[6223][5007] 5.[5046]20."},
        {933, "4", "", "", "[5005] 4[5048]\n[5028]"},
        {934, "4", "", "", "[5006] 4[5048]\n[5028]"},
        {935, "Kolom 1", "", "", "Kolom 1[5031]"},
        {936, "Rij 3", "", "", "Rij 3[5049]"},
        {942, "", "", "", "[5064]"},
        {944, "/m/a.trfe", "is leeg", "", "[5110]\n/m/a.trfe is leeg."},
        {950, "/c/t.conf", "", "", "[5130]/c/t.conf\n[5131]"},
        {951, "/c/t.conf", "", "", "[5132]/c/t.conf\n[5133]"},
        {1000, "vrij", "x", "y", "vrij"},
    };
    // One marked set serves both loops, since composing a text only reads it.
    const Teksten t = Merktekst();
    // The numbers are cast to the enum here, so the table can hold plain integers, and the failure
    // message shows the number with its first argument.
    for (const auto& g : gevallen)
        EXPECT_EQ(BerichtTekst(t, static_cast<BerichtSoort>(g.soort), g.t1, g.t2, g.t3), g.verwacht)
            << static_cast<int>(g.soort) << " " << g.t1;
    // A number without a message text gives no value at all, which differs from an empty text.
    // Kind 910 is among them although it exists: its line is made only by BijgewerkteTekst. The
    // others lie just outside the numbers in use, such as 999 and 1001 around 1000.
    for (int onbekend : {0, 200, 910, 952, 999, 1001})
        EXPECT_EQ(BerichtTekst(t, static_cast<BerichtSoort>(onbekend), "x"), std::nullopt) << onbekend;
}

// Checks the text that replaces the line of a message already on screen, first as a plain function
// and then through the routine that hands it to the screen.
TEST(BerichtTekst, VoortgangsregelWordtBijgewerkt)
{
    // For 910 the arguments are pass, direction and line number. Direction 1 takes piece 5005 and
    // 2 takes 5006, so 4, 2, 12 becomes "[5009] 4, [5006] 12". Kind 905 is an ordinary question
    // and has no progress line, so it gives no value.
    struct Geval {
        int soort;
        std::string t1, t2, t3;
        std::optional<std::string> verwacht;
    } gevallen[] = {
        {907, "4", "", "", "[5009] 4"},
        {910, "4", "1", "12", "[5009] 4, [5005] 12"},
        {910, "4", "2", "12", "[5009] 4, [5006] 12"},
        {1000, "vrij", "", "", "vrij"},
        {905, "x", "", "", std::nullopt},
    };
    const Teksten t = Merktekst();
    for (const auto& g : gevallen)
        EXPECT_EQ(BijgewerkteTekst(t, static_cast<BerichtSoort>(g.soort), g.t1, g.t2, g.t3), g.verwacht) << static_cast<int>(g.soort);

    // The same rules through the application: the first call must reach the screen, and the
    // second, for a kind without a progress line, must not.
    test::NepScherm scherm;
    Toepassing app(scherm);
    app.teksten = t;
    BerichtBijwerken(app, BerichtVoortgangLijn, "3", "1", "7");
    BerichtBijwerken(app, BerichtEerstOpslaan, "genegeerd");
    // Comparing the whole list proves both halves at once: one entry with the right text, and
    // nothing, not even an empty string, for the ignored call.
    EXPECT_EQ(scherm.bijgewerkt, std::vector<std::string>{"[5009] 3, [5005] 7"});
}

// A full stop after a space, other than in ".trfe".
bool LosPunt(const std::string& s)
{
    // Looks at each space followed by a full stop. The stop is loose if the text ends there or if
    // no letter or digit follows, so "rij 3 ." is caught and "een .trfe" is not. The cast is
    // needed because isalnum is undefined for negative values, which bytes of UTF-8 text can be
    // where char is signed.
    for (auto i = s.find(" ."); i != std::string::npos; i = s.find(" .", i + 1))
        if (i + 2 == s.size() || !std::isalnum(static_cast<unsigned char>(s[i + 2]))) return true;
    return false;
}

// The real texts must read as sentences once joined: no doubled or missing
// spaces where the pieces meet, in either language.
TEST(BerichtTekst, EchteTekstenSluitenOpElkaarAan)
{
    // Language 1 is Dutch and 2 is English. Both run through the same checks, because the joints
    // depend on the spaces at the ends of each language's own pieces.
    for (int taal : {1, 2}) {
        Teksten t;
        ASSERT_TRUE(LaadTaal(t, taal, TR_BIN_DIR));
        // Some kinds expect a whole line name as first argument, not a bare number. It is built
        // from the loaded language, so the sentence under test stays in one language.
        const std::string rij = t.Geef(TekstRij) + " 3";
        for (BerichtSoort soort : BerichtSoorten()) {
            // These four kinds open with their first argument. A bare 3 there would give a
            // sentence that no user sees.
            const bool lijnNaam = soort == 915 || soort == 916 || soort == 935 || soort == 936;
            const auto tekst = BerichtTekst(t, soort, lijnNaam ? rij : "3", "2", "5");
            // Fatal, because the checks below dereference the text.
            ASSERT_TRUE(tekst);
            // Kind 1000 shows the caller's own text unchanged, so there are no joints to examine.
            if (soort == 1000) continue;
            EXPECT_EQ(tekst->find("  "), std::string::npos) << taal << " " << static_cast<int>(soort) << ": " << *tekst;
            EXPECT_FALSE(LosPunt(*tekst)) << taal << " " << static_cast<int>(soort) << ": " << *tekst;
            // The argument 3 works as a probe here: "3(" means a piece that lacks its leading
            // space after the number, and ":3" below means one that lacks its trailing space
            // before it.
            EXPECT_EQ(tekst->find("3("), std::string::npos) << taal << " " << static_cast<int>(soort) << ": " << *tekst;
            EXPECT_EQ(tekst->find(":3"), std::string::npos) << taal << " " << static_cast<int>(soort) << ": " << *tekst;
        }
        // The progress lines are joined by another function, so they need their own pass over the
        // double-space check.
        for (BerichtSoort soort : {BerichtVoortgang, BerichtVoortgangLijn}) {
            const auto tekst = BijgewerkteTekst(t, soort, "3", "1", "5");
            EXPECT_EQ(tekst->find("  "), std::string::npos) << *tekst;
        }
    }
    // Whole sentences as a user reads them, to catch wrong wording or a wrong choice of piece that
    // the general checks cannot see. In the first, argument 2 selects the word for a row and 5 is
    // its number.
    Teksten nl;
    ASSERT_TRUE(LaadTaal(nl, 1, TR_BIN_DIR));
    EXPECT_EQ(BerichtTekst(nl, BerichtOntwerpTeVeelGetallen, "2", "5"),
              "Het ontwerp heeft te veel getallen in rij 5. Het grootste aantal getallen per lijn is 20.");
    Teksten en;
    ASSERT_TRUE(LaadTaal(en, 2, TR_BIN_DIR));
    EXPECT_EQ(BerichtTekst(en, BerichtTeVeelGetallen, "Row 3"),
              "Row 3 has more than 20 numbers; the solver can work with at most 20 numbers per line.");
    EXPECT_EQ(BerichtTekst(nl, BerichtStapTeLangVolledig, "Kolom 7", "33"),
              "Kolom 7 heeft 33 getallen, en de stapsgewijze oplosser kan per lijn hoogstens 20 getallen aan. De "
              "volledige oplosser lost zulke puzzels op: gebruik --full.");
    // Direction 1 must come out as a column in real words too, matching marker 5005 in the table
    // for 910.
    EXPECT_EQ(BijgewerkteTekst(en, BerichtVoortgangLijn, "2", "1", "4"), "Pass 2, Column 4");
}

// Title kinds 1 to 5 map to consecutive text ids from 1300, so kind 4 gives [1303].
TEST(BerichtTitel, TitelsoortenEenTotVijf)
{
    const Teksten t = Merktekst();
    for (int soort = 1; soort <= 5; ++soort)
        EXPECT_EQ(BerichtTitel(t, soort), "[" + std::to_string(1299 + soort) + "]");
    // This title has an id outside that run, so the arithmetic above does not cover it.
    EXPECT_EQ(BerichtTitel(t, TitelMaken), "[5550]");
    // Numbers that are no title kind give no value. The message routine passes that on, so the
    // window keeps the caption it has.
    for (int soort : {0, 7, -1, 100}) EXPECT_EQ(BerichtTitel(t, soort), std::nullopt) << static_cast<int>(soort);
}

// Every name with its number and how the message is shown: the title kind,
// the button set, the help topic and whether it waits for an answer. The
// progress-only kinds have no showing of their own.
TEST(BerichtCatalogus, ElkeSoortHeeftZijnNummerEnOpmaak)
{
    // The number is written out beside the name on purpose: a renumbered enumerator then fails
    // here, where a comparison of names alone would follow the change unnoticed. An empty opmaak
    // marks a kind that has no showing of its own.
    struct Geval {
        BerichtSoort soort;
        int nummer;
        std::optional<BerichtOpmaak> opmaak;
    };
    // The commonest form: an error that waits for an answer, with button set 8, which is Ok and
    // Help. A second argument replaces the set, as in F(950, 6), which has Ok alone.
    const auto F = [](int help, int knoppen = 8) { return BerichtOpmaak{TitelFout, knoppen, help, true}; };
    // Forms shared by many rows. A change to one of them changes the expectation for each kind
    // that uses it.
    const BerichtOpmaak fout6{TitelFout, 6, 100, true}, mededeling{TitelMededeling, 6, 100, true};
    const BerichtOpmaak voortgang{TitelOplossen, 1, 100, false};
    const BerichtOpmaak volledig{TitelMededeling, 6, HelpVolledig, true}, ontwerpVraag{TitelVraag, 5, 35, true};
    const Geval gevallen[] = {
        {FoutVorm, 201, F(201)}, {FoutVersie, 202, F(202)}, {FoutGeenKleurA, 203, F(203)},
        {FoutGelijkeKleur, 204, F(204)}, {FoutRijen, 205, F(205)}, {FoutKolommen, 206, F(206)},
        {BerichtGeenNaam, 211, F(211)}, {BerichtGeenKolommen, 2121, F(212)}, {BerichtGeenRijen, 2122, F(212)},
        {BerichtGeenMaxKolom, 2131, F(213)}, {BerichtGeenMaxRij, 2132, F(213)},
        {BerichtKolommenTeGroot, 2141, F(214)}, {BerichtRijenTeGroot, 2142, F(214)},
        {BerichtMaxKolomTeGroot, 2151, F(215)}, {BerichtMaxRijTeGroot, 2152, F(215)},
        {BerichtTeVeelKolommen, 2211, F(221)}, {BerichtTeVeelRijen, 2212, F(221)},
        {BerichtRecentWeg, 901, fout6}, {BerichtGeenFouten, 902, mededeling}, {BerichtInformatie, 903, mededeling},
        {BerichtBestandOntbreekt, 904, F(218)}, {BerichtEerstOpslaan, 905, BerichtOpmaak{TitelOpslaan, 3, 100, true}},
        {BerichtDoorgaan, 906, BerichtOpmaak{TitelVraag, 2, 100, true}}, {BerichtVoortgang, 907, voortgang},
        {BerichtOpgelost, 908, mededeling}, {BerichtNietOpgelost, 909, mededeling},
        {BerichtVoortgangLijn, 910, std::nullopt},
        {BerichtVoorbeeldOpslaan, 911, BerichtOpmaak{TitelVraag, 2, 100, true}}, {BerichtRegelFout, 912, fout6},
        {BerichtGeenKleur, 913, fout6}, {BerichtTotalenOngelijk, 914, BerichtOpmaak{TitelOpslaan, 5, 217, true}},
        {BerichtTeVeelRuns, 915, fout6}, {BerichtGetalPastNiet, 916, fout6},
        {BerichtRunZonderGetalKolom, 917, fout6}, {BerichtRunZonderGetalRij, 918, fout6},
        {BerichtTeVeelAInKolom, 919, fout6}, {BerichtTeVeelBInKolom, 920, fout6},
        {BerichtTeVeelCInKolom, 921, fout6}, {BerichtRijVooruit, 922, fout6}, {BerichtRijAchteruit, 923, fout6},
        {BerichtTeVeelAInRij, 924, fout6}, {BerichtTeVeelBInRij, 925, fout6}, {BerichtTeVeelCInRij, 926, fout6},
        {BerichtKolomVooruit, 927, fout6}, {BerichtKolomAchteruit, 928, fout6},
        {BerichtOntwerpTeVeelGetallen, 929, F(222)}, {BerichtLegeRand, 930, BerichtOpmaak{TitelVraag, 4, 33, true}},
        {BerichtOntwerpOpgelost, 931, BerichtOpmaak{TitelVraag, 5, 35, true}},
        {BerichtOntwerpNietOpgelost, 932, BerichtOpmaak{TitelVraag, 5, 35, true}},
        {BerichtKolomTeKort, 933, BerichtOpmaak{TitelOpslaan, 5, 216, true}},
        {BerichtRijTeKort, 934, BerichtOpmaak{TitelOpslaan, 5, 216, true}},
        {BerichtPastNietMeer, 935, fout6}, {BerichtTeVeelGetallen, 936, fout6}, {BerichtInterneFout, 937, fout6},
        {BerichtNietOpgeslagen, 938, fout6}, {BerichtGeenHelp, 939, fout6}, {BerichtVoortgangSlot, 940, std::nullopt},
        {BerichtNietAfgedrukt, 941, F(HelpAfdrukken, 6)}, {BerichtAlleLijnenWeg, 942, F(31)},
        {BerichtGeenAfbeelding, 943, fout6}, {BerichtNietGeopend, 944, F(944)},
        {BerichtAfbeeldingOnleesbaar, 945, F(945)}, {BerichtAfbeeldingVoortgang, 946, voortgang},
        {BerichtInstellingenNietBewaard, 950, F(950, 6)}, {BerichtInstellingenOnbruikbaar, 951, F(951, 6)},
        {BerichtVreemdDoelTegen, 953, BerichtOpmaak{TitelMededeling, 8, 42, true}},
        {BerichtStapTeLang, 954, BerichtOpmaak{TitelVraag, 5, HelpVolledig, true}},
        {BerichtStapTeLangVolledig, 955, F(HelpVolledig, 6)},
        {BerichtVreemdNietGelezen, 960, F(42)}, {BerichtVreemdeTotalen, 961, BerichtOpmaak{TitelMededeling, 8, 42, true}},
        {BerichtZaadOngeldig, 962, F(HelpWillekeurig)},
        {BerichtWillekeurigBezig, 963, BerichtOpmaak{TitelMaken, 1, HelpWillekeurig, false}},
        {BerichtAndereMoeilijkheid, 964, BerichtOpmaak{TitelMededeling, 8, HelpWillekeurig, true}},
        {BerichtAllesOpgelost, 993, BerichtOpmaak{TitelMededeling, 8, HelpBibliotheek, true}},
        {BerichtVolledigBezig, 970, BerichtOpmaak{TitelOplossen, 1, HelpVolledig, false}},
        {BerichtVolledigUniek, 971, volledig}, {BerichtVolledigMeerdere, 972, volledig},
        {BerichtVolledigGeen, 973, volledig}, {BerichtVolledigGestopt, 974, volledig},
        {BerichtOntwerpUniek, 975, ontwerpVraag}, {BerichtOntwerpMeerdere, 976, ontwerpVraag},
        {BerichtOntwerpOnbeslist, 977, ontwerpVraag},
        {BerichtTip, 980, BerichtOpmaak{TitelVraag, 5, HelpTip, true}},
        {BerichtTipFouten, 981, BerichtOpmaak{TitelVraag, 5, HelpTip, true}},
        {BerichtTipUitleg, 982, BerichtOpmaak{TitelMededeling, 8, HelpTip, true}},
        {BerichtTipBezig, 983, BerichtOpmaak{TitelOplossen, 1, HelpTip, false}},
        {BerichtVoortgangFout, 984, BerichtOpmaak{TitelMededeling, 8, HelpVoortgang, true}},
        {BerichtBordTeruggehaald, 985, BerichtOpmaak{TitelMededeling, 8, HelpVoortgang, true}},
        {BerichtOpgelostAnders, 988, mededeling}, {BerichtNogNietEigen, 989, BerichtOpmaak{TitelOpslaan, 3, 100, true}},
        {BerichtBestandVeranderd, 990, BerichtOpmaak{TitelVraag, 2, 100, true}}, {BerichtNietGeschreven, 991, fout6},
        {BerichtVrij, 1000, mededeling},
    };
    // Gathers the kinds that have a form, to be compared with the catalogue's own list after the
    // loop.
    std::vector<BerichtSoort> getoond;
    std::set<int> nummers;
    for (const auto& g : gevallen) {
        EXPECT_EQ(static_cast<int>(g.soort), g.nummer);
        // The insert fails for a number already seen, so a row pasted twice or two names with one
        // number is reported.
        EXPECT_TRUE(nummers.insert(g.nummer).second) << g.nummer << " twice";
        const auto opmaak = BerichtVormVan(g.soort);
        // Both must agree on whether there is a form. It is fatal because the field checks below
        // dereference both sides.
        ASSERT_EQ(opmaak.has_value(), g.opmaak.has_value()) << g.nummer;
        if (!opmaak) continue;
        getoond.push_back(g.soort);
        // The fields are compared one by one, so that a failure tells which of them differs.
        EXPECT_EQ(opmaak->titel, g.opmaak->titel) << g.nummer;
        EXPECT_EQ(opmaak->knoppen, g.opmaak->knoppen) << g.nummer;
        EXPECT_EQ(opmaak->help, g.opmaak->help) << g.nummer;
        EXPECT_EQ(opmaak->modaal, g.opmaak->modaal) << g.nummer;
    }
    // The rows are grouped by subject and not strictly by number: 993 stands before 970.
    // BerichtSoorten is expected in rising order, so the gathered kinds are sorted first. The
    // comparison works both ways: a catalogue kind without a row fails, and so does a shown row
    // that the catalogue does not list.
    std::sort(getoond.begin(), getoond.end());
    EXPECT_EQ(BerichtSoorten(), getoond) << "a kind in the catalogue without its row here, or the other way";
}

// Every kind shows a text in both languages, a title, a button set and a help
// topic whose page exists in both languages.
TEST(BerichtCatalogus, ElkeSoortIsVolledig)
{
    namespace fs = std::filesystem;
    Teksten nl, en;
    ASSERT_TRUE(LaadTaal(nl, 1, TR_BIN_DIR));
    ASSERT_TRUE(LaadTaal(en, 2, TR_BIN_DIR));
    for (BerichtSoort soort : BerichtSoorten()) {
        const auto opmaak = BerichtVormVan(soort);
        ASSERT_TRUE(opmaak) << static_cast<int>(soort);
        EXPECT_TRUE(BerichtTitel(en, opmaak->titel)) << static_cast<int>(soort);
        // The height 13 is arbitrary here, because validity depends on the set number, which must
        // lie in 1 to 8.
        EXPECT_TRUE(BerichtIndeling(opmaak->knoppen, 13).knoppenGeldig) << static_cast<int>(soort);
        // The topic number is the file name, so topic 100 needs help/en/100.html and
        // help/nl/100.html in the source tree. A new kind with its own topic fails until both
        // pages exist.
        for (const char* taal : {"en", "nl"})
            EXPECT_TRUE(fs::is_regular_file(fs::path(TR_SOURCE_DIR) / "help" / taal /
                                            (std::to_string(opmaak->help) + ".html")))
                << static_cast<int>(soort) << ": no help page " << opmaak->help << " in " << taal;
        // All three arguments are filled in, so kinds that show only what they are given also have
        // something to show.
        for (const Teksten* t : {&nl, &en}) {
            const auto tekst = BerichtTekst(*t, soort, "3", "2", "5");
            ASSERT_TRUE(tekst) << static_cast<int>(soort);
            EXPECT_FALSE(tekst->empty()) << static_cast<int>(soort);
        }
    }
}

// A message is shown as the catalogue holds it, whoever asks for it.
TEST(BerichtRoutine, ToontWatDeCatalogusZegt)
{
    // One screen and one application serve all kinds. The fake screen records each request, which
    // is then compared with what the catalogue functions give for the same kind.
    test::NepScherm scherm;
    Toepassing app(scherm);
    app.teksten = Merktekst();
    for (BerichtSoort soort : BerichtSoorten()) {
        // Emptied each round, so that entry 0 belongs to the kind just shown and the size check
        // catches a message shown twice.
        scherm.berichten.clear();
        Bericht(app, soort, "a", "b", "c");
        ASSERT_EQ(scherm.berichten.size(), 1u);
        const BerichtVerzoek& v = scherm.berichten[0];
        // Dereferenced without a check because a kind from BerichtSoorten has a form; the
        // catalogue tests above hold that rule.
        const BerichtOpmaak o = *BerichtVormVan(soort);
        EXPECT_EQ(v.soort, static_cast<int>(soort));
        // The title and text in the request are optional, and so are the functions' results, so a
        // missing value on one side counts as a difference.
        EXPECT_EQ(v.titel, BerichtTitel(app.teksten, o.titel)) << static_cast<int>(soort);
        EXPECT_EQ(v.tekst, BerichtTekst(app.teksten, soort, "a", "b", "c")) << static_cast<int>(soort);
        EXPECT_EQ(v.knoppen, o.knoppen) << static_cast<int>(soort);
        EXPECT_EQ(v.help, o.help) << static_cast<int>(soort);
        EXPECT_EQ(v.modaal, o.modaal) << static_cast<int>(soort);
    }
}

// Records the answer variable as it stands while the message is on screen.
class OnthoudAntwoord : public test::NepScherm {
public:
    Antwoord ToonBericht(const BerichtVerzoek& v) override
    {
        // Copied before the base class gives its scripted answer, so the list holds the state a
        // window would find while it is open.
        tijdensTonen.push_back(*antwoord);
        return NepScherm::ToonBericht(v);
    }
    // Not owned. It must point at the application's answer variable before the first message is
    // shown, because ToonBericht dereferences it without a check.
    const Antwoord* antwoord = nullptr;
    std::vector<Antwoord> tijdensTonen;
};

// Four calls, the first with a plain kind and the others with an odd title or kind, each leave one
// request. They are checked afterwards in the order in which they were made.
TEST(BerichtRoutine, VerzoekBevatTitelTekstKnoppenEnHelp)
{
    test::NepScherm scherm;
    Toepassing app(scherm);
    app.teksten = Merktekst();
    Bericht(app, BerichtLegeRand);
    // Title number 7 has no caption, which must not affect the text, the buttons or the help topic
    // of the kind.
    BerichtMetTitel(app, 7, BerichtKolommenTeGroot, "80");
    // A number outside the catalogue is still shown as a request: no title or text, button set 0,
    // the general topic 100, and it waits for an answer.
    Bericht(app, static_cast<BerichtSoort>(42));
    BerichtMetTitel(app, TitelOpslaan, BerichtGeenKleur);
    ASSERT_EQ(scherm.berichten.size(), 4u);
    struct Verwacht {
        int soort;
        std::optional<std::string> titel, tekst;
        int knoppen, help;
    } verwacht[] = {
        {930, "[1303]", "[5047]", 4, 33},
        {2141, std::nullopt, "[6012]80", 8, 214},  // unknown title kind: caption unchanged
        {42, std::nullopt, std::nullopt, 0, 100},  // unknown kind: caption, text and buttons unchanged
        {913, "[1304]", "[5026]", 6, 100},         // another title keeps the kind's text, buttons and help
    };
    // Fatal size check above, so indexing both lists with the same counter stays within bounds.
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        const BerichtVerzoek& v = scherm.berichten[i];
        const Verwacht& w = verwacht[i];
        EXPECT_EQ(v.soort, w.soort);
        EXPECT_EQ(v.titel, w.titel) << w.soort;
        EXPECT_EQ(v.tekst, w.tekst) << w.soort;
        EXPECT_EQ(v.knoppen, w.knoppen) << w.soort;
        EXPECT_EQ(v.help, w.help) << w.soort;
        EXPECT_TRUE(v.modaal) << w.soort;
    }
}

// Follows the answer variable through one question: cleared before the window shows, then set to
// the answer that is also returned.
TEST(BerichtRoutine, AntwoordWordtEerstGewistEnDanBewaard)
{
    // Of the four answers, Annuleer alone raises Afbreken. Nee is an ordinary answer and leaves it
    // down.
    struct Geval {
        Antwoord antwoord;
        bool afbreken;
    } gevallen[] = {
        {Antwoord::Ja, false}, {Antwoord::Nee, false}, {Antwoord::Ok, false}, {Antwoord::Annuleer, true},
    };
    for (const auto& g : gevallen) {
        // A new screen and application for each case, because Afbreken raised by one case would
        // otherwise carry over into the next.
        OnthoudAntwoord scherm;
        Toepassing app(scherm);
        // The screen has to exist before the application that uses it, so the pointer can only be
        // filled in here.
        scherm.antwoord = &app.teksten.BerichtAntwoord;
        app.teksten.BerichtAntwoord = Antwoord::Nee;  // left over from an earlier question
        scherm.antwoorden = {g.antwoord};
        EXPECT_EQ(Bericht(app, BerichtEerstOpslaan), g.antwoord);
        // Geen and not the old Nee: code that looks at the variable while the window is open must
        // not take an earlier answer for this one.
        EXPECT_EQ(scherm.tijdensTonen, std::vector<Antwoord>{Antwoord::Geen});
        EXPECT_EQ(app.teksten.BerichtAntwoord, g.antwoord);
        EXPECT_EQ(app.Afbreken, g.afbreken) << static_cast<int>(g.antwoord);
    }
}

// A progress message must not hold up the work it reports on, so the call returns at once and the
// answer stays Geen until the window delivers one.
TEST(BerichtRoutine, NietModaalKeertMeteenTerug)
{
    test::NepScherm scherm;
    Toepassing app(scherm);
    app.teksten = Merktekst();
    scherm.antwoorden = {Antwoord::Annuleer};  // must not be taken by a non-modal showing
    EXPECT_EQ(Bericht(app, BerichtVoortgang), Antwoord::Geen);
    ASSERT_EQ(scherm.berichten.size(), 1u);
    EXPECT_FALSE(scherm.berichten[0].modaal);
    EXPECT_EQ(scherm.berichten[0].tekst, "[5009] 1");
    EXPECT_EQ(app.teksten.BerichtAntwoord, Antwoord::Geen);
    EXPECT_FALSE(app.Afbreken);
    // The scripted Annuleer is still waiting, which proves that the showing did not ask for an
    // answer.
    EXPECT_EQ(scherm.antwoorden.size(), 1u);

    // Its Annuleer button answers later, through the window.
    BerichtBeantwoord(app.teksten, app.Afbreken, Antwoord::Annuleer);
    // The late answer has the same two effects as one to a waiting message: it is stored and,
    // being Annuleer, it raises Afbreken.
    EXPECT_EQ(app.teksten.BerichtAntwoord, Antwoord::Annuleer);
    EXPECT_TRUE(app.Afbreken);
}

// Fixes the width of each button set and the order and left edge of its buttons. The positions are
// written out as numbers, so a rounding change of one pixel shows up.
TEST(BerichtIndelingTest, KnoppensetsPlaatsenDeKnoppen)
{
    using enum BerichtKnop;
    struct Geval {
        int set, breedte;
        std::vector<std::pair<BerichtKnop, int>> knoppen;  // button, left edge
    } gevallen[] = {
        {1, 350, {{Annuleer, 138}}},
        {2, 350, {{Ja, 79}, {Nee, 195}}},
        {3, 450, {{Ja, 75}, {Nee, 188}, {Annuleer, 299}}},  // Nee at 450 div 2, not (450 div 4) x 2
        {4, 550, {{Ja, 73}, {Nee, 183}, {Annuleer, 293}, {Help, 403}}},
        {5, 450, {{Ja, 75}, {Nee, 188}, {Help, 299}}},
        {6, 350, {{Ok, 138}}},
        {7, 350, {{Ok, 79}, {Annuleer, 195}}},
        {8, 350, {{Ok, 79}, {Help, 195}}},
    };
    for (const auto& g : gevallen) {
        // Height 13 stands for the label in all rows, since the set alone decides the widths and
        // left edges.
        const BerichtMaten m = BerichtIndeling(g.set, 13);
        EXPECT_TRUE(m.knoppenGeldig);
        EXPECT_EQ(m.breedte, g.breedte) << g.set;
        // The label is 10 narrower than the dialog, so 340 in a dialog of 350.
        EXPECT_EQ(m.labelBreedte, g.breedte - 10) << g.set;
        ASSERT_EQ(m.knoppen.size(), g.knoppen.size()) << g.set;
        for (std::size_t i = 0; i < g.knoppen.size(); ++i) {
            EXPECT_EQ(m.knoppen[i].knop, g.knoppen[i].first) << g.set;
            EXPECT_EQ(m.knoppen[i].links, g.knoppen[i].second) << g.set;
            // The buttons start 29 below the label's height, here at 42, and all buttons of a set
            // share that line.
            EXPECT_EQ(m.knoppen[i].boven, 13 + 9 + 20) << g.set;
        }
    }
}

// The label's height moves the buttons and the dialog's lower edge by the same amount, so the
// space from the top of the buttons down stays 80 whatever the text.
TEST(BerichtIndelingTest, HoogteVolgtHetLabel)
{
    // A three-line message in set 6.
    const BerichtMaten m = BerichtIndeling(6, 39);
    EXPECT_EQ(m.breedte, 350);
    // With a label of 39 the dialog is 148 high and, as checked below, its button starts at 68.
    EXPECT_EQ(m.hoogte, 39 + 109);
    ASSERT_EQ(m.knoppen.size(), 1u);
    EXPECT_EQ(m.knoppen[0].links, 138);
    EXPECT_EQ(m.knoppen[0].boven, 39 + 9 + 20);

    // A set outside 1..8 leaves width and buttons alone, but the height
    // still follows the text.
    for (int set : {0, 9, -1}) {
        // The results are a height of 135, no buttons and knoppenGeldig false, which tells the
        // caller to leave the window's width and buttons as they are.
        const BerichtMaten x = BerichtIndeling(set, 26);
        EXPECT_FALSE(x.knoppenGeldig);
        EXPECT_TRUE(x.knoppen.empty());
        EXPECT_EQ(x.hoogte, 26 + 109);
    }
}

}  // namespace
}  // namespace tr
