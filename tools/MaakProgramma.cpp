#include "MaakProgramma.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <cctype>
#include <climits>
#include <cstdint>
#include <optional>
#include <filesystem>
#include <iostream>
#include <string>

#include "commands/Willekeurig.h"
#include "commands/OplosCommando.h"
#include "commands/PuzzelLezen.h"
#include "commands/VreemdLezen.h"
#include "PuzzelKeuze.h"
#include "commands/Veilig.h"
#include "Versie.h"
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

constexpr const char* Gebruik =
    "Usage: tegelraadsel-make [-o OUT.trfe|OUT.non|OUT.xml] [--force] [--trim] [--size CxR]\n"
    "                         [--colours N] SOURCE[#N]\n"
    "       tegelraadsel-make --list SOURCE\n"
    "       tegelraadsel-make --random CxR [--colours N] [--difficulty D]\n"
    "                         [--seed S] [--count K] [--force] [-o OUT|DIR]\n"
    "\n"
    "Makes a puzzle of the Tegelraadsel program from a picture. SOURCE is an\n"
    "image (PNG, JPEG, BMP, GIF) or a puzzle file (.trfe or .trfm), whose\n"
    "example picture, or else its board, is the picture; a puzzle file keeps\n"
    "its colours.\n"
    "\n"
    "Converting: a SOURCE in .non (.nonpack) or webpbn XML, or a puzzle file\n"
    "written to OUT.non or OUT.xml, is converted as it is: its clues, colours\n"
    "(each to the nearest palette colour) and its goal or example picture.\n"
    "The format of SOURCE is told by its contents, then its extension;\n"
    "SOURCE#N is puzzle N, from 1, of a bundle or set, and --list prints the\n"
    "puzzles SOURCE holds. The format of OUT follows its extension (.non,\n"
    ".xml or .pbn, else .trfe).\n"
    "\n"
    "An image drawn a few pixels per cell (every block of k x k pixels one\n"
    "colour) is taken cell for cell; then it is scaled down to fit 80 cells a\n"
    "side, or the given size, keeping its aspect (a smaller picture is never\n"
    "enlarged). Its colours become white and up to N colours of the palette:\n"
    "the nearest palette colours to the picture's main colours, each cell the\n"
    "nearest of those or the background, which becomes white. The background\n"
    "is white in a picture with some white in it, and otherwise the lighter\n"
    "part of the picture (of a photograph, say).\n"
    "\n"
    "The clues are derived from the picture and the solver of the program\n"
    "tries to solve them, as the program's design test does. The puzzle is\n"
    "written as an empty puzzle with the picture as its example, and one line\n"
    "tells whether it was solved: then it has exactly one solution. When line\n"
    "logic leaves cells open, the full solver (trying out cells and search,\n"
    "10 seconds at the most) tells whether the clues still have exactly one\n"
    "solution (and how hard it is, 1 to 4), more than one (and in how many\n"
    "cells two of them differ), or that it could not decide in time.\n"
    "\n"
    "Random puzzles: --random makes puzzles of C columns and R rows with\n"
    "exactly one solution from a seed: a picture of shapes, mended until the\n"
    "full solver finds exactly one solution at the difficulty asked (1 to 4,\n"
    "as above). Each is written as an empty puzzle with its picture as the\n"
    "example, in black, then crimson, then forest green, and one line tells\n"
    "its file, seed, size, colours and difficulty. The same arguments always\n"
    "give the same files. When no picture reaches the difficulty asked within\n"
    "its attempts or its bound of solver work (counted, not timed, so that it\n"
    "is the same on every machine; about ten seconds at most on a fast one),\n"
    "the puzzle nearest to it is written and the line says so.\n"
    "\n"
    "Options:\n"
    "  -o OUT.trfe  the puzzle file to write; without it the name of SOURCE\n"
    "               with the extension .trfe, or NAME-made.trfe when SOURCE\n"
    "               is a .trfe file itself, which must not exist yet. SOURCE\n"
    "               is never written over. A file named with -o is replaced\n"
    "               only once the new one is complete.\n"
    "  --force      without -o, replace the file of that name if it exists\n"
    "  --trim       leave out the empty rows and columns at the border\n"
    "  --size CxR   fit an image into C columns and R rows (1..80); default\n"
    "               80x80\n"
    "  --colours N  the number of colours of an image or a random puzzle,\n"
    "               1..3; default 1\n"
    "  --list       print the puzzles SOURCE holds, one a line: SOURCE#N,\n"
    "               the title, columns x rows and the number of colours, and\n"
    "               why for one that cannot be opened (exit status 1 then)\n"
    "  --random CxR make random puzzles of C columns and R rows (1..80)\n"
    "  --difficulty D  with --random: 1 easy, 2 moderate, 3 hard (trying out\n"
    "               cells), 4 very hard (search); default 1\n"
    "  --seed S     with --random: the seed, 0..18446744073709551615; without\n"
    "               it one is drawn, and printed so the puzzle can be made again\n"
    "  --count K    with --random: make K puzzles (1..1000), with the seeds S,\n"
    "               S+1, ...\n"
    "  -h, --help   show this text\n"
    "  --version    show the version\n"
    "\n"
    "--size and --colours apply to images; a puzzle file keeps its size and\n"
    "colours. With --random, -o names the file of one puzzle, or a folder\n"
    "(made if need be when K > 1) for random-SEED.trfe files; without -o they\n"
    "go to the current folder. A file named random-SEED.trfe that exists\n"
    "already is replaced only with --force.\n"
    "\n"
    "Exit status: 0 the puzzle has exactly one solution, 1 it has more than\n"
    "one or that could not be decided (the file is written all the same, to be\n"
    "edited in the program; the line tells how many cells line logic leaves\n"
    "open), or with --random a puzzle did not reach the difficulty asked (it\n"
    "is written all the same), 2 SOURCE could\n"
    "not be read (the message names the cause) or gives no puzzle (no colour\n"
    "at all, or a line with more than 20 numbers), OUT.trfe exists already\n"
    "(without -o or --force) or could not be written, or the arguments are\n"
    "wrong.\n";

