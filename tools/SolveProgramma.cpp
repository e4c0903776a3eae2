#include "SolveProgramma.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "commands/PuzzelLezen.h"
#include "commands/VreemdLezen.h"
#include "PuzzelKeuze.h"
#include "commands/Veilig.h"
#include "files/Letters.h"
#include "files/Opslag.h"
#include "files/PuzzelBestand.h"
#include "commands/OplosCommando.h"
#include "commands/Oplossen.h"
#include "commands/TipZinnen.h"
#include "model/Palet.h"
#include "model/Opgelost.h"
#include "solver/Tip.h"
#include "solver/Volledig.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"
#include "text/Taal.h"
#include "Versie.h"

namespace {

using namespace tr;

constexpr const char* Gebruik =
    "Usage: tegelraadsel-solve [-o OUTPUT] [-v] [--strict] PUZZLE[#N]\n"
    "       tegelraadsel-solve --full [--limit SECONDS] [-o OUTPUT] PUZZLE[#N]\n"
    "       tegelraadsel-solve --hint PUZZLE[#N]\n"
    "       tegelraadsel-solve --list PUZZLE\n"
    "       tegelraadsel-solve --version\n"
    "\n"
    "Solves the puzzle file PUZZLE (.trfe or .trfm, .non or .nonpack, webpbn\n"
    "XML; the format is told by the contents, then the extension; PUZZLE#N is\n"
    "puzzle N, from 1, of a bundle or set) with the solver of the\n"
    "Tegelraadsel program, starting from the board as the file holds it, and\n"
    "prints the board: one line per row, one letter per cell (A, B, C a colour,\n"
    "X a dot, W a cell still blank).\n"
    "\n"
    "Every message of the solver is printed to standard error, one line each,\n"
    "in English (from tren_uk.dll beside this program).\n"
    "\n"
    "Options:\n"
    "  -o OUTPUT  also save the result as a puzzle in progress (.trfm), as the\n"
    "             program saves a puzzle being solved. An existing OUTPUT is\n"
    "             replaced only once the new file is completely written; it\n"
    "             keeps its permissions, and a symbolic link stays a link to\n"
    "             the file that gets the result. A read-only file, a folder,\n"
    "             a FIFO or a device is refused. With -o - the result file is\n"
    "             written to standard output instead of the board.\n"
    "  --list     print the puzzles PUZZLE holds, one a line: PUZZLE#N, the\n"
    "             title, columns x rows and the number of colours; a puzzle that\n"
    "             cannot be opened also says why. Exit status 0 every puzzle can\n"
    "             be opened, 1 one or more cannot, 2 as below\n"
    "  -v         also print the solver's progress line to standard error\n"
    "  --strict   solve with the solver's steps alone, without its final phase\n"
    "             of complete line logic, which otherwise decides every cell\n"
    "             the lines decide together (for comparison)\n"
    "  --full     solve completely from the clues alone, with the full solver\n"
    "             (line logic, trying out cells, search): prints a solution, or\n"
    "             the cells it was sure of when it stopped, and says on standard\n"
    "             error whether the puzzle has exactly one solution, more than\n"
    "             one (and in how many cells two of them differ) or none, and how\n"
    "             hard it is (1 to 4). Exit status 0 exactly one solution, 1 none,\n"
    "             more than one or stopped, 2 as below\n"
    "  --hint     give one hint for the board as the file holds it: the line\n"
    "             whose own logic decides cells not yet on the board, with the\n"
    "             simplest reason (\"Row 7\"; then the cells it decides as\n"
    "             ROW,COLUMN=LETTER, from 1, A..C a colour and . empty; then why).\n"
    "             Exit status 0 a line decides cells (or nothing is left), 1 no\n"
    "             single line does (the hint then names a cell that trying out\n"
    "             decides, or says that search is needed), the board cannot be,\n"
    "             or it has cells that differ from the solution the file\n"
    "             carries; 2 as below\n"
    "  --limit SECONDS  with --full, stop after this many seconds (default 60;\n"
    "             0: no limit)\n"
    "  -h, --help show this text\n"
    "  --version  show the version and stop\n"
    "\n"
    "Exit status: 0 the puzzle is solved, 1 it is not solved (the solver got\n"
    "stuck or found a contradiction), 2 the file could not be read, the puzzle\n"
    "was refused, the board or OUTPUT could not be written (standard output\n"
    "included, as on a full disk) or the arguments are wrong.\n";

// The screen of a terminal: messages go to standard error, nothing is drawn.
class TerminalScherm : public StilScherm {
public:
    TerminalScherm(bool uitgebreid, std::function<void()> bijGebeurtenis)
        : uitgebreid_(uitgebreid), bijGebeurtenis_(std::move(bijGebeurtenis))
    {
    }

