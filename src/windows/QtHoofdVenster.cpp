#include "windows/QtHoofdVenster.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <vector>

#include "board/Indeling.h"
#include "board/QtDoek.h"
#include "board/QtZicht.h"
#include "board/Tekenen.h"
#include "commands/BestandCommandos.h"
#include "commands/Bibliotheek.h"
#include "commands/CommandoTabel.h"
#include "commands/CommandoUitvoering.h"
#include "commands/Help.h"
#include "commands/Invoegen.h"
#include "commands/OplosCommando.h"
#include "editing/KleurKeuze.h"
#include "editing/Muis.h"
#include "editing/Schuiven.h"
#include "editing/Toetsen.h"
#include "board/Afdruk.h"
#include "board/QtAfdruk.h"
#include "board/Voorbeeld.h"
#include "windows/QtHelpPlaats.h"
#include "windows/QtHelpVenster.h"
#include "windows/QtVoorbeeldVenster.h"
#include "commands/Opstarten.h"
#include "commands/Recent.h"
#include "commands/Veilig.h"
#include "commands/Voortgang.h"
#include "commands/VoorbeeldCommandos.h"
#include "files/QtAfbeelding.h"
#include "files/QtXml.h"
#include "model/Palet.h"
#include "state/Instellingenopslag.h"
#include "text/Taal.h"
#include "windows/QtAfdrukDialoog.h"
#include "windows/QtBerichtVenster.h"
#include "windows/QtBibliotheekVenster.h"
#include "windows/QtBestandKeuze.h"
#include "windows/QtBordVlak.h"
#include "windows/QtIconen.h"
#include "windows/QtKolomRijVenster.h"
#include "windows/QtLedenVenster.h"
#include "windows/QtWillekeurigVenster.h"
#include "windows/QtSpeelKlok.h"
#include "windows/QtTipPaneel.h"
#include "windows/QtVensterNaam.h"
#include "windows/QtVensterMaat.h"