constexpr const char* Naam = "tegelraadsel-make";

int Fout(const std::string& tekst)
{
    std::cerr << Naam << ": " << tekst << "\n";
    return 2;
}

// A wrong command line: what is wrong, then how it is used.
int FoutMetGebruik(const std::string& tekst)
{
    Fout(tekst);
    std::cerr << Gebruik;
    return 2;
}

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
        std::cerr << Naam << ": " << bestand << ": " << tekst << "\n";
        return Antwoord::Ok;
    }
};

std::string Klein(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool IsPuzzelBestand(const std::string& pad)
{
    const std::string ext = Klein(std::filesystem::path(pad).extension().string());
    if (ext == ".trfe" || ext == ".trfm" || ext == ".non" || ext == ".nonpack" || ext == ".xml" || ext == ".pbn")
        return true;
    // A puzzle of another format under any name, told by its contents.
    std::string inhoud;
    return LeesBestand(pad, inhoud).Gelukt() && HerkenVorm(inhoud, "") != PuzzelVorm::Eigen;
}

// The format of the file written, by its extension.
PuzzelVorm UitvoerVorm(const std::string& pad)
{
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

// "CxR" with both in 1..80.
bool LeesMaat(const std::string& tekst, OntwerpMaat& maat)
{
    const auto x = tekst.find_first_of("xX");
    if (x == std::string::npos) return false;
    const auto getal = [](const std::string& s, int& n) {
        if (s.empty() || s.size() > 2 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        n = std::stoi(s);
        return n >= 1 && n <= MaxLijnen;
    };
    return getal(tekst.substr(0, x), maat.kolommen) && getal(tekst.substr(x + 1), maat.rijen);
}

// The picture of a puzzle as read: its example when it has one, else its
// board, in its own colours.
Puzzel OntwerpVan(const Puzzel& gelezen)
{
    Puzzel p;
    p.Kolommen = gelezen.Kolommen;
    p.Rijen = gelezen.Rijen;
    p.KleurA = gelezen.KleurA;
    p.KleurB = gelezen.KleurB;
    p.KleurC = gelezen.KleurC;
    MaakVakken(p);
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        VakInhoud code = gelezen.VoorbeeldAanwezig ? gelezen.Voorbeeld[k].Kleur : gelezen.Vakken[k].Kleur;
        if (!Gekleurd(code)) code = VakInhoud::Wit;
        p.Vakken[k].Kleur = code;
        p.Vakken[k].PuzzelKleur = KleurNaarPuzzelKleur(p, code);
    }
    return p;
}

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
    TerminalScherm scherm;
    scherm.bestand = uit;
    Toepassing t(scherm);
    t.teksten = teksten;
    auto r = OplosUitkomst::Geweigerd;
    const bool zonderFout = VoerUit(t, [&] {
        if (LeesPuzzelTekst(t, inhoud, uit) != Verloop::Gelukt) return;
        OplosOpties opties;
        opties.tekenen = false;
        opties.gebeurtenisIntervalMs = 0;
        r = PuzzelOplossen(t, opties);
    });
    if (!zonderFout) return std::nullopt;
    Oordeel o;
    o.opgelost = r == OplosUitkomst::Opgelost;
    o.vakken = static_cast<int>(t.puzzel.Vakken.size());
    o.open = static_cast<int>(std::count_if(t.puzzel.Vakken.begin(), t.puzzel.Vakken.end(),
                                            [](const TVak& v) { return v.Kleur == VakInhoud::Wit; }));
    if (!o.opgelost) {
        VolOpties opties;
        opties.tijdslimiet = std::chrono::seconds(10);
        try {
            o.volledig = LosVolledig(VolPuzzelUitGetallen(t.puzzel), opties);
        } catch (const std::invalid_argument&) {
            o.volledig.uitkomst = VolUitkomst::Geen;
        }
    }
    return o;
}

// A whole decimal number in [min, max], read as the window reads a seed.
bool LeesGetal(const std::string& tekst, std::uint64_t min, std::uint64_t max, std::uint64_t& n)
{
    const auto getal = LeesZaad(tekst);
    if (!getal || *getal < min || *getal > max) return false;
    n = *getal;
    return true;
}

struct WillekeurigVerzoek {
    OntwerpMaat maat;
    int moeilijkheid = 1;
    std::optional<std::uint64_t> zaad;
    int aantal = 1;
    std::string uit;
    bool forceer = false;
};

// --random: K puzzles from the seeds S, S+1, ... each written and told on a line.
int MaakWillekeurig(const WillekeurigVerzoek& v, const Teksten& teksten)
{
    const std::uint64_t eerste = v.zaad ? *v.zaad : TrekZaad();
    namespace fs = std::filesystem;
    std::error_code ec;
    // One file named with -o, or files of their own names in a folder.
    const bool map = v.aantal > 1 || (!v.uit.empty() && fs::is_directory(v.uit, ec));
    if (v.aantal > 1 && !v.uit.empty() && !fs::is_directory(v.uit, ec) && !fs::create_directories(v.uit, ec))
        return Fout("cannot make the folder " + v.uit + (ec ? ": " + ec.message() : ""));
    bool allemaal = true;
    for (int i = 0; i < v.aantal; ++i) {
        const std::uint64_t zaad = eerste + static_cast<std::uint64_t>(i);
        const std::string naam = "random-" + std::to_string(zaad);
        std::string uit = v.uit;
        if (uit.empty())
            uit = naam + ".trfe";
        else if (map)
            uit = (fs::path(uit) / (naam + ".trfe")).string();
        if ((map || v.uit.empty()) && !v.forceer && fs::exists(fs::symlink_status(uit, ec)))
            return Fout(uit + " exists already; it is replaced only with --force");
        GeneratorOpties o;
        o.zaad = zaad;
        o.breedte = v.maat.kolommen;
        o.hoogte = v.maat.rijen;
        o.kleuren = v.maat.kleuren;
        o.moeilijkheid = v.moeilijkheid;
        const Generatie g = Genereer(o);
        const Puzzel p = PuzzelVanGeneratie(g);
        const PuzzelVorm vorm = map ? PuzzelVorm::Eigen : UitvoerVorm(uit);
        const std::string inhoud = vorm == PuzzelVorm::Non   ? SchrijfNon(BeschrijfPuzzel(p, naam))
                                   : vorm == PuzzelVorm::Xml ? SchrijfPbn(BeschrijfPuzzel(p, naam))
                                                             : SchrijfPuzzel(p);
        const OpslagUitkomst u = SlaBestandOp(uit, inhoud);
        if (!u.Gelukt()) return Fout("cannot write " + uit + ": " + OpslagReden(teksten, u));
        const bool raak = g.uitkomst == GeneratorUitkomst::Gelukt;
        allemaal = allemaal && raak;
        std::cout << uit << ": seed " << zaad << ", " << g.breedte << "x" << g.hoogte << ", " << g.kleuren
                  << (g.kleuren == 1 ? " colour" : " colours") << ", difficulty "
                  << MoeilijkheidNaam(teksten, g.moeilijkheid);
        if (!raak) std::cout << " instead of " << v.moeilijkheid << ": no picture reached it";
        std::cout << "\n" << std::flush;
        if (!std::cout) return Fout("cannot write to standard output");
    }
    return allemaal ? 0 : 1;
}

}  // namespace