    void VerwerkGebeurtenissen() override
    {
        if (bijGebeurtenis_) bijGebeurtenis_();
    }

    Antwoord ToonBericht(const BerichtVerzoek& v) override
    {
        if (!v.modaal && !uitgebreid_) return Antwoord::Geen;
        Schrijf(v.tekst ? *v.tekst : "message " + std::to_string(v.soort));
        return v.modaal ? Antwoord::Ok : Antwoord::Geen;
    }
    void WerkBerichtBij(const std::string& tekst) override
    {
        if (uitgebreid_) Schrijf(tekst);
    }

private:
    static void Schrijf(std::string tekst)
    {
        for (char& c : tekst)
            if (c == '\n' || c == '\r') c = ' ';
        std::cerr << tekst << '\n';
    }
    bool uitgebreid_;
    std::function<void()> bijGebeurtenis_;
};

std::string ProgrammaMap(const char* argv0)
{
    std::error_code fout;
    auto pad = std::filesystem::read_symlink("/proc/self/exe", fout);
    if (fout) pad = std::filesystem::absolute(argv0, fout);
    return pad.parent_path().string();
}

// Standard output is checked too: a board lost on a full disk is a failure.
bool UitvoerGeschreven()
{
    errno = 0;
    std::cout.flush();
    if (std::cout) return true;
    std::cerr << "tegelraadsel-solve: cannot write to standard output"
              << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << "\n";
    return false;
}

}  // namespace

