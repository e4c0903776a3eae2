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

#include "board/QtAfdruk.h"
#include "commands/PuzzelLezen.h"
#include "commands/VreemdLezen.h"
#include "PrintOpties.h"
#include "PuzzelKeuze.h"
#include "files/Opslag.h"
#include "model/Palet.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

namespace {

using namespace tr;

int Fout(const std::string& tekst) { return tr::Fout(PrintKop, tekst); }

// The first of the puzzles that is the output file itself, under any name
// (a link, a hard link); empty when none is.
std::string PuzzelAlsUitvoer(const std::vector<std::string>& puzzels, const std::string& uit)
{
    // `equivalent` compares the files themselves, not the spelling of their paths. With `ec` it
    // does not throw: when the output does not exist yet it yields false, so a new file name
    // passes.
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
    // Only a definite not_found counts. A refused directory, for one, gives another file type and
    // so false.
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
        std::cerr << PrintKop.naam << ": " << bestand << ": " << tekst << "\n";
        return Antwoord::Ok;
    }
};

// Overwrites the colour of every cell: white for a blank board, else the colour from `Voorbeeld`.
// Cells past the end of a shorter `Voorbeeld` turn white too. `Kleur` and `PuzzelKleur` are set
// together so that they agree.
void ZetBord(Puzzel& p, bool oplossing)
{
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const VakInhoud code =
            oplossing && k < p.Voorbeeld.size() ? p.Voorbeeld[k].Kleur : VakInhoud::Wit;
        p.Vakken[k].Kleur = code;
        p.Vakken[k].PuzzelKleur = KleurNaarPuzzelKleur(p, code);
    }
    // Ticks on the clues are cleared for both pages, so marks kept in the file are not printed.
    for (TGetalVak& g : p.GetalVakken) g.Gevinkt = false;
}

// --list: the puzzles of each file, one a line; nothing is printed.
int ToonLedenVanAlle(const std::vector<std::string>& puzzels, const Teksten& teksten)
{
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
    const bool geschreven = UitvoerGeschreven(PrintKop);
    return !gelezen || !geschreven ? 2 : alle ? 0 : 1;
}

// The pages of one puzzle: the board blank, then with its solution when it
// is asked for and the puzzle carries one. False when the PDF printer
// cannot be started.
bool TekenPaginas(QPrinter& printer, QPainter& schilder, bool& begonnen, Toepassing& t, bool oplossing)
{
    Puzzel& p = t.puzzel;
    const std::string titel = p.BestandNaam + p.BestandExtensie;
    const bool metOplossing = oplossing && p.VoorbeeldAanwezig;
    for (bool opgelost : {false, true}) {
        if (opgelost && !metOplossing) break;
        ZetBord(p, opgelost);
        ZetAfdrukRichting(printer, p);
        if (!begonnen) {
            if (!schilder.begin(&printer)) return false;
            begonnen = true;
        } else {
            printer.newPage();
        }
        TekenPagina(schilder, printer, p, t.weergave, titel);
    }
    return true;
}

// The finished PDF from the scratch file to OUT.pdf or standard output.
int SchrijfPdf(const QString& tijdelijk, const std::string& uit, const Teksten& teksten)
{
    QFile f(tijdelijk);
    if (!f.open(QIODevice::ReadOnly)) return Fout("the PDF could not be made");
    const QByteArray pdf = f.readAll();
    const std::string_view inhoud(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    if (uit == "-") {
        std::cout.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
        if (!UitvoerGeschreven(PrintKop)) return Fout("cannot write the PDF to standard output");
    } else {
        const OpslagUitkomst u = SlaBestandOp(uit, inhoud);
        if (!u.Gelukt()) return Fout("cannot write " + uit + ": " + OpslagReden(teksten, u));
    }
    return 0;
}

// Every puzzle that can be read into one PDF; each one that cannot is named.
int MaakPdf(const std::vector<PuzzelKeuze>& keuzes, const PrintOpties& o, const Teksten& teksten)
{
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
        if (!TekenPaginas(printer, schilder, begonnen, t, o.oplossing))
            return Fout("the PDF printer could not be started");
    }
    if (!begonnen) return Fout("no puzzle could be read; nothing was written");
    schilder.end();
    if (const int status = SchrijfPdf(tijdelijk, o.uit, teksten)) return status;
    return alles ? 0 : 2;
}

// The puzzles as PUZZLE#N, never printed over one of themselves.
int DrukAf(PrintOpties o, int& argc, char** argv)
{
    std::vector<PuzzelKeuze> keuzes;
    for (std::string& pad : o.puzzels) {
        keuzes.push_back(SplitsKeuze(pad));
        pad = keuzes.back().pad;
    }
    if (o.uit != "-" && !o.lijst) {
        const std::string zelf = PuzzelAlsUitvoer(o.puzzels, o.uit);
        if (!zelf.empty()) return Fout(o.uit + " is the puzzle " + zelf + " itself; it is not written over");
    }
    // No window is shown: without a display the offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The reader's messages in English, from the language file beside this program.
    Teksten teksten;
    LaadTaal(teksten, 2, QCoreApplication::applicationDirPath().toStdString());
    return o.lijst ? ToonLedenVanAlle(o.puzzels, teksten) : MaakPdf(keuzes, o, teksten);
}

}  // namespace

int main(int argc, char** argv)
{
    PrintOpties opties;
    if (const auto status = BeantwoordKop(PrintKop, LeesPrintOpties(Argumenten(argc, argv), opties))) return *status;
    return DrukAf(std::move(opties), argc, argv);
}