namespace tr {

namespace {

// The key the window's toolkit knows for a shortcut of the command table.
QKeyCombination QtToets(Sneltoets t)
{
    // Function keys are counted from F1: the code FunctieToets(1) + 4 becomes Key_F1 + 4, which is
    // F5. Lower codes pass unchanged, which fits capitals and digits because Qt gives those keys
    // their ASCII values.
    const auto sleutel = t.toets >= FunctieToets(1) ? static_cast<Qt::Key>(Qt::Key_F1 + (t.toets - FunctieToets(1)))
                                                    : static_cast<Qt::Key>(t.toets);
    Qt::KeyboardModifiers mods;
    if (t.ctrl) mods |= Qt::ControlModifier;
    if (t.shift) mods |= Qt::ShiftModifier;
    return QKeyCombination(mods, sleutel);
}

// The colour tool bar, in its order; the text buttons show their caption.
struct KnopRegel {
    // Index into knoppen_, where MaakWerkbalken keeps the action made from this row.
    Knop k;
    // Object name given to both the action and its tool button; TekstDoel finds the action by it.
    const char* naam;
    // True shows only the caption, false only the icon.
    bool tekst;
};

constexpr KnopRegel Knoppen[] = {
    {Knop::KleurLinksTekst, "KleurLinksTekstToolButton", true},
    {Knop::KleurLinks, "KleurLinksToolButton", false},
    {Knop::KleurRechtsTekst, "KleurRechtsTekstToolButton", true},
    {Knop::KleurRechts, "KleurRechtsToolButton", false},
    {Knop::Selecteer, "SelecteerToolButton", true},
    {Knop::KleurA, "KleurAToolButton", false},
    {Knop::KleurB, "KleurBToolButton", false},
    {Knop::KleurC, "KleurCToolButton", false},
    {Knop::Stip, "StipToolButton", false},
    {Knop::Wit, "WitToolButton", false},
};
// A missing row would leave a place in knoppen_ without its action, and ZetKnopZichtbaar and
// ZetKnopAfbeelding use those places unchecked. Only the number of rows is compared, not which
// buttons they name.
static_assert(std::size(Knoppen) == static_cast<std::size_t>(Knop::Aantal), "one row per button");

// The least width of the cell-size box on the tool bar.
constexpr int VakGrootteBreedte = 40;

// A colour swatch of the tool bar.
QIcon Staal(int afbeelding) { return QIcon(KleurStaal(afbeelding)); }

// The local file of a drag, if it carries one: the first.
std::optional<QString> GesleeptBestand(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return std::nullopt;
    // A drag from a browser can also carry URLs, so an entry without a local path is passed over
    // instead of ending the search.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) return url.toLocalFile();
    return std::nullopt;
}

}  // namespace

THoofdForm::THoofdForm(std::unique_ptr<Instellingenopslag> opslag, const std::string& programmaMap)
    : opslag_(std::move(opslag)), zicht_(std::make_unique<QtZicht>()), heel_(std::make_unique<QtDoek>())
{
    setObjectName("HoofdForm");
    setWindowIcon(ProgrammaIcoon());
    // Room for both tool bars side by side, as far as the screen has room;
    // from the second start on, as the last run left it.
    if (!HerstelVensterStand()) {
        const QRect beschikbaar = screen() ? screen()->availableGeometry() : QRect();
        const QSize eerste = PasInBeschikbaar(QSize(1040, 740), beschikbaar);
        resize(eerste);
        if (eerste != QSize(1040, 740)) move(beschikbaar.topLeft());
    }
    MaakBordVlak();
    MaakMenus();
    MaakWerkbalken();

    bericht_ = std::make_unique<TBerichtForm>(t_.teksten, this);
    bericht_->bijAnnuleren = [this] { BerichtBeantwoord(t_.teksten, t_.Afbreken, Antwoord::Annuleer); };
    bericht_->bijHelp = [this](int context) { ToonHelp(context); };
    voorbeeld_ = new TVoorbeeldForm(t_, this);
    voorbeeld_->bijSluiten = [this] { VoerUit(t_, [&] { VoorbeeldGesloten(t_); }); };
    tipPaneel_ = new TTipPaneel(this);
    addDockWidget(Qt::BottomDockWidgetArea, tipPaneel_);
    tipPaneel_->hide();
    tipPaneel_->bijInvullen = [this] { Opdracht(Commando::Tip); };
    tipPaneel_->bijSluiten = [this] { VoerUit(t_, [&] { SluitTipClick(t_); }); };
    // The solution's button stays down while the solution view is open.
    actie(Commando::ToonOplossing)->setCheckable(true);

    t_.xml = OntleedXml;
    speelKlok_ = new TSpeelKlok(t_, this, vlak_);
    // A puzzle file dropped on the window opens as if chosen in Openen.
    setAcceptDrops(true);
    qApp->installEventFilter(this);
    StartHoofdvenster(t_, *opslag_, programmaMap, QDir::currentPath().toStdString());
    VertaalQt();
    bericht_->LaadTeksten(t_.teksten);
    voorbeeld_->LaadTeksten();
    PasTekstenToe();
    gestart_ = true;
    KlantvlakVeranderd();
}

THoofdForm::~THoofdForm()
{
    qApp->removeEventFilter(this);
    // The library works on the application's state: it goes (and stops its
    // threads) while that state is still there.
    delete bibliotheek_.data();
}

QScrollBar* THoofdForm::horizontaleBalk() const { return vlak_->Balk(false); }

QScrollBar* THoofdForm::verticaleBalk() const { return vlak_->Balk(true); }

void THoofdForm::ZetVoortgang(VoortgangOpslag* opslag, VoortgangReden reden, const std::string& pad,
                              const std::vector<VoortgangStand>& achtergelaten)
{
    VoerUit(t_, [&] { StartVoortgang(t_, opslag, reden, pad, achtergelaten); });
}

void THoofdForm::OpenBijStart(const std::string& pad)
{
    VoerUit(t_, [&] { OpenOpdrachtregel(t_, pad); });
    // The puzzle the program starts with shows at the zoom the last run ended with.
    if (!startZoom_) return;
    if (t_.weergave.Modus == Modus::GeenPuzzel) {
        startZoom_.reset();
        return;
    }
    ZetStartZoom();
    // The desktop may still give the window its size (maximised, say) before
    // it first shows; the zoom then holds over that resize too.
    if (windowHandle() && windowHandle()->isExposed()) startZoom_.reset();
}

void THoofdForm::ZetStartZoom()
{
    const int niveau = *startZoom_;
    VoerUit(t_, [&] { VakGrootteComboBoxChange(t_.puzzel, t_.weergave, *this, niveau); });
}

bool THoofdForm::HerstelVensterStand()
{
    const VensterStand stand = LeesVensterStand(*opslag_);
    if (stand.plek) {
        std::vector<QRect> beschikbaar;
        for (const QScreen* scherm : QGuiApplication::screens()) beschikbaar.push_back(scherm->availableGeometry());
        // The place is the frame's, as move() takes it; the size the inside's.
        const QRect plek = PasOpScherm(*stand.plek, beschikbaar);
        resize(plek.size());
        move(plek.topLeft());
    }
    if (stand.gemaximaliseerd) setWindowState(windowState() | Qt::WindowMaximized);
    startZoom_ = stand.zoom;
    return stand.plek.has_value();
}

void THoofdForm::BewaarVensterPlek()
{
    VensterStand stand;
    // While maximised the window knows its normal inside only; its frame
    // then has the same borders as now.
    const QRect gewoon = normalGeometry();
    stand.plek = QRect(gewoon.topLeft() - (geometry().topLeft() - pos()), gewoon.size());
    stand.gemaximaliseerd = isMaximized();
    if (t_.weergave.Modus != Modus::GeenPuzzel) stand.zoom = t_.weergave.ZoomNiveau;
    BewaarVensterStand(*opslag_, stand);
}

const QImage& THoofdForm::bordBeeld()
{
    // Draws the entire board afresh on a canvas of its own, including the parts scrolled out of
    // sight, and leaves the view in zicht_ untouched. The next call draws over the picture
    // returned here.
    heel_->Nieuw(zicht_->Breedte(), zicht_->Hoogte());
    TekenLagen(*heel_, t_.puzzel, t_.weergave);
    return heel_->Beeld();
}

void THoofdForm::MaakBordVlak()
{
    vlak_ = new BordVlak(this);
    setCentralWidget(vlak_);
    vlak_->beeld = [this](QRect& deel) -> const QImage* {
        if (t_.weergave.Modus == Modus::GeenPuzzel) return nullptr;
        // The board pixels not under the tool bar strip or a scroll bar.
        const QPoint plek = vlak_->BordPlek();
        const int rechts = vlak_->width() - (vlak_->Balk(true)->isVisibleTo(vlak_) ? SchuifbalkDikte : 0);
        const int onder = vlak_->height() - (vlak_->Balk(false)->isVisibleTo(vlak_) ? SchuifbalkDikte : 0);
        const DoekVlak zicht{-plek.x(), t_.weergave.StripHoogte - plek.y(), rechts - plek.x(), onder - plek.y()};
        // Painted at the screen's scale, so that texts are sharp on it.
        zicht_->ZetSchaal(vlak_->devicePixelRatioF());
        const QImage& beeld = zicht_->Bijwerken(t_.puzzel, t_.weergave, zicht);
        const DoekVlak& d = zicht_->Getoond();
        deel = QRect(d.x1, d.y1, d.x2 - d.x1, d.y2 - d.y1);
        return &beeld;
    };
    vlak_->bijGrootte = [this] { KlantvlakVeranderd(); };
    vlak_->bijScrollen = [this](bool verticaal, int positie) {
        VoerUit(t_, [&] { Scrollen(t_.puzzel, t_.weergave, *this, verticaal, positie); });
    };
    vlak_->bijWiel = [this](bool omhoog, Qt::KeyboardModifiers toetsen, Qt::MouseButtons knoppen) {
        Wiel(omhoog, toetsen, knoppen);
    };
    vlak_->bijWielOpzij = [this](bool naarLinks) {
        VoerUit(t_, [&] { MuisWielOpzij(t_.puzzel, t_.weergave, *this, naarLinks); });
    };
    vlak_->bijPixels = [this](int dx, int dy) {
        VoerUit(t_, [&] { SchuifPixels(t_.puzzel, t_.weergave, *this, dx, dy); });
    };
    vlak_->bijKnijp = [this](int stap, QPoint punt) {
        VoerUit(t_, [&] { KnijpZoom(t_.puzzel, t_.weergave, *this, stap, punt.x(), punt.y()); });
    };
    vlak_->bijMuisNeer = [this](Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, QPoint punt) {
        MuisNeerOpVlak(knop, toetsen, punt);
    };
    vlak_->bijMuisBeweeg = [this](QPoint punt, Qt::MouseButtons knoppen) { MuisBeweegOpVlak(punt, knoppen); };
    // The hover frames go with the pointer, as when it leaves the board.
    vlak_->bijVerlaten = [this] { BordGebeurtenis([](BordContext& c) { MuisBeweegBuitenBord(c); }); };
    vlak_->bijMuisOp = [this](Qt::MouseButton knop) { MuisOpVlak(knop); };
    vlak_->bijToets = [this](const QKeyEvent& e) { return ToetsOpVlak(e); };
    vlak_->bijToetsLos = [this](const QKeyEvent& e) {
        if (e.key() == Qt::Key_Shift && !e.isAutoRepeat()) BordGebeurtenis([](BordContext& c) { ShiftLos(c); });
    };
    // A drag held at the edge of the view scrolls the board on.
    sleepTimer_ = new QTimer(this);
    sleepTimer_->setInterval(SleepTikMs);
    connect(sleepTimer_, &QTimer::timeout, this, [this] {
        bool verder = false;
        if (sleepOpBord_)
            BordGebeurtenis([&](BordContext& c) { verder = SchuifTijdensSlepen(c, sleepPunt_.x(), sleepPunt_.y()); });
        if (!verder) sleepTimer_->stop();
    });
}

namespace {

// The middle and extra buttons become Anders instead of being dropped, so the board's rules still
// hear of them.
MuisKnop KnopVan(Qt::MouseButton knop)
{
    if (knop == Qt::LeftButton) return MuisKnop::Links;
    if (knop == Qt::RightButton) return MuisKnop::Rechts;
    return MuisKnop::Anders;
}

// The key code the board's rules take, 0 for a key they do not know.
int ToetsVan(const QKeyEvent& e)
{
    const int k = e.key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    // Letters come out as capitals with or without Shift, because key() names the key and not the
    // character: both c and C give 'C'. Shift itself travels in ToetsStand.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    switch (k) {
    case Qt::Key_Backspace: return ToetsBackspace;
    case Qt::Key_Delete: return ToetsDelete;
    case Qt::Key_Left: return ToetsLinks;
    case Qt::Key_Right: return ToetsRechts;
    case Qt::Key_Up: return ToetsOmhoog;
    case Qt::Key_Down: return ToetsOmlaag;
    case Qt::Key_Escape: return ToetsEscape;
    case Qt::Key_Menu: return ToetsMenu;
    case Qt::Key_Home: return ToetsHome;
    case Qt::Key_End: return ToetsEnd;
    case Qt::Key_Space: return ToetsSpatie;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ToetsEnter;
    default: return 0;
    }
}

}  // namespace

