#pragma once
// The main window: menus, the two tool bars, the board and its scroll bars.
// It is the screen of the core: every handler passes the event on to the
// core and shows what the core decided.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "editing/KleurKeuze.h"
#include "state/Scherm.h"
#include "state/Toepassing.h"
#include "state/VoortgangOpslag.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHelpVenster.h"

class QAction;
class QKeyEvent;
class QTimer;
class QComboBox;
class QMenu;
class QScrollBar;
class QToolBar;
class QTranslator;
class QWidget;

namespace tr {

class Instellingenopslag;
class QtDoek;
class QtZicht;
class TBerichtForm;
class TBibliotheekForm;
class TKolomRijForm;
class TTipPaneel;
class TVoorbeeldForm;
class TSpeelKlok;

class THoofdForm : public QMainWindow, public Scherm {
    Q_OBJECT
public:
    // `opslag` holds the settings; `programmaMap` is where the language files are.
    THoofdForm(std::unique_ptr<Instellingenopslag> opslag, const std::string& programmaMap);
    ~THoofdForm() override;

    Toepassing& toepassing() { return t_; }

    // Opens the puzzle named on the command line; a missing file is ignored.
    void OpenBijStart(const std::string& pad);
    // The progress store of the session (null: none), and what opening it
    // said (commands/Voortgang StartVoortgang); before OpenBijStart.
    void ZetVoortgang(VoortgangOpslag* opslag, VoortgangReden reden = VoortgangReden::Gelukt,
                      const std::string& pad = {}, const std::vector<VoortgangStand>& achtergelaten = {});
    TSpeelKlok* speelKlok() const { return speelKlok_; }
    QAction* actie(Commando c) const { return acties_[static_cast<int>(c)]; }
    QAction* knopActie(Knop k) const { return knoppen_[static_cast<int>(k)]; }
    QAction* recentActie(int n) const { return recent_[static_cast<std::size_t>(n)]; }
    QAction* recentScheiding() const { return n3_; }
    QComboBox* vakGrootteBox() const { return vakGrootte_; }
    QScrollBar* horizontaleBalk() const;
    QScrollBar* verticaleBalk() const;
    BordVlak* bordVlak() const { return vlak_; }
    // The whole board as the window paints it, painted afresh.
    const QImage& bordBeeld();
    QMenu* debugMenu() const { return debuggen_; }
    QMenu* bestandMenu() const { return bestand_; }
    QToolBar* puzzelBalk() const { return puzzelBalk_; }
    TBerichtForm* berichtVenster() const { return bericht_.get(); }
    TVoorbeeldForm* voorbeeldVenster() const { return voorbeeld_; }
    THelpForm* helpVenster() const { return helpVenster_.data(); }
    TKolomRijForm* eigenschappenVenster() const { return kolomRij_.get(); }
    TTipPaneel* tipPaneel() const { return tipPaneel_; }
    // The library window, once it has been shown.
    TBibliotheekForm* bibliotheekVenster() const;
    const std::string& toepassingsTitel() const { return toepassingsTitel_; }

    // Scherm
    Antwoord ToonBericht(const BerichtVerzoek& verzoek) override;
    void WerkBerichtBij(const std::string& tekst) override;
    void SluitBericht() override;
    void ZetCommando(Commando c, bool aan) override;
    void ZetAangevinkt(Commando c, bool aan) override;
    void ZetKnopZichtbaar(Knop k, bool zichtbaar) override;
    void ZetKnopAfbeelding(Knop k, int afbeelding) override;
    void ZetPuzzelBalk(bool zichtbaar, int breedte) override;
    void ZetVensterTitel(const std::string& titel) override;
    void ZetToepassingsTitel(const std::string& titel) override;
    void ZetRecentItem(int nummer, bool zichtbaar, const std::string& naam, const std::string& hint) override;
    void ZetRecentScheiding(bool zichtbaar) override;
    void NieuwBord(int breedte, int hoogte) override;
    Doek& BordDoek() override;
    void PlaatsBord(int links, int boven) override;
    void Herteken() override;
    void HertekenBord(const Puzzel& p, const Weergave& w) override;
    void HertekenVlakken(const Puzzel& p, const Weergave& w, const std::vector<DoekVlak>& delen) override;
    void ZetSchuifbalk(bool verticaal, const SchuifbalkStand& stand) override;
    void ZetZoomNiveau(int niveau) override;
    void ZetZoomLijst(const std::vector<int>& groottes) override;
    std::optional<std::string> VraagBestandOpen(const BestandDialoog& d) override;
    std::optional<std::string> VraagBestandOpslaan(const BestandDialoog& d) override;
    std::optional<GekozenBestand> VraagBestandOpslaanType(const BestandDialoog& d) override;
    std::optional<std::size_t> KiesLid(const LedenVraag& v) override;
    std::optional<WillekeurigKeuze> VraagWillekeurig(const WillekeurigVraag& v) override;
    void ToonBibliotheek(bool statistieken) override;
    GedecodeerdBeeld DecodeerAfbeelding(const std::string& inhoud) override;
    bool VoorbeeldGetoond() override;
    void ToonVoorbeeld() override;
    void SluitVoorbeeld() override;
    void VernieuwVoorbeeld() override;
    void ZetOplossingKnop(bool ingedrukt) override;
    PopupKeuze OpenPopup(const PopupTeksten& teksten, int x, int y) override;
    void FocusNaarVenster() override;
    void VerwerkGebeurtenissen() override;
    void ToonHelp(int context) override;
    void Afdrukken() override;
    void Afsluiten() override;
    void ToonTip(const TipPaneel& paneel) override;
    void SluitTip() override;
    DialoogUitkomst ToonEigenschappen(const EigenschappenVraag& vraag, const std::function<DialoogUitkomst(const EigenschappenVelden&)>& ok,
                          EigenschappenVelden& velden) override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Shows the help topic `context`, or `terugval` when the help has no
    // page of its own for it.
    void ToonHelp(int context, int terugval);

