// tegelraadsel-print: prints puzzle files into one PDF file, each on its own
// page as the program prints it (the board blank, the clues, the title), and
// with --solution a second page per puzzle with its solution filled in.

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Versie.h"
#include "board/QtAfdruk.h"
#include "commands/PuzzelLezen.h"
#include "commands/VreemdLezen.h"
#include "PuzzelKeuze.h"
#include "files/Opslag.h"
#include "model/Palet.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

namespace {

using namespace tr;

constexpr const char* Gebruik =
    "Usage: tegelraadsel-print [-o OUT.pdf] [--solution] PUZZLE[#N]...\n"
    "       tegelraadsel-print --list PUZZLE...\n"
    "\n"
    "Prints each puzzle file (.trfe or .trfm, .non or .nonpack, webpbn XML;\n"
    "PUZZLE#N is puzzle N, from 1, of a bundle or set) on its own page of one PDF file,\n"
    "as the Tegelraadsel program prints it: the title, the clues and the board,\n"
    "blank. OUT.pdf is tegelraadsel.pdf when -o is not given; it is replaced\n"
    "only once the new file is complete, and never when it is one of the\n"
    "puzzles.\n"
    "\n"
    "  -o OUT.pdf   the PDF file to write; -o - writes it to standard output\n"
    "  --list       print the puzzles each file holds, one a line (PUZZLE#N,\n"
    "               title, columns x rows, colours, and why for one that\n"
    "               cannot be opened), and print nothing else\n"
    "  --solution   after each puzzle a page with its solution filled in\n"
    "               (for puzzles that carry one)\n"
    "  -h, --help   show this text\n"
    "  --version    show the program's version\n"
    "\n"
    "Exit status: 0 every puzzle printed, 1 with --list a puzzle cannot be\n"
    "opened, 2 a file could not be read (each one\n"
    "is named), the PDF could not be written, or the arguments are wrong.\n";

constexpr const char* Naam = "tegelraadsel-print";

int Fout(const std::string& tekst)
{
    std::cerr << Naam << ": " << tekst << "\n";
    return 2;
}

// The first of the puzzles that is the output file itself, under any name
// (a link, a hard link); empty when none is.
std::string PuzzelAlsUitvoer(const std::vector<std::string>& puzzels, const std::string& uit)
{
    for (const std::string& pad : puzzels) {
        std::error_code ec;
        if (std::filesystem::equivalent(pad, uit, ec)) return pad;
    }
    return {};
}

// Whether the file is surely not there; other failures to look at it are
// left to the reader, which names them.
bool BestaatNiet(const std::string& pad)
{
    std::error_code ec;
    return std::filesystem::status(pad, ec).type() == std::filesystem::file_type::not_found;
}

// Reading errors to standard error, with the file's name.
class FoutScherm : public StilScherm {
public:
    std::string bestand;
    Antwoord ToonBericht(const BerichtVerzoek& v) override
    {
        // One line per file, as every other line of this tool.
        std::string tekst =
            v.tekst && !v.tekst->empty() ? *v.tekst : "cannot be read (message " + std::to_string(v.soort) + ")";
        for (char& c : tekst)
            if (c == '\n' || c == '\r') c = ' ';
        std::cerr << Naam << ": " << bestand << ": " << tekst << "\n";
        return Antwoord::Ok;
    }
};

void ZetBord(Puzzel& p, bool oplossing)
{
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const VakInhoud code =
            oplossing && k < p.Voorbeeld.size() ? p.Voorbeeld[k].Kleur : VakInhoud::Wit;
        p.Vakken[k].Kleur = code;
        p.Vakken[k].PuzzelKleur = KleurNaarPuzzelKleur(p, code);
    }
    for (TGetalVak& g : p.GetalVakken) g.Gevinkt = false;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string uit = "tegelraadsel.pdf";
    bool oplossing = false;
    bool lijst = false;
    std::vector<std::string> puzzels;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << Gebruik << std::flush;
            return std::cout ? 0 : 2;
        }
        if (a == "--version") {
            std::cout << Naam << " " << Versie << "\n" << std::flush;
            return std::cout ? 0 : 2;
        }
        if (a == "--solution") {
            oplossing = true;
        } else if (a == "--list") {
            lijst = true;
        } else if (a == "-o") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                Fout("-o needs a file name");
                std::cerr << Gebruik;
                return 2;
            }
            uit = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            Fout("unknown option " + a);
            std::cerr << Gebruik;
            return 2;
        } else {
            puzzels.push_back(a);
        }
    }
    if (puzzels.empty()) {
        std::cerr << Gebruik;
        return 2;
    }
    std::vector<PuzzelKeuze> keuzes;
    for (std::string& pad : puzzels) {
        keuzes.push_back(SplitsKeuze(pad));
        pad = keuzes.back().pad;
    }
    const bool naarUitvoer = uit == "-";
    if (!naarUitvoer && !lijst) {
        const std::string zelf = PuzzelAlsUitvoer(puzzels, uit);
        if (!zelf.empty()) return Fout(uit + " is the puzzle " + zelf + " itself; it is not written over");
    }
    // No window is shown: without a display the offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The reader's messages in English, from the language file beside this program.
    Teksten teksten;
    LaadTaal(teksten, 2, QCoreApplication::applicationDirPath().toStdString());

    if (lijst) {
        bool gelezen = true, alle = true;
        for (const std::string& pad : puzzels) {
            FoutScherm scherm;
            scherm.bestand = pad;
            Toepassing t(scherm);
            t.teksten = teksten;
            const auto leden = LeesLeden(t, pad, XmlLezer());
            if (leden) alle = DrukLeden(std::cout, pad, *leden, teksten) && alle;
            gelezen = gelezen && leden.has_value();
        }
        std::cout.flush();
        return !gelezen || !std::cout ? 2 : alle ? 0 : 1;
    }

    QTemporaryDir map;
    const QString tijdelijk = map.filePath("afdruk.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tijdelijk);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setDocName("Tegelraadsel");

    QPainter schilder;
    bool begonnen = false, alles = true;
    for (const PuzzelKeuze& keuze : keuzes) {
        const std::string& pad = keuze.pad;
        FoutScherm scherm;
        scherm.bestand = pad;
        Toepassing t(scherm);
        t.teksten = teksten;
        if (BestaatNiet(pad)) {
            Fout(pad + ": no such file");
            alles = false;
            continue;
        }
        if (LeesPuzzelBestand(t, pad, XmlLezer(), keuze.nummer) != Verloop::Gelukt) {
            alles = false;
            continue;
        }
        Puzzel& p = t.puzzel;
        const std::string titel = p.BestandNaam + p.BestandExtensie;
        const bool metOplossing = oplossing && p.VoorbeeldAanwezig;
        for (bool opgelost : {false, true}) {
            if (opgelost && !metOplossing) break;
            ZetBord(p, opgelost);
            ZetAfdrukRichting(printer, p);
            if (!begonnen) {
                if (!schilder.begin(&printer)) return Fout("the PDF printer could not be started");
                begonnen = true;
            } else {
                printer.newPage();
            }
            TekenPagina(schilder, printer, p, t.weergave, titel);
        }
    }
    if (!begonnen) return Fout("no puzzle could be read; nothing was written");
    schilder.end();

    QFile f(tijdelijk);
    if (!f.open(QIODevice::ReadOnly)) return Fout("the PDF could not be made");
    const QByteArray pdf = f.readAll();
    const std::string_view inhoud(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    if (naarUitvoer) {
        std::cout.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
        std::cout.flush();
        if (!std::cout) return Fout("cannot write the PDF to standard output");
    } else {
        const OpslagUitkomst u = SlaBestandOp(uit, inhoud);
        if (!u.Gelukt()) return Fout("cannot write " + uit + ": " + OpslagReden(teksten, u));
    }
    return alles ? 0 : 2;
}