namespace tr {

int MaakProgramma(int argc, char** argv)
{
    std::string uit, bron;
    bool bijsnijden = false, forceer = false, lijst = false, maatGegeven = false;
    OntwerpMaat maat;
    std::optional<OntwerpMaat> willekeurig;
    std::optional<int> moeilijkheid, aantal;
    std::optional<std::uint64_t> zaad;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool waarde = i + 1 < argc && argv[i + 1][0] != '\0';
        if (a == "-h" || a == "--help") {
            std::cout << Gebruik << std::flush;
            return std::cout ? 0 : 2;
        }
        if (a == "--version") {
            std::cout << Naam << " " << Versie << "\n" << std::flush;
            return std::cout ? 0 : 2;
        }
        if (a == "--trim") {
            bijsnijden = true;
        } else if (a == "--list") {
            lijst = true;
        } else if (a == "--force") {
            forceer = true;
        } else if (a == "-o") {
            if (!waarde) return FoutMetGebruik("-o needs a file name");
            uit = argv[++i];
        } else if (a == "--size") {
            if (!waarde || !LeesMaat(argv[i + 1], maat))
                return FoutMetGebruik("--size needs columns x rows, each 1 to 80, as in 40x30");
            maatGegeven = true;
            ++i;
        } else if (a == "--random") {
            OntwerpMaat m;
            if (!waarde || !LeesMaat(argv[i + 1], m))
                return FoutMetGebruik("--random needs columns x rows, each 1 to 80, as in 20x15");
            willekeurig = m;
            ++i;
        } else if (a == "--difficulty" || a == "--count" || a == "--seed") {
            std::uint64_t n = 0;
            const std::uint64_t max = a == "--difficulty" ? 4 : a == "--count" ? 1000 : UINT64_MAX;
            if (!waarde || !LeesGetal(argv[i + 1], a == "--seed" ? 0 : 1, max, n))
                return FoutMetGebruik(a == "--difficulty" ? "--difficulty needs 1, 2, 3 or 4"
                                      : a == "--count"    ? "--count needs a number from 1 to 1000"
                                                          : "--seed needs a whole number from 0 to 18446744073709551615");
            if (a == "--difficulty") moeilijkheid = static_cast<int>(n);
            if (a == "--count") aantal = static_cast<int>(n);
            if (a == "--seed") zaad = n;
            ++i;
        } else if (a == "--colours") {
            const std::string n = waarde ? argv[i + 1] : "";
            if (n != "1" && n != "2" && n != "3") return FoutMetGebruik("--colours needs 1, 2 or 3");
            maat.kleuren = n[0] - '0';
            ++i;
        } else if (a.size() > 1 && a[0] == '-') {
            return FoutMetGebruik("unknown option " + a);
        } else if (bron.empty()) {
            bron = a;
        } else {
            return FoutMetGebruik("only one SOURCE can be given");
        }
    }
    if (willekeurig) {
        if (!bron.empty()) return FoutMetGebruik("--random makes puzzles without a SOURCE");
        if (lijst || bijsnijden || maatGegeven) return FoutMetGebruik("--list, --trim and --size do not go with --random");
    } else if (moeilijkheid || aantal || zaad) {
        return FoutMetGebruik("--difficulty, --seed and --count go with --random");
    }
    if (bron.empty() && !willekeurig) {
        std::cerr << Gebruik;
        return 2;
    }
    // Image plug-ins are found through the application; no display is needed.
    QCoreApplication app(argc, argv);
    Teksten teksten;
    LaadTaal(teksten, 2, QCoreApplication::applicationDirPath().toStdString());
    if (willekeurig) {
        WillekeurigVerzoek v;
        v.maat = *willekeurig;
        v.maat.kleuren = maat.kleuren;
        v.moeilijkheid = moeilijkheid.value_or(1);
        v.zaad = zaad;
        v.aantal = aantal.value_or(1);
        v.uit = uit;
        v.forceer = forceer;
        return MaakWillekeurig(v, teksten);
    }