// Runs one board rule on a new BordContext inside VoerUit, then carries out what was chosen in the
// pop-up menu, if anything. The chosen command gets a VoerUit of its own, so it starts only after
// the board rule has ended. The mouse and key handlers of the board share this path, so none of
// them has to deal with the menu.
void THoofdForm::BordGebeurtenis(const std::function<void(BordContext&)>& regel)
{
    VoerUit(t_, [&] {
        BordContext c = Context(t_);
        regel(c);
    });
    // The menu is gone by now, so that a refusal's message does not open over it.
    switch (NeemPopupKeuze(t_.bewerking)) {
    case PopupKeuze::Invoegen: VoerUit(t_, [&] { InvoegenClick(t_); }); break;
    case PopupKeuze::Verwijderen: VoerUit(t_, [&] { VerwijderenClick(t_); }); break;
    case PopupKeuze::Geen: break;
    }
}

bool THoofdForm::OpBordBeeld(QPoint bord) const
{
    const Weergave& w = t_.weergave;
    // The far edges lie outside: with PuzzelBreedte 200, x from 0 to 199 is on the picture.
    // Without a puzzle no point is, whatever sizes the state still holds.
    return w.Modus != Modus::GeenPuzzel && bord.x() >= 0 && bord.y() >= 0 && bord.x() < w.PuzzelBreedte &&
           bord.y() < w.PuzzelHoogte;
}

