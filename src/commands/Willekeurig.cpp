/*
 * Makes a random puzzle from the player's choices and opens it for solving. WillekeurigClick runs
 * the dialog until the seed is a number, then gives the options to OpenGegenereerd, which runs the
 * generator and takes its result through the file writer and reader. While the generator works,
 * its stop callback keeps the window alive, and t.Afbreken carries a cancel from the window back
 * to it. The open puzzle is replaced only after all of that has succeeded.
 */
#include "commands/Willekeurig.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>

#include "commands/BestandCommandos.h"
#include "commands/BestandMappen.h"
#include "commands/OplosCommando.h"
#include "commands/Oplossen.h"
#include "commands/PuzzelLezen.h"
#include "files/PuzzelBestand.h"
#include "solver/Generator.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

using namespace std::chrono_literals;

WillekeurigVraag MaakVraag(Toepassing& t, const WillekeurigKeuze& keuze)
{
    const Teksten& x = t.teksten;
    WillekeurigVraag v;
    v.keuze = keuze;
    v.maxLijnen = MaxLijnen;
    v.titel = x.Geef(5320);
    v.uitleg = x.Geef(5321);
    v.kolommen = x.Geef(5322);
    v.rijen = x.Geef(5323);
    v.kleuren = x.Geef(5324);
    v.moeilijkheid = x.Geef(5325);
    v.zaad = x.Geef(5326);
    v.anderZaad = x.Geef(5327);
    v.maken = x.Geef(5328);
    v.annuleer = x.Geef(5329);
    v.help = x.Geef(5330);
    // Difficulties count from 1 to 4, their names in the array from 0 to 3.
    for (int n = 1; n <= 4; ++n) v.moeilijkheden[static_cast<std::size_t>(n - 1)] = MoeilijkheidNaam(x, n);
    v.helpContext = HelpWillekeurig;
    // Captures nothing, so the dialog may call it at any time for another seed.
    v.nieuwZaad = [] { return std::to_string(TrekZaad()); };
    return v;
}

// The generator under a progress line; Annuleer and Escape stop it (nullopt).
std::optional<Generatie> MaakMetVoortgang(Toepassing& t, const GeneratorOpties& basis)
{
    SolverBezig bezig(t);
    // Cleared before the run, or a cancel left from earlier would stop the generator at its first
    // question.
    t.Afbreken = false;
    Bericht(t, BerichtWillekeurigBezig);
    auto volgende = std::chrono::steady_clock::now();
    int procent = 0;
    // A copy takes the callbacks, because they refer to locals of this function and must not stay
    // behind in the caller's options.
    GeneratorOpties o = basis;
    o.voortgang = [&](int p) { procent = p; };
    o.stoppen = [&] {
        // The window a few times a second, not at every question.
        const auto nu = std::chrono::steady_clock::now();
        // The first question updates the window at once, later ones at least 50 ms apart, so at
        // most about 20 times a second. Handling events here is what lets a cancel reach
        // t.Afbreken during the run.
        if (nu >= volgende) {
            volgende = nu + 50ms;
            BerichtBijwerken(t, BerichtWillekeurigBezig, std::to_string(procent));
            t.scherm.VerwerkGebeurtenissen();
        }
        return t.Afbreken;
    };
    Generatie g = Genereer(o);
    t.scherm.SluitBericht();
    // Read before the flag is cleared on the next line. A cancel also counts when the generator
    // had just finished: its puzzle is then dropped.
    const bool gestopt = t.Afbreken || g.uitkomst == GeneratorUitkomst::Gestopt;
    t.Afbreken = false;
    if (gestopt) return std::nullopt;
    return g;
}

}  // namespace

std::optional<std::uint64_t> LeesZaad(const std::string& tekst)
{
    // The digit test refuses signs, spaces and an empty text before any conversion.
    if (tekst.empty() || !std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t n = 0;
    const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
    // Too large a number ends here: 18446744073709551616, one above the maximum, gives an error
    // and so nullopt. Leading zeros are accepted, so "007" is seed 7.
    if (fout != std::errc{} || eind != tekst.data() + tekst.size()) return std::nullopt;
    return n;
}

void WillekeurigClick(Toepassing& t)
{
    if (t.bewerking.SolverBezig) return;
    if (t.puzzel.Gewijzigd == Bewaarstaat::Veranderd && VraagOpslaan(t) != OpslaanKeuze::Doorgaan) return;

    WillekeurigKeuze keuze = t.instellingen.Willekeurig;
    keuze.zaad = std::to_string(TrekZaad());
    std::optional<std::uint64_t> zaad;
    while (!zaad) {
        const auto gekozen = t.scherm.VraagWillekeurig(MaakVraag(t, keuze));
        if (!gekozen) return;
        // What was typed is kept, so after a refused seed the dialog returns with the same
        // choices.
        keuze = *gekozen;
        // The dialog's numbers are brought within range before use: 0 columns becomes 1, and 5
        // colours becomes 3.
        keuze.kolommen = std::clamp(keuze.kolommen, 1, MaxLijnen);
        keuze.rijen = std::clamp(keuze.rijen, 1, MaxLijnen);
        keuze.kleuren = std::clamp(keuze.kleuren, 1, 3);
        keuze.moeilijkheid = std::clamp(keuze.moeilijkheid, 1, 4);
        zaad = LeesZaad(keuze.zaad);
        if (!zaad) Bericht(t, BerichtZaadOngeldig);
    }
    // The next puzzle starts from these settings; its seed is drawn anew.
    t.instellingen.Willekeurig = keuze;
    // The choices are stored before the generator runs, so they are remembered even when the run
    // is cancelled.
    t.instellingen.Willekeurig.zaad.clear();

    GeneratorOpties o;
    o.zaad = *zaad;
    o.breedte = keuze.kolommen;
    o.hoogte = keuze.rijen;
    o.kleuren = keuze.kleuren;
    o.moeilijkheid = keuze.moeilijkheid;
    OpenGegenereerd(t, o, "random-" + std::to_string(*zaad));
}

bool OpenGegenereerd(Toepassing& t, const GeneratorOpties& o, const std::string& naam)
{
    const std::optional<Generatie> g = MaakMetVoortgang(t, o);
    if (!g) return false;

    // Through the writer and the reader, so that the puzzle is held exactly
    // as if it had been opened from the file the make tool writes.
    Puzzel gelezen = t.puzzel;
    if (const int fout = LeesPuzzelInhoud(gelezen, SchrijfPuzzel(PuzzelVanGeneratie(*g)))) {
        Bericht(t, static_cast<BerichtSoort>(fout));
        return false;
    }
    // The folder is worked out while t.puzzel is still the old puzzle, whose path is one of the
    // two candidates. The path made from it is only a name to save under; no file is written here.
    const std::string map = StartMap({&t.instellingen.RecentPath, &t.puzzel.BestandPad});
    NeemPuzzel(t, std::move(gelezen), (std::filesystem::path(map) / (naam + ".trfe")).string(), &naam);
    if (g->uitkomst == GeneratorUitkomst::AndereMoeilijkheid)
        Bericht(t, BerichtAndereMoeilijkheid, MoeilijkheidNaam(t.teksten, g->moeilijkheid));
    return true;
}

}  // namespace tr
