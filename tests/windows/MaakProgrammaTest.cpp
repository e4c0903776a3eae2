// tegelraadsel-make, run as a user runs it: a puzzle from a picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "Versie.h"

namespace tr {
namespace {

// Runs tegelraadsel-make as a separate process and judges it by what a user gets: exit status,
// both output streams and the files it leaves. Most tests draw a picture from letter rows with
// Teken into a temporary folder, start the tool through Draai and read the result back with Lees,
// from which Sectie and Kop pick a part. The fixture vos.trfe serves as source as well as expected
// result. The tests expect status 0 for a full success, 1 for a file written with a reservation,
// such as several solutions, and 2 for a refusal. Pictures without an exact expected file are
// scored by Gelijkenis.
struct Uitvoer {
    int status = -1;
    QString uit, fout;
};

// Blocks until the tool ends, for at most 60 seconds. No shell comes between, so an empty string
// or a path with spaces reaches the tool as one argument. The two streams are kept apart because
// the tests demand that results and complaints do not mix.
Uitvoer Draai(const QStringList& argumenten)
{
    QProcess p;
    p.start(QString(TR_BIN_DIR) + "/tegelraadsel-make", argumenten);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Latin-1 turns each byte into one character and the file is opened without text translation, so
// comparing two results compares the bytes, line ends included. A file that cannot be opened gives
// an empty string.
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
    // The next header counts only at the start of a line, and the line end before it is left out:
    // "[Numbers]\r\n1\r\n[Example]" gives "[Numbers]\r\n1". The last section has no header after
    // it and runs to the end of the file.
    const qsizetype einde = inhoud.indexOf("\r\n[", begin + 1);
    return inhoud.mid(begin, einde < 0 ? -1 : einde - begin);
}

// The first line that starts with the key wins. The value stops at white space, so the carriage
// return of the line end is not part of it: "Column=8\r\n" gives "8". A missing key gives an empty
// string, which toInt() makes 0. The key goes into the pattern as it is and must hold no special
// characters.
QString Kop(const QString& inhoud, const QString& sleutel)
{
    const auto m = QRegularExpression("^" + sleutel + "=(\\S*)", QRegularExpression::MultilineOption).match(inhoud);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A picture from rows of letters, `k` pixels per letter.
QString Teken(const QString& pad, const QStringList& rijen, int k, const QMap<QChar, QColor>& kleuren)
{
    // The first row sets the width, so no later row may be shorter. The 8 x 6 letters of kVos at 7
    // pixels each make 56 x 42 pixels.
    QImage beeld(static_cast<int>(rijen[0].size()) * k, static_cast<int>(rijen.size()) * k, QImage::Format_RGB32);
    // Whole division finds the letter of a pixel: with k = 7, pixels 0 to 6 belong to letter 0 and
    // pixel 7 starts letter 1. A letter without a colour, such as the dot, becomes white.
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) beeld.setPixelColor(x, y, kleuren.value(rijen[y / k][x / k], Qt::white));
    // Without a format name Qt goes by the suffix of the path. For a JPEG, 90 is the quality and
    // the colours near edges shift a little; a PNG keeps its pixels exactly.
    beeld.save(pad, nullptr, 90);
    return pad;
}

// The picture of the fixture vos.trfe: A navy, B orange.
const QStringList kVos = {"..AAAA..", ".AABBAA.", "AABBBBAA", "..BBBB..", "..B..B..", ".AA..AA."};
// Both colours also stand in KleurVanCode, under the codes 4 and 11, so the drawn picture can come
// back as exactly the fixture's puzzle.
const QMap<QChar, QColor> kVosKleuren = {{'A', QColor(0x000080)}, {'B', QColor(0xFFA500)}};

const QString kVosBestand = QString(TR_FIXTURES) + "/vos.trfe";

TEST(MaakProgramma, EenPuzzelbestandGeeftZijnEigenGetallenTerug)
{
    QTemporaryDir map;
    const QString uit = map.filePath("vos.trfe");
    const Uitvoer u = Draai({"-o", uit, kVosBestand});
    EXPECT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_EQ(u.uit.trimmed(), uit + ": 8x6, 2 colours, solved: exactly one solution");
    // The numbers are compared by themselves first, so that a failure shows whether they differ or
    // just something else in the file.
    EXPECT_EQ(Sectie(Lees(uit), "[Numbers]"), Sectie(Lees(kVosBestand), "[Numbers]"));
    EXPECT_EQ(Lees(uit), Lees(kVosBestand));
}

// The tool has to find the 8 x 6 grid again in 56 x 42 pixels and in 72 x 54 pixels. The JPEG adds
// colours that were never drawn, and these must fall back to the same two.
TEST(MaakProgramma, HetGrootGetekendePlaatjeGeeftDezelfdePuzzel)
{
    QTemporaryDir map;
    const QString png = Teken(map.filePath("vos.png"), kVos, 7, kVosKleuren);
    const QString jpg = Teken(map.filePath("vos.jpg"), kVos, 9, kVosKleuren);
    for (const QString& bron : {png, jpg}) {
        SCOPED_TRACE(bron.toStdString());
        // Both rounds use this one name. The second replaces the file of the first, which is
        // allowed because -o names it.
        const QString uit = map.filePath("uit.trfe");
        const Uitvoer u = Draai({"--colours", "2", "-o", uit, bron});
        EXPECT_EQ(u.status, 0) << u.fout.toStdString();
        EXPECT_EQ(Lees(uit), Lees(kVosBestand));
    }
}

TEST(MaakProgramma, EenOnoplosbaarOntwerpWordtGeschrevenEnZegtWatOpenBlijft)
{
    // Two diagonal cells: the clues fit both diagonals.
    QTemporaryDir map;
    const QString bron = Teken(map.filePath("schuin.png"), {"A.", ".A"}, 5, {{'A', Qt::black}});
    const Uitvoer u = Draai({bron});
    const QString uit = map.filePath("schuin.trfe");
    EXPECT_EQ(u.status, 1) << u.fout.toStdString();
    // Each row and column has the single clue 1 and two places for it, so no line settles a cell
    // and all 4 stay open. The two diagonals have no filled cell in common, so they differ in all
    // 4 cells as well.
    EXPECT_EQ(u.uit.trimmed(),
              uit + ": 2x2, 1 colour, more than one solution: two of them differ in 4 cells; line logic leaves 4 of 4 cells open");
    EXPECT_EQ(Kop(Lees(uit), "Example"), "true") << "written next to SOURCE under its name";
}

TEST(MaakProgramma, BijsnijdenEnMaatVormenDePuzzel)
{
    QTemporaryDir map;
    // The filled cells lie in columns 1 to 3 and rows 1 and 2, counted from 0. Trimming the white
    // border therefore leaves 3 x 2 of the 6 x 4 cells.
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
        // Only the measurements matter here. A trimmed or shrunk design may have one solution or
        // several, so both 0 and 1 will do.
        EXPECT_LE(u.status, 1) << u.fout.toStdString();
        const QString inhoud = Lees(uit);
        EXPECT_EQ(Kop(inhoud, "Column"), g.kolommen);
        EXPECT_EQ(Kop(inhoud, "Row"), g.rijen);
        // The next case uses the same name. Without the removal, a run that wrote nothing could
        // pass on the file of the case before it.
        QFile::remove(uit);
    }
}

TEST(MaakProgramma, VerkeerdeArgumentenEnBestandenWordenGeweigerd)
{
    QTemporaryDir map;
    const QString png = Teken(map.filePath("vos.png"), kVos, 3, kVosKleuren);
    // White counts as empty, so this picture gives a design without a single filled cell.
    const QString wit = Teken(map.filePath("wit.png"), {".."}, 3, {});
    QFile kapot(map.filePath("kapot.png"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen afbeelding");
    kapot.close();
    // 21 separate cells a row: 21 numbers in each of its rows.
    const QString veel = Teken(map.filePath("veel.png"), {QString("A.").repeated(21)}, 1, {{'A', Qt::black}});
    const QString kopie = map.filePath("kopie.trfe");
    // A copy, because the last two cases name it as SOURCE and as output at once, and the fixture
    // itself must stay out of reach.
    QFile::copy(kVosBestand, kopie);
    // The empty list is a run without arguments. In the third case the path is taken as the value
    // of --colours and is no number. The sizes lie just outside the range: 0 below it, 81 above
    // it, and "12" lacks its second number. The last case shows that --force does not lift the ban
    // on writing over SOURCE.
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
        {"--force", "-o", kopie, kopie},
    };
    for (const QStringList& argumenten : gevallen) {
        SCOPED_TRACE(argumenten.join(' ').toStdString());
        const Uitvoer u = Draai(argumenten);
        EXPECT_EQ(u.status, 2);
        EXPECT_FALSE(u.fout.isEmpty());
        EXPECT_TRUE(u.uit.isEmpty());
    }
    EXPECT_EQ(Lees(kopie), Lees(kVosBestand)) << "SOURCE is never written over";
    // Without -o the result would have gone here, next to the picture, so the refusal has to come
    // before the file is made.
    EXPECT_FALSE(QFile::exists(map.filePath("wit.trfe")));
}

// Raw bytes instead of the text Lees gives, because the next test cuts a PNG at byte positions and
// puts it together again.
QByteArray LeesBytes(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held. The file closes when the function returns, so the bytes are on
// disk before the tool is started. The ASSERT needs a void function and leaves only this helper;
// the calling test goes on, though marked as failed.
void SchrijfBytes(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

TEST(MaakProgramma, ElkeOnleesbareBronNoemtZijnOorzaak)
{
    QTemporaryDir map;
    const QString png = Teken(map.filePath("vos.png"), kVos, 3, kVosKleuren);
    const QByteArray echt = LeesBytes(png);
    // A text chunk after the header that claims 700 MB.
    QByteArray tekst = echt.left(33);
    // The 33 bytes before this are the PNG signature of 8 and the header chunk of 25. The hex
    // digits are the big-endian length 700,000,000, while just 9 bytes of data follow: "Comment",
    // a zero byte and "x". The zero is added apart because a string literal would end at it.
    tekst += QByteArray::fromHex("29b92700") + "tEXtComment" + QByteArray(1, '\0') + "x";
    // The real picture data still follow, but the claimed length reaches far past the end of the
    // file.
    tekst += echt.mid(33);
    SchrijfBytes(map.filePath("tekst.png"), tekst);
    // The header is whole, so the file is recognised as a PNG and the fault shows only while its
    // data are read.
    SchrijfBytes(map.filePath("half.png"), echt.left(echt.size() / 2));
    SchrijfBytes(map.filePath("leeg.png"), {});
    SchrijfBytes(map.filePath("tekst.jpg"), "just some text, no picture");
    QDir(map.path()).mkdir("map.png");
    struct Geval {
        QString bron, oorzaak;
    } gevallen[] = {
        {map.filePath("weg.png"), "does not exist"},
        {map.filePath("weg.trfm"), "does not exist"},
        {map.filePath("map.png"), "is a folder, not a file"},
        {png + "/binnen.png", "may not be read: Not a directory"},
        {map.filePath("leeg.png"), "is empty"},
        {map.filePath("tekst.png"), "is damaged: its data end early or do not hold together"},
        {map.filePath("half.png"), "is damaged: its data end early or do not hold together"},
        {map.filePath("tekst.jpg"), "is not an image the program can read (PNG, JPEG, BMP or GIF)"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bron.toStdString());
        const Uitvoer u = Draai({"-o", map.filePath("uit.trfe"), g.bron});
        EXPECT_EQ(u.status, 2);
        // The whole error stream is compared, so an extra line, for example a warning from an
        // image library, fails the test too.
        EXPECT_EQ(u.fout.toStdString(), ("tegelraadsel-make: " + g.bron + ": " + g.oorzaak + "\n").toStdString()) << "one line, the cause alone";
        EXPECT_TRUE(u.uit.isEmpty());
        EXPECT_FALSE(QFile::exists(map.filePath("uit.trfe")));
    }
}

// Each source finds a file already standing under the name the tool would choose. That file must
// survive a plain run and give way to --force; a name given with -o needs no force. One source is
// a picture, the other a puzzle file, so both ways in are covered.
TEST(MaakProgramma, EenBestaandBestandWordtAlleenVervangenAlsHetGenoemdOfGeforceerdIs)
{
    QTemporaryDir map;
    const QString bron = Teken(map.filePath("vos.png"), kVos, 3, kVosKleuren);
    const QString mijn = map.filePath("mijn.trfm");
    QFile::copy(kVosBestand, mijn);
    // This text is no puzzle, so a file left alone and a file replaced cannot be mistaken for each
    // other.
    const QString oud = "my own work\n";
    SchrijfBytes(map.filePath("vos.trfe"), oud.toUtf8());
    SchrijfBytes(map.filePath("mijn.trfe"), oud.toUtf8());
    for (const QString& b : {bron, mijn}) {
        SCOPED_TRACE(b.toStdString());
        // The name the tool makes up: SOURCE with its suffix changed, so mijn.trfm leads to
        // mijn.trfe. The last dot is taken because the folder's path may hold dots too.
        const QString doel = b.left(b.lastIndexOf('.')) + ".trfe";
        const Uitvoer u = Draai({"--colours", "2", b});
        EXPECT_EQ(u.status, 2);
        EXPECT_TRUE(u.fout.contains(doel + " exists already")) << u.fout.toStdString();
        EXPECT_TRUE(u.uit.isEmpty());
        EXPECT_EQ(Lees(doel), oud) << "left as it was";
        const Uitvoer f = Draai({"--force", "--colours", "2", b});
        EXPECT_EQ(f.status, 0) << f.fout.toStdString();
        EXPECT_EQ(Lees(doel), Lees(kVosBestand));
    }
    // Named with -o, it is replaced as before.
    SchrijfBytes(map.filePath("ander.trfe"), oud.toUtf8());
    EXPECT_EQ(Draai({"--colours", "2", "-o", map.filePath("ander.trfe"), bron}).status, 0);
    EXPECT_EQ(Lees(map.filePath("ander.trfe")), Lees(kVosBestand));
}

TEST(MaakProgramma, VersieEnGebruik)
{
    const Uitvoer v = Draai({"--version"});
    EXPECT_EQ(v.status, 0);
    // The whole output is compared, so the version stands alone on one line.
    EXPECT_EQ(v.uit, QString("tegelraadsel-make ") + Versie + "\n");
    EXPECT_TRUE(v.fout.isEmpty());
    const Uitvoer h = Draai({"--help"});
    EXPECT_TRUE(h.uit.contains("--force"));
    EXPECT_TRUE(h.uit.contains("--version"));
}

// The design as rows of letters: . white, and A, B, C.
QStringList Rijen(const QString& inhoud)
{
    const QStringList regels = Sectie(inhoud, "[Example]").split("\r\n", Qt::SkipEmptyParts);
    const int kolommen = Kop(inhoud, "Column").toInt(), rijen = Kop(inhoud, "Row").toInt();
    QStringList uit;
    for (int r = 0; r < rijen; ++r) {
        QString rij;
        for (int c = 0; c < kolommen; ++c) {
            const QString l = regels.value(1 + r * kolommen + c);
            rij += l == "W" ? QChar('.') : l.isEmpty() ? QChar('?') : l[0];
        }
        uit << rij;
    }
    return uit;
}

// The palette colour of each file code the make tool may write for A..C.
QColor KleurVanCode(int code)
{
    static const QMap<int, QColor> kleuren = {
        {0, QColor(Qt::black)}, {254, QColor(0x00FFFF)}, {253, QColor(0xFF00FF)}, {252, QColor(0x0000FF)},
        {251, QColor(0xFFFF00)}, {250, QColor(0x00FF00)}, {249, QColor(0xFF0000)}, {248, QColor(0x808080)},
        {1, QColor(0x800000)}, {2, QColor(0x008000)}, {3, QColor(0x808000)}, {4, QColor(0x000080)},
        {5, QColor(0x800080)}, {6, QColor(0x008080)}, {7, QColor(0xC0C0C0)}, {8, QColor(0xC0DCC0)},
        {9, QColor(0xA6CAF0)}, {247, QColor(0xA0A0A4)}, {10, QColor(0xFF8C00)}, {11, QColor(0xFFA500)},
        {12, QColor(0x228B22)}, {13, QColor(0x9ACD32)}, {14, QColor(0x8B4513)}, {15, QColor(0xCD853F)},
        {16, QColor(0xFFD700)}, {17, QColor(0xF0E68C)}, {18, QColor(0xEE82EE)}, {19, QColor(0xFFC0CB)},
        {20, QColor(0xDC143C)}, {21, QColor(0xFF4500)}};
    // A code outside the table gives white. One such code is -1, which Gelijkenis skips as a
    // colour not in use.
    return kleuren.value(code, QColor(Qt::white));
}

// A squared distance that weighs green heavily and shifts weight from blue to red as the colours
// get redder, closer to what the eye sees than plain RGB. Black to white gives 162308 + 260100 +
// 162562 = 584970. Only the order of distances matters, so no root is taken.
int Afstand(QColor a, QColor b)
{
    const int r = (a.red() + b.red()) / 2, dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return (((512 + r) * dr * dr) >> 8) + 4 * dg * dg + (((767 - r) * db * db) >> 8);
}

// Percent of the design's cells that have the colour a plain area-average
// downscale of the picture gives them: the nearest of white and the
// design's colours.
int Gelijkenis(const QImage& beeld, const QString& inhoud)
{
    const QStringList rijen = Rijen(inhoud);
    if (rijen.isEmpty()) return 0;
    QImage plat(beeld.size(), QImage::Format_RGB32);
    // Transparent parts of the picture have to count as white, so it is painted over a white
    // ground. The painter is a temporary and ends with its statement, before the pixels are read.
    plat.fill(Qt::white);
    QPainter(&plat).drawImage(0, 0, beeld);
    const int kolommen = static_cast<int>(rijen[0].size()), aantal = static_cast<int>(rijen.size());
    const QMap<QChar, QColor> kleuren = {{'.', Qt::white},
                                         {'A', KleurVanCode(Kop(inhoud, "ColourA").toInt())},
                                         {'B', KleurVanCode(Kop(inhoud, "ColourB").toInt())},
                                         {'C', KleurVanCode(Kop(inhoud, "ColourC").toInt())}};
    // Pixels per cell, usually not a whole number: 200 pixels over 80 columns give 2.5.
    const double sx = static_cast<double>(plat.width()) / kolommen, sy = static_cast<double>(plat.height()) / aantal;
    int gelijk = 0;
    for (int r = 0; r < aantal; ++r)
        for (int c = 0; c < kolommen; ++c) {
            double som[3] = {0, 0, 0}, gewicht = 0;
            for (int y = static_cast<int>(r * sy); y < (r + 1) * sy && y < plat.height(); ++y)
                for (int x = static_cast<int>(c * sx); x < (c + 1) * sx && x < plat.width(); ++x) {
                    // The part of the pixel that lies inside the cell. At 2.5 pixels per cell,
                    // column 1 runs from 2.5 to 5, so pixel 2 counts for half and pixels 3 and 4
                    // in full.
                    const double w = (std::min<double>(x + 1, (c + 1) * sx) - std::max<double>(x, c * sx)) *
                                     (std::min<double>(y + 1, (r + 1) * sy) - std::max<double>(y, r * sy));
                    const QColor p = plat.pixelColor(x, y);
                    som[0] += w * p.red();
                    som[1] += w * p.green();
                    som[2] += w * p.blue();
                    gewicht += w;
                }
            const QColor gem(qRound(som[0] / gewicht), qRound(som[1] / gewicht), qRound(som[2] / gewicht));
            // White is the starting point and a colour must be strictly nearer to replace the best
            // so far, so a tie leaves the earlier one.
            QChar beste = '.';
            for (auto it = kleuren.begin(); it != kleuren.end(); ++it)
                if ((it.key() == '.' || Kop(inhoud, QString("Colour") + it.key()) != "-1") &&
                    Afstand(gem, it.value()) < Afstand(gem, kleuren[beste]))
                    beste = it.key();
            gelijk += rijen[r][c] == beste;
        }
    // Rounds down: of 400 cells, 380 alike give 95 and 379 give 94, which is under the limit the
    // test sets.
    return gelijk * 100 / (kolommen * aantal);
}

TEST(MaakProgramma, PictogrammenEnEenvoudigeVormenHoudenHunUiterlijk)
{
    QTemporaryDir map;
    struct Geval {
        QString naam;
        QImage beeld;
        int kolommen = 0, rijen = 0;  // 0: not checked
    };
    std::vector<Geval> gevallen;
    QImage schijf(20, 20, QImage::Format_ARGB32);
    schijf.fill(Qt::transparent);
    {
        // The block ends the painter before the image is copied into the list. Smoothing gives the
        // rim half-transparent pixels, which the tool must settle as blue or white.
        QPainter p(&schijf);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::blue);
        p.drawEllipse(QRectF(1, 1, 18, 18));
    }
    gevallen.push_back({"schijf", schijf, 20, 20});
    QImage balk(200, 200, QImage::Format_RGB32);
    balk.fill(Qt::red);
    // The white bar covers pixel rows 90 to 110. At 2.5 pixels per cell it starts exactly at cell
    // row 36, while row 44 is white for only 40 percent, so its lower edge does not fall on the
    // grid.
    QPainter(&balk).fillRect(0, 90, 200, 21, Qt::white);
    gevallen.push_back({"balk", balk, 80, 80});
    // The program's own tool bar icons, drawn at two sizes.
    for (const char* icoon : {"openen", "opslaan", "zoekfouten", "vanafbeelding", "help"})
        for (int maat : {24, 64}) {
            QImageReader lezer(QString(TR_SOURCE_DIR) + "/src/windows/icons/" + icoon + ".svg");
            // Set before read(), so that the drawing is rendered at this size and not scaled from
            // pixels afterwards.
            lezer.setScaledSize(QSize(maat, maat));
            const QImage beeld = lezer.read();
            ASSERT_FALSE(beeld.isNull()) << icoon;
            gevallen.push_back({QString("%1-%2").arg(icoon).arg(maat), beeld});
        }
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        const QString bron = map.filePath(g.naam + ".png");
        ASSERT_TRUE(g.beeld.save(bron));
        const QString uit = map.filePath(g.naam + ".trfe");
        const Uitvoer u = Draai({"--colours", "3", "-o", uit, bron});
        EXPECT_LE(u.status, 1) << u.fout.toStdString();
        const QString inhoud = Lees(uit);
        if (g.kolommen > 0) {
            EXPECT_EQ(Kop(inhoud, "Column").toInt(), g.kolommen);
            EXPECT_EQ(Kop(inhoud, "Row").toInt(), g.rijen);
        }
        // Guards against a design shrunk to 4 x 4 cells or fewer, which could still score well in
        // Gelijkenis.
        EXPECT_GT(Kop(inhoud, "Column").toInt() * Kop(inhoud, "Row").toInt(), 16) << "no tiny blob";
        EXPECT_GE(Gelijkenis(g.beeld, inhoud), 95);
    }
}

// Random puzzles: the same arguments give the same bytes, the file is what the
// tool writes for that picture made into a puzzle, and each puzzle of a batch
// gets its seed's name and line.
TEST(MaakProgramma, RandomPuzzlesComeBackTheSameFromTheirSeed)
{
    QTemporaryDir map;
    const QString a = map.filePath("a.trfe"), b = map.filePath("b.trfe"), c = map.filePath("c.trfe");
    const QStringList args = {"--random", "20x15", "--colours", "2", "--difficulty", "2", "--seed", "42"};
    const Uitvoer u = Draai(args + QStringList{"-o", a});
    EXPECT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_EQ(u.uit.trimmed(), a + ": seed 42, 20x15, 2 colours, difficulty 2, moderate (line logic, many passes)");
    EXPECT_EQ(Draai(args + QStringList{"-o", b}).status, 0);
    // The two runs differ only in the output name, so neither that name nor the time of writing
    // may find its way into the file.
    EXPECT_EQ(Lees(a), Lees(b));
    EXPECT_EQ(Kop(Lees(a), "PuzzleEmpty"), "true");
    EXPECT_EQ(Kop(Lees(a), "Example"), "true");
    // The picture made into a puzzle by the tool gives the very same file.
    const Uitvoer terug = Draai({"-o", c, a});
    EXPECT_EQ(terug.status, 0) << terug.fout.toStdString();
    EXPECT_EQ(Lees(c), Lees(a));

    const QString dir = map.filePath("set");
    // The seed is 2^64 - 2, so the second puzzle of the batch gets 2^64 - 1, the largest value of
    // 64 bits without a sign. The folder does not exist yet; the tool has to make it.
    const Uitvoer k = Draai({"--random", "6x5", "--seed", "18446744073709551614", "--count", "2", "-o", dir});
    EXPECT_EQ(k.status, 0) << k.fout.toStdString();
    const QStringList regels = k.uit.trimmed().split('\n');
    // An ASSERT, because the lines are indexed right after it.
    ASSERT_EQ(regels.size(), 2);
    EXPECT_TRUE(regels[0].startsWith(dir + "/random-18446744073709551614.trfe: seed 18446744073709551614, 6x5, 1 colour, difficulty 1"));
    EXPECT_TRUE(regels[1].startsWith(dir + "/random-18446744073709551615.trfe: seed 18446744073709551615, 6x5"));
    EXPECT_TRUE(QFile::exists(dir + "/random-18446744073709551615.trfe"));
    // A file the tool named is not written over unless forced.
    const Uitvoer nogEens = Draai({"--random", "6x5", "--seed", "18446744073709551614", "-o", dir});
    // The batch already left the file for this seed in the folder, so this run meets its own
    // earlier work.
    EXPECT_EQ(nogEens.status, 2);
    EXPECT_TRUE(nogEens.fout.contains("exists already")) << nogEens.fout.toStdString();
}

// A level no picture of the size can reach: the nearest is written, and said.
TEST(MaakProgramma, ARandomPuzzleThatMissesItsLevelSaysSo)
{
    QTemporaryDir map;
    const QString a = map.filePath("a.trfe");
    const Uitvoer u = Draai({"--random", "1x1", "--difficulty", "4", "--seed", "0", "-o", a});
    // Status 1 as with an ambiguous design: there is a usable file, but not quite what was asked
    // for.
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(u.uit.trimmed(), a + ": seed 0, 1x1, 1 colour, difficulty 1, easy (line logic in a few passes) instead of 4: no picture reached it");
    EXPECT_TRUE(QFile::exists(a));
}

TEST(MaakProgramma, BadRandomArgumentsAreRefused)
{
    struct Geval {
        QStringList args;
        QString melding;
    };
    // The seed 18446744073709551616 is 2^64, one more than fits. The file x.png does not exist,
    // yet the message has to be about the options.
    const std::vector<Geval> gevallen = {
        {{"--random", "0x5"}, "--random needs columns x rows"},
        {{"--random", "81x5"}, "--random needs columns x rows"},
        {{"--random", "5"}, "--random needs columns x rows"},
        {{"--random", "5x5", "--colours", "4"}, "--colours needs 1, 2 or 3"},
        {{"--random", "5x5", "--difficulty", "0"}, "--difficulty needs 1, 2, 3 or 4"},
        {{"--random", "5x5", "--difficulty", "5"}, "--difficulty needs 1, 2, 3 or 4"},
        {{"--random", "5x5", "--seed", "-1"}, "--seed needs a whole number"},
        {{"--random", "5x5", "--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--random", "5x5", "--count", "0"}, "--count needs a number from 1 to 1000"},
        {{"--random", "5x5", "x.png"}, "--random makes puzzles without a SOURCE"},
        {{"--random", "5x5", "--size", "5x5"}, "do not go with --random"},
        {{"--difficulty", "2", "x.png"}, "go with --random"},
    };
    for (const Geval& g : gevallen) {
        QTemporaryDir map;
        QProcess p;
        // No case gives -o, so a file made by mistake could land in the current folder. A fresh,
        // empty folder for each case makes it show. Draai cannot set the folder, hence the process
        // started here.
        p.setWorkingDirectory(map.path());
        p.start(QString(TR_BIN_DIR) + "/tegelraadsel-make", g.args);
        p.waitForFinished(60000);
        const QString fout = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 2) << g.args.join(' ').toStdString();
        EXPECT_TRUE(fout.contains(g.melding)) << g.args.join(' ').toStdString() << ": " << fout.toStdString();
        EXPECT_TRUE(QDir(map.path()).entryList(QDir::Files).isEmpty()) << g.args.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace tr