void THoofdForm::MuisNeerOpVlak(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, QPoint punt)
{
    const QPoint bord = punt - vlak_->BordPlek();
    // Fixed at the press and kept during the drag: MuisBeweegOpVlak and sleepTimer_ go by where
    // the press fell, not by where the pointer is now. It is set before the rule runs because the
    // function below reads it.
    sleepOpBord_ = OpBordBeeld(bord);
    BordGebeurtenis([&](BordContext& c) {
        if (sleepOpBord_)
            MuisNeer(c, KnopVan(knop), (toetsen & Qt::ShiftModifier) != 0, bord.x(), bord.y());
        else
            MuisNeerBuitenBord(c);
    });
}

void THoofdForm::MuisBeweegOpVlak(QPoint punt, Qt::MouseButtons knoppen)
{
    const QPoint bord = punt - vlak_->BordPlek();
    // A drag that began on the picture goes on in its coordinates wherever
    // the pointer goes.
    const bool opBord = OpBordBeeld(bord);
    // With a button held from a press outside the picture, moves off the picture are ignored.
    // Without a button they go on, so that MuisBeweegBuitenBord hears that the pointer is off the
    // board.
    if (!sleepOpBord_ && !opBord && knoppen != Qt::NoButton) return;
    const bool slepen = sleepOpBord_ && knoppen != Qt::NoButton;
    BordGebeurtenis([&](BordContext& c) {
        // SleepBeweeg takes the point in the widget, as SchuifTijdensSlepen does, while MuisBeweeg
        // takes board pixels. With the board at (10, 40), widget point (60, 90) is board point
        // (50, 50); mixing the two would shift the pointer by the board's place.
        if (slepen)
            SleepBeweeg(c, punt.x(), punt.y());
        else if (sleepOpBord_ || opBord)
            MuisBeweeg(c, bord.x(), bord.y());
        else
            MuisBeweegBuitenBord(c);
    });
    if (slepen) {
        sleepPunt_ = punt;
        // Started only when idle: restarting it at each move would put off the tick for as long as
        // the mouse keeps moving.
        if (!sleepTimer_->isActive()) sleepTimer_->start();
    }
}

void THoofdForm::MuisOpVlak(Qt::MouseButton knop)
{
    BordGebeurtenis([&](BordContext& c) { MuisOp(c, KnopVan(knop)); });
    // Another button may still be down, so the drag lasts until the last one is up.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) sleepOpBord_ = false;
    // The timer goes by the board's own record of the left and right button, so it stops even
    // while a middle button is still held. That record is read after the rule for this release has
    // run.
    if (!t_.bewerking.LinksIngedrukt && !t_.bewerking.RechtsIngedrukt) sleepTimer_->stop();
}

bool THoofdForm::ToetsOpVlak(const QKeyEvent& e)
{
    const int toets = ToetsVan(e);
    // Only keys the board's rules have no code for are reported as unused. A known key counts as
    // used even when ToetsNeer does nothing with it.
    if (toets == 0) return false;
    const ToetsStand stand{.alt = (e.modifiers() & Qt::AltModifier) != 0,
                           .ctrl = (e.modifiers() & Qt::ControlModifier) != 0,
                           .shift = (e.modifiers() & Qt::ShiftModifier) != 0};
    BordGebeurtenis([&](BordContext& c) { ToetsNeer(c, toets, stand); });
    return true;
}