    // Mouse and keys on the board area, passed on to the editing rules.
    // One event of the board through the command boundary; an item chosen
    // from the clue popup during it runs after it as a command of its own.
    void BordGebeurtenis(const std::function<void(BordContext&)>& regel);
    bool OpBordBeeld(QPoint bord) const;
    void MuisNeerOpVlak(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, QPoint punt);
    void MuisBeweegOpVlak(QPoint punt, Qt::MouseButtons knoppen);
    void MuisOpVlak(Qt::MouseButton knop);
    bool ToetsOpVlak(const QKeyEvent& e);
    static std::span<const std::pair<Knop, KleurKnop>> KleurKnoppen();
    void KiesKleurKnop(KleurKnop kleur, bool rechts);

    // The place, size, state and zoom kept from the last run (false: no
    // place kept), and keeping them.
    bool HerstelVensterStand();
    void ZetStartZoom();
    void BewaarVensterPlek();
    void MaakMenus();
    void MaakWerkbalken();
    void MaakBordVlak();
    void VertaalQt();
    void PasTekstenToe();
    QObject* TekstDoel(const std::string& naam) const;
    bool PasCommandoTekstToe(int id, const QString& tekst);
    std::optional<GekozenBestand> VraagBestand(const BestandDialoog& d, bool openen);
    void Opdracht(Commando c);
    void KlantvlakVeranderd();
    void Wiel(bool omhoog, Qt::KeyboardModifiers toetsen, Qt::MouseButtons knoppen);

    Toepassing t_{*this};
    std::unique_ptr<Instellingenopslag> opslag_;
    std::unique_ptr<QtZicht> zicht_;  // what the board area shows
    std::unique_ptr<QtDoek> heel_;    // the whole board, for bordBeeld
    std::unique_ptr<TBerichtForm> bericht_;
    TVoorbeeldForm* voorbeeld_ = nullptr;  // a child window, owned by this one
    QPointer<TBibliotheekForm> bibliotheek_;  // made when first shown, then kept
    QPointer<THelpForm> helpVenster_;      // made when help is first asked for
    std::unique_ptr<TKolomRijForm> kolomRij_;  // made when first shown, then kept
    TTipPaneel* tipPaneel_ = nullptr;          // the hint's explanation, below the board
    bool sleepOpBord_ = false;  // the mouse button went down on the board picture
    QTimer* sleepTimer_ = nullptr;  // scrolls while a drag is held at the edge of the view
    QPoint sleepPunt_;              // where the pointer of that drag was last
    std::unique_ptr<QTranslator> qtVertaling_;
    std::array<QAction*, static_cast<int>(Commando::Aantal)> acties_{};
    std::array<QAction*, static_cast<int>(Knop::Aantal)> knoppen_{};
    std::array<QAction*, 10> recent_{};
    QAction* n3_ = nullptr;
    QMenu* bestand_ = nullptr;
    QMenu* nieuw_ = nullptr;
    QMenu* bewerken_ = nullptr;
    QMenu* beeld_ = nullptr;
    QMenu* help_ = nullptr;
    QMenu* debuggen_ = nullptr;
    QWidget* strip_ = nullptr;
    QToolBar* standaardBalk_ = nullptr;
    QToolBar* puzzelBalk_ = nullptr;
    int puzzelBreedte_ = 0;  // the colour bar's width in the mode, where the window has room
    QComboBox* vakGrootte_ = nullptr;
    BordVlak* vlak_ = nullptr;
    std::string toepassingsTitel_;
    bool gestart_ = false;
    TSpeelKlok* speelKlok_ = nullptr;  // the time, the autosave and the solved moment
    // The zoom kept from the last run, for the puzzle the program starts with,
    // until that puzzle is open and the window is on the screen.
    std::optional<int> startZoom_;
};

}  // namespace tr
