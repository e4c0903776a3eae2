#include "commands/BestandCommandos.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "commands/BestandMappen.h"
#include "commands/ModusWissel.h"
#include "commands/Opslaan.h"
#include "commands/PuzzelLezen.h"
#include "commands/Recent.h"
#include "commands/VreemdLezen.h"
#include "files/Inlezen.h"
#include "files/PuzzelBestand.h"
#include "commands/VoorbeeldCommandos.h"
#include "state/Toepassing.h"
#include "text/Taal.h"
#include "text/Toonbaar.h"

namespace tr {
namespace {

constexpr int TekstBestandType = 1402;
constexpr int TekstOpenTitel = 1404;
// The open dialog's other file types, the export dialog, the list of the
// puzzles of a file.
constexpr int TekstAlleTypen = 1407, TekstNonType = 1408, TekstXmlType = 1409, TekstExportTitel = 1410,
              TekstNonExport = 1411, TekstXmlExport = 1412;
constexpr int TekstLedenTitel = 4100, TekstLedenUitleg = 4101, TekstLedenKop = 4102, TekstLedenOpenen = 4105,
              TekstLedenAnnuleer = 4106, TekstLedenHelp = 4107, TekstGeenTitel = 4108;
constexpr int HelpLeden = 44;

// Characters of a title in the list of a file's puzzles.
constexpr std::size_t MaxTitelTekens = 60;

// True when the command may replace or close the puzzle.
bool MagDoorgaan(Toepassing& t) { return t.puzzel.Gewijzigd != Bewaarstaat::Veranderd || VraagOpslaan(t) == OpslaanKeuze::Doorgaan; }

LedenVraag VraagVanLeden(const Toepassing& t, const std::string& pad, const std::vector<LidInfo>& leden)
{
    const Teksten& tk = t.teksten;
    LedenVraag v;
    v.titel = TekstOf(tk, TekstLedenTitel, "Kies een puzzel");
    const PadDelen d = SplitsPad(pad);
    v.uitleg = Toonbaar(d.naam + d.extensie, MaxTitelTekens) + "\n" + tk.Geef(TekstLedenUitleg);
    for (std::size_t i = 0; i < 3; ++i) v.koppen[i] = tk.Geef(TekstLedenKop + static_cast<int>(i));
    for (const LidInfo& l : leden) {
        std::string titel = l.titel.empty() ? tk.Geef(TekstGeenTitel) : Toonbaar(l.titel, MaxTitelTekens);
        // A member that cannot be opened says so, and why, before it is chosen.
        if (!l.fout.Gelukt()) titel += " (" + tk.Geef(5509) + VreemdReden(tk, l.fout) + ")";
        v.leden.push_back({titel, std::to_string(l.kolommen) + " × " + std::to_string(l.rijen), std::to_string(l.kleuren)});
    }
    v.openen = TekstOf(tk, TekstLedenOpenen, "&Open");
    v.annuleer = TekstOf(tk, TekstLedenAnnuleer, "&Annuleer");
    v.help = TekstOf(tk, TekstLedenHelp, "&Help");
    v.helpContext = HelpLeden;
    return v;
}

// Reads the file into the application, as OpenPuzzelBestand describes.
OpenUitkomst LeesBestandIn(Toepassing& t, const std::string& pad, int lid)
{
    std::string inhoud;
    const LeesUitkomst u = LeesBestand(pad, inhoud);
    const PuzzelVorm vorm = u.Gelukt() ? HerkenVorm(inhoud, pad) : PuzzelVorm::Eigen;
    // Ours, and what cannot be read at all, go the way they always went: our
    // reader names the cause.
    if (vorm == PuzzelVorm::Eigen) return LeesPuzzel(t, pad) == Verloop::Gelukt ? OpenUitkomst::Geopend : OpenUitkomst::Mislukt;

    if (lid > 0) return LeesPuzzelBestand(t, pad, t.xml, lid) == Verloop::Gelukt ? OpenUitkomst::Geopend : OpenUitkomst::Mislukt;
    int nummer = 1;
    std::vector<VreemdePuzzel> leden;
    // A file that cannot be described is left to the reader, which says why.
    if (BeschrijfLeden(inhoud, vorm, t.xml, leden).Gelukt() && leden.size() > 1) {
        const auto keuze = t.scherm.KiesLid(VraagVanLeden(t, pad, LedenInfo(leden)));
        if (!keuze || *keuze >= leden.size()) return OpenUitkomst::Afgezien;
        nummer = static_cast<int>(*keuze) + 1;
    }
    return LeesPuzzelBestand(t, pad, t.xml, nummer) == Verloop::Gelukt ? OpenUitkomst::Geopend : OpenUitkomst::Mislukt;
}

}  // namespace

OpenUitkomst OpenPuzzelBestand(Toepassing& t, const std::string& pad, int lid)
{
    const OpenUitkomst u = LeesBestandIn(t, pad, lid);
    if (u == OpenUitkomst::Geopend) OnthoudStempel(t, pad);
    return u;
}

void OnthoudGeopend(Toepassing& t, const std::string& pad)
{
    // Goes by the puzzle just read, so call this only after opening succeeded.
    if (t.puzzel.BestandSoort != BestandSoort::Geen) {
        OnthoudMap(t, pad);
        return;
    }
    // A puzzle of another format is saved as ours, in the folders of ours.
    t.instellingen.RecentPath = SplitsPad(pad).map;
}

OpenUitkomst OpenEnOnthoud(Toepassing& t, const std::string& pad, int lid)
{
    const OpenUitkomst u = OpenPuzzelBestand(t, pad, lid);
    if (u != OpenUitkomst::Geopend) return u;
    // The list keeps absolute paths, so they still work from another folder.
    const std::string volledig = SplitsPad(pad).Volledig();
    BijwerkenRecent(t, volledig, RecentToevoegen);
    OnthoudGeopend(t, volledig);
    return u;
}

// Something the reader can be given; a folder is not a file.
bool BestandBestaat(const std::string& pad)
{
    // With an error code, status does not throw: a path that cannot be examined simply counts as
    // not there.
    std::error_code ec;
    const auto status = std::filesystem::status(pad, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

OpslaanKeuze VraagOpslaan(Toepassing& t)
{
    // A puzzle read from another format or made at random, and not played
    // yet, has no changes of the player's to save: only no file of ours.
    const Puzzel& p = t.puzzel;
    const bool onaangeroerd =
        t.weergave.Modus == Modus::Oplossen && p.BestandSoort == BestandSoort::Geen && !HeeftVoortgang(p);
    switch (Bericht(t, onaangeroerd ? BerichtNogNietEigen : BerichtEerstOpslaan)) {
    case Antwoord::Annuleer: return OpslaanKeuze::Stop;
    case Antwoord::Ja:
        OpslaanClick(t);
        // Nothing was saved (cancelled, refused or failed): the changes stay.
        return t.puzzel.Gewijzigd == Bewaarstaat::Veranderd ? OpslaanKeuze::Stop : OpslaanKeuze::Doorgaan;
    default: return OpslaanKeuze::Doorgaan;
    }
}

void OpenenClick(Toepassing& t)
{
    if (!MagDoorgaan(t)) return;

    BestandDialoog d;
    d.titel = t.teksten.Geef(TekstOpenTitel);
    if (d.titel.empty()) d.titel = "Open een tegelraadsel";
    // Every puzzle file the program reads first, then each format alone.
    d.typeNaam = t.teksten.Geef(TekstAlleTypen);
    d.masker = "*.trfe; *.trfm; *.non; *.nonpack; *.xml; *.pbn";
    d.meerTypen = {{t.teksten.Geef(TekstBestandType), "*.trfe; *.trfm", ""},
                   {t.teksten.Geef(TekstNonType), "*.non; *.nonpack", ""},
                   {t.teksten.Geef(TekstXmlType), "*.xml; *.pbn", ""}};

    for (;;) {
        d.startMap = StartMap({&t.instellingen.RecentPath});
        const auto keuze = t.scherm.VraagBestandOpen(d);
        if (!keuze) return;
        const PadDelen delen = SplitsPad(*keuze);
        if (!BestandBestaat(*keuze)) {
            Bericht(t, BerichtBestandOntbreekt, delen.naam + delen.extensie);
            continue;
        }
        OpenEnOnthoud(t, *keuze);
        return;
    }
}

void BestandLosgelaten(Toepassing& t, const std::string& pad)
{
    // Opening is off while the solver runs; so is dropping.
    if (t.bewerking.SolverBezig || pad.empty() || !MagDoorgaan(t)) return;
    OpenEnOnthoud(t, pad);
}

void ExporterenClick(Toepassing& t)
{
    if (t.weergave.Modus != Modus::Oplossen && t.weergave.Modus != Modus::OntwerpTest) return;
    BestandDialoog d;
    d.titel = TekstOf(t.teksten, TekstExportTitel, "Exporteer de puzzel");
    d.typeNaam = t.teksten.Geef(TekstNonExport);
    d.masker = "*.non";
    d.extensie = "non";
    d.meerTypen = {{t.teksten.Geef(TekstXmlExport), "*.xml", "xml"}};
    d.startMap = StartMap({&t.instellingen.RecentPath});
    d.bestandsNaam = t.puzzel.BestandNaam;
    const auto keuze = t.scherm.VraagBestandOpslaanType(d);
    if (!keuze) return;
    const ExportNaam naam = ExportNaamVan(keuze->pad, keuze->type == 1 ? PuzzelVorm::Xml : PuzzelVorm::Non);
    SchrijfVreemdBestand(t, naam.pad, naam.vorm);
}

ExportNaam ExportNaamVan(const std::string& pad, PuzzelVorm gekozen)
{
    std::string ext = SplitsPad(pad).extensie;
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".non") return {pad, PuzzelVorm::Non};
    if (ext == ".xml" || ext == ".pbn") return {pad, PuzzelVorm::Xml};
    // A name with another extension is written as typed, in the type chosen:
    // it is the name the dialog has confirmed writing over, and reading tells
    // the format by the contents. A bare name gets the type's extension, as
    // the dialog itself gives it.
    if (!ext.empty()) return {pad, gekozen};
    return {pad + (gekozen == PuzzelVorm::Xml ? ".xml" : ".non"), gekozen};
}

void SluitenClick(Toepassing& t)
{
    // Asked first, so that Stop leaves the puzzle, the mode and the preview window as they were.
    if (!MagDoorgaan(t)) return;
    ZetModus(t, ModusVerzoek::Sluiten);
    SluitVoorbeeldVenster(t);
}

void RecentBestandClick(Toepassing& t, int n)
{
    if (n < 1 || n > AantalRecent || t.bewerking.SolverBezig) return;
    const std::string pad = RecentPad(t, n);
    if (pad.empty()) return;
    if (t.puzzel.Gewijzigd == Bewaarstaat::Veranderd && VraagOpslaan(t) == OpslaanKeuze::Stop) return;
    std::error_code fout;
    if (std::filesystem::is_regular_file(pad, fout)) {
        // A file whose choice of puzzle was cancelled was not opened: it stays where it is.
        if (OpenPuzzelBestand(t, pad) != OpenUitkomst::Afgezien && n > 1) BijwerkenRecent(t, pad, RecentToevoegen);
    } else {
        Bericht(t, BerichtRecentWeg);
        BijwerkenRecent(t, pad, RecentVerwijderen);
    }
}

}  // namespace tr