    const PuzzelKeuze keuze = SplitsKeuze(bron);
    bron = keuze.pad;
    if (lijst) {
        TerminalScherm scherm;
        scherm.bestand = bron;
        Toepassing t(scherm);
        t.teksten = teksten;
        std::optional<std::vector<LidInfo>> leden;
        if (!VoerUit(t, [&] { leden = LeesLeden(t, bron, XmlLezer()); }) || !leden) return 2;
        const bool alle = DrukLeden(std::cout, bron, *leden, t.teksten);
        std::cout.flush();
        return !std::cout ? 2 : alle ? 0 : 1;
    }
    const LeesUitkomst leesbaar = ControleerLeesbaar(bron);
    if (!leesbaar.Gelukt()) return Fout(bron + ": " + LeesReden(teksten, leesbaar));
    const bool gekozen = !uit.empty();
    if (!gekozen) uit = StandaardUitvoer(bron);
    std::error_code ec;
    if (std::filesystem::equivalent(bron, uit, ec)) return Fout(uit + " is SOURCE itself; it is not written over");
    // A name the user did not give is never taken from an existing file.
    if (!gekozen && !forceer && std::filesystem::exists(std::filesystem::symlink_status(uit, ec)))
        return Fout(uit + " exists already; it is replaced only with --force, or name the output with -o");

