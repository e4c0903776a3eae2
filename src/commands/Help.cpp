#include "commands/Help.h"

#include <filesystem>
#include <system_error>

#include "state/Toepassing.h"
#include "text/Mappen.h"
#include "text/Taal.h"
#include "text/Toonbaar.h"

namespace tr {
namespace {

// Where the open puzzle came from, as a block of the information message:
// empty when its file said nothing of it.
std::string HerkomstTekst(const Teksten& teksten, const Herkomst& h)
{
    // Texts from a file: shown so that nothing in them hides or reorders
    // what is read, and a long description cut short.
    const std::pair<int, const std::string*> velden[] = {{5504, &h.auteur}, {5505, &h.copyright}, {5506, &h.licentie},
                                                          {5507, &h.bron},   {5508, &h.beschrijving}};
    std::string uit;
    for (const auto& [id, veld] : velden)
        if (!veld->empty()) uit += "\n" + teksten.Geef(id) + Toonbaar(*veld, 300);
    return uit.empty() ? uit : "\n\n" + teksten.Geef(5503) + uit;
}

}  // namespace

int HelpContext(Modus modus)
{
    switch (modus) {
    case Modus::Invoeren: return 21;
    case Modus::Ontwerpen: return 31;
    case Modus::Oplossen: return 41;
    default: return 0;
    }
}

void TegelraadselHelpClick(Toepassing& t) { t.scherm.ToonHelp(HelpContext(t.weergave.Modus)); }

void InfoClick(Toepassing& t)
{
    // Where the texts and help were found: the first data folder with the
    // language file in use.
    namespace fs = std::filesystem;
    std::string data;
    std::error_code ec;
    for (const std::string& m : DataMappen(t.instellingen.ProgrammaMap)) {
        if (fs::is_regular_file(fs::path(m) / TaalBestand(t.teksten.Taal), ec)) {
            data = m;
            break;
        }
    }
    Bericht(t, BerichtInformatie, t.instellingen.InstellingenPlek, data, HerkomstTekst(t.teksten, t.puzzel.Herkomst));
}

std::string HelpPagina(Toepassing& t, int context)
{
    namespace fs = std::filesystem;
    const std::string naam = TekstOf(t.teksten, 1101, "TegelraadselHelp.chm");
    std::error_code ec;
    fs::path map;
    if (!naam.empty()) {
        for (const std::string& m : DataMappen(t.instellingen.ProgrammaMap)) {
            if (fs::is_directory(fs::path(m) / naam, ec)) {
                map = fs::path(m) / naam;
                break;
            }
        }
    }
    if (map.empty()) {
        // Without its folder of pages (a help in another format included)
        // there is nothing to show.
        Bericht(t, BerichtGeenHelp, naam);
        return {};
    }
    const fs::path pagina = map / (std::to_string(context) + ".html");
    if (context != 0 && fs::is_regular_file(pagina, ec)) return pagina.string();
    return (map / "index.html").string();
}

}  // namespace tr
