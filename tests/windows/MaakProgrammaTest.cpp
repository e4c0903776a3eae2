// tegelraadsel-make, run as a user runs it: a puzzle from a picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tr {
namespace {

struct Uitvoer {
    int status = -1;
    QString uit, fout;
};

Uitvoer Draai(const QStringList& argumenten)
{
    QProcess p;
    p.start(QString(TR_BIN_DIR) + "/tegelraadsel-make", argumenten);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString Lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// The section of a puzzle file from its header line up to the next one.
QString Sectie(const QString& inhoud, const QString& kop)
{
    const qsizetype begin = inhoud.indexOf(kop);
    if (begin < 0) return {};
    const qsizetype einde = inhoud.indexOf("\r\n[", begin + 1);
    return inhoud.mid(begin, einde < 0 ? -1 : einde - begin);
}

QString Kop(const QString& inhoud, const QString& sleutel)
{
    const auto m = QRegularExpression("^" + sleutel + "=(\\S*)", QRegularExpression::MultilineOption).match(inhoud);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A picture from rows of letters, `k` pixels per letter.
QString Teken(const QString& pad, const QStringList& rijen, int k, const QMap<QChar, QColor>& kleuren)
{
    QImage beeld(static_cast<int>(rijen[0].size()) * k, static_cast<int>(rijen.size()) * k, QImage::Format_RGB32);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) beeld.setPixelColor(x, y, kleuren.value(rijen[y / k][x / k], Qt::white));
    beeld.save(pad, nullptr, 90);
    return pad;
}

// The picture of the fixture vos.trfe: A navy, B orange.
const QStringList kVos = {"..AAAA..", ".AABBAA.", "AABBBBAA", "..BBBB..", "..B..B..", ".AA..AA."};
const QMap<QChar, QColor> kVosKleuren = {{'A', QColor(0x000080)}, {'B', QColor(0xFFA500)}};

const QString kVosBestand = QString(TR_FIXTURES) + "/vos.trfe";

TEST(MaakProgramma, APuzzleFileGivesBackItsOwnClues)
{
    QTemporaryDir map;
    const QString uit = map.filePath("vos.trfe");
    const Uitvoer u = Draai({"-o", uit, kVosBestand});
    EXPECT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_EQ(u.uit.trimmed(), uit + ": 8x6, 2 colours, solved: exactly one solution");
    EXPECT_EQ(Sectie(Lees(uit), "[Numbers]"), Sectie(Lees(kVosBestand), "[Numbers]"));
    EXPECT_EQ(Lees(uit), Lees(kVosBestand));
}

TEST(MaakProgramma, ThePictureDrawnLargerGivesTheSamePuzzle)
{
    QTemporaryDir map;
    const QString png = Teken(map.filePath("vos.png"), kVos, 7, kVosKleuren);
    const QString jpg = Teken(map.filePath("vos.jpg"), kVos, 9, kVosKleuren);
    for (const QString& bron : {png, jpg}) {
        SCOPED_TRACE(bron.toStdString());
        const QString uit = map.filePath("uit.trfe");
        const Uitvoer u = Draai({"--colours", "2", "-o", uit, bron});
        EXPECT_EQ(u.status, 0) << u.fout.toStdString();
        EXPECT_EQ(Lees(uit), Lees(kVosBestand));
    }
}

TEST(MaakProgramma, AnUnsolvableDesignIsWrittenAndSaysWhatIsOpen)
{
    // Two diagonal cells: the clues fit both diagonals.
    QTemporaryDir map;
    const QString bron = Teken(map.filePath("schuin.png"), {"A.", ".A"}, 5, {{'A', Qt::black}});
    const Uitvoer u = Draai({bron});
    const QString uit = map.filePath("schuin.trfe");
    EXPECT_EQ(u.status, 1) << u.fout.toStdString();
    EXPECT_EQ(u.uit.trimmed(), uit + ": 2x2, 1 colour, not solved: line logic leaves 4 of 4 cells open");
    EXPECT_EQ(Kop(Lees(uit), "Example"), "true") << "written next to SOURCE under its name";
}

TEST(MaakProgramma, TrimAndSizeShapeThePuzzle)
{
    QTemporaryDir map;
    const QString bron = Teken(map.filePath("rand.png"), {"......", ".AA...", ".AAA..", "......"}, 4, {{'A', Qt::black}});
    const QString vos = Teken(map.filePath("vos.png"), kVos, 3, kVosKleuren);
    struct Geval {
        QStringList opties;
        QString bron, kolommen, rijen;
    } gevallen[] = {
        {{}, bron, "6", "4"},
        {{"--trim"}, bron, "3", "2"},
        {{"--size", "4x4"}, vos, "4", "3"},  // 8 x 6 fits into 4 x 4 as 4 x 3
        {{"--size", "80x80"}, vos, "8", "6"},  // never enlarged
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opties.join(' ').toStdString());
        const QString uit = map.filePath("uit.trfe");
        const Uitvoer u = Draai(g.opties + QStringList{"-o", uit, g.bron});
        EXPECT_LE(u.status, 1) << u.fout.toStdString();
        const QString inhoud = Lees(uit);
        EXPECT_EQ(Kop(inhoud, "Column"), g.kolommen);
        EXPECT_EQ(Kop(inhoud, "Row"), g.rijen);
        QFile::remove(uit);
    }
}

TEST(MaakProgramma, BadArgumentsAndFilesAreRefused)
{
    QTemporaryDir map;
    const QString png = Teken(map.filePath("vos.png"), kVos, 3, kVosKleuren);
    const QString wit = Teken(map.filePath("wit.png"), {".."}, 3, {});
    QFile kapot(map.filePath("kapot.png"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen afbeelding");
    kapot.close();
    // 21 separate cells a row: 21 numbers in each of its rows.
    const QString veel = Teken(map.filePath("veel.png"), {QString("A.").repeated(21)}, 1, {{'A', Qt::black}});
    const QString kopie = map.filePath("kopie.trfe");
    QFile::copy(kVosBestand, kopie);
    const QStringList gevallen[] = {
        {},
        {"--colours", "4", png},
        {"--colours", png},
        {"--size", "0x5", png},
        {"--size", "81x2", png},
        {"--size", "12", png},
        {"--zomaar", png},
        {png, png},
        {"-o", "", png},
        {map.filePath("weg.png")},
        {kapot.fileName()},
        {wit},
        {veel},
        {"-o", kopie, kopie},
    };
    for (const QStringList& argumenten : gevallen) {
        SCOPED_TRACE(argumenten.join(' ').toStdString());
        const Uitvoer u = Draai(argumenten);
        EXPECT_EQ(u.status, 2);
        EXPECT_FALSE(u.fout.isEmpty());
        EXPECT_TRUE(u.uit.isEmpty());
    }
    EXPECT_EQ(Lees(kopie), Lees(kVosBestand)) << "SOURCE is never written over";
    EXPECT_FALSE(QFile::exists(map.filePath("wit.trfe")));
}

}  // namespace
}  // namespace tr
