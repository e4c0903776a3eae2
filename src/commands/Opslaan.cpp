#include "commands/Opslaan.h"

#include <cstdlib>
#include <optional>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "commands/BestandMappen.h"
#include "commands/PuzzelLezen.h"
#include "commands/PuzzelMaken.h"
#include "commands/Recent.h"
#include "files/BestandStempel.h"
#include "files/Opslag.h"
#include "files/PuzzelBestand.h"
#include "files/TijdelijkBestand.h"
#include "model/Ontwerp.h"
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
    OnthoudStempel(t, d.Volledig());
}

// Before a save goes over the file last read or written here: when someone
// else has written it since, the user decides. A file that has gone loses
// nothing by being written.
bool MagOverschrijven(Toepassing& t, const std::string& pad)
{
    if (t.stempel.empty() || SplitsPad(pad).Volledig() != t.stempelPad) return true;
    const std::string nu = StempelVan(t.stempelPad);
    if (nu.empty() || nu == t.stempel) return true;
    return Bericht(t, BerichtBestandVeranderd, t.stempelPad) == Antwoord::Ja;
}

void OpslaanAlsOplossen(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    Instellingen& i = t.instellingen;
    const bool leeg = !HeeftVoortgang(p);
    std::string naam = p.BestandNaam;
    if (leeg) naam = p.BestandSoort == BestandSoort::Bezig ? std::string() : p.BestandNaam + p.BestandExtensie;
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
    p.BestandSoort = leeg ? BestandSoort::Leeg : BestandSoort::Bezig;
    p.Gewijzigd = Bewaarstaat::Ongewijzigd;
    ZetTitel(t.scherm, PuzzelTitel(t.teksten, p));
    if (!leeg) MarkeerBord(t);
}

bool SchrijfInhoud(Toepassing& t, const std::string& pad, std::string_view inhoud)
{
    if (!MagOverschrijven(t, pad)) return false;
    const OpslagUitkomst u = SlaBestandOp(pad, inhoud);
    if (u.Gelukt()) return true;
    MeldNietOpgeslagen(t, pad, u);
    return false;
}

std::string HuidigBestand(const Puzzel& p) { return p.BestandPad + p.BestandNaam + p.BestandExtensie; }

std::optional<std::string> VraagLegeNaam(Toepassing& t, const std::string& naam)
{
    const Instellingen& i = t.instellingen;
    return VraagOpslagNaam(t, true, naam, StartMap({&i.RecentEmpty, &i.RecentPath}));
}

// Typed clues: checked, written to a scratch file, and that file's contents
// saved in place, so an old file stays whole until the new one is complete.
// Whatever stops the save leaves the clues as they were.
void SlaInvoerOp(Toepassing& t, bool vraagNaam)
{
    t.bewerking.CijferGetypt = false;
    const Puzzel bewaard = t.puzzel;
    TijdelijkBestand tijdelijk;
    std::optional<std::string> pad;
    if (ControleerInvoer(t, tijdelijk) == Verloop::Gelukt)
        pad = vraagNaam ? VraagLegeNaam(t, t.puzzel.BestandNaam) : HuidigBestand(t.puzzel);
    std::string inhoud;
    bool gelukt = false;
    if (pad) {
        if (tijdelijk.Lees(inhoud)) gelukt = SchrijfInhoud(t, *pad, inhoud);
        else Bericht(t, BerichtNietOpgeslagen, tijdelijk.Pad(), "cannot read the temporary file");
    }
    tijdelijk.Verwijder();
    if (gelukt) {
        Puzzel& p = t.puzzel;
        NeemBestand(t, *pad);
        p.BestandSoort = BestandSoort::Leeg;
        p.Gewijzigd = Bewaarstaat::Ongewijzigd;
        ZetTitel(t.scherm, PuzzelTitel(t.teksten, p));
        LeesPuzzel(t, *pad);
    } else {
        t.puzzel = bewaard;
        MarkeerBord(t);
    }
    if (vraagNaam) t.scherm.FocusNaarVenster();
}

// A design: its clues derived, the picture as the example, empty borders
// kept or cut, then written and read back to be solved. Every way out before
// the file is written puts the design back exactly: cells, codes, colours.
void SlaOntwerpOp(Toepassing& t, bool vraagNaam)
{
    const Puzzel ontwerp = t.puzzel;
    if (GetallenUitOntwerp(t) != Verloop::Gelukt) return;
    Puzzel& p = t.puzzel;
    p.VoorbeeldAanwezig = true;
    p.PuzzelLeeg = true;
    VoorbeeldUitVakken(p);
    const auto randen = ZoekLegeRanden(t);
    std::optional<std::string> pad;
    if (randen != RandenKeuze::Gestopt) {
        if (randen == RandenKeuze::Weg) SnijRandenAf(p);
        pad = vraagNaam ? VraagLegeNaam(t, p.BestandNaam) : HuidigBestand(p);
    }
    if (!pad || !SchrijfPuzzelBestand(t, *pad)) {
        t.puzzel = ontwerp;
        MarkeerBord(t);
        return;
    }
    NeemBestand(t, *pad);
    LeesPuzzel(t, *pad);
}

