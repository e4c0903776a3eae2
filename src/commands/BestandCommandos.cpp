#include "commands/BestandCommandos.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "commands/ModusWissel.h"
#include "commands/Opslaan.h"
#include "commands/PuzzelLezen.h"
#include "commands/Recent.h"
#include "files/PuzzelBestand.h"
#include "commands/VoorbeeldCommandos.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

constexpr int TekstBestandType = 1402;
constexpr int TekstOpenTitel = 1404;

// Something the reader can be given; a folder is not a file.
bool BestandBestaat(const std::string& pad)
{
    std::error_code ec;
    const auto status = std::filesystem::status(pad, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// True when the command may replace or close the puzzle.
bool MagDoorgaan(Toepassing& t) { return t.puzzel.Gewijzigd != Bewaarstaat::Veranderd || VraagOpslaan(t) == OpslaanKeuze::Doorgaan; }

}  // namespace

OpslaanKeuze VraagOpslaan(Toepassing& t)
{
    switch (Bericht(t, BerichtEerstOpslaan)) {
    case Antwoord::Annuleer: return OpslaanKeuze::Stop;
    case Antwoord::Ja:
        OpslaanClick(t);
        // Nothing was saved (cancelled, refused or failed): the changes stay.
        return t.puzzel.Gewijzigd == Bewaarstaat::Veranderd ? OpslaanKeuze::Stop : OpslaanKeuze::Doorgaan;
    default: return OpslaanKeuze::Doorgaan;
    }
}

std::string StartMap(std::initializer_list<const std::string*> mappen)
{
    std::error_code ec;
    for (const std::string* m : mappen)
        if (!m->empty() && std::filesystem::is_directory(*m, ec)) return *m;
    const char* thuis = std::getenv("HOME");
    return thuis ? thuis : "";
}

void OnthoudMap(Toepassing& t, const std::string& pad)
{
    const PadDelen delen = SplitsPad(pad);
    t.puzzel.BestandPad = delen.map;
    t.instellingen.RecentPath = delen.map;
    std::string ext = delen.extensie;
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    if (ext == ".TRFE") t.instellingen.RecentEmpty = delen.map;
    else t.instellingen.RecentModified = delen.map;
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
        d.startMap = StartMap({&t.instellingen.RecentPath});
        const auto keuze = t.scherm.VraagBestandOpen(d);
        if (!keuze) return;
        const PadDelen delen = SplitsPad(*keuze);
        if (!BestandBestaat(*keuze)) {
            Bericht(t, BerichtBestandOntbreekt, delen.naam + delen.extensie);
            continue;
        }
        if (LeesPuzzel(t, *keuze) != Verloop::Gelukt) return;

        const std::string pad = delen.Volledig();
        BijwerkenRecent(t, pad, RecentToevoegen);
        OnthoudMap(t, pad);
        return;
    }
}

void SluitenClick(Toepassing& t)
{
    if (!MagDoorgaan(t)) return;
    ZetModus(t, ModusVerzoek::Sluiten);
    SluitVoorbeeldVenster(t);
}

}  // namespace tr
