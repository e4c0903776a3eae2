#include "windows/QtHoofdVenster.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include "board/Indeling.h"
#include "board/QtDoek.h"
#include "commands/BestandCommandos.h"
#include "commands/OplosCommando.h"
#include "commands/Opstarten.h"
#include "commands/Recent.h"
#include "commands/Veilig.h"
#include "model/Palet.h"
#include "state/Instellingenopslag.h"
#include "text/Taal.h"
#include "windows/QtBerichtVenster.h"

namespace tr {

// The client area below the menu bar: the tool bar strip, the board picture
// and the two scroll bars, placed by hand as the layout computes them.
class Klantvlak : public QWidget {
public:
    explicit Klantvlak(THoofdForm* venster) : QWidget(venster), venster_(venster)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    QPoint bordPlek;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), palette().window());
        const QImage& beeld = venster_->bordBeeld();
        if (!beeld.isNull() && venster_->toepassing().weergave.Modus != ModusGeenPuzzel) p.drawImage(bordPlek, beeld);
    }
    void resizeEvent(QResizeEvent*) override { venster_->KlantvlakVeranderd(); }
    void wheelEvent(QWheelEvent* e) override
    {
        if (e->angleDelta().y() == 0) return;
        venster_->Wiel(e->angleDelta().y() > 0, e->modifiers(), e->buttons());
        e->accept();
    }

private:
    THoofdForm* venster_;
};