namespace tr {
namespace {

// Prints the board (or, with "-o -", the result file) and saves OUTPUT.
// False when something could not be written.
bool SchrijfUitkomst(Toepassing& t, const std::string& uitvoer)
{
    const Puzzel& p = t.puzzel;
    std::string bord;
    for (int rij = 0; rij < p.Rijen; ++rij) {
        for (int kolom = 0; kolom < p.Kolommen; ++kolom)
            bord += LetterVanKleur(p.Vakken[static_cast<std::size_t>(rij * p.Kolommen + kolom)].Kleur);
        bord += '\n';
    }
    // "-o -" puts the result file where the board would go; a file named
    // "-" is never made.
    const bool naarUitvoer = uitvoer == "-";
    if (!naarUitvoer) std::cout << bord;
    // The file is still saved when the board could not be shown.
    bool geschreven = UitvoerGeschreven();

    if (naarUitvoer) {
        t.puzzel.PuzzelLeeg = false;
        std::cout << SchrijfPuzzel(p);
        geschreven = UitvoerGeschreven();
    } else if (!uitvoer.empty()) {
        t.puzzel.PuzzelLeeg = false;
        const OpslagUitkomst u = SlaBestandOp(uitvoer, SchrijfPuzzel(p));
        if (!u.Gelukt()) {
            std::cerr << "tegelraadsel-solve: cannot write " << uitvoer << ": " << OpslagReden(t.teksten, u) << "\n";
            geschreven = false;
        }
    }
    return geschreven;
}

// --full: the full solver on the clues alone; its outcome and difficulty on
// standard error, a solution (or the cells it was sure of) as the board.
int VolledigOplossen(Toepassing& t, const PuzzelKeuze& keuze, const std::string& uitvoer, double limiet)
{
    VolResultaat r;
    bool gelezen = false;
    const bool zonderFout = VoerUit(t, [&] {
        if (LeesPuzzelBestand(t, keuze.pad, XmlLezer(), keuze.nummer) != Verloop::Gelukt) return;
        VolOpties opties;
        opties.tijdslimiet = std::chrono::milliseconds(static_cast<long long>(limiet * 1000));
        try {
            r = LosVolledig(VolPuzzelUitGetallen(t.puzzel), opties);
        } catch (const std::invalid_argument&) {
            r.uitkomst = VolUitkomst::Geen;
        }
        Puzzel& p = t.puzzel;
        const std::vector<std::uint8_t>* cellen = r.oplossingen.empty() ? &r.bord : &r.oplossingen.front();
        const std::vector<VakInhoud> codes = ModelKleuren(*cellen, true);
        for (std::size_t i = 0; i < codes.size() && i < p.Vakken.size(); ++i) {
            if ((*cellen)[i] == VolOnbeslist) continue;
            p.Vakken[i].Kleur = codes[i];
            p.Vakken[i].PuzzelKleur = KleurNaarPuzzelKleur(p, codes[i]);
        }
        gelezen = true;
    });
    if (!zonderFout || !gelezen) return 2;
    switch (r.uitkomst) {
    case VolUitkomst::Uniek: Bericht(t, BerichtVolledigUniek, MoeilijkheidNaam(t.teksten, r.moeilijkheid)); break;
    case VolUitkomst::Meerdere: Bericht(t, BerichtVolledigMeerdere, std::to_string(r.verschillen.size())); break;
    case VolUitkomst::Geen: Bericht(t, BerichtVolledigGeen); break;
    case VolUitkomst::Gestopt: Bericht(t, BerichtVolledigGestopt); break;
    }
    if (!SchrijfUitkomst(t, uitvoer)) return 2;
    return r.uitkomst == VolUitkomst::Uniek ? 0 : 1;
}

char TipLetter(std::uint8_t inhoud) { return inhoud == VolLeeg ? '.' : static_cast<char>('A' + inhoud - 1); }

// --hint: one hint for the board as the file holds it, judged against the
// solution the file carries, if any.
int TipGeven(Toepassing& t, const PuzzelKeuze& keuze)
{
    std::optional<Tip> tip;
    const bool zonderFout = VoerUit(t, [&] {
        if (LeesPuzzelBestand(t, keuze.pad, XmlLezer(), keuze.nummer) != Verloop::Gelukt) return;
        // Every line showing its numbers is solved, whatever the white cells are.
        if (AlleLijnenKlaar(t.puzzel)) tip = Tip{};
        else tip = ZoekTip(VolPuzzelUitGetallen(t.puzzel), TipBord(t.puzzel), TipOplossing(t.puzzel));
    });
    if (!zonderFout || !tip) return 2;
    const int breedte = t.puzzel.Kolommen;
    auto vak = [&](int v, std::uint8_t inhoud) {
        return std::to_string(v / breedte + 1) + "," + std::to_string(v % breedte + 1) + "=" + TipLetter(inhoud);
    };
    if (tip->soort == TipSoort::Lijn) {
        std::cout << TipLijnNaam(t.teksten, tip->lijnSoort, tip->lijn) << "\n";
        std::string vakken;
        for (const TipVak& v : tip->vakken) {
            if (!vakken.empty()) vakken += ' ';
            vakken += vak(v.vak, v.waarde);
        }
        std::cout << vakken << "\n";
    } else if (tip->soort == TipSoort::MeerdereLijnen) {
        std::cout << vak(tip->vak, tip->waarde) << "\n";
    }
    std::cout << TipUitleg(t.teksten, *tip, TipKleurenVan(t.puzzel)) << "\n";
    if (!UitvoerGeschreven()) return 2;
    return tip->soort == TipSoort::Lijn || tip->soort == TipSoort::Opgelost ? 0 : 1;
}

}  // namespace

int SolveProgramma(int argc, char** argv, const std::function<void()>& bijGebeurtenis)
{
    std::string uitvoer;
    std::string puzzel;
    bool uitgebreid = false;
    bool strikt = false;
    bool lijst = false;
    bool volledig = false;
    bool tip = false;
    double limiet = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << Gebruik;
            return UitvoerGeschreven() ? 0 : 2;
        }
        if (a == "--version") {
            std::cout << "tegelraadsel-solve " << Versie << "\n";
            return UitvoerGeschreven() ? 0 : 2;
        }
        if (a == "-v") {
            uitgebreid = true;
        } else if (a == "--list") {
            lijst = true;
        } else if (a == "--strict") {
            strikt = true;
        } else if (a == "--hint") {
            tip = true;
        } else if (a == "--full") {
            volledig = true;
        } else if (a == "--limit") {
            char* einde = nullptr;
            if (i + 1 < argc) limiet = std::strtod(argv[i + 1], &einde);
            if (i + 1 >= argc || einde == argv[i + 1] || *einde != '\0' || !(limiet >= 0) || limiet > 1e6) {
                std::cerr << "tegelraadsel-solve: --limit needs a number of seconds\n" << Gebruik;
                return 2;
            }
            ++i;
        } else if (a == "-o") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::cerr << "tegelraadsel-solve: -o needs a file name\n" << Gebruik;
                return 2;
            }
            uitvoer = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            std::cerr << "tegelraadsel-solve: unknown option " << a << "\n" << Gebruik;
            return 2;
        } else if (puzzel.empty()) {
            puzzel = a;
        } else {
            std::cerr << "tegelraadsel-solve: only one puzzle file can be given\n" << Gebruik;
            return 2;
        }
    }
    if (puzzel.empty()) {
        std::cerr << Gebruik;
        return 2;
    }

    TerminalScherm scherm(uitgebreid, bijGebeurtenis);
    Toepassing t(scherm);
    if (!LaadTaal(t.teksten, 2, ProgrammaMap(argv[0])))
        std::cerr << "tegelraadsel-solve: the English texts (tren_uk.dll) were not found; messages show their numbers\n";

    const PuzzelKeuze keuze = SplitsKeuze(puzzel);
    if (lijst) {
        std::optional<std::vector<LidInfo>> leden;
        if (!VoerUit(t, [&] { leden = LeesLeden(t, keuze.pad, XmlLezer()); }) || !leden) return 2;
        const bool alle = DrukLeden(std::cout, keuze.pad, *leden, t.teksten);
        return !UitvoerGeschreven() ? 2 : alle ? 0 : 1;
    }

    if (tip) return TipGeven(t, keuze);
    if (volledig) return VolledigOplossen(t, keuze, uitvoer, limiet);

    // A fault inside the program is reported (message 937) like any other
    // failure, instead of ending the process.
    auto r = OplosUitkomst::Geweigerd;
    const bool zonderFout = VoerUit(t, [&] {
        if (LeesPuzzelBestand(t, keuze.pad, XmlLezer(), keuze.nummer) != Verloop::Gelukt) return;
        OplosOpties opties;
        opties.tekenen = false;
        opties.gebeurtenisIntervalMs = 0;
        opties.strict = strikt;
        r = PuzzelOplossen(t, opties);
    });
    if (!zonderFout || r == OplosUitkomst::Geweigerd) return 2;
    Bericht(t, r == OplosUitkomst::Opgelost ? BerichtOpgelost : BerichtNietOpgelost);

    if (!SchrijfUitkomst(t, uitvoer)) return 2;
    return r == OplosUitkomst::Opgelost ? 0 : 1;
}

}  // namespace tr
