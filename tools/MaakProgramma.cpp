#include "MaakProgramma.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <cctype>
#include <cstdint>
#include <optional>
#include <filesystem>
#include <iostream>
#include <string>

#include "commands/OplosCommando.h"
#include "commands/PuzzelLezen.h"
#include "commands/VreemdLezen.h"
#include "MaakOpties.h"
#include "PuzzelKeuze.h"
#include "commands/Veilig.h"
#include "files/AfbeeldingLezen.h"
#include "solver/Generator.h"
#include "solver/Volledig.h"
#include "files/Inlezen.h"
#include "files/Opslag.h"
#include "files/PuzzelBestand.h"
#include "files/QtAfbeelding.h"
#include "model/Beeld.h"
#include "model/Ontwerp.h"
#include "model/Palet.h"
#include "commands/Oplossen.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

namespace {

using namespace tr;

int Fout(const std::string& tekst) { return tr::Fout(MaakKop, tekst); }

// Messages of the reader and the solver to standard error, on one line each.
class TerminalScherm : public StilScherm {
public:
    std::string bestand;
    Antwoord ToonBericht(const BerichtVerzoek& v) override
    {
        if (!v.modaal) return Antwoord::Geen;
        std::string tekst = v.tekst && !v.tekst->empty() ? *v.tekst : "message " + std::to_string(v.soort);
        for (char& c : tekst)
            if (c == '\n' || c == '\r') c = ' ';
        std::cerr << MaakKop.naam << ": " << bestand << ": " << tekst << "\n";
        return Antwoord::Ok;
    }
};

// Works on its own copy. The characters pass through unsigned char because std::tolower is
// undefined for negative values, which a plain char can hold for bytes above 127.
std::string Klein(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool IsPuzzelBestand(const std::string& pad)
{
    // A known extension settles the question without opening the file. The contents are read only
    // for other names, so a webpbn puzzle called "cat.txt" can still be recognised.
    const std::string ext = Klein(std::filesystem::path(pad).extension().string());
    if (ext == ".trfe" || ext == ".trfm" || ext == ".non" || ext == ".nonpack" || ext == ".xml" || ext == ".pbn")
        return true;
    // A puzzle of another format under any name, told by its contents.
    std::string inhoud;
    // A file that cannot be read, or that is not recognised as another puzzle format, gives false,
    // and MaakProgramma then treats it as an image.
    return LeesBestand(pad, inhoud).Gelukt() && HerkenVorm(inhoud, "") != PuzzelVorm::Eigen;
}

// The format of the file written, by its extension.
PuzzelVorm UitvoerVorm(const std::string& pad)
{
    // Case does not matter: "Cat.XML" gives Xml. A name without an extension, or with an unknown
    // one, falls through to Eigen.
    const std::string ext = Klein(std::filesystem::path(pad).extension().string());
    if (ext == ".non" || ext == ".nonpack") return PuzzelVorm::Non;
    if (ext == ".xml" || ext == ".pbn") return PuzzelVorm::Xml;
    return PuzzelVorm::Eigen;
}

std::string StandaardUitvoer(const std::string& bron)
{
    std::filesystem::path pad(bron);
    const bool leeg = Klein(pad.extension().string()) == ".trfe";
    return (pad.parent_path() / (pad.stem().string() + (leeg ? "-made.trfe" : ".trfe"))).string();
}

// The picture of a puzzle as read: its example when it has one, else its
// board, in its own colours.
Puzzel OntwerpVan(const Puzzel& gelezen)
{
    Puzzel p;
    // Size and colours are copied before the cells are made and filled, because MaakVakken and
    // KleurNaarPuzzelKleur work from p. The loop uses one index for both puzzles, so their cells
    // must agree in number and order.
    p.Kolommen = gelezen.Kolommen;
    p.Rijen = gelezen.Rijen;
    p.KleurA = gelezen.KleurA;
    p.KleurB = gelezen.KleurB;
    p.KleurC = gelezen.KleurC;
    MaakVakken(p);
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        VakInhoud code = gelezen.VoorbeeldAanwezig ? gelezen.Voorbeeld[k].Kleur : gelezen.Vakken[k].Kleur;
        // A picture knows only coloured and blank cells, so a code that is not a colour, such as a
        // dot on the board, becomes Wit.
        if (!Gekleurd(code)) code = VakInhoud::Wit;
        p.Vakken[k].Kleur = code;
        // The two colour fields of a cell describe the same thing and are set together; changing
        // one alone would leave them in disagreement.
        p.Vakken[k].PuzzelKleur = KleurNaarPuzzelKleur(p, code);
    }
    return p;
}

// The verdict of Test. Read opgelost first: when it is true the full solver did not run and
// volledig still has its default contents.
struct Oordeel {
    bool opgelost = false;
    VolResultaat volledig;  // when line logic leaves cells open
    int open = 0;  // cells line logic leaves open
    int vakken = 0;
};

// The design test: the puzzle as written is read back and the whole solver
// tries it, as in the program, on a screen that shows nothing.
std::optional<Oordeel> Test(const std::string& inhoud, const Teksten& teksten, const std::string& uit)
{
    // The test gets a screen and Toepassing of its own, so the solver fills in a copy read from
    // the text and leaves the caller's puzzle as it was.
    TerminalScherm scherm;
    scherm.bestand = uit;
    Toepassing t(scherm);
    t.teksten = teksten;
    // Keeps this value when the text cannot be read back, which counts as not solved further on.
    auto r = OplosUitkomst::Geweigerd;
    const bool zonderFout = VoerUit(t, [&] {
        if (LeesPuzzelTekst(t, inhoud, uit) != Verloop::Gelukt) return;
        OplosOpties opties;
        opties.tekenen = false;
        opties.gebeurtenisIntervalMs = 0;
        r = PuzzelOplossen(t, opties);
    });
    // An empty result means that VoerUit reported a failure, not that the puzzle is hard; the
    // caller then stops without writing the file.
    if (!zonderFout) return std::nullopt;
    Oordeel o;
    o.opgelost = r == OplosUitkomst::Opgelost;
    o.vakken = static_cast<int>(t.puzzel.Vakken.size());
    // Counts what the line solver left blank. This is the board after solving, so a cell marked as
    // empty with a dot counts as decided.
    o.open = static_cast<int>(std::count_if(t.puzzel.Vakken.begin(), t.puzzel.Vakken.end(),
                                            [](const TVak& v) { return v.Kleur == VakInhoud::Wit; }));
    // The full solver is slower and runs only when line logic did not finish. It gets the clues,
    // not the half-filled board, and the time limit keeps a hard puzzle from holding up the
    // program.
    if (!o.opgelost) {
        VolOpties opties;
        opties.tijdslimiet = std::chrono::seconds(10);
        try {
            o.volledig = LosVolledig(VolPuzzelUitGetallen(t.puzzel), opties);
        } catch (const std::invalid_argument&) {
            // This call stands outside VoerUit, so clues rejected with an exception are turned
            // into an outcome here; otherwise the exception would leave Test.
            o.volledig.uitkomst = VolUitkomst::Geen;
        }
    }
    return o;
}

// The puzzle in the format `vorm`, titled `titel` where the format keeps one.
std::string InVorm(const Puzzel& p, PuzzelVorm vorm, const std::string& titel)
{
    return vorm == PuzzelVorm::Non   ? SchrijfNon(BeschrijfPuzzel(p, titel))
           : vorm == PuzzelVorm::Xml ? SchrijfPbn(BeschrijfPuzzel(p, titel))
                                     : SchrijfPuzzel(p);
}

// The file of one random puzzle; empty when it may not be written.
std::string WillekeurigBestand(const MaakOpties& o, bool map, const std::string& naam)
{
    namespace fs = std::filesystem;
    std::string uit = o.uit;
    if (uit.empty())
        uit = naam + ".trfe";
    else if (map)
        uit = (fs::path(uit) / (naam + ".trfe")).string();
    std::error_code ec;
    if ((map || o.uit.empty()) && !o.forceer && fs::exists(fs::symlink_status(uit, ec))) {
        Fout(uit + " exists already; it is replaced only with --force");
        return {};
    }
    return uit;
}

// One random puzzle from `zaad`, written and told on a line. Nothing when
// something could not be written; else whether it reached its difficulty.
std::optional<bool> EenWillekeurige(const MaakOpties& o, std::uint64_t zaad, bool map, const Teksten& teksten)
{
    const std::string naam = "random-" + std::to_string(zaad);
    const std::string uit = WillekeurigBestand(o, map, naam);
    if (uit.empty()) return std::nullopt;
    GeneratorOpties g;
    g.zaad = zaad;
    g.breedte = o.willekeurig->kolommen;
    g.hoogte = o.willekeurig->rijen;
    g.kleuren = o.maat.kleuren;
    g.moeilijkheid = o.moeilijkheid.value_or(1);
    const Generatie gen = Genereer(g);
    const Puzzel p = PuzzelVanGeneratie(gen);
    const OpslagUitkomst u = SlaBestandOp(uit, InVorm(p, map ? PuzzelVorm::Eigen : UitvoerVorm(uit), naam));
    if (!u.Gelukt()) {
        Fout("cannot write " + uit + ": " + OpslagReden(teksten, u));
        return std::nullopt;
    }
    const bool raak = gen.uitkomst == GeneratorUitkomst::Gelukt;
    std::cout << uit << ": seed " << zaad << ", " << gen.breedte << "x" << gen.hoogte << ", " << gen.kleuren
              << (gen.kleuren == 1 ? " colour" : " colours") << ", difficulty "
              << MoeilijkheidNaam(teksten, gen.moeilijkheid);
    if (!raak) std::cout << " instead of " << g.moeilijkheid << ": no picture reached it";
    std::cout << "\n" << std::flush;
    if (!std::cout) {
        Fout("cannot write to standard output");
        return std::nullopt;
    }
    return raak;
}

// --random: K puzzles from the seeds S, S+1, ... each written and told on a line.
int MaakWillekeurig(const MaakOpties& o, const Teksten& teksten)
{
    const std::uint64_t eerste = o.zaad ? *o.zaad : TrekZaad();
    const int aantal = o.aantal.value_or(1);
    namespace fs = std::filesystem;
    std::error_code ec;
    // One file named with -o, or files of their own names in a folder.
    const bool map = aantal > 1 || (!o.uit.empty() && fs::is_directory(o.uit, ec));
    if (aantal > 1 && !o.uit.empty() && !fs::is_directory(o.uit, ec) && !fs::create_directories(o.uit, ec))
        return Fout("cannot make the folder " + o.uit + (ec ? ": " + ec.message() : ""));
    bool allemaal = true;
    for (int i = 0; i < aantal; ++i) {
        const std::optional<bool> raak = EenWillekeurige(o, eerste + static_cast<std::uint64_t>(i), map, teksten);
        if (!raak) return 2;
        allemaal = allemaal && *raak;
    }
    return allemaal ? 0 : 1;
}

// --list: the puzzles SOURCE holds, one a line.
int ToonLeden(const std::string& bron, const Teksten& teksten)
{
    TerminalScherm scherm;
    scherm.bestand = bron;
    Toepassing t(scherm);
    t.teksten = teksten;
    return LedenTonen(t, MaakKop, bron);
}

// The file to write: the name given with -o, or one made from SOURCE's name
// that must not exist yet unless --force. Empty when it may not be written.
std::string KiesUitvoer(const std::string& bron, const MaakOpties& o)
{
    const bool gekozen = !o.uit.empty();
    const std::string uit = gekozen ? o.uit : StandaardUitvoer(bron);
    std::error_code ec;
    if (std::filesystem::equivalent(bron, uit, ec)) {
        Fout(uit + " is SOURCE itself; it is not written over");
        return {};
    }
    // A name the user did not give is never taken from an existing file.
    if (!gekozen && !o.forceer && std::filesystem::exists(std::filesystem::symlink_status(uit, ec))) {
        Fout(uit + " exists already; it is replaced only with --force, or name the output with -o");
        return {};
    }
    return uit;
}

// What SOURCE gives: the picture of a puzzle file or of an image, or a
// puzzle converted as it is.
struct Bron {
    Puzzel puzzel;
    std::string titel;
    bool omzetten = false;
};

// Reads SOURCE; nothing when it cannot be read (the reason is said).
std::optional<Bron> LeesBron(const PuzzelKeuze& keuze, const MaakOpties& o, PuzzelVorm uitVorm, const Teksten& teksten)
{
    Bron b;
    b.titel = std::filesystem::path(keuze.pad).stem().string();
    if (IsPuzzelBestand(keuze.pad)) {
        TerminalScherm scherm;
        scherm.bestand = keuze.pad;
        Toepassing t(scherm);
        t.teksten = teksten;
        if (!VoerUit(t, [&] { LeesPuzzelBestand(t, keuze.pad, XmlLezer(), keuze.nummer); }) ||
            t.weergave.Modus != Modus::Oplossen)
            return std::nullopt;
        // Read from another format, or written to one: the clues as they are.
        b.omzetten = t.puzzel.BestandSoort == BestandSoort::Geen || uitVorm != PuzzelVorm::Eigen;
        b.titel = t.puzzel.BestandNaam;
        b.puzzel = b.omzetten ? t.puzzel : OntwerpVan(t.puzzel);
    } else {
        const AfbeeldingLezing l = LeesAfbeeldingBestand(keuze.pad, DecodeerBeeld);
        if (!l.Gelukt()) {
            Fout(keuze.pad + ": " + AfbeeldingReden(teksten, l));
            return std::nullopt;
        }
        b.puzzel = BeeldNaarOntwerp(l.beeld, o.maat);
    }
    return b;
}

// The clues of a picture, its example the picture; false when it gives no
// puzzle (the reason is said).
bool GetallenVanPlaatje(Puzzel& p, const std::string& bron, bool bijsnijden)
{
    VoorbeeldUitVakken(p);
    const Afleiding a = GetallenUitVakken(p);
    if (a.geenKleur) {
        Fout(bron + ": the picture has no coloured cell, so there is no puzzle to make");
        return false;
    }
    if (a.overloopLijn > 0) {
        Fout(bron + ": " + (a.overloopSoort == LijnSoort::Rijen ? "row " : "column ") +
             std::to_string(a.overloopLijn) + " has more than " + std::to_string(MaxGetallenPerLijn) +
             " numbers; the solver takes at most " + std::to_string(MaxGetallenPerLijn) + " a line");
        return false;
    }
    if (bijsnijden && VindLegeRanden(p)) SnijRandenAf(p);
    p.VoorbeeldAanwezig = true;
    return true;
}

// The line telling what was written and what the design test found; the
// exit status.
int MeldOordeel(const std::string& uit, const Puzzel& p, const Oordeel& o, const Teksten& teksten)
{
    const int kleuren = p.KleurAInGebruik + p.KleurBInGebruik + p.KleurCInGebruik;
    std::cout << uit << ": " << static_cast<int>(p.Kolommen) << "x" << static_cast<int>(p.Rijen) << ", " << kleuren
              << (kleuren == 1 ? " colour, " : " colours, ");
    const std::string open = "line logic leaves " + std::to_string(o.open) + " of " + std::to_string(o.vakken) +
                             " cells open";
    const VolResultaat& v = o.volledig;
    bool uniek = o.opgelost;
    if (o.opgelost) {
        std::cout << "solved: exactly one solution\n";
    } else if (v.uitkomst == VolUitkomst::Uniek) {
        uniek = true;
        std::cout << "exactly one solution, difficulty " << MoeilijkheidNaam(teksten, v.moeilijkheid) << ": " << open
                  << "\n";
    } else if (v.uitkomst == VolUitkomst::Meerdere) {
        std::cout << "more than one solution: two of them differ in " << v.verschillen.size() << " cells; " << open
                  << "\n";
    } else {
        std::cout << "not decided: " << open << " and the search did not end in time\n";
    }
    if (!UitvoerGeschreven(MaakKop)) return Fout("cannot write to standard output");
    return uniek ? 0 : 1;
}

// A puzzle from SOURCE, tested as the program's design test does, written
// and told on a line.
int MaakUitBron(const MaakOpties& o, const Teksten& teksten)
{
    const PuzzelKeuze keuze = SplitsKeuze(o.bron);
    const std::string& bron = keuze.pad;
    const LeesUitkomst leesbaar = ControleerLeesbaar(bron);
    if (!leesbaar.Gelukt()) return Fout(bron + ": " + LeesReden(teksten, leesbaar));
    const std::string uit = KiesUitvoer(bron, o);
    if (uit.empty()) return 2;

    const PuzzelVorm uitVorm = UitvoerVorm(uit);
    std::optional<Bron> b = LeesBron(keuze, o, uitVorm, teksten);
    if (!b) return 2;
    Puzzel& p = b->puzzel;
    if (!b->omzetten && !GetallenVanPlaatje(p, bron, o.bijsnijden)) return 2;
    p.PuzzelLeeg = true;

    const std::optional<Oordeel> oordeel = Test(SchrijfPuzzel(p), teksten, uit);
    if (!oordeel) return 2;
    const OpslagUitkomst u = SlaBestandOp(uit, InVorm(p, uitVorm, b->titel));
    if (!u.Gelukt()) return Fout("cannot write " + uit + ": " + OpslagReden(teksten, u));
    return MeldOordeel(uit, p, *oordeel, teksten);
}

}  // namespace

namespace tr {

int MaakProgramma(int argc, char** argv)
{
    MaakOpties opties;
    if (const auto status = BeantwoordKop(MaakKop, LeesMaakOpties(Argumenten(argc, argv), opties))) return *status;
    // Image plug-ins are found through the application; no display is needed.
    QCoreApplication app(argc, argv);
    Teksten teksten;
    LaadTaal(teksten, 2, QCoreApplication::applicationDirPath().toStdString());
    if (opties.willekeurig) return MaakWillekeurig(opties, teksten);
    if (opties.lijst) return ToonLeden(SplitsKeuze(opties.bron).pad, teksten);
    return MaakUitBron(opties, teksten);
}

}  // namespace tr