namespace {

struct CommandoInfo {
    Commando c;
    const char* naam;       // the control's name, also the key of its caption
    const char* knopNaam;   // its tool button, if it has one
    const char* thema;      // icon of the desktop theme
    QStyle::StandardPixmap reserve;
};

const CommandoInfo kCommandos[] = {
    {Commando::Invoeren, "Invoeren", "InvoerenToolButton", "document-new", QStyle::SP_FileIcon},
    {Commando::Ontwerpen, "Ontwerpen", "OntwerpenToolButton", "applications-graphics", QStyle::SP_FileDialogNewFolder},
    {Commando::Openen, "Openen", "OpenenToolButton", "document-open", QStyle::SP_DialogOpenButton},
    {Commando::Opslaan, "Opslaan", "OpslaanToolButton", "document-save", QStyle::SP_DialogSaveButton},
    {Commando::Opslaanals, "Opslaanals", nullptr, "document-save-as", QStyle::SP_DialogSaveButton},
    {Commando::Voorbeeldopslaan, "Voorbeeldopslaan", nullptr, nullptr, QStyle::SP_CustomBase},
    {Commando::Sluiten, "Sluiten", nullptr, "document-close", QStyle::SP_DialogCloseButton},
    {Commando::Afdrukken, "Afdrukken", "AfdrukkenToolButton", "document-print", QStyle::SP_DriveFDIcon},
    {Commando::Afsluiten, "Afsluiten", nullptr, "application-exit", QStyle::SP_CustomBase},
    {Commando::OngedaanMaken, "OngedaanMaken", nullptr, "edit-undo", QStyle::SP_ArrowBack},
    {Commando::GegevensAanpassen, "GegevensAanpassen", nullptr, nullptr, QStyle::SP_CustomBase},
    {Commando::OntwerpAanpassen, "OntwerpAanpassen", nullptr, nullptr, QStyle::SP_CustomBase},
    {Commando::ZoomIn, "ZoomIn", nullptr, "zoom-in", QStyle::SP_CustomBase},
    {Commando::ZoomUit, "ZoomUit", nullptr, "zoom-out", QStyle::SP_CustomBase},
    {Commando::ToonOplossing, "ToonOplossing", "ToonOplossingToolButton", "view-preview", QStyle::SP_FileDialogContentsView},
    {Commando::ToonHuidig, "ToonHuidig", nullptr, nullptr, QStyle::SP_CustomBase},
    {Commando::VakGrootteComboBox, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
    {Commando::ZoekFouten, "ZoekFouten", nullptr, "edit-find", QStyle::SP_CustomBase},
    {Commando::OplossenZonder, "OplossenZonder", "OplossenToolButton", "system-run", QStyle::SP_MediaPlay},
    {Commando::TegelraadselHelp, "TegelraadselHelp", "HelpToolButton", "help-contents", QStyle::SP_DialogHelpButton},
    {Commando::Info, "Info", "InfoToolButton", "help-about", QStyle::SP_MessageBoxInformation},
};

// A colour swatch of the tool bar: images 9..38 are the palette colours in
// list order, 39 white and 40 the dot.
QIcon Staal(int afbeelding)
{
    QPixmap pm(16, 16);
    QColor kleur = Qt::white;
    if (afbeelding >= 9 && afbeelding < 9 + AantalPaletKleuren) {
        if (auto index = PositieNaarPuzzelKleur(afbeelding - 9)) kleur = QColor::fromRgb(PuzzelKleurRGB(*index));
    }
    pm.fill(kleur);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(0, 0, 15, 15);
    if (afbeelding == 40) p.fillRect(7, 7, 2, 2, Qt::black);
    return QIcon(pm);
}

QString Filter(const BestandDialoog& d)
{
    QString masker = QString::fromStdString(d.masker);
    masker.replace(';', ' ');
    masker = masker.simplified();
    return QString::fromStdString(d.typeNaam) + " (" + masker + ")";
}

}  // namespace

THoofdForm::THoofdForm(std::unique_ptr<Instellingenopslag> opslag, const std::string& programmaMap)
    : opslag_(std::move(opslag)), bord_(std::make_unique<QtDoek>())
{
    setObjectName("HoofdForm");
    resize(900, 700);
    vlak_ = new Klantvlak(this);
    setCentralWidget(vlak_);
    MaakMenus();
    MaakWerkbalken();
    hBalk_ = new QScrollBar(Qt::Horizontal, vlak_);
    vBalk_ = new QScrollBar(Qt::Vertical, vlak_);
    for (QScrollBar* b : {hBalk_, vBalk_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        const bool verticaal = b == vBalk_;
        connect(b, &QScrollBar::valueChanged, this, [this, verticaal] { Gescrold(verticaal); });
        // The large step of a bar is its own, not the page size.
        connect(b, &QScrollBar::actionTriggered, this, [this, b, verticaal](int actie) {
            const SchuifbalkStand& s = verticaal ? vStand_ : hStand_;
            if (actie == QAbstractSlider::SliderPageStepAdd) b->setSliderPosition(b->value() + s.groteStap);
            if (actie == QAbstractSlider::SliderPageStepSub) b->setSliderPosition(b->value() - s.groteStap);
        });
    }

    bericht_ = std::make_unique<TBerichtForm>(t_.teksten, this);
    bericht_->bijAnnuleren = [this] { BerichtBeantwoord(t_.teksten, t_.puzzel.Afbreken, AntwoordAnnuleer); };
    bericht_->bijHelp = [this](int context) { ToonHelp(context); };

    qApp->installEventFilter(this);
    StartHoofdvenster(t_, *opslag_, programmaMap, QDir::currentPath().toStdString());
    bericht_->LaadTeksten(t_.teksten);
    PasTekstenToe();
    gestart_ = true;
    KlantvlakVeranderd();
}

THoofdForm::~THoofdForm() { qApp->removeEventFilter(this); }

QWidget* THoofdForm::bordVlak() const { return vlak_; }

void THoofdForm::OpenBijStart(const std::string& pad)
{
    VoerUit(t_, [&] { OpenOpdrachtregel(t_, pad); });
}

const QImage& THoofdForm::bordBeeld() { return bord_->Beeld(); }

void THoofdForm::MaakMenus()
{
    auto maak = [this](Commando c, QMenu* menu) {
        const CommandoInfo& info = kCommandos[static_cast<int>(c)];
        auto* a = new QAction(this);
        a->setObjectName(info.naam);
        if (info.thema) {
            const QIcon reserve = info.reserve == QStyle::SP_CustomBase ? QIcon() : style()->standardIcon(info.reserve);
            a->setIcon(QIcon::fromTheme(info.thema, reserve));
        } else if (info.reserve != QStyle::SP_CustomBase) {
            a->setIcon(style()->standardIcon(info.reserve));
        }
        menu->addAction(a);
        connect(a, &QAction::triggered, this, [this, c] { Opdracht(c); });
        acties_[static_cast<int>(c)] = a;
        return a;
    };

    bestand_ = menuBar()->addMenu("&Bestand");
    nieuw_ = bestand_->addMenu("&Nieuw");
    maak(Commando::Invoeren, nieuw_)->setShortcut(QKeySequence("Ctrl+N"));
    maak(Commando::Ontwerpen, nieuw_)->setShortcut(QKeySequence("Ctrl+D"));
    maak(Commando::Openen, bestand_)->setShortcut(QKeySequence("Ctrl+O"));
    maak(Commando::Opslaan, bestand_)->setShortcut(QKeySequence("Ctrl+S"));
    maak(Commando::Opslaanals, bestand_);
    maak(Commando::Voorbeeldopslaan, bestand_);
    maak(Commando::Sluiten, bestand_)->setShortcut(QKeySequence("Ctrl+W"));
    bestand_->addSeparator();
    maak(Commando::Afdrukken, bestand_)->setShortcut(QKeySequence("Ctrl+P"));
    bestand_->addSeparator();
    maak(Commando::Afsluiten, bestand_);
    n3_ = bestand_->addSeparator();
    for (int n = 1; n <= AantalRecent; ++n) {
        auto* a = bestand_->addAction(QString());
        a->setObjectName(QString("Bestand%1").arg(n, 2, 10, QChar('0')));
        connect(a, &QAction::triggered, this, [this, n] { VoerUit(t_, [&] { RecentBestandClick(t_, n); }); });
        recent_[static_cast<std::size_t>(n)] = a;
    }

    // A running solve must not have its puzzle replaced under it.
    connect(bestand_, &QMenu::aboutToShow, this, [this] {
        for (int n = 1; n <= AantalRecent; ++n) recent_[static_cast<std::size_t>(n)]->setEnabled(!t_.bewerking.SolverBezig);
    });

    bewerken_ = menuBar()->addMenu("Be&werken");
    maak(Commando::OngedaanMaken, bewerken_)->setShortcut(QKeySequence("Ctrl+Z"));
    maak(Commando::GegevensAanpassen, bewerken_);
    maak(Commando::OntwerpAanpassen, bewerken_);

    beeld_ = menuBar()->addMenu("B&eeld");
    // Ctrl+Shift with the key that types "+"; Ctrl++ and Ctrl+= reach it on
    // keyboards where "+" needs no Shift or sits on the "=" key.
    maak(Commando::ZoomIn, beeld_)->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
                                                   QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal)});
    maak(Commando::ZoomUit, beeld_)->setShortcut(QKeySequence("Ctrl+-"));
    maak(Commando::ToonOplossing, beeld_);
    maak(Commando::ToonHuidig, beeld_);

    help_ = menuBar()->addMenu("&Help");
    maak(Commando::TegelraadselHelp, help_)->setShortcut(QKeySequence(Qt::Key_F1));
    maak(Commando::ZoekFouten, help_);
    maak(Commando::OplossenZonder, help_)->setShortcut(QKeySequence(Qt::Key_F9));
    maak(Commando::Info, help_)->setShortcut(QKeySequence("Ctrl+I"));
    acties_[static_cast<int>(Commando::Info)]->setStatusTip("Informatie over deze versie");

    // The debugging menu of the development versions: present, never reachable.
    debuggen_ = menuBar()->addMenu("Debuggen");
    debuggen_->menuAction()->setVisible(false);
    debuggen_->setEnabled(false);
    debuggen_->menuAction()->setEnabled(false);

    // Ctrl+E opens the Bestand menu.
    auto* bestandToets = new QAction(this);
    bestandToets->setShortcut(QKeySequence("Ctrl+E"));
    connect(bestandToets, &QAction::triggered, this, [this] {
        menuBar()->setActiveAction(bestand_->menuAction());
    });
    addAction(bestandToets);
}

