#include "files/BestandCommandos.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/Bestandsnamen.h"
#include "app/Recent.h"
#include "app/Toepassing.h"
#include "board/Modus.h"
#include "files/PuzzelBestand.h"
#include "text/Bericht.h"

namespace tr {
namespace {

constexpr int TekstBestandType = 1402;
constexpr int TekstOpenTitel = 1404;

bool MapBestaat(const std::string& map)
{
    std::error_code ec;
    return !map.empty() && std::filesystem::is_directory(map, ec);
}

std::string ThuisMap()
{
    const char* thuis = std::getenv("HOME");
    return thuis ? thuis : "";
}

// Something the reader can be given; a folder is not a file.
bool BestandBestaat(const std::string& pad)
{
    std::error_code ec;
    const auto status = std::filesystem::status(pad, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// True when the command may replace or close the puzzle.
bool MagDoorgaan(Toepassing& t) { return t.puzzel.Gewijzigd != 2 || VraagOpslaan(t) == 7; }

}  // namespace

int VraagOpslaan(Toepassing&)
{
    // Asking comes with the save commands; until then nothing in the program
    // leaves work that a save could keep, so every command goes on.
    return 7;
}

void OpenenClick(Toepassing& t)
{
    if (!MagDoorgaan(t)) return;

    BestandDialoog d;
    d.titel = t.teksten.Geef(TekstOpenTitel);
    if (d.titel.empty()) d.titel = "Open een tegelraadsel";
    d.typeNaam = t.teksten.Geef(TekstBestandType);
    d.masker = "*.trfe; *.trfm";

    for (;;) {
        d.startMap = MapBestaat(t.instellingen.RecentPath) ? t.instellingen.RecentPath : ThuisMap();
        const auto keuze = t.scherm.VraagBestandOpen(d);
        if (!keuze) return;
        const PadDelen delen = SplitsPad(*keuze);
        if (!BestandBestaat(*keuze)) {
            Bericht(t, 1, 904, 8, 218, delen.naam + delen.extensie);
            continue;
        }
        if (LeesPuzzel(t, *keuze) != 7) return;

        const std::string pad = delen.map + delen.naam + delen.extensie;
        BijwerkenRecent(t, pad, RecentToevoegen);
        OnthoudMap(t, pad);
        return;
    }
}

void SluitenClick(Toepassing& t)
{
    if (!MagDoorgaan(t)) return;
    ZetModus(t, 3);
    if (t.scherm.VoorbeeldGetoond()) t.scherm.SluitVoorbeeld();
}

}  // namespace tr