    const PuzzelVorm uitVorm = UitvoerVorm(uit);
    Puzzel p;
    std::string titel = std::filesystem::path(bron).stem().string();
    bool omzetten = false;
    if (IsPuzzelBestand(bron)) {
        TerminalScherm scherm;
        scherm.bestand = bron;
        Toepassing t(scherm);
        t.teksten = teksten;
        if (!VoerUit(t, [&] { LeesPuzzelBestand(t, bron, XmlLezer(), keuze.nummer); }) ||
            t.weergave.Modus != Modus::Oplossen)
            return 2;
        // Read from another format, or written to one: the clues as they are.
        omzetten = t.puzzel.BestandSoort == BestandSoort::Geen || uitVorm != PuzzelVorm::Eigen;
        titel = t.puzzel.BestandNaam;
        p = omzetten ? t.puzzel : OntwerpVan(t.puzzel);
    } else {
        const AfbeeldingLezing l = LeesAfbeeldingBestand(bron, DecodeerBeeld);
        if (!l.Gelukt()) return Fout(bron + ": " + AfbeeldingReden(teksten, l));
        p = BeeldNaarOntwerp(l.beeld, maat);
    }

    if (!omzetten) {
        VoorbeeldUitVakken(p);
        const Afleiding a = GetallenUitVakken(p);
        if (a.geenKleur) return Fout(bron + ": the picture has no coloured cell, so there is no puzzle to make");
        if (a.overloopLijn > 0)
            return Fout(bron + ": " + (a.overloopSoort == LijnSoort::Rijen ? "row " : "column ") +
                        std::to_string(a.overloopLijn) + " has more than " + std::to_string(MaxGetallenPerLijn) +
                        " numbers; the solver takes at most " + std::to_string(MaxGetallenPerLijn) + " a line");
        if (bijsnijden && VindLegeRanden(p)) SnijRandenAf(p);
        p.VoorbeeldAanwezig = true;
    }
    p.PuzzelLeeg = true;
    const std::string eigen = SchrijfPuzzel(p);
    const std::string inhoud = uitVorm == PuzzelVorm::Non   ? SchrijfNon(BeschrijfPuzzel(p, titel))
                               : uitVorm == PuzzelVorm::Xml ? SchrijfPbn(BeschrijfPuzzel(p, titel))
                                                            : eigen;

    const std::optional<Oordeel> o = Test(eigen, teksten, uit);
    if (!o) return 2;
    const OpslagUitkomst u = SlaBestandOp(uit, inhoud);
    if (!u.Gelukt()) return Fout("cannot write " + uit + ": " + OpslagReden(teksten, u));

    const int kleuren = p.KleurAInGebruik + p.KleurBInGebruik + p.KleurCInGebruik;
    std::cout << uit << ": " << static_cast<int>(p.Kolommen) << "x" << static_cast<int>(p.Rijen) << ", " << kleuren
              << (kleuren == 1 ? " colour, " : " colours, ");
    const std::string open = "line logic leaves " + std::to_string(o->open) + " of " + std::to_string(o->vakken) +
                             " cells open";
    const VolResultaat& v = o->volledig;
    bool uniek = o->opgelost;
    if (o->opgelost) {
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
    std::cout.flush();
    if (!std::cout) return Fout("cannot write to standard output");
    return uniek ? 0 : 1;
}

}  // namespace tr
