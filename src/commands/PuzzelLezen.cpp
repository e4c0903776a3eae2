#include "commands/PuzzelLezen.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "commands/ModusWissel.h"
#include "commands/Voortgang.h"
#include "files/PuzzelBestand.h"
#include "commands/VoorbeeldCommandos.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// When the file was last written, in seconds since 1970; 0 when unknown.
std::int64_t BestandTijd(const std::string& pad)
{
    std::error_code fout;
    const auto tijd = std::filesystem::last_write_time(pad, fout);
    if (fout) return 0;
    const auto sys = std::chrono::file_clock::to_sys(tijd);
    return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

}  // namespace

Verloop PuzzelGeweigerd(Toepassing& t, BerichtSoort fout, const std::string& bestand, const std::string& reden)
{
    // Nothing of the old puzzle or of the refused file stays behind: the
    // model is a fresh one, but for where the files are.
    LaatPuzzelLos(t);
    Puzzel schoon;
    schoon.BestandPad = t.puzzel.BestandPad;
    t.puzzel = std::move(schoon);
    SluitVoorbeeldVenster(t);
    ZetModus(t, ModusVerzoek::Sluiten);
    Bericht(t, fout, bestand, reden);
    return Verloop::Gestopt;
}

Verloop LeesPuzzelTekst(Toepassing& t, std::string_view inhoud, const std::string& pad)
{
    // Read into a copy, so that a file that fails half way leaves no half
    // puzzle behind; the copy keeps what the reader does not set (the
    // current file, the design's memory).
    Puzzel gelezen = t.puzzel;
    if (const int fout = LeesPuzzelInhoud(gelezen, inhoud)) return PuzzelGeweigerd(t, static_cast<BerichtSoort>(fout));
    return NeemPuzzel(t, std::move(gelezen), pad, nullptr);
}

Verloop NeemPuzzel(Toepassing& t, Puzzel gelezen, const std::string& pad, const std::string* naam)
{
    Puzzel& p = t.puzzel;
    const bool ontwerpTest = t.weergave.Modus == Modus::OntwerpTest;
    SluitVoorbeeldVenster(t);
    LaatPuzzelLos(t);
    p = std::move(gelezen);

    ZetCommando(t, Commando::ZoekFouten, p.VoorbeeldAanwezig);
    ZetCommando(t, Commando::ToonOplossing, p.VoorbeeldAanwezig);

    // A design under test keeps its own name: the file read is a scratch copy.
    if (!ontwerpTest) {
        const PadDelen d = SplitsPad(pad);
        p.BestandSoort = p.PuzzelLeeg ? BestandSoort::Leeg : BestandSoort::Bezig;
        p.BestandPad = d.map;
        p.BestandNaam = d.naam;
        p.BestandExtensie = d.extensie;
        // A puzzle of another format is not in a file of ours yet: saving asks
        // for a name, and closing asks first.
        if (naam) {
            p.BestandSoort = BestandSoort::Geen;
            p.BestandNaam = *naam;
            p.BestandExtensie.clear();
        }
    }

    ZetModus(t, ModusVerzoek::Oplossen);
    if (ontwerpTest) t.weergave.Modus = Modus::OntwerpTest;
    if (naam && !ontwerpTest) p.Gewijzigd = Bewaarstaat::Veranderd;
    if (!ontwerpTest) VolgPuzzel(t, pad, naam ? *naam : p.BestandNaam + p.BestandExtensie, BestandTijd(pad));
    return Verloop::Gelukt;
}

Verloop LeesPuzzel(Toepassing& t, const std::string& pad)
{
    std::string inhoud;
    const LeesUitkomst u = LeesBestand(pad, inhoud);
    // An empty file is simply not in the form of a puzzle file; anything
    // else that keeps us from reading it is named, with the file.
    if (u.code == LeesCode::Leeg) return PuzzelGeweigerd(t, FoutVorm);
    if (!u.Gelukt()) return PuzzelGeweigerd(t, BerichtNietGeopend, pad, LeesReden(t.teksten, u));
    return LeesPuzzelTekst(t, inhoud, pad);
}

}  // namespace tr
