// The print program, run as a user runs it: puzzles into one PDF file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <filesystem>

#include "Versie.h"

namespace tr {
namespace {

// Runs tegelraadsel-print as a separate process and checks its exit status, its messages and the
// PDF it makes. Draai starts it, if need be in a chosen folder or with standard output sent to a
// file. Pages are counted in the raw bytes of the PDF by PaginasIn, without a PDF library. Tests
// about what must not be written compare file contents or folder listings.
struct Uitvoer {
    int status = -1;
    QString fout;
    QByteArray uit;  // standard output
};

// Runs the program in `map` (the current folder when empty), its standard
// output into `uitBestand` when one is given.
Uitvoer Draai(const QStringList& argumenten, const QString& map = {}, const QString& uitBestand = {})
{
    QProcess p;
    if (!map.isEmpty()) p.setWorkingDirectory(map);
    // The output then goes to that file, and the uit field of the result stays empty.
    if (!uitBestand.isEmpty()) p.setStandardOutputFile(uitBestand);
    p.start(QString(TR_BIN_DIR) + "/tegelraadsel-print", argumenten);
    p.waitForFinished(60000);
    // After a crash the exit code means nothing; -1 keeps it from passing for a status the tests
    // expect.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            p.readAllStandardOutput()};
}

// Counts the page objects. The character after "Page" must not be an s, so "/Type /Page" counts
// and the page tree's "/Type /Pages" does not. This works as long as these objects stand
// uncompressed in the file.
int PaginasIn(const QByteArray& pdf)
{
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// An unreadable file gives -1, which differs from a PDF without pages.
int Paginas(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return PaginasIn(f.readAll());
}

QByteArray Inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kVoorbeelden = QString(TR_SOURCE_DIR) + "/examples/";

TEST(PrintProgramma, ElkePuzzelEenPaginaEnMetOplossingTwee)
{
    QTemporaryDir map;
    const QString pdf = map.filePath("uit.pdf");
    const QStringList puzzels = {kVoorbeelden + "huis.trfe", kVoorbeelden + "vis.trfm"};
    Uitvoer u = Draai(QStringList{"-o", pdf} + puzzels);
    EXPECT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_EQ(Paginas(pdf), 2);
    // Writes over the PDF of the first run. Each puzzle now takes two pages, so 2 becomes 4.
    u = Draai(QStringList{"-o", pdf, "--solution"} + puzzels);
    EXPECT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_EQ(Paginas(pdf), 4);
}

TEST(PrintProgramma, OnleesbareBestandenWordenGenoemd)
{
    QTemporaryDir map;
    const QString pdf = map.filePath("uit.pdf");
    const QString kapot = QString(TR_SOURCE_DIR) + "/tests/files/fixtures/versie03.trfe";
    const Uitvoer u = Draai({"-o", pdf, kVoorbeelden + "huis.trfe", map.filePath("weg.trfe"), kapot});
    // One bad file is enough for status 2, even though a PDF is made from the rest.
    EXPECT_EQ(u.status, 2);
    EXPECT_TRUE(u.fout.contains("weg.trfe")) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.contains("versie03.trfe")) << u.fout.toStdString();
    EXPECT_EQ(Paginas(pdf), 1) << "the readable puzzle is printed all the same";
    EXPECT_EQ(Draai({"-o", ""}).status, 2);
}


TEST(PrintProgramma, SchrijftNooitOverEenVanDePuzzels)
{
    // -o with one of the puzzles, under any name, turned the puzzle into a PDF.
    struct Geval {
        const char* naam;
        // May first create the link it names, so it has to run after the puzzle has been copied
        // into the folder.
        QString (*uitvoer)(const QDir& map);  // makes the name -o gets
    };
    const Geval gevallen[] = {
        {"the same name", [](const QDir& m) { return m.filePath("puzzel.trfe"); }},
        {"another spelling", [](const QDir& m) { return m.filePath("sub/../puzzel.trfe"); }},
        {"a symbolic link",
         [](const QDir& m) {
             QFile::link(m.filePath("puzzel.trfe"), m.filePath("link.pdf"));
             return m.filePath("link.pdf");
         }},
        {"a hard link",
         [](const QDir& m) {
             // Both names belong to one file and neither path leads to the other, so comparing
             // resolved paths is not enough here; the files themselves have to be compared.
             std::filesystem::create_hard_link(m.filePath("puzzel.trfe").toStdString(),
                                               m.filePath("hard.pdf").toStdString());
             return m.filePath("hard.pdf");
         }},
    };
    const QByteArray puzzel = Inhoud(kVoorbeelden + "huis.trfe");
    // Without this check an unreadable example would make the later comparison one of two empty
    // contents.
    ASSERT_FALSE(puzzel.isEmpty());
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir tijdelijk;
        const QDir map(tijdelijk.path());
        // The spelling "sub/../puzzel.trfe" only resolves when this folder exists.
        map.mkdir("sub");
        QFile::copy(kVoorbeelden + "huis.trfe", map.filePath("puzzel.trfe"));
        const QString uit = g.uitvoer(map);
        // Listed after the link was made, so that the link itself does not count as something the
        // program wrote.
        const QStringList voor = map.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // The puzzle at risk comes second, so checking the output against the first source alone
        // would not do.
        const Uitvoer u = Draai({"-o", uit, kVoorbeelden + "vis.trfm", map.filePath("puzzel.trfe")});
        EXPECT_EQ(u.status, 2);
        EXPECT_TRUE(u.fout.contains(uit)) << u.fout.toStdString();
        EXPECT_EQ(Inhoud(map.filePath("puzzel.trfe")), puzzel) << "the puzzle is left as it was";
        EXPECT_EQ(map.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), voor) << "nothing is written";
    }
}

