// Help topics by mode, where a topic's page is found, and the information.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commands/Help.h"
#include "files/Hulp.h"
#include "text/Taal.h"

namespace tr::test {
namespace {

namespace fs = std::filesystem;

TEST(Help, OnderwerpPerModus)
{
    const struct {
        Modus modus;
        int context;
    } gevallen[] = {{Modus::Invoeren, 21}, {Modus::Ontwerpen, 31}, {Modus::Oplossen, 41},
                    {Modus::GeenPuzzel, 0}, {Modus::OntwerpTest, 0}};
    for (const auto& g : gevallen) EXPECT_EQ(HelpContext(g.modus), g.context) << static_cast<int>(g.modus);
}

class HelpPaginaTest : public BestandTest {};

TEST_F(HelpPaginaTest, EenPaginaDeInhoudOfEenBericht)
{
    t.instellingen.ProgrammaMap = map.string();
    t.teksten.Tekst[1101] = "tegelraadsel-help-en";

    // No help beside the program: message 939 names what was looked for.
    EXPECT_EQ(HelpPagina(t, 41), "");
    ASSERT_EQ(scherm.LaatsteSoort(), BerichtGeenHelp);

    const fs::path help = map / "tegelraadsel-help-en";
    fs::create_directories(help);
    for (const char* naam : {"index.html", "41.html"}) std::ofstream(help / naam) << "<p>help</p>";
    EXPECT_EQ(HelpPagina(t, 41), (help / "41.html").string());
    EXPECT_EQ(HelpPagina(t, 35), (help / "index.html").string()) << "a topic without a page opens the contents";
    EXPECT_EQ(HelpPagina(t, 0), (help / "index.html").string());
    EXPECT_EQ(scherm.berichten.size(), 1u);

    // Without a language library the name is the old compiled help's, which
    // is no folder of pages.
    t.teksten.Tekst.erase(1101);
    EXPECT_EQ(HelpPagina(t, 41), "");
    EXPECT_EQ(scherm.LaatsteSoort(), BerichtGeenHelp);
}

TEST_F(HelpPaginaTest, InstalleerdeHelpNaastDeProgrammaMap)
{
    // Installed: the program in bin, its pages in share/tegelraadsel. A
    // folder beside the program still comes first (a build folder).
    const fs::path bin = map / "bin";
    const fs::path gedeeld = map / "share" / "tegelraadsel" / "tegelraadsel-help-en";
    fs::create_directories(bin);
    fs::create_directories(gedeeld);
    std::ofstream(gedeeld / "41.html") << "<p>help</p>";
    t.instellingen.ProgrammaMap = bin.string();
    t.teksten.Tekst[1101] = "tegelraadsel-help-en";
    EXPECT_EQ(fs::path(HelpPagina(t, 41)), fs::weakly_canonical(gedeeld / "41.html"));

    fs::create_directories(bin / "tegelraadsel-help-en");
    std::ofstream(bin / "tegelraadsel-help-en" / "41.html") << "<p>help</p>";
    EXPECT_EQ(fs::path(HelpPagina(t, 41)), fs::weakly_canonical(bin / "tegelraadsel-help-en" / "41.html"));
    EXPECT_TRUE(scherm.berichten.empty());
}

TEST_F(HelpPaginaTest, InformatieNoemtWaarInstellingenEnTekstenStaan)
{
    // Installed: the language file in share/tegelraadsel beside bin.
    const fs::path bin = map / "bin";
    const fs::path data = map / "share" / "tegelraadsel";
    fs::create_directories(bin);
    fs::create_directories(data);
    std::ofstream(data / TaalBestand(t.teksten.Taal)) << "x";
    t.instellingen.ProgrammaMap = bin.string();
    t.instellingen.InstellingenPlek = "/home/u/.config/Tile Riddle/Tegelraadsel.conf";
    t.teksten.Tekst[5067] = "Settings: ";
    t.teksten.Tekst[5068] = "Texts and help: ";

    InfoClick(t);
    ASSERT_EQ(scherm.LaatsteSoort(), 903);
    EXPECT_EQ(scherm.berichten.back().knoppen, 6);
    const std::string tekst = scherm.berichten.back().tekst.value_or("");
    EXPECT_NE(tekst.find("Settings: /home/u/.config/Tile Riddle/Tegelraadsel.conf\n"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Texts and help: " + fs::weakly_canonical(data).string() + "\n"), std::string::npos) << tekst;
}

}  // namespace
}  // namespace tr::test
