#pragma once
// A scripted stand-in for the main window: answers messages and file dialogs
// from queues and records what the core asked of the screen.

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/Doek.h"
#include "state/Scherm.h"

namespace tr::test {

// A canvas that only counts what is drawn; texts measure 6 x 12 per character.
class NepDoek : public Doek {
public:
    void ZetPen(Rgb, int) override {}
    void ZetKwast(Rgb, KwastStijl) override {}
    void ZetLetter(int, Rgb) override {}
    void Rechthoek(int, int, int, int) override { ++rechthoeken; }
    void Lijn(int, int, int, int) override { ++lijnen; }
    void Tekst(int, int, const std::string&) override { ++teksten; }
    std::pair<int, int> TekstMaat(const std::string& t) override
    {
        return {6 * static_cast<int>(t.size()), 12};
    }
    int rechthoeken = 0, lijnen = 0, teksten = 0;
};

class NepScherm : public Scherm {
    // The next scripted answer of a dialog; cancelled when the script is out.
    template <class T>
    static std::optional<T> Volgende(std::deque<std::optional<T>>& script)
    {
        if (script.empty()) return std::nullopt;
        auto a = std::move(script.front());
        script.pop_front();
        return a;
    }

public:
    // Script
    std::deque<Antwoord> antwoorden;                        // answers to modal messages; default Ok
    std::deque<std::optional<std::string>> openen;     // answers of the open dialog; default cancel
    std::deque<std::optional<std::string>> opslaan;    // answers of the save dialog; default cancel
    std::deque<std::optional<GekozenBestand>> opslaanType;  // answers of the save dialog with file types; default cancel
    std::deque<std::optional<std::size_t>> leden;      // answers of the list of a file's puzzles; default cancel
    std::deque<std::optional<WillekeurigKeuze>> willekeurig;  // answers of the random puzzle's dialog; default cancel
    std::function<void()> bijGebeurtenissen;          // run by VerwerkGebeurtenissen
    bool voorbeeldGetoond = false;
    // What decoding gives, by the bytes of the file; other bytes are no image.
    std::map<std::string, GedecodeerdBeeld> afbeeldingen;

    // Record
    std::vector<BerichtVerzoek> berichten;
    std::vector<std::string> bijgewerkt;
    std::vector<BestandDialoog> dialogen;
    std::vector<WillekeurigVraag> willekeurigVragen;
    std::vector<LedenVraag> ledenVragen;
    std::vector<bool> bibliotheekGetoond;  // each showing of the library: at its statistics page or not
    int berichtGesloten = 0;
    std::array<std::optional<bool>, static_cast<int>(tr::Commando::Aantal)> commandos{};
    std::array<std::optional<bool>, static_cast<int>(tr::Commando::Aantal)> aangevinkt{};
    std::array<std::optional<bool>, static_cast<int>(Knop::Aantal)> knopZichtbaar{};
    std::array<std::optional<int>, static_cast<int>(Knop::Aantal)> knopAfbeelding{};
    bool puzzelBalkZichtbaar = false;
    int puzzelBalkBreedte = 0;
    std::string vensterTitel, toepassingsTitel;
    std::map<int, std::pair<bool, std::string>> recentItems;  // nummer -> (visible, file name)
    std::map<int, std::string> recentHints;
    bool recentScheiding = false;
    int bordBreedte = 0, bordHoogte = 0, nieuweBorden = 0;
    int bordLinks = 0, bordBoven = 0;
    int hertekend = 0;
    SchuifbalkStand horizontaal, verticaal;
    int zoomNiveau = -1;
    int voorbeeldGesloten = 0, voorbeeldVernieuwd = 0, voorbeeldGetoondKeer = 0;
    std::optional<bool> oplossingKnop;
    struct Popup {
        PopupTeksten teksten;
        int x, y;
    };
    std::vector<Popup> popups;
    int focusNaarVenster = 0;
    int gebeurtenissen = 0;
    std::vector<int> help;
    int afgedrukt = 0, afgesloten = 0;
    NepDoek doek;

    std::optional<bool> Commando(tr::Commando c) const { return commandos[static_cast<int>(c)]; }
    std::optional<bool> Zichtbaar(Knop k) const { return knopZichtbaar[static_cast<int>(k)]; }
    std::optional<int> Afbeelding(Knop k) const { return knopAfbeelding[static_cast<int>(k)]; }
    int LaatsteSoort() const { return berichten.empty() ? 0 : berichten.back().soort; }