void THoofdForm::MaakWerkbalken()
{
    strip_ = new QWidget(vlak_);
    strip_->setObjectName("ControlBar");
    auto* rij = new QHBoxLayout(strip_);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(4);
    standaardBalk_ = new QToolBar("StandaardToolBar", strip_);
    standaardBalk_->setObjectName("StandaardToolBar");
    standaardBalk_->setIconSize(QSize(16, 16));
    puzzelBalk_ = new QToolBar("PuzzelToolBar", strip_);
    puzzelBalk_->setObjectName("PuzzelToolBar");
    puzzelBalk_->setIconSize(QSize(16, 16));
    rij->addWidget(standaardBalk_);
    rij->addWidget(puzzelBalk_);
    rij->addStretch(1);

    auto knop = [this](Commando c) {
        QAction* a = acties_[static_cast<int>(c)];
        standaardBalk_->addAction(a);
        if (auto* w = qobject_cast<QToolButton*>(standaardBalk_->widgetForAction(a)))
            w->setObjectName(kCommandos[static_cast<int>(c)].knopNaam);
    };
    knop(Commando::Invoeren);
    knop(Commando::Ontwerpen);
    knop(Commando::Openen);
    knop(Commando::Opslaan);
    knop(Commando::Afdrukken);
    standaardBalk_->addSeparator();
    vakGrootte_ = new QComboBox(standaardBalk_);
    vakGrootte_->setObjectName("VakGrootteComboBox");
    vakGrootte_->setMaxVisibleItems(10);
    vakGrootte_->setFocusPolicy(Qt::NoFocus);
    for (int s : VakGroottes) vakGrootte_->addItem(QString::number(s));
    vakGrootte_->setCurrentIndex(0);
    connect(vakGrootte_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        VoerUit(t_, [&] { VakGrootteComboBoxChange(t_.puzzel, t_.weergave, *this, i); });
    });
    standaardBalk_->addWidget(vakGrootte_);
    standaardBalk_->addSeparator();
    knop(Commando::TegelraadselHelp);
    knop(Commando::ToonOplossing);
    knop(Commando::OplossenZonder);
    knop(Commando::Info);

    auto maak = [this](Knop k, const char* naam, bool tekst) {
        auto* a = new QAction(this);
        a->setObjectName(naam);
        puzzelBalk_->addAction(a);
        if (auto* w = qobject_cast<QToolButton*>(puzzelBalk_->widgetForAction(a))) {
            w->setObjectName(naam);
            w->setToolButtonStyle(tekst ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        }
        knoppen_[static_cast<int>(k)] = a;
        return a;
    };
    maak(Knop::KleurLinksTekst, "KleurLinksTekstToolButton", true);
    maak(Knop::KleurLinks, "KleurLinksToolButton", false);
    maak(Knop::KleurRechtsTekst, "KleurRechtsTekstToolButton", true);
    maak(Knop::KleurRechts, "KleurRechtsToolButton", false);
    maak(Knop::Selecteer, "SelecteerToolButton", true);
    maak(Knop::KleurA, "KleurAToolButton", false);
    maak(Knop::KleurB, "KleurBToolButton", false);
    maak(Knop::KleurC, "KleurCToolButton", false);
    maak(Knop::Stip, "StipToolButton", false);
    maak(Knop::Wit, "WitToolButton", false);
    for (Knop k : {Knop::KleurLinks, Knop::KleurRechts, Knop::KleurA, Knop::KleurB, Knop::KleurC, Knop::Stip, Knop::Wit})
        knoppen_[static_cast<int>(k)]->setIcon(Staal(9));
    puzzelBalk_->hide();
}