void THoofdForm::MaakMenus()
{
    bestand_ = menuBar()->addMenu("&Bestand");
    nieuw_ = bestand_->addMenu("&Nieuw");
    bewerken_ = menuBar()->addMenu("Be&werken");
    beeld_ = menuBar()->addMenu("B&eeld");
    help_ = menuBar()->addMenu("&Help");
    // By MenuPlek.
    QMenu* const menus[] = {nullptr, nieuw_, bestand_, bewerken_, beeld_, help_};

    for (const CommandoRegel& r : CommandoTabel()) {
        QMenu* menu = menus[static_cast<int>(r.menu)];
        if (!menu) continue;
        auto* a = new QAction(this);
        a->setObjectName(r.naam);
        a->setIcon(Icoon(r.icoon));
        // An option's check mark is the core's to set (ZetAangevinkt). The
        // styles draw a menu item's icon in place of its check box, so an
        // option shows no icon in the menu.
        if (r.aanUit) {
            a->setCheckable(true);
            a->setIconVisibleInMenu(false);
        }
        QList<QKeySequence> toetsen;
        for (Sneltoets k : r.toetsen)
            if (k.toets != 0) toetsen.append(QKeySequence(QtToets(k)));
        a->setShortcuts(toetsen);
        if (r.scheidingVoor) menu->addSeparator();
        menu->addAction(a);
        const Commando c = r.commando;
        connect(a, &QAction::triggered, this, [this, c] { Opdracht(c); });
        acties_[static_cast<int>(c)] = a;
    }
    acties_[static_cast<int>(Commando::Info)]->setStatusTip("Informatie over deze versie");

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
    // The strip lies over the board, which scrolls up beneath it.
    strip_->setAutoFillBackground(true);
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

    vakGrootte_ = new QComboBox(standaardBalk_);
    vakGrootte_->setObjectName("VakGrootteComboBox");
    vakGrootte_->setMaxVisibleItems(10);
    vakGrootte_->setFocusPolicy(Qt::NoFocus);
    for (int s : VakGroottes) vakGrootte_->addItem(QString::number(s));
    // Never narrower than it always was, but wide enough that the style's
    // arrow leaves room for the widest size ("28").
    vakGrootte_->setFixedWidth(std::max(VakGrootteBreedte, vakGrootte_->sizeHint().width()));
    vakGrootte_->setCurrentIndex(0);
    connect(vakGrootte_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        VoerUit(t_, [&] { VakGrootteComboBoxChange(t_.puzzel, t_.weergave, *this, i); });
    });

    std::vector<const CommandoRegel*> knoppen;
    for (const CommandoRegel& r : CommandoTabel())
        if (r.knopPlek > 0) knoppen.push_back(&r);
    std::sort(knoppen.begin(), knoppen.end(), [](auto* a, auto* b) { return a->knopPlek < b->knopPlek; });
    for (const CommandoRegel* r : knoppen) {
        if (r->commando == Commando::VakGrootteComboBox) {
            standaardBalk_->addSeparator();
            standaardBalk_->addWidget(vakGrootte_);
            standaardBalk_->addSeparator();
            continue;
        }
        QAction* a = actie(r->commando);
        standaardBalk_->addAction(a);
        if (QWidget* w = standaardBalk_->widgetForAction(a)) w->setObjectName(r->knopNaam);
    }

    for (const KnopRegel& r : Knoppen) {
        auto* a = new QAction(this);
        a->setObjectName(r.naam);
        puzzelBalk_->addAction(a);
        if (auto* w = qobject_cast<QToolButton*>(puzzelBalk_->widgetForAction(a))) {
            w->setObjectName(r.naam);
            w->setToolButtonStyle(r.tekst ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        }
        if (!r.tekst) a->setIcon(Staal(9));
        knoppen_[static_cast<int>(r.k)] = a;
    }
    // A left click on a colour button chooses the left colour; the right
    // button is caught by the event filter.
    for (const auto& [knop, kleur] : KleurKnoppen()) {
        QAction* a = knoppen_[static_cast<int>(knop)];
        connect(a, &QAction::triggered, this, [this, kleur = kleur] { KiesKleurKnop(kleur, false); });
    }
    puzzelBalk_->hide();
}

// The left-click connections and the right-click test in eventFilter both use this table, so a
// colour button added here gets both. The array is static because the returned span only points to
// it.
std::span<const std::pair<Knop, KleurKnop>> THoofdForm::KleurKnoppen()
{
    static constexpr std::pair<Knop, KleurKnop> knoppen[] = {{Knop::KleurA, KleurKnop::A},
                                                             {Knop::KleurB, KleurKnop::B},
                                                             {Knop::KleurC, KleurKnop::C},
                                                             {Knop::Stip, KleurKnop::Stip},
                                                             {Knop::Wit, KleurKnop::Wit}};
    return knoppen;
}

void THoofdForm::KiesKleurKnop(KleurKnop kleur, bool rechts)
{
    VoerUit(t_, [&] { KiesKleur(t_.puzzel, t_.bewerking, *this, kleur, rechts); });
}

