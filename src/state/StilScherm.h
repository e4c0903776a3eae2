/*
 * Gives the screen's requests fixed answers that return at once, so code that would wait for a
 * user runs on. Questions come back cancelled or empty, and commands and paint calls do nothing.
 * Nothing that is set is remembered: the preview still counts as closed after ToonVoorbeeld.
 */
#pragma once
// A screen that shows nothing: modal messages are answered with Ok, dialogs
// are cancelled, painting goes nowhere. For runs without a window (the batch
// solver, benchmarks); override what such a run does want to see.

#include "board/Doek.h"
#include "state/Scherm.h"

namespace tr {

class StilDoek : public Doek {
public:
    void ZetPen(Rgb, int) override {}
    void ZetKwast(Rgb, KwastStijl) override {}
    void ZetLetter(int, Rgb) override {}
    void Rechthoek(int, int, int, int) override {}
    void Lijn(int, int, int, int) override {}
    void Tekst(int, int, const std::string&) override {}
    // Every byte counts as 6 wide, whatever letter was set: "abc" measures 18 by 12, and an empty
    // text 0 by 12.
    std::pair<int, int> TekstMaat(const std::string& t) override { return {6 * static_cast<int>(t.size()), 12}; }
};

class StilScherm : public Scherm {
public:
    // Ok is given even where the buttons are Ja and Nee, so a caller that tests for Ja sees no
    // consent. Unlike Annuleer, it does not make BerichtBeantwoord raise the stop flag.
    Antwoord ToonBericht(const BerichtVerzoek& v) override { return v.modaal ? Antwoord::Ok : Antwoord::Geen; }
    void WerkBerichtBij(const std::string&) override {}
    void SluitBericht() override {}
    void ZetCommando(Commando, bool) override {}
    void ZetAangevinkt(Commando, bool) override {}
    void ZetKnopZichtbaar(Knop, bool) override {}
    void ZetKnopAfbeelding(Knop, int) override {}
    void ZetPuzzelBalk(bool, int) override {}
    void ZetVensterTitel(const std::string&) override {}
    void ZetToepassingsTitel(const std::string&) override {}
    void ZetRecentItem(int, bool, const std::string&, const std::string&) override {}
    void ZetRecentScheiding(bool) override {}
    void NieuwBord(int, int) override {}
    // Hands out the same surface at each call; the reference is good only as long as this screen
    // lives.
    Doek& BordDoek() override { return doek_; }
    void PlaatsBord(int, int) override {}
    void Herteken() override {}
    void ZetSchuifbalk(bool, const SchuifbalkStand&) override {}
    void ZetZoomNiveau(int) override {}
    std::optional<std::string> VraagBestandOpen(const BestandDialoog&) override { return std::nullopt; }
    std::optional<std::string> VraagBestandOpslaan(const BestandDialoog&) override { return std::nullopt; }
    std::optional<GekozenBestand> VraagBestandOpslaanType(const BestandDialoog&) override { return std::nullopt; }
    std::optional<std::size_t> KiesLid(const LedenVraag&) override { return std::nullopt; }
    std::optional<WillekeurigKeuze> VraagWillekeurig(const WillekeurigVraag&) override { return std::nullopt; }
    void ToonBibliotheek(bool) override {}
    // The bytes are not looked at: a sound image gives the same default result as a broken one.
    GedecodeerdBeeld DecodeerAfbeelding(const std::string&) override { return {}; }
    bool VoorbeeldGetoond() override { return false; }
    void ToonVoorbeeld() override {}
    void SluitVoorbeeld() override {}
    void ZetOplossingKnop(bool) override {}
    PopupKeuze OpenPopup(const PopupTeksten&, int, int) override { return PopupKeuze::Geen; }
    void FocusNaarVenster() override {}
    void VernieuwVoorbeeld() override {}
    DialoogUitkomst ToonEigenschappen(const EigenschappenVraag& v, const std::function<DialoogUitkomst(const EigenschappenVelden&)>&,
                          EigenschappenVelden& velden) override
    {
        // The caller's fields get the values the dialog would have opened with, so they are filled
        // even though the answer is Annuleer. The function passed in is not called.
        velden = v.velden;
        return DialoogUitkomst::Annuleer;
    }
    void VerwerkGebeurtenissen() override {}
    void ToonHelp(int) override {}
    void Afdrukken() override {}
    void Afsluiten() override {}
    void ToonTip(const TipPaneel&) override {}
    void SluitTip() override {}

private:
    StilDoek doek_;
};

}  // namespace tr