    Antwoord ToonBericht(const BerichtVerzoek& v) override
    {
        berichten.push_back(v);
        if (!v.modaal) return Antwoord::Geen;
        if (antwoorden.empty()) return Antwoord::Ok;
        const Antwoord a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    void WerkBerichtBij(const std::string& t) override { bijgewerkt.push_back(t); }
    void SluitBericht() override { ++berichtGesloten; }
    void ZetCommando(tr::Commando c, bool aan) override { commandos[static_cast<int>(c)] = aan; }
    void ZetAangevinkt(tr::Commando c, bool aan) override { aangevinkt[static_cast<int>(c)] = aan; }
    void ZetKnopZichtbaar(Knop k, bool z) override { knopZichtbaar[static_cast<int>(k)] = z; }
    void ZetKnopAfbeelding(Knop k, int a) override { knopAfbeelding[static_cast<int>(k)] = a; }
    void ZetPuzzelBalk(bool z, int b) override
    {
        puzzelBalkZichtbaar = z;
        if (z) puzzelBalkBreedte = b;
    }
    void ZetVensterTitel(const std::string& t) override { vensterTitel = t; }
    void ZetToepassingsTitel(const std::string& t) override { toepassingsTitel = t; }
    void ZetRecentItem(int n, bool z, const std::string& t, const std::string& h) override
    {
        recentItems[n] = {z, t};
        recentHints[n] = h;
    }
    void ZetRecentScheiding(bool z) override { recentScheiding = z; }
    void NieuwBord(int b, int h) override
    {
        bordBreedte = b;
        bordHoogte = h;
        ++nieuweBorden;
    }
    Doek& BordDoek() override { return doek; }
    void PlaatsBord(int l, int b) override
    {
        bordLinks = l;
        bordBoven = b;
    }
    void Herteken() override { ++hertekend; }
    void ZetSchuifbalk(bool v, const SchuifbalkStand& s) override { (v ? verticaal : horizontaal) = s; }
    void ZetZoomNiveau(int n) override { zoomNiveau = n; }
    std::optional<std::string> VraagBestandOpen(const BestandDialoog& d) override
    {
        dialogen.push_back(d);
        return Volgende(openen);
    }
    std::optional<std::string> VraagBestandOpslaan(const BestandDialoog& d) override
    {
        dialogen.push_back(d);
        return Volgende(opslaan);
    }
    std::optional<GekozenBestand> VraagBestandOpslaanType(const BestandDialoog& d) override
    {
        dialogen.push_back(d);
        return Volgende(opslaanType);
    }
    std::optional<std::size_t> KiesLid(const LedenVraag& v) override
    {
        ledenVragen.push_back(v);
        return Volgende(leden);
    }
    void ToonBibliotheek(bool statistieken) override { bibliotheekGetoond.push_back(statistieken); }
    std::optional<WillekeurigKeuze> VraagWillekeurig(const WillekeurigVraag& v) override
    {
        willekeurigVragen.push_back(v);
        return Volgende(willekeurig);
    }
    GedecodeerdBeeld DecodeerAfbeelding(const std::string& inhoud) override
    {
        const auto it = afbeeldingen.find(inhoud);
        if (it == afbeeldingen.end()) return {AfbeeldingCode::GeenAfbeelding, {}};
        return it->second;
    }
    bool VoorbeeldGetoond() override { return voorbeeldGetoond; }
    void ToonVoorbeeld() override
    {
        ++voorbeeldGetoondKeer;
        voorbeeldGetoond = true;
    }
    void SluitVoorbeeld() override
    {
        ++voorbeeldGesloten;
        voorbeeldGetoond = false;
    }
    void ZetOplossingKnop(bool ingedrukt) override { oplossingKnop = ingedrukt; }
    PopupKeuze OpenPopup(const PopupTeksten& t, int x, int y) override
    {
        popups.push_back({t, x, y});
        return PopupKeuze::Geen;
    }
    void FocusNaarVenster() override { ++focusNaarVenster; }
    void VernieuwVoorbeeld() override { ++voorbeeldVernieuwd; }
    void VerwerkGebeurtenissen() override
    {
        ++gebeurtenissen;
        if (bijGebeurtenissen) bijGebeurtenissen();
    }
    void ToonHelp(int context) override { help.push_back(context); }
    void Afdrukken() override { ++afgedrukt; }
    void Afsluiten() override { ++afgesloten; }

    // The hint's panel: every showing, and whether it is open now.
    std::vector<TipPaneel> tipPanelen;
    bool tipGetoond = false;
    int tipGesloten = 0;
    void ToonTip(const TipPaneel& p) override
    {
        tipPanelen.push_back(p);
        tipGetoond = true;
    }
    void SluitTip() override
    {
        ++tipGesloten;
        tipGetoond = false;
    }

    // The properties dialog. Each showing takes the next step of the script:
    // the controls as the user leaves them and whether Ok is pressed (the
    // core's check then decides the result) or the dialog is cancelled.
    // Without a step left the dialog is cancelled.
    struct EigenschappenStap {
        std::function<void(EigenschappenVelden&)> invullen;  // changes the controls as shown; may be empty
        bool ok = true;
    };
    std::deque<EigenschappenStap> eigenschappen;
    std::vector<EigenschappenVraag> eigenschapVragen;  // every showing, as asked
    DialoogUitkomst ToonEigenschappen(const EigenschappenVraag& v, const std::function<DialoogUitkomst(const EigenschappenVelden&)>& ok,
                          EigenschappenVelden& velden) override
    {
        eigenschapVragen.push_back(v);
        velden = v.velden;
        if (eigenschappen.empty()) return DialoogUitkomst::Annuleer;
        EigenschappenStap stap = eigenschappen.front();
        eigenschappen.pop_front();
        if (stap.invullen) stap.invullen(velden);
        return stap.ok ? ok(velden) : DialoogUitkomst::Annuleer;
    }
};

}  // namespace tr::test
