/*
 * Sizes, places and paints the preview from the shared puzzle and board layout. Toon gathers the
 * room around the main window and lets KiesVoorbeeldPlaats pick the geometry and cell size; a
 * later resize derives the cell size again from the window. Painting reads the chosen view each
 * time, so after a change of view or board a call of Toon is enough to show it.
 */
#include "windows/QtVoorbeeldVenster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "board/QtDoek.h"
#include "board/Voorbeeld.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

namespace tr {

TVoorbeeldForm::TVoorbeeldForm(Toepassing& t, QWidget* hoofdvenster)
    : QWidget(hoofdvenster, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      t_(t),
      hoofd_(hoofdvenster)
{
    setObjectName("VoorbeeldForm");
    setWindowTitle("Voorbeeld");
    // Qt does not clear the background then, so paintEvent has to cover the whole client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ok_ = new QPushButton("&Ok", this);
    ok_->setObjectName("OkButton");
    ok_->resize(75, 25);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
}

void TVoorbeeldForm::LaadTeksten()
{
    const std::string& titel = t_.teksten.Geef(4000);
    if (!titel.empty()) setWindowTitle(QString::fromStdString(titel));
    const std::string& knop = t_.teksten.Geef(4001);
    if (!knop.empty()) ok_->setText(QString::fromStdString(knop));
}

void TVoorbeeldForm::Toon()
{
    // A window already open keeps the place and size it has.
    if (isVisible()) {
        update();
        return;
    }
    const Puzzel& p = t_.puzzel;
    const Weergave& w = t_.weergave;
    const QScreen* scherm = hoofd_->screen() ? hoofd_->screen() : QGuiApplication::primaryScreen();
    const QRect werk = scherm ? scherm->availableGeometry() : QRect(0, 0, 1024, 768);
    VoorbeeldRuimte r;
    // These are the right and bottom edges as coordinates, not sizes; QRect::right() is one less
    // than the edge. An area from x 40, 1000 wide, has right() 1039 and gives 1040.
    r.werkBreedte = werk.right() + 1;
    r.werkHoogte = werk.bottom() + 1;
    r.vensterLinks = hoofd_->x();
    r.vensterBoven = hoofd_->y();
    r.bordLinks = w.BordLinks;
    r.bordBreedte = w.PuzzelBreedte;
    r.stripHoogte = w.StripHoogte;
    r.linksMarge = w.LinksMarge;
    r.bovenMarge = w.BovenMarge;
    const VoorbeeldPlaats v = KiesVoorbeeldPlaats(r, p.Kolommen, p.Rijen);
    plaatsen_ = true;
    vak_ = v.vak;
    setGeometry(v.links, v.boven, v.breedte, v.hoogte);
    plaatsen_ = false;
    show();
    update();
}

// At a height of 300 the button, 25 high, lands at y 300 - 25 - 3 = 272.
void TVoorbeeldForm::PlaatsKnop() { ok_->move(16, height() - ok_->height() - 3); }

void TVoorbeeldForm::resizeEvent(QResizeEvent*)
{
    PlaatsKnop();
    if (plaatsen_) return;
    const int s = VoorbeeldVakNaMaat(width(), height(), t_.puzzel.Kolommen, t_.puzzel.Rijen);
    if (s == vak_) return;
    vak_ = s;
    update();
}

void TVoorbeeldForm::paintEvent(QPaintEvent*)
{
    // The views paint on a white picture of the whole client area.
    QtDoek doek;
    doek.Nieuw(width(), height());
    const Puzzel& p = t_.puzzel;
    int titel = 0;
    switch (t_.weergave.VoorbeeldWeergave) {
    case VoorbeeldStand::Fouten:
        VoorbeeldFoutenTekenen(doek, p, vak_);
        titel = TekstVoorbeeldFouten;
        break;
    case VoorbeeldStand::Huidig:
        VoorbeeldHuidigTekenen(doek, p, vak_);
        titel = TekstVoorbeeldHuidig;
        break;
    case VoorbeeldStand::Oplossing:
        VoorbeeldOplossingTekenen(doek, p, vak_);
        titel = TekstVoorbeeldOplossing;
        break;
    default: break;
    }
    // Replaces the caption LaadTeksten set, so that the title follows the view painted; a view
    // without a case above keeps the present one.
    if (titel != 0) setWindowTitle(QString::fromStdString(t_.teksten.Geef(titel)));
    QPainter(this).drawImage(0, 0, doek.Beeld());
}

void TVoorbeeldForm::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Both the Ok button and the close box come through here. The window still counts as visible
    // during the call, as Qt hides it only after this event; an unset bijSluiten is skipped, since
    // calling an empty std::function throws.
    if (bijSluiten) bijSluiten();
}

}  // namespace tr
