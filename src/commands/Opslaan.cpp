#include "commands/Opslaan.h"

#include <cstdlib>
#include <optional>
#include <filesystem>
#include <system_error>

#include "commands/BestandCommandos.h"
#include "commands/Recent.h"
#include "files/Opslag.h"
#include "files/PuzzelBestand.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

constexpr int TekstLegePuzzels = 1400;
constexpr int TekstPuzzelsBezig = 1401;
constexpr int TekstOpslaanTitel = 1403;

// The save dialog for an empty puzzle (.trfe) or one in progress (.trfm).
std::optional<std::string> VraagOpslagNaam(Toepassing& t, bool leeg, const std::string& naam,
                                           const std::string& startMap)
{
    BestandDialoog d;
    d.titel = t.teksten.Geef(TekstOpslaanTitel);
    d.typeNaam = t.teksten.Geef(leeg ? TekstLegePuzzels : TekstPuzzelsBezig);
    d.masker = leeg ? "*.trfe" : "*.trfm";
    d.extensie = leeg ? "trfe" : "trfm";
    d.startMap = startMap;
    d.bestandsNaam = naam;
    return t.scherm.VraagBestandOpslaan(d);
}

// The chosen file becomes the current file, and its folder the folder to start in.
void NeemBestand(Toepassing& t, const std::string& pad)
{
    const PadDelen d = SplitsPad(pad);
    t.puzzel.BestandNaam = d.naam;
    t.puzzel.BestandExtensie = d.extensie;
    OnthoudMap(t, d.Volledig());
    BijwerkenRecent(t, d.Volledig(), RecentToevoegen);
}

bool HeeftVoortgang(const Puzzel& p)
{
    for (const TVak& v : p.Vakken)
        if (v.PuzzelKleur != PaletWit) return true;  // a dot is progress; ticks are not
    return false;
}

void OpslaanAlsOplossen(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    Instellingen& i = t.instellingen;
    const bool leeg = !HeeftVoortgang(p);
    std::string naam = p.BestandNaam;
    if (leeg) naam = p.BestandSoort == BestandBezig ? std::string() : p.BestandNaam + p.BestandExtensie;
    const auto keuze = VraagOpslagNaam(t, leeg, naam,
                                       leeg ? StartMap({&i.RecentEmpty, &i.RecentPath})
                                            : StartMap({&i.RecentModified, &i.RecentPath}));
    if (!keuze) return;
    const bool wasLeeg = p.PuzzelLeeg;
    p.PuzzelLeeg = leeg;
    if (!SchrijfPuzzelBestand(t, *keuze)) {
        p.PuzzelLeeg = wasLeeg;
        return;
    }
    NeemBestand(t, *keuze);
    p.BestandSoort = leeg ? BestandLeeg : BestandBezig;
    p.Gewijzigd = Ongewijzigd;
    ZetTitel(t.scherm, PuzzelTitel(t.teksten, p));
    if (!leeg) TekenBord(t);
}

}  // namespace

bool SchrijfPuzzelBestand(Toepassing& t, const std::string& pad)
{
    const OpslagUitkomst u = SlaBestandOp(pad, SchrijfPuzzel(t.puzzel, t.weergave.Modus));
    if (u.Gelukt()) return true;
    Bericht(t, 1, BerichtNietOpgeslagen, 6, 100, pad, u.reden);
    return false;
}

void OpslaanClick(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    switch (t.weergave.Modus) {
    case ModusOplossen:
        if (p.BestandSoort != BestandBezig) {
            OpslaanAlsClick(t);
            return;
        }
        p.PuzzelLeeg = false;
        if (SchrijfPuzzelBestand(t, p.BestandPad + p.BestandNaam + p.BestandExtensie)) p.Gewijzigd = Ongewijzigd;
        return;
    default:
        // Entering clues and designing save through the checks that come
        // with those modes; without a puzzle there is nothing to save.
        return;
    }
}

void OpslaanAlsClick(Toepassing& t)
{
    if (t.weergave.Modus == ModusOplossen) OpslaanAlsOplossen(t);
}

void VoorbeeldOpslaanClick(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    Instellingen& i = t.instellingen;
    if (t.weergave.Modus != ModusOplossen) return;
    const std::string naam = p.BestandNaam + ".trfe";
    if (Bericht(t, 4, 911, 2, 100, naam) != AntwoordJa) return;

    // The board is the example; a dot is an empty cell there.
    WisVoorbeeld(p);
    MaakVoorbeeld(p);
    for (std::size_t k = 0; k < p.Vakken.size() && k < p.Voorbeeld.size(); ++k) {
        const TVak& v = p.Vakken[k];
        const bool stip = v.PuzzelKleur == PaletStip;
        p.Voorbeeld[k].PuzzelKleur = stip ? std::uint8_t{PaletWit} : v.PuzzelKleur;
        p.Voorbeeld[k].Kleur = stip ? std::uint8_t{KleurCodeWit} : v.Kleur;
    }

    std::string pad;
    bool gekozen = false;
    std::error_code ec;
    for (const std::string* map : {&p.BestandPad, &i.RecentEmpty}) {
        if (!map->empty() && std::filesystem::is_regular_file(*map + naam, ec)) {
            pad = *map + naam;
            i.RecentPath = *map;
            break;
        }
    }
    if (pad.empty()) {
        const auto keuze = VraagOpslagNaam(t, true, naam, i.RecentEmpty);
        if (!keuze) return;  // the example list stays replaced
        pad = *keuze;
        gekozen = true;
    }

    // Written as an empty puzzle with its example. The current file stays
    // the puzzle in progress, so that a later Opslaan never writes the board
    // over the stored empty puzzle.
    const bool hadVoorbeeld = p.VoorbeeldAanwezig;
    p.VoorbeeldAanwezig = true;
    p.PuzzelLeeg = true;
    const bool gelukt = SchrijfPuzzelBestand(t, pad);
    p.PuzzelLeeg = false;
    if (!gelukt) {
        p.VoorbeeldAanwezig = hadVoorbeeld;
        return;
    }
    if (gekozen) {
        const std::string map = SplitsPad(pad).map;
        i.RecentPath = map;
        i.RecentEmpty = map;
    }
    for (Commando c : {Commando::OntwerpAanpassen, Commando::ToonOplossing, Commando::ZoekFouten})
        ZetCommando(t, c, true);
}

}  // namespace tr
