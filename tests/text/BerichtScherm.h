/*
 * Implements the `Scherm` interface for tests that need no window: messages are kept for
 * inspection and the rest of the interface has empty or fixed replies. A test fills the answer
 * queue before it runs the code, then reads back the recorded requests and progress texts. One
 * modal message takes one answer from the front of the queue, so answers must be queued in the
 * order the questions come. Drawing goes to a private canvas that ignores it.
 */
#pragma once
// A screen that only shows messages: records them and answers modal ones
// from a queue (Ok when empty). Everything else is never asked by the
// message routine and does nothing.

#include <deque>
#include <string>
#include <vector>

#include "model/Scherm.h"

namespace tr::test {

class BerichtScherm : public Scherm {
public:
    // Filled by the test and used up from the front; an answer for a message that never comes
    // stays behind.
    std::deque<int> antwoorden;
    std::vector<BerichtVerzoek> berichten;
    std::vector<std::string> bijgewerkt;

    int ToonBericht(const BerichtVerzoek& v) override
    {
        berichten.push_back(v);
        // Recorded above but answered before the queue is looked at, so a progress message cannot
        // take the answer meant for a later question.
        if (!v.modaal) return AntwoordGeen;
        if (antwoorden.empty()) return AntwoordOk;
        const int a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    void WerkBerichtBij(const std::string& t) override { bijgewerkt.push_back(t); }
    void SluitBericht() override {}

    void ZetCommando(Commando, bool) override {}
    void ZetKnopZichtbaar(Knop, bool) override {}
    void ZetKnopAfbeelding(Knop, int) override {}
    void ZetPuzzelBalk(bool, int) override {}
    void ZetVensterTitel(const std::string&) override {}
    void ZetToepassingsTitel(const std::string&) override {}
    void ZetRecentItem(int, bool, const std::string&, const std::string&) override {}
    void ZetRecentScheiding(bool) override {}
    void NieuwBord(int, int) override {}
    // Returns a reference, so a real canvas object has to live in this class as long as the screen
    // does.
    Doek& BordDoek() override { return doek_; }
    void PlaatsBord(int, int) override {}
    void Herteken() override {}
    void ZetSchuifbalk(bool, const SchuifbalkStand&) override {}
    void ZetZoomNiveau(int) override {}
    std::optional<std::string> VraagBestandOpen(const BestandDialoog&) override { return std::nullopt; }
    std::optional<std::string> VraagBestandOpslaan(const BestandDialoog&) override { return std::nullopt; }
    bool VoorbeeldGetoond() override { return false; }
    void SluitVoorbeeld() override {}
    void VernieuwVoorbeeld() override {}
    void VerwerkGebeurtenissen() override {}
    void ToonHelp(int) override {}

private:
    struct GeenDoek : Doek {
        void ZetPen(Rgb, int) override {}
        void ZetKwast(Rgb, KwastStijl) override {}
        void ZetLetter(int, Rgb) override {}
        void Rechthoek(int, int, int, int) override {}
        void Lijn(int, int, int, int) override {}
        void Tekst(int, int, const std::string&) override {}
        std::pair<int, int> TekstMaat(const std::string&) override { return {0, 0}; }
    } doek_;
};

}  // namespace tr::test