// A design that passed its test: written with its example and read back to
// be solved. When nothing is written the mode stays the test's, and the
// test puts the design back.
void SlaGetestOntwerpOp(Toepassing& t, bool vraagNaam)
{
    Puzzel& p = t.puzzel;
    p.PuzzelLeeg = true;
    const auto pad = vraagNaam ? VraagLegeNaam(t, p.BestandNaam + p.BestandExtensie) : HuidigBestand(p);
    if (!pad) return;
    const Puzzel getest = p;
    if (t.Bijsnijden) SnijRandenAf(p);
    p.VoorbeeldAanwezig = true;
    if (!SchrijfPuzzelBestand(t, *pad)) {
        t.puzzel = getest;
        return;
    }
    NeemBestand(t, *pad);
    t.weergave.Modus = Modus::Oplossen;
    LeesPuzzel(t, *pad);
}

}  // namespace

bool HeeftVoortgang(const Puzzel& p)
{
    for (const TVak& v : p.Vakken)
        if (v.PuzzelKleur != PaletWit) return true;  // a dot is progress; ticks are not
    return false;
}

void OnthoudStempel(Toepassing& t, const std::string& pad)
{
    t.stempelPad = SplitsPad(pad).Volledig();
    t.stempel = StempelVan(t.stempelPad);
}

void MeldNietOpgeslagen(Toepassing& t, const std::string& pad, const OpslagUitkomst& u)
{
    // Only a puzzle with changes still has them to lose.
    Bericht(t, t.puzzel.Gewijzigd == Bewaarstaat::Veranderd ? BerichtNietOpgeslagen : BerichtNietGeschreven, pad,
            OpslagReden(t.teksten, u));
}

bool SchrijfPuzzelBestand(Toepassing& t, const std::string& pad)
{
    return SchrijfInhoud(t, pad, SchrijfPuzzel(t.puzzel));
}

void OpslaanClick(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    switch (t.weergave.Modus) {
    case Modus::Oplossen:
        if (p.BestandSoort != BestandSoort::Bezig) {
            OpslaanAlsClick(t);
            return;
        }
        p.PuzzelLeeg = false;
        if (SchrijfPuzzelBestand(t, HuidigBestand(p))) {
            p.Gewijzigd = Bewaarstaat::Ongewijzigd;
            OnthoudStempel(t, HuidigBestand(p));
        }
        return;
    case Modus::Invoeren:
    case Modus::Ontwerpen:
    case Modus::OntwerpTest:
        if (p.BestandSoort != BestandSoort::Leeg) {
            OpslaanAlsClick(t);
            return;
        }
        if (t.weergave.Modus == Modus::Invoeren) SlaInvoerOp(t, false);
        else if (t.weergave.Modus == Modus::Ontwerpen) SlaOntwerpOp(t, false);
        else SlaGetestOntwerpOp(t, false);
        return;
    default:
        return;  // without a puzzle there is nothing to save
    }
}

void OpslaanAlsClick(Toepassing& t)
{
    switch (t.weergave.Modus) {
    case Modus::Oplossen: OpslaanAlsOplossen(t); return;
    case Modus::Invoeren: SlaInvoerOp(t, true); return;
    case Modus::Ontwerpen: SlaOntwerpOp(t, true); return;
    case Modus::OntwerpTest: SlaGetestOntwerpOp(t, true); return;
    default: return;
    }
}

void VoorbeeldOpslaanClick(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    Instellingen& i = t.instellingen;
    if (t.weergave.Modus != Modus::Oplossen) return;
    const std::string naam = p.BestandNaam + ".trfe";
    if (Bericht(t, BerichtVoorbeeldOpslaan, naam) != Antwoord::Ja) return;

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
        if (!keuze) return;
        pad = *keuze;
        gekozen = true;
    }

    // The board is the example; a dot is an empty cell there. The puzzle's
    // solution changes only once it is safely on disk: a save that fails
    // leaves the solution the puzzle had.
    std::vector<TVoorbeeldVak> oudVoorbeeld = p.Voorbeeld;
    const bool hadVoorbeeld = p.VoorbeeldAanwezig;
    VoorbeeldUitVakken(p);
    // Written as an empty puzzle with its example. The current file stays
    // the puzzle in progress, so that a later Opslaan never writes the board
    // over the stored empty puzzle.
    p.VoorbeeldAanwezig = true;
    p.PuzzelLeeg = true;
    const bool gelukt = SchrijfPuzzelBestand(t, pad);
    p.PuzzelLeeg = false;
    if (!gelukt) {
        p.Voorbeeld = std::move(oudVoorbeeld);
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
