// A player killed with SIGKILL in the middle of play loses at most the last
// second: the store holds every click more than a second old, and the next
// start names the board the killed session left.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "files/SqliteVoortgang.h"

namespace tr {
namespace {

TEST(Kill, EenGedodeSpelerVerliestHoogstensDeLaatsteSeconde)
{
    QTemporaryDir map;
    const QString puzzel = map.filePath("huis.trfe");
    ASSERT_TRUE(QFile::copy(QString(TR_SOURCE_DIR) + "/examples/huis.trfe", puzzel));
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert("QT_QPA_PLATFORM", "offscreen");
    omgeving.insert("HOME", map.path());
    omgeving.insert("XDG_DATA_HOME", map.filePath("data"));
    omgeving.insert("XDG_CONFIG_HOME", map.filePath("config"));
    QProcess kind;
    kind.setProcessEnvironment(omgeving);
    kind.start(QString(TR_BIN_DIR) + "/tr_voortgang_kind", {puzzel, map.filePath("i.conf")});
    ASSERT_TRUE(kind.waitForStarted(10'000));
    QByteArray uit;
    while (!uit.contains("klaar\n") && kind.waitForReadyRead(20'000)) uit += kind.readAllStandardOutput();
    ASSERT_TRUE(uit.contains("klaar\n")) << kind.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(kind.processId()), SIGKILL);
    ASSERT_TRUE(kind.waitForFinished(10'000));
    EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);

    SqliteVoortgang opslag;
    ASSERT_EQ(opslag.Open(map.filePath("data/tegelraadsel/voortgang.sqlite").toStdString()), VoortgangReden::Gelukt);
    std::vector<VoortgangStand> lijst;
    ASSERT_EQ(opslag.Lijst(lijst), VoortgangReden::Gelukt);
    ASSERT_EQ(lijst.size(), 1u);
    // The three clicks before the pause; the last one may be in or not.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(lijst[0].vakken[static_cast<std::size_t>(k)], 1) << k;
    for (std::size_t k = 4; k < lijst[0].vakken.size(); ++k) ASSERT_EQ(lijst[0].vakken[k], 5) << k;
    EXPECT_EQ(lijst[0].titel, "huis.trfe");

    std::vector<VoortgangStand> achter;
    ASSERT_EQ(opslag.BeginSessie(static_cast<long>(getpid()), 0, achter), VoortgangReden::Gelukt);
    ASSERT_EQ(achter.size(), 1u);
    EXPECT_EQ(achter[0].sleutel, lijst[0].sleutel);
    opslag.EindSessie(static_cast<long>(getpid()));
}

}  // namespace
}  // namespace tr