void THoofdForm::VertaalQt()
{
    // Qt's own texts (the file dialogs, the edit fields' context menus) are
    // English; in Dutch they follow the rest of the program.
    if (t_.teksten.Taal != 1) return;
    auto vertaling = std::make_unique<QTranslator>();
    // When the translation cannot be loaded, Qt's texts simply stay English.
    if (!vertaling->load("qtbase_nl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(vertaling.get());
    // Qt keeps only the pointer it was given, so the translator must stay alive here for as long
    // as it is installed.
    qtVertaling_ = std::move(vertaling);
}

// The control a language text belongs to, by the name the texts use.
QObject* THoofdForm::TekstDoel(const std::string& naam) const
{
    // The menus were given no object name, so they are matched by this list; actions are found by
    // the name they got when they were made.
    const std::pair<const char*, QObject*> vast[] = {{"Bestand", bestand_}, {"Nieuw", nieuw_},
                                                     {"Bewerken", bewerken_}, {"Beeld", beeld_},
                                                     {"Help", help_}};
    for (const auto& [n, o] : vast)
        if (naam == n) return o;
    // Direct children only, so that actions inside the dialogs or menus with the same name are not
    // taken. An unknown name gives null, which PasTekstenToe passes over.
    return findChild<QAction*>(QString::fromStdString(naam), Qt::FindDirectChildrenOnly);
}

void THoofdForm::PasTekstenToe()
{
    const Teksten& tk = t_.teksten;
    for (const VensterTekst& v : HoofdvensterTeksten()) {
        const QString tekst = QString::fromStdString(TekstOf(tk, v.id, v.standaard));
        // The command table goes first and matches by id; only a text it does not claim is looked
        // up by the name of its target.
        if (PasCommandoTekstToe(v.id, tekst)) continue;
        const std::string doel(v.doel);
        // Searching from position 0 backwards can match only at the very start, so this is a test
        // for the prefix. "hint:StipToolButton" then loses its first five characters and sets the
        // tool tip of StipToolButton.
        const bool hint = doel.rfind("hint:", 0) == 0;
        QObject* o = TekstDoel(hint ? doel.substr(5) : doel);
        // A QMenu is also a QWidget, so this test must come before the one for widgets, or menus
        // would never get their title.
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            menu->setTitle(tekst);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            // An action's tool tip is what its tool button shows; its status
            // tip stays the menu item's own.
            if (hint) a->setToolTip(tekst);
            else a->setText(tekst);
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            if (hint) {
                w->setToolTip(tekst);
                w->setStatusTip(tekst);
            }
        }
    }
}

// A caption or hint of the command table, by its text id; false when the
// id belongs to no command.
bool THoofdForm::PasCommandoTekstToe(int id, const QString& tekst)
{
    for (const CommandoRegel& r : CommandoTabel()) {
        if (r.commando == Commando::VakGrootteComboBox) {
            // Only the hint of the box is set here; with any other id the search goes on to the
            // next row.
            if (id != r.hint) continue;
            vakGrootte_->setToolTip(tekst);
            vakGrootte_->setStatusTip(tekst);
            return true;
        }
        // A tool button takes its texts from its action again whenever the
        // action changes (enabled, picture), so the button's hint belongs on
        // the action: its tool tip, while the status tip stays the menu item's own.
        if (id == r.tekst) {
            actie(r.commando)->setText(tekst);
            return true;
        }
        if (id == r.hint) {
            actie(r.commando)->setToolTip(tekst);
            return true;
        }
    }
    return false;
}

void THoofdForm::Opdracht(Commando c)
{
    if (auto* uitvoeren = UitvoeringVan(c).uitvoeren) VoerUit(t_, [&] { uitvoeren(t_); });
}

// ---- client area ----

void THoofdForm::KlantvlakVeranderd()
{
    if (!strip_) return;
    // The colour bar keeps its width while the main bar, folded up behind its
    // overflow button, leaves room for it; in a narrower window it gets what
    // is left, and its own overflow button holds the buttons that do not fit.
    if (puzzelBalk_->isVisibleTo(strip_)) {
        const int ruimte = vlak_->width() - standaardBalk_->minimumSizeHint().width() - strip_->layout()->spacing();
        puzzelBalk_->setMinimumWidth(std::clamp(ruimte, 0, puzzelBreedte_));
    }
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
    if (startZoom_ && t_.weergave.Modus != Modus::GeenPuzzel) {
        // The start's puzzle is open and the window not yet on the screen.
        if (windowHandle() && windowHandle()->isExposed()) startZoom_.reset();
        else ZetStartZoom();
    }
    vlak_->PlaatsBalken(hoogte);
}

void THoofdForm::Wiel(bool omhoog, Qt::KeyboardModifiers toetsen, Qt::MouseButtons knoppen)
{
    const bool ctrl = toetsen & Qt::ControlModifier;
    // True when a mouse button is down or a modifier other than Ctrl is held. Ctrl alone gives
    // only ctrl; Ctrl with Shift gives both ctrl and anders.
    const bool anders = knoppen != Qt::NoButton || (toetsen & ~Qt::ControlModifier) != Qt::NoModifier;
    VoerUit(t_, [&] { MuisWiel(t_.puzzel, t_.weergave, *this, omhoog, ctrl, anders); });
}

// ---- events ----

bool THoofdForm::event(QEvent* e)
{
    const bool verwerkt = QMainWindow::event(e);
    // Qt has just written the title to the window manager: on a new native
    // window (shown) or a new title.
    const QEvent::Type soort = e->type();
    if (soort == QEvent::WindowTitleChange || soort == QEvent::Show || soort == QEvent::WinIdChange)
        HoudLegeNaamLeeg(this);
    if (speelKlok_) speelKlok_->VensterGebeurtenis(soort);
    return verwerkt;
}

void THoofdForm::closeEvent(QCloseEvent* e)
{
    // Written with the other settings when the window closes; a close
    // refused leaves the same values for the next.
    BewaarVensterPlek();
    if (!SluitHoofdvenster(t_, *opslag_)) {
        e->ignore();
        return;
    }
    e->accept();
}

void THoofdForm::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt sends no drop to a window that did not accept the drag, so a drag without a local file
    // shows as refused from the start.
    if (GesleeptBestand(e->mimeData())) e->acceptProposedAction();
}

void THoofdForm::dragMoveEvent(QDragMoveEvent* e)
{
    if (GesleeptBestand(e->mimeData())) e->acceptProposedAction();
}

void THoofdForm::dropEvent(QDropEvent* e)
{
    // Read now and copied into the delayed call, because the data of the drag is valid only during
    // this event.
    const auto pad = GesleeptBestand(e->mimeData());
    if (!pad) return;
    e->acceptProposedAction();
    // Opened once the drop is over: the question to save and the list of a
    // bundle are modal, and the program the file came from waits for the drop.
    QTimer::singleShot(0, this, [this, p = pad->toStdString()] { VoerUit(t_, [&] { BestandLosgelaten(t_, p); }); });
}

bool THoofdForm::eventFilter(QObject* o, QEvent* e)
{
    // A colour button takes the right mouse button for the right colour.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // The filter sees the events of the whole application, so the receiver is compared with
        // the colour buttons themselves. Other right clicks fall through to the base class.
        for (const auto& [knop, kleur] : KleurKnoppen())
            if (o == puzzelBalk_->widgetForAction(knoppen_[static_cast<int>(knop)])) {
                KiesKleurKnop(kleur, true);
                return true;
            }
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape && !k->isAutoRepeat()) {
            EscapeLosgelaten(t_);
            // Swallowing the release keeps it from passing this filter a second time on its way
            // from the native window to the focused widget, so EscapeLosgelaten runs once for each
            // release.
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// ---- Scherm ----

Antwoord THoofdForm::ToonBericht(const BerichtVerzoek& verzoek) { return bericht_->Toon(verzoek); }

void THoofdForm::WerkBerichtBij(const std::string& tekst) { bericht_->WerkBij(tekst); }

void THoofdForm::SluitBericht() { bericht_->Sluit(); }

void THoofdForm::ZetAangevinkt(Commando c, bool aan)
{
    // Qt flips a checkable action by itself on a click; this puts the mark on what the core says.
    // setChecked does not send triggered, so no command starts from here.
    if (QAction* a = acties_[static_cast<int>(c)]) a->setChecked(aan);
}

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
    // The number is kept beside the icon, since it cannot be read back from the picture.
    knoppen_[static_cast<int>(k)]->setData(afbeelding);
}

