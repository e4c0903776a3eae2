// Renders the screenshots of the software-centre description and the README:
// the main window, offscreen, on the bundled examples.
//   tegelraadsel-schermafdruk EXAMPLES DATA OUT WIDTH HEIGHT NAME...
// EXAMPLES is the folder of the example puzzles, DATA the folder with the
// language files, OUT the folder the PNG files go in (NAME.png, the window
// WIDTH x HEIGHT pixels). The names it knows:
//   oplossen   the fish of vis.trfm half solved
//   tip        a hint on the same fish, its explanation in the panel
//   ontwerpen  the tulip's picture open for designing
// Exit status 0 when every picture was written, 2 otherwise.

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "windows/QtHoofdVenster.h"
#include "windows/QtIconen.h"
#include "windows/QtKolomRijVenster.h"
#include "windows/QtTipPaneel.h"

namespace {

using tr::Commando;
using tr::THoofdForm;

void Wacht()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Runs a menu command the way its menu item does.
void Kies(THoofdForm& v, Commando c)
{
    v.actie(c)->trigger();
    Wacht();
}

// Answers the properties dialog that `c` opens with Enter, as it stands.
// Any other window that comes, or none within five seconds, is closed, and
// the answer is false.
bool KiesMetEigenschappen(THoofdForm& v, Commando c)
{
    QTimer kijker;
    kijker.setInterval(10);
    int tikken = 0;
    bool beantwoord = false;
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        QWidget* open = QApplication::activeModalWidget();
        auto* d = dynamic_cast<tr::TKolomRijForm*>(open);
        if (d && d->focusWidget()) {
            kijker.stop();
            beantwoord = true;
            QWidget* veld = d->focusWidget();
            QApplication::postEvent(veld, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QApplication::postEvent(veld, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        } else if ((open && !d) || ++tikken > 500) {
            kijker.stop();
            if (open) open->close();
        }
    });
    kijker.start();
    Kies(v, c);
    kijker.stop();
    return beantwoord;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: tegelraadsel-schermafdruk EXAMPLES DATA OUT WIDTH HEIGHT NAME...\n");
        return 2;
    }
    // No display is needed, nor used when there is one; and the window is a
    // fresh user's, whose settings and files stay in a folder of our own.
    QTemporaryDir map;
    if (!map.isValid()) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* plek : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(plek, map.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tegelraadsel");
    QApplication::setWindowIcon(tr::ProgrammaIcoon());
    const std::string voorbeelden = argv[1], data = argv[2];
    const QString uit = QString::fromLocal8Bit(argv[3]);
    const int breedte = std::atoi(argv[4]), hoogte = std::atoi(argv[5]);


    // Each sets the window up and says whether it shows what it should.
    const std::map<std::string, std::function<bool(THoofdForm&)>> beelden = {
        {"oplossen",
         [&](THoofdForm& v) {
             tr::OpenOpdrachtregel(v.toepassing(), voorbeelden + "/vis.trfm");
             return v.toepassing().weergave.Modus == tr::Modus::Oplossen;
         }},
        {"tip",
         [&](THoofdForm& v) {
             tr::OpenOpdrachtregel(v.toepassing(), voorbeelden + "/vis.trfm");
             Wacht();
             Kies(v, Commando::Tip);
             return v.tipPaneel() && v.tipPaneel()->isVisible();
         }},
        {"ontwerpen",
         [&](THoofdForm& v) {
             tr::OpenOpdrachtregel(v.toepassing(), voorbeelden + "/tulp.trfe");
             Wacht();
             return KiesMetEigenschappen(v, Commando::OntwerpAanpassen) &&
                    v.toepassing().weergave.Modus == tr::Modus::Ontwerpen;
         }},
    };

    int status = 0;
    for (int i = 6; i < argc; ++i) {
        const auto gevonden = beelden.find(argv[i]);
        if (gevonden == beelden.end()) {
            std::fprintf(stderr, "tegelraadsel-schermafdruk: no picture named '%s'\n", argv[i]);
            status = 2;
            continue;
        }
        THoofdForm v(std::make_unique<tr::QtInstellingen>(map.filePath(QString("%1.conf").arg(i))), data);
        v.resize(breedte, hoogte);
        v.show();
        Wacht();
        const bool goed = gevonden->second(v);
        Wacht();
        if (!goed) {
            std::fprintf(stderr, "tegelraadsel-schermafdruk: the window does not show what '%s' should\n", argv[i]);
            status = 2;
            continue;
        }
        const QString pad = uit + "/" + QString::fromLocal8Bit(argv[i]) + ".png";
        const QImage beeld = v.grab().toImage();
        if (beeld.width() != breedte || beeld.height() != hoogte || !beeld.save(pad, "PNG")) {
            std::fprintf(stderr, "tegelraadsel-schermafdruk: could not write %s\n", qPrintable(pad));
            status = 2;
        }
    }
    return status;
}