void THoofdForm::PasTekstenToe()
{
    const Teksten& tk = t_.teksten;
    for (const VensterTekst& v : HoofdvensterTeksten()) {
        const QString tekst = QString::fromStdString(TekstOf(tk, v.id, v.standaard));
        const std::string doel(v.doel);
        const bool hint = doel.rfind("hint:", 0) == 0;
        const std::string naam = hint ? doel.substr(5) : doel;
        QObject* o = nullptr;
        if (naam == "Bestand") o = bestand_;
        else if (naam == "Nieuw") o = nieuw_;
        else if (naam == "Bewerken") o = bewerken_;
        else if (naam == "Beeld") o = beeld_;
        else if (naam == "Help") o = help_;
        else if (naam == "VakGrootteComboBox") o = vakGrootte_;
        else o = findChild<QObject*>(QString::fromStdString(naam));
        if (!o) continue;
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            menu->setTitle(tekst);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            if (hint) {
                a->setToolTip(tekst);
                a->setStatusTip(tekst);
            } else {
                a->setText(tekst);
            }
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            if (hint) {
                w->setToolTip(tekst);
                w->setStatusTip(tekst);
            } else if (auto* b = qobject_cast<QToolButton*>(w)) {
                b->setText(tekst);
            }
        }
    }
}