void THoofdForm::ZetPuzzelBalk(bool zichtbaar, int breedte)
{
    puzzelBalk_->setVisible(zichtbaar);
    if (zichtbaar) puzzelBreedte_ = breedte;
    KlantvlakVeranderd();
}

void THoofdForm::ZetVensterTitel(const std::string& titel) { setWindowTitle(QString::fromStdString(titel)); }

void THoofdForm::ZetToepassingsTitel(const std::string& titel) { toepassingsTitel_ = titel; }

void THoofdForm::ZetRecentItem(int nummer, bool zichtbaar, const std::string& naam, const std::string& hint)
{
    // Other numbers are dropped, so the index below stays in range. For number 2 and the name
    // "A&B" the text becomes "&2. A&&B", which the menu shows as 2. A&B.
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

void THoofdForm::NieuwBord(int breedte, int hoogte)
{
    zicht_->NieuwBord(breedte, hoogte);
    vlak_->update();
}

// The board area paints only at its paint event (HertekenBord and
// HertekenVlakken mark what it shows), so nothing reaches the screen through
// this canvas; it is the whole-board canvas of bordBeeld.
Doek& THoofdForm::BordDoek() { return *heel_; }

void THoofdForm::HertekenBord(const Puzzel&, const Weergave& w)
{
    // The explanation goes with the hint, whatever took it from the board.
    if (tipPaneel_ && w.TipOpBord.soort == LijnSoort::Geen) tipPaneel_->hide();
    zicht_->Verouderd();
    vlak_->update();
}

void THoofdForm::HertekenVlakken(const Puzzel&, const Weergave& w, const std::vector<DoekVlak>& delen)
{
    if (tipPaneel_ && w.TipOpBord.soort == LijnSoort::Geen) tipPaneel_->hide();
    for (const DoekVlak& d : delen) zicht_->Vuil(d);
    vlak_->update();
}

void THoofdForm::PlaatsBord(int links, int boven) { vlak_->ZetBordPlek(QPoint(links, boven)); }

// Repaints without marking the view, for when the board picture itself has not changed.
void THoofdForm::Herteken() { vlak_->update(); }

void THoofdForm::ZetSchuifbalk(bool verticaal, const SchuifbalkStand& stand) { vlak_->ZetSchuifbalk(verticaal, stand); }

void THoofdForm::ZetZoomNiveau(int niveau)
{
    // Keeps the box silent while the program sets the level, so that nothing connected to it takes
    // this for a choice by the user.
    const QSignalBlocker blok(vakGrootte_);
    vakGrootte_->setCurrentIndex(niveau);
}

void THoofdForm::ZetZoomLijst(const std::vector<int>& groottes)
{
    const QSignalBlocker blok(vakGrootte_);
    const int gekozen = vakGrootte_->currentIndex();
    vakGrootte_->clear();
    for (int g : groottes) vakGrootte_->addItem(QString::number(g));
    vakGrootte_->setMaxVisibleItems(static_cast<int>(groottes.size()));
    vakGrootte_->setCurrentIndex(std::min(gekozen, vakGrootte_->count() - 1));
}

std::optional<std::string> THoofdForm::VraagBestandOpen(const BestandDialoog& d)
{
    auto keuze = VraagBestand(d, true);
    if (!keuze) return std::nullopt;
    return std::move(keuze->pad);
}

std::optional<std::string> THoofdForm::VraagBestandOpslaan(const BestandDialoog& d)
{
    auto keuze = VraagBestand(d, false);
    if (!keuze) return std::nullopt;
    return std::move(keuze->pad);
}

std::optional<GekozenBestand> THoofdForm::VraagBestandOpslaanType(const BestandDialoog& d)
{
    return VraagBestand(d, false);
}

std::optional<GekozenBestand> THoofdForm::VraagBestand(const BestandDialoog& d, bool openen)
{
    return KiesBestand(this, d, openen, [this] { ToonHelp(HelpContext(t_.weergave.Modus)); });
}

std::optional<std::size_t> THoofdForm::KiesLid(const LedenVraag& v)
{
    // The Solution window stays on top of every other window, the list too:
    // it steps aside while the list is open, and comes back if none is chosen
    // (a puzzle chosen replaces the one it shows, and closes it).
    const bool voorbeeldOpen = voorbeeld_->isVisible();
    if (voorbeeldOpen) voorbeeld_->hide();
    TLedenForm lijst(v, this);
    lijst.bijHelp = [this](int context) { ToonHelp(context); };
    auto keuze = lijst.Kies();
    if (voorbeeldOpen && !keuze) voorbeeld_->show();
    return keuze;
}

std::optional<WillekeurigKeuze> THoofdForm::VraagWillekeurig(const WillekeurigVraag& v)
{
    TWillekeurigForm dialoog(v, this);
    dialoog.bijHelp = [this](int context) { ToonHelp(context); };
    return dialoog.Vraag();
}

TBibliotheekForm* THoofdForm::bibliotheekVenster() const { return bibliotheek_.data(); }

void THoofdForm::ToonBibliotheek(bool statistieken)
{
    if (!bibliotheek_) {
        bibliotheek_ = new TBibliotheekForm(t_, this);
        bibliotheek_->openen = [this](const BibliotheekPuzzel& p) {
            // Opened as a command of the main window, which then comes forward.
            VoerUit(t_, [&] { OpenBibliotheekPuzzel(t_, p); });
            raise();
            activateWindow();
        };
        bibliotheek_->mappenVeranderd = [this](const std::vector<std::string>& mappen) {
            SchrijfBibliotheekMappen(*opslag_, mappen);
        };
        bibliotheek_->help = [this] { ToonHelp(HelpBibliotheek); };
        // Its key works in the library too, where the player chooses.
        bibliotheek_->addAction(actie(Commando::VolgendeOnopgelost));
    }
    bibliotheek_->Toon(statistieken);
}

GedecodeerdBeeld THoofdForm::DecodeerAfbeelding(const std::string& inhoud) { return DecodeerBeeld(inhoud); }

bool THoofdForm::VoorbeeldGetoond() { return voorbeeld_->isVisible(); }

void THoofdForm::ToonVoorbeeld() { voorbeeld_->Toon(); }

void THoofdForm::SluitVoorbeeld() { voorbeeld_->close(); }

// Whether the view shown follows the board is the core's to decide
// (TekenVeranderingen); a hidden window has nothing to repaint.
void THoofdForm::VernieuwVoorbeeld()
{
    if (voorbeeld_->isVisible()) voorbeeld_->update();
}

void THoofdForm::ToonTip(const TipPaneel& paneel) { tipPaneel_->Toon(paneel); }

void THoofdForm::SluitTip() { tipPaneel_->hide(); }

void THoofdForm::ZetOplossingKnop(bool ingedrukt) { actie(Commando::ToonOplossing)->setChecked(ingedrukt); }

PopupKeuze THoofdForm::OpenPopup(const PopupTeksten& teksten, int x, int y)
{
    QMenu menu(this);
    menu.setObjectName("PopupMenu");
    QAction* invoegen = menu.addAction(QString::fromStdString(teksten.invoegen));
    invoegen->setObjectName("Invoegen");
    invoegen->setStatusTip(QString::fromStdString(teksten.invoegenHint));
    QAction* verwijderen = menu.addAction(QString::fromStdString(teksten.verwijderen));
    verwijderen->setObjectName("Verwijderen");
    verwijderen->setStatusTip(QString::fromStdString(teksten.verwijderenHint));
    // Waits until the menu closes and gives null when nothing was chosen, which ends as Geen. The
    // point is in the board area's coordinates and must be mapped to the screen. The chosen
    // command is not run here but in BordGebeurtenis, after the menu has gone.
    QAction* gekozen = menu.exec(vlak_->mapToGlobal(QPoint(x, y)));
    if (gekozen == invoegen) return PopupKeuze::Invoegen;
    if (gekozen == verwijderen) return PopupKeuze::Verwijderen;
    return PopupKeuze::Geen;
}

void THoofdForm::Afsluiten() { close(); }

void THoofdForm::FocusNaarVenster() { vlak_->setFocus(); }

// Handles waiting events for at most 50 ms or until none are left. User input is among them, so a
// caller must expect other commands to run during this call.
void THoofdForm::VerwerkGebeurtenissen() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

void THoofdForm::Afdrukken()
{
    QPrinter printer(QPrinter::HighResolution);
    ZetAfdrukRichting(printer, t_.puzzel);
    // Its help is the page on printing.
    if (!VraagAfdruk(printer, this, [this] { ToonHelp(HelpAfdrukken); })) return;
    const std::string titel = t_.puzzel.BestandNaam + t_.puzzel.BestandExtensie;
    if (!DrukAf(printer, t_.puzzel, t_.weergave, titel)) Bericht(t_, BerichtNietAfgedrukt, titel);
}

// With the topic as its own fallback, the second lookup in the other ToonHelp is never made.
void THoofdForm::ToonHelp(int context) { ToonHelp(context, context); }

void THoofdForm::ToonHelp(int context, int terugval)
{
    std::string pagina;
    VoerUit(t_, [&] {
        pagina = HelpPagina(t_, context);
        // A topic without a page of its own gives the contents; the caller's
        // own topic is nearer.
        if (!pagina.empty() && context != terugval &&
            QFileInfo(QString::fromStdString(pagina)).fileName() != QString("%1.html").arg(context))
            pagina = HelpPagina(t_, terugval);
    });
    if (pagina.empty()) return;
    const QString map = QFileInfo(QString::fromStdString(pagina)).absolutePath();
    PlaatsHelpVenster(helpVenster_, this).Toon(QString::fromStdString(pagina), map + "/index.html");
}

DialoogUitkomst THoofdForm::ToonEigenschappen(const EigenschappenVraag& vraag, const std::function<DialoogUitkomst(const EigenschappenVelden&)>& ok,
                                  EigenschappenVelden& velden)
{
    // Made at the first request and kept for later ones, unlike the list and random dialogs, which
    // are made for each question.
    if (!kolomRij_) {
        kolomRij_ = std::make_unique<TKolomRijForm>(t_.teksten, this);
        // This dialog gives a fallback topic along, for a field whose own topic has no page.
        kolomRij_->bijHelp = [this](int context, int terugval) { ToonHelp(context, terugval); };
    }
    return kolomRij_->Toon(vraag, ok, velden);
}

}  // namespace tr
