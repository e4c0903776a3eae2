/*
 * Fills the application state from the settings store when the main window starts, and writes it
 * back when the window may close. Start-up first puts working defaults in place, then lays the
 * stored values over them, and loads the texts once the language is known. The random puzzle's
 * four numbers go through one reader and one writer that share their key names. Between start and
 * close, a file named at launch is handed to the ordinary open routine, and Escape only raises a
 * flag for running work to notice.
 */
#include "commands/Opstarten.h"

#include "commands/BeeldOpties.h"
#include "commands/Bibliotheek.h"
#include "commands/BestandCommandos.h"
#include "commands/ModusWissel.h"
#include "model/Palet.h"
#include "commands/Recent.h"
#include "commands/Willekeurig.h"
#include "commands/Voortgang.h"
#include "state/Instellingenopslag.h"
#include "state/Toepassing.h"
#include "text/Taal.h"
#include "text/Toonbaar.h"

namespace tr {
namespace {

// The random puzzle's settings live under their own key; a value that is not
// a number in its range leaves the default.
constexpr const char* WillekeurigSleutel = "random";

void LeesWillekeurig(WillekeurigKeuze& k, Instellingenopslag& opslag)
{
    // The range is tested on the wide number, before narrowing to int. Were 4294967297 read for
    // the colours, it would fail against the maximum of 3, while narrowing first could turn it
    // into a valid-looking 1.
    const auto lees = [&](const char* naam, int& waarde, int max) {
        const auto tekst = opslag.Lees(WillekeurigSleutel, naam);
        const auto n = tekst ? LeesZaad(*tekst) : std::nullopt;
        if (n && *n >= 1 && *n <= static_cast<std::uint64_t>(max)) waarde = static_cast<int>(*n);
    };
    lees("columns", k.kolommen, MaxLijnen);
    lees("rows", k.rijen, MaxLijnen);
    lees("colours", k.kleuren, 3);
    lees("difficulty", k.moeilijkheid, 4);
}

// The names must match those in LeesWillekeurig letter for letter, or a setting silently falls
// back to its default at the next start.
void BewaarWillekeurig(const WillekeurigKeuze& k, Instellingenopslag& opslag)
{
    opslag.Schrijf(WillekeurigSleutel, "columns", std::to_string(k.kolommen));
    opslag.Schrijf(WillekeurigSleutel, "rows", std::to_string(k.rijen));
    opslag.Schrijf(WillekeurigSleutel, "colours", std::to_string(k.kleuren));
    opslag.Schrijf(WillekeurigSleutel, "difficulty", std::to_string(k.moeilijkheid));
}

}  // namespace

void StartHoofdvenster(Toepassing& t, Instellingenopslag& opslag, const std::string& programmaMap,
                       const std::string& werkMap)
{
    t.puzzel.Vakken.clear();
    t.puzzel.GetalVakken.clear();
    t.puzzel.Voorbeeld.clear();
    t.teksten.Taal = 2;
    // File names are glued straight onto this path, so "/home/x" becomes "/home/x/". An empty
    // folder stays empty, as a lone "/" would point to the root.
    t.puzzel.BestandPad = werkMap.empty() || werkMap.back() == '/' ? werkMap : werkMap + "/";
    t.weergave.BovenMarge = 5;
    t.weergave.LinksMarge = 5;
    ZetModus(t, ModusVerzoek::Start);
    for (int n = 1; n <= AantalRecent; ++n) t.scherm.ZetRecentItem(n, false, "", "");
    t.scherm.ZetRecentScheiding(false);
    t.scherm.ZetKnopAfbeelding(Knop::Stip, AfbeeldingStip);
    t.scherm.ZetKnopAfbeelding(Knop::Wit, AfbeeldingWit);

    LaadRecent(t, opslag);
    const auto taal = opslag.Lees("language", "language");
    // A missing value equals neither code, so it keeps the 2 set above, as does an unknown one.
    if (taal == "NLNL") t.teksten.Taal = 1;
    else if (taal == "ENUK") t.teksten.Taal = 2;
    t.instellingen.RecentPath = opslag.Lees("path", "RecentPath").value_or("");
    t.instellingen.RecentEmpty = opslag.Lees("path", "RecentEmpty").value_or("");
    t.instellingen.RecentModified = opslag.Lees("path", "RecentModified").value_or("");
    LeesWillekeurig(t.instellingen.Willekeurig, opslag);
    LeesBeeldOpties(t, opslag);
    t.instellingen.BibliotheekMappen = LeesBibliotheekMappen(opslag);

    t.instellingen.ProgrammaMap = programmaMap;
    t.instellingen.InstellingenPlek = opslag.Plek();
    // Must follow the choice of language and precede the titles, which are taken from the loaded
    // texts.
    LaadTaal(t.teksten, t.teksten.Taal, programmaMap);
    t.scherm.ZetVensterTitel(TekstOf(t.teksten, 1102, "Tegelraadsel"));
    t.scherm.ZetToepassingsTitel(t.teksten.ProgrammaTitel);
    // Asked last, so that the message appears in the chosen language.
    if (!opslag.Bruikbaar())
        Bericht(t, BerichtInstellingenOnbruikbaar, opslag.Plek());
}

void OpenOpdrachtregel(Toepassing& t, const std::string& pad)
{
    if (pad.empty()) return;
    // Said as Openen says it of a name typed there.
    if (!BestandBestaat(pad)) {
        Bericht(t, BerichtBestandOntbreekt, Toonbaar(pad));
        return;
    }
    OpenEnOnthoud(t, pad);
}

void EscapeLosgelaten(Toepassing& t)
{
    t.weergave.KolomVak = 0;
    t.weergave.RijVak = 0;
    t.Afbreken = true;
}

bool SluitHoofdvenster(Toepassing& t, Instellingenopslag& opslag)
{
    // A running solver lets events through, so a close request can arrive in the middle of its run
    // and is refused.
    if (t.bewerking.SolverBezig) return false;
    // Stop returns before anything is released or written, so the window carries on unchanged.
    if (t.puzzel.Gewijzigd == Bewaarstaat::Veranderd && VraagOpslaan(t) == OpslaanKeuze::Stop) return false;
    // Whatever the answer, the board played stays in the progress store.
    LaatPuzzelLos(t);
    BewaarRecent(t, opslag);
    opslag.Schrijf("path", "RecentPath", t.instellingen.RecentPath);
    opslag.Schrijf("path", "RecentEmpty", t.instellingen.RecentEmpty);
    opslag.Schrijf("path", "RecentModified", t.instellingen.RecentModified);
    BewaarWillekeurig(t.instellingen.Willekeurig, opslag);
    BewaarBeeldOpties(t, opslag);
    // A failed write is reported but does not keep the window open.
    if (!opslag.Bewaar()) Bericht(t, BerichtInstellingenNietBewaard, opslag.Plek());
    return true;
}

}  // namespace tr
