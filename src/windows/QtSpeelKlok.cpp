/*
 * Drives the clock label and the finished picture, both laid over the board area, from the shared
 * Toepassing. A call of planSchrijven starts the write timer, shows the picture when a solved
 * moment is waiting and refreshes the clock; the progress is written when that timer runs out.
 * Window events switch the playing time on and off, and they and a one-second tick end in the same
 * refresh, WerkBij.
 */
#include "windows/QtSpeelKlok.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "commands/Veilig.h"
#include "commands/Voortgang.h"
#include "model/Palet.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// The finished picture: the coloured cells only, no dots, no grid, with the
// time below.
class OpgelostBeeld : public QWidget {
public:
    OpgelostBeeld(Toepassing& t, QWidget* ouder) : QWidget(ouder), t_(t)
    {
        setObjectName("OpgelostBeeld");
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const Puzzel& pz = t_.puzzel;
        const int kolommen = pz.Kolommen, rijen = pz.Rijen;
        // A cell list that does not match the puzzle's size leaves the widget plain white, without
        // the time; the index into Vakken below relies on this.
        if (kolommen < 1 || rijen < 1 || pz.Vakken.size() != static_cast<std::size_t>(kolommen * rijen)) return;
        const int tekstHoogte = fontMetrics().height() * 2;
        // The largest whole cell that fits both ways. At 420 x 340 with 40 for the text, 20
        // columns and 10 rows give min(400 / 20, 280 / 10) = 20; a division that gives 0 still
        // leaves cells of 1 pixel.
        const int vak = std::max(1, std::min((width() - 20) / kolommen, (height() - 20 - tekstHoogte) / rijen));
        const int links = (width() - vak * kolommen) / 2;
        const int boven = std::max(10, (height() - tekstHoogte - vak * rijen) / 2);
        for (int r = 0; r < rijen; ++r)
            for (int k = 0; k < kolommen; ++k) {
                const TVak& v = pz.Vakken[static_cast<std::size_t>(r * kolommen + k)];
                if (!Gekleurd(v.Kleur)) continue;
                p.fillRect(links + k * vak, boven + r * vak, vak, vak, QColor::fromRgb(0xFF000000u | PuzzelKleurRGB(v.PuzzelKleur)));
            }
        p.setPen(Qt::black);
        p.drawText(QRect(0, boven + rijen * vak, width(), tekstHoogte), Qt::AlignCenter,
                   QString::fromStdString(KlokRegel(t_)));
    }

private:
    Toepassing& t_;
};

}  // namespace

TSpeelKlok::TSpeelKlok(Toepassing& t, QWidget* venster, QWidget* vlak)
    : QObject(venster), t_(t), venster_(venster), vlak_(vlak)
{
    klok_ = new QLabel(vlak);
    klok_->setObjectName("KlokLabel");
    klok_->setAttribute(Qt::WA_TransparentForMouseEvents);
    klok_->setStyleSheet("QLabel { background: rgba(255,255,255,200); color: #404040; padding: 1px 4px; }");
    klok_->hide();
    beeld_ = new OpgelostBeeld(t, vlak);
    beeld_->hide();

    // A changed board is written after the paint of its event, and at most
    // once a second: what comes within the second waits for the rest of it.
    schrijf_ = new QTimer(this);
    schrijf_->setSingleShot(true);
    connect(schrijf_, &QTimer::timeout, this, [this] {
        VoerUit(t_, [&] { SchrijfVoortgang(t_); });
        WerkBij();
    });
    t_.gevolgd.planSchrijven = [this](int ms) {
        // A running timer is not started again, so steady changes cannot push the write back: a
        // call 300 ms into a wait of 1000 leaves the write due 700 ms later.
        if (!schrijf_->isActive()) schrijf_->start(ms);
        if (t_.gevolgd.opgelostIn && !beeld_->isVisible() && t_.gevolgd.opgelost) ToonOpgelost();
        WerkBij();
    };
    tik_ = new QTimer(this);
    tik_->setInterval(1000);
    connect(tik_, &QTimer::timeout, this, [this] { WerkBij(); });
    tik_->start();
    beeldWeg_ = new QTimer(this);
    beeldWeg_->setSingleShot(true);
    connect(beeldWeg_, &QTimer::timeout, beeld_, &QWidget::hide);
    actief_ = venster->isActiveWindow();
    ZetSpeelActief(t_, actief_ && !venster->isMinimized());
}

void TSpeelKlok::VensterGebeurtenis(QEvent::Type soort)
{
    if (soort == QEvent::WindowActivate) actief_ = true;
    else if (soort == QEvent::WindowDeactivate) actief_ = false;
    else if (soort != QEvent::WindowStateChange && soort != QEvent::Hide && soort != QEvent::Show) return;
    // A state change, hide or show leaves actief_ as it was and has only the visibility read
    // again.
    const bool zichtbaar = venster_->isVisible() && !(venster_->windowState() & Qt::WindowMinimized);
    ZetSpeelActief(t_, actief_ && zichtbaar);
    WerkBij();
}

void TSpeelKlok::ToonOpgelost()
{
    // Cleared so that later calls of planSchrijven do not show the same solved moment again.
    t_.gevolgd.opgelostIn.reset();
    beeld_->setGeometry(0, t_.weergave.StripHoogte, vlak_->width(), std::max(0, vlak_->height() - t_.weergave.StripHoogte));
    beeld_->show();
    beeld_->raise();
    beeldWeg_->start(toonMs);
}

void TSpeelKlok::WerkBij()
{
    const std::string regel = KlokRegel(t_);
    const bool tonen = t_.weergave.Opties.KlokTonen && !regel.empty() && t_.weergave.Modus == Modus::Oplossen;
    if (tonen) {
        klok_->setText(QString::fromStdString(regel));
        klok_->adjustSize();
        // Needs the width adjustSize has just set: a label of 60 in an area of 800 starts at 800 -
        // 60 - 22 = 718.
        klok_->move(std::max(0, vlak_->width() - klok_->width() - 22), t_.weergave.StripHoogte + 2);
        klok_->raise();
    }
    klok_->setVisible(tonen);
}

}  // namespace tr