void THoofdForm::Opdracht(Commando c)
{
    if (c == Commando::Afsluiten) {
        close();
        return;
    }
    VoerUit(t_, [&] {
        switch (c) {
        case Commando::Openen: OpenenClick(t_); break;
        case Commando::Sluiten: SluitenClick(t_); break;
        case Commando::ZoomIn: ZoomInClick(t_.puzzel, t_.weergave, *this); break;
        case Commando::ZoomUit: ZoomUitClick(t_.puzzel, t_.weergave, *this); break;
        case Commando::OplossenZonder: OplossenZonderClick(t_); break;
        default: break;  // the remaining commands arrive with their own features
        }
    });
}

// ---- client area ----

void THoofdForm::PlaatsBalken()
{
    const int b = vlak_->width();
    const int h = vlak_->height();
    const int strip = strip_->height();
    const bool hZicht = hBalk_->isVisibleTo(vlak_);
    const bool vZicht = vBalk_->isVisibleTo(vlak_);
    hBalk_->setGeometry(0, h - SchuifbalkDikte, b - (vZicht ? SchuifbalkDikte : 0), SchuifbalkDikte);
    vBalk_->setGeometry(b - SchuifbalkDikte, strip, SchuifbalkDikte, h - strip - (hZicht ? SchuifbalkDikte : 0));
}

void THoofdForm::KlantvlakVeranderd()
{
    if (!strip_) return;
    const int hoogte = strip_->sizeHint().height();
    const bool stripAnders = hoogte != t_.weergave.StripHoogte;
    strip_->setGeometry(0, 0, vlak_->width(), hoogte);
    t_.weergave.ClientBreedte = vlak_->width();
    t_.weergave.ClientHoogte = vlak_->height();
    t_.weergave.StripHoogte = hoogte;
    if (!gestart_) return;
    VoerUit(t_, [&] {
        if (stripAnders) ControlBarResize(t_.weergave, *this);
        FormResize(t_.puzzel, t_.weergave, *this);
    });
    PlaatsBalken();
}

void THoofdForm::Gescrold(bool verticaal)
{
    VoerUit(t_, [&] {
        if (verticaal) VerticalScrollBarChange(t_.weergave, *this, vBalk_->value());
        else HorizontalScrollBarChange(t_.weergave, *this, hBalk_->value());
    });
}

void THoofdForm::Wiel(bool omhoog, Qt::KeyboardModifiers toetsen, Qt::MouseButtons knoppen)
{
    const bool ctrl = toetsen & Qt::ControlModifier;
    const bool anders = knoppen != Qt::NoButton || (toetsen & ~Qt::ControlModifier) != Qt::NoModifier;
    VoerUit(t_, [&] { MuisWiel(t_.puzzel, t_.weergave, *this, omhoog, ctrl, anders); });
}

// ---- events ----

void THoofdForm::closeEvent(QCloseEvent* e)
{
    if (!SluitHoofdvenster(t_, *opslag_)) {
        e->ignore();
        return;
    }
    e->accept();
}

