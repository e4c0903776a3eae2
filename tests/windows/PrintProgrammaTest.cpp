// The print program, run as a user runs it: puzzles into one PDF file.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tr {
namespace {

struct Uitvoer {
    int status = -1;
    QString fout;
};

Uitvoer Draai(const QStringList& argumenten)
{
    QProcess p;
    p.start(QString(TR_BIN_DIR) + "/tegelraadsel-print", argumenten);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

int Paginas(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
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
    EXPECT_EQ(u.status, 2);
    EXPECT_TRUE(u.fout.contains("weg.trfe")) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.contains("versie03.trfe")) << u.fout.toStdString();
    EXPECT_EQ(Paginas(pdf), 1) << "the readable puzzle is printed all the same";
    EXPECT_EQ(Draai({"-o", ""}).status, 2);
}

}  // namespace
}  // namespace tr