TEST(PrintProgramma, MinIsStandaardUitvoer)
{
    QTemporaryDir map;
    // Run in an empty folder, where a file literally named "-" would show up.
    Uitvoer u = Draai({"-o", "-", kVoorbeelden + "huis.trfe", kVoorbeelden + "vis.trfm"}, map.path());
    EXPECT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.uit.startsWith("%PDF")) << "the PDF on standard output";
    EXPECT_EQ(PaginasIn(u.uit), 2);
    EXPECT_TRUE(QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty())
        << "no file is made, \"-\" least of all";
    // A standard output that cannot take it is a failure, said as one.
    u = Draai({"-o", "-", kVoorbeelden + "huis.trfe"}, map.path(), "/dev/full");
    // On Linux /dev/full refuses each write as if the disk were full. With buffered output that
    // may show only at the last flush, so the program must check that as well.
    EXPECT_EQ(u.status, 2);
    EXPECT_TRUE(u.fout.contains("standard output")) << u.fout.toStdString();
}

TEST(PrintProgramma, VersieEnGebruik)
{
    Uitvoer u = Draai({"--version"});
    EXPECT_EQ(u.status, 0);
    EXPECT_EQ(u.uit, QByteArray("tegelraadsel-print ") + Versie + "\n");
    u = Draai({"--help"});
    EXPECT_EQ(u.status, 0);
    EXPECT_TRUE(u.uit.contains("-o -")) << u.uit.toStdString();
    EXPECT_TRUE(u.uit.contains("--version"));
}

TEST(PrintProgramma, AlleenEenOntbrekendBestandHeetOntbrekend)
{
    // A file that cannot be looked at is not called missing: the reader says
    // what is wrong with it.
    QTemporaryDir map;
    // A link that points to itself can never be resolved, so the system reports a loop and not a
    // missing file.
    const QString lus = map.filePath("lus.trfe");
    ASSERT_TRUE(QFile::link(lus, lus));
    // With its suffix the name has 305 characters, more than the 255 bytes that common Linux file
    // systems allow.
    const QString lang = map.filePath(QString(300, 'x') + ".trfe");
    ASSERT_TRUE(QDir(map.path()).mkdir("map.trfe"));
    const struct {
        QString pad;
        QString oorzaak;
    } gevallen[] = {
        {lus, " may not be read: Too many levels of symbolic links."},
        {lang, " may not be read: File name too long."},
        {map.filePath("map.trfe"), " is a folder, not a file."},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = Draai({"-o", map.filePath("uit.pdf"), g.pad});
        EXPECT_EQ(u.status, 2);
        // One line, with the file and its cause.
        EXPECT_TRUE(u.fout.contains(g.pad + ": The file could not be opened: " + g.pad + g.oorzaak + "\n"))
            << u.fout.toStdString();
        EXPECT_FALSE(u.fout.contains("no such file")) << u.fout.toStdString();
    }
    // The counterpart: a file that is truly absent does get the short message.
    const Uitvoer u = Draai({"-o", map.filePath("uit.pdf"), map.filePath("weg.trfe")});
    EXPECT_TRUE(u.fout.contains("weg.trfe: no such file")) << u.fout.toStdString();
}

}  // namespace
}  // namespace tr