bool THoofdForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape && !k->isAutoRepeat()) {
            EscapeLosgelaten(t_);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// ---- Scherm ----

int THoofdForm::ToonBericht(const BerichtVerzoek& verzoek) { return bericht_->Toon(verzoek); }

void THoofdForm::WerkBerichtBij(const std::string& tekst) { bericht_->WerkBij(tekst); }

void THoofdForm::SluitBericht() { bericht_->Sluit(); }

void THoofdForm::ZetCommando(Commando c, bool aan)
{
    if (c == Commando::VakGrootteComboBox) {
        vakGrootte_->setEnabled(aan);
        return;
    }
    if (QAction* a = acties_[static_cast<int>(c)]) a->setEnabled(aan);
}

void THoofdForm::ZetKnopZichtbaar(Knop k, bool zichtbaar) { knoppen_[static_cast<int>(k)]->setVisible(zichtbaar); }

void THoofdForm::ZetKnopAfbeelding(Knop k, int afbeelding)
{
    knoppen_[static_cast<int>(k)]->setIcon(Staal(afbeelding));
    knoppen_[static_cast<int>(k)]->setData(afbeelding);
}

void THoofdForm::ZetPuzzelBalk(bool zichtbaar, int breedte)
{
    puzzelBalk_->setVisible(zichtbaar);
    if (zichtbaar) puzzelBalk_->setMinimumWidth(breedte);
    KlantvlakVeranderd();
}

void THoofdForm::ZetVensterTitel(const std::string& titel) { setWindowTitle(QString::fromStdString(titel)); }

void THoofdForm::ZetToepassingsTitel(const std::string& titel) { toepassingsTitel_ = titel; }

void THoofdForm::ZetRecentItem(int nummer, bool zichtbaar, const std::string& naam, const std::string& hint)
{
    if (nummer < 1 || nummer > AantalRecent) return;
    QAction* a = recent_[static_cast<std::size_t>(nummer)];
    // "&N. name", the digit its accelerator; the name's own ampersands stay visible.
    a->setText(naam.empty() ? QString()
                            : QString("&%1. ").arg(nummer) + QString::fromStdString(naam).replace("&", "&&"));
    a->setStatusTip(QString::fromStdString(hint));
    a->setToolTip(QString::fromStdString(hint));
    a->setVisible(zichtbaar);
}

void THoofdForm::ZetRecentScheiding(bool zichtbaar) { n3_->setVisible(zichtbaar); }

void THoofdForm::NieuwBord(int breedte, int hoogte) { bord_->Nieuw(breedte, hoogte); }

Doek& THoofdForm::BordDoek() { return *bord_; }

void THoofdForm::PlaatsBord(int links, int boven)
{
    vlak_->bordPlek = QPoint(links, boven);
    vlak_->update();
}

void THoofdForm::Herteken() { vlak_->update(); }

void THoofdForm::ZetSchuifbalk(bool verticaal, const SchuifbalkStand& stand)
{
    QScrollBar* b = verticaal ? vBalk_ : hBalk_;
    (verticaal ? vStand_ : hStand_) = stand;
    const QSignalBlocker blok(b);
    // The layout gives a bar its maximum and page; the thumb can then move
    // from 0 to maximum - page + 1.
    b->setRange(0, std::max(0, stand.maximum - stand.pagina + 1));
    b->setPageStep(std::max(1, stand.pagina));
    b->setSingleStep(std::max(1, stand.kleineStap));
    b->setValue(stand.positie);
    b->setVisible(stand.zichtbaar);
    PlaatsBalken();
}

void THoofdForm::ZetZoomNiveau(int niveau)
{
    const QSignalBlocker blok(vakGrootte_);
    vakGrootte_->setCurrentIndex(niveau);
}

std::optional<std::string> THoofdForm::VraagBestandOpen(const BestandDialoog& d)
{
    const QString pad = QFileDialog::getOpenFileName(this, QString::fromStdString(d.titel),
                                                     QString::fromStdString(d.startMap), Filter(d));
    if (pad.isEmpty()) return std::nullopt;
    return pad.toStdString();
}

std::optional<std::string> THoofdForm::VraagBestandOpslaan(const BestandDialoog& d)
{
    QFileDialog dlg(this, QString::fromStdString(d.titel), QString::fromStdString(d.startMap), Filter(d));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QString::fromStdString(d.extensie));
    if (!d.bestandsNaam.empty()) dlg.selectFile(QString::fromStdString(d.bestandsNaam));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first().toStdString();
}

bool THoofdForm::VoorbeeldGetoond() { return false; }

void THoofdForm::SluitVoorbeeld() {}

void THoofdForm::VernieuwVoorbeeld() {}

void THoofdForm::VerwerkGebeurtenissen() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

void THoofdForm::ToonHelp(int) {}

}  // namespace tr
