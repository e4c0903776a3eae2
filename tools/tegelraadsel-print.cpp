// tegelraadsel-print: prints puzzle files into one PDF file, each on its own
// page as the program prints it (the board blank, the clues, the title), and
// with --solution a second page per puzzle with its solution filled in.

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QFile>
#include <iostream>
#include <string>
#include <vector>

#include "board/QtAfdruk.h"
#include "commands/PuzzelLezen.h"
#include "files/Opslag.h"
#include "model/Palet.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

#include <filesystem>

namespace {

using namespace tr;

constexpr const char* Gebruik =
    "Usage: tegelraadsel-print [-o OUT.pdf] [--solution] PUZZLE...\n"
    "\n"
    "Prints each puzzle file (.trfe or .trfm) on its own page of one PDF file,\n"
    "as the Tegelraadsel program prints it: the title, the clues and the board,\n"
    "blank. OUT.pdf is tegelraadsel.pdf when -o is not given; it is replaced\n"
    "only once the new file is complete.\n"
    "\n"
    "  -o OUT.pdf   the PDF file to write\n"
    "  --solution   after each puzzle a page with its solution filled in\n"
    "               (for puzzles that carry one)\n"
    "  -h, --help   show this text\n"
    "\n"
    "Exit status: 0 every puzzle printed, 2 a file could not be read (each one\n"
    "is named), the PDF could not be written, or the arguments are wrong.\n";

// Reading errors to standard error, with the file's name.
class FoutScherm : public StilScherm {
public:
    std::string bestand;
    int ToonBericht(const BerichtVerzoek& v) override
    {
        std::cerr << "tegelraadsel-print: " << bestand << ": "
                  << (v.tekst && !v.tekst->empty() ? *v.tekst : "cannot be read (message " + std::to_string(v.soort) + ")")
                  << "\n";
        return AntwoordOk;
    }
};

void ZetBord(Puzzel& p, bool oplossing)
{
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const std::uint8_t code =
            oplossing && k < p.Voorbeeld.size() ? p.Voorbeeld[k].Kleur : static_cast<std::uint8_t>(KleurCodeWit);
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
    std::vector<std::string> puzzels;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << Gebruik << std::flush;
            return std::cout ? 0 : 2;
        }
        if (a == "--solution") {
            oplossing = true;
        } else if (a == "-o") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::cerr << "tegelraadsel-print: -o needs a file name\n" << Gebruik;
                return 2;
            }
            uit = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            std::cerr << "tegelraadsel-print: unknown option " << a << "\n" << Gebruik;
            return 2;
        } else {
            puzzels.push_back(a);
        }
    }
    if (puzzels.empty()) {
        std::cerr << Gebruik;
        return 2;
    }
    // No window is shown: without a display the offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The reader's messages in English, from the language file beside this program.
    Teksten teksten;
    LaadTaal(teksten, 2, QCoreApplication::applicationDirPath().toStdString());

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
    for (const std::string& pad : puzzels) {
        FoutScherm scherm;
        scherm.bestand = pad;
        Toepassing t(scherm);
        t.teksten = teksten;
        std::error_code ec;
        if (!std::filesystem::exists(pad, ec)) {
            std::cerr << "tegelraadsel-print: " << pad << ": no such file\n";
            alles = false;
            continue;
        }
        if (LeesPuzzel(t, pad) != Gelukt) {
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
                if (!schilder.begin(&printer)) {
                    std::cerr << "tegelraadsel-print: the PDF printer could not be started\n";
                    return 2;
                }
                begonnen = true;
            } else {
                printer.newPage();
            }
            TekenPagina(schilder, printer, p, t.weergave, titel);
        }
    }
    if (!begonnen) {
        std::cerr << "tegelraadsel-print: no puzzle could be read; nothing was written\n";
        return 2;
    }
    schilder.end();

    QFile f(tijdelijk);
    if (!f.open(QIODevice::ReadOnly)) {
        std::cerr << "tegelraadsel-print: the PDF could not be made\n";
        return 2;
    }
    const QByteArray pdf = f.readAll();
    const OpslagUitkomst u = SlaBestandOp(uit, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (!u.Gelukt()) {
        std::cerr << "tegelraadsel-print: cannot write " << uit << ": " << OpslagReden(teksten, u) << "\n";
        return 2;
    }
    return alles ? 0 : 2;
}
