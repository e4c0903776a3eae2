#pragma once
// A small board for the editing tests: puzzle, display and editing state on
// the scripted screen, with the editing role recorded as well, and helpers
// that press, drag and release at the centre of a cell or clue box.

#include <functional>
#include <string>
#include <vector>

#include "board/BordOpzet.h"
#include "board/Geometrie.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "editing/Muis.h"
#include "editing/Ongedaan.h"
#include "editing/Toetsen.h"
#include "model/Palet.h"
#include "text/Teksten.h"

namespace tr::test {

struct PopupVerzoek {
    PopupTeksten teksten;
    int x = 0, y = 0;
    int kolomVak = 0, rijVak = 0;  // the highlight while the menu was open
};

// The scripted screen, with the popup recorded together with the highlight
// shown while it was open.
class BewerkNepScherm : public NepScherm {
public:
    std::vector<PopupVerzoek> popups;
    std::function<void()> bijPopup;
    int focus = 0;
    const Weergave* weergave = nullptr;

    PopupKeuze keuze = PopupKeuze::Geen;  // what the user picks from every popup

    PopupKeuze OpenPopup(const PopupTeksten& t, int x, int y) override
    {
        popups.push_back({t, x, y, weergave ? weergave->KolomVak : 0, weergave ? weergave->RijVak : 0});
        if (bijPopup) bijPopup();
        return keuze;
    }
    void FocusNaarVenster() override { ++focus; }
};

struct BewerkStaat {
    Puzzel puzzel;
    Weergave weergave;
    Bewerking bewerking;
    Teksten teksten;
    bool Afbreken = false;
};

struct BewerkOpzet : BordOpzetMet<BewerkNepScherm, BewerkStaat> {
    BordContext c{t.puzzel, t.weergave, t.bewerking, t.teksten, scherm, scherm, scherm, scherm, t.Afbreken};

    BewerkOpzet() { scherm.weergave = &t.weergave; }

    // A board of C x R cells in a mode, every line with the given number of
    // clues, laid out at zoom level 3 (cell size 16), colours A black and
    // B yellow, left button A, right button the dot.
    void Maak(Modus modus, int C, int R, int perRij = 1, int perKolom = 1)
    {
        BordOpzetMet::Maak(modus, C, R, perRij, perKolom);
        Kleuren();
        Indelen(3);
    }
    void Maak(Modus modus, int C, int R, const std::vector<int>& rijen, const std::vector<int>& kolommen)
    {
        BordOpzetMet::Maak(modus, C, R, rijen, kolommen);
        Kleuren();
        Indelen(3);
    }
    void Kleuren()
    {
        Puzzel& p = t.puzzel;
        p.KleurA = PaletZwart;
        p.KleurB = PaletGeel;
        p.KleurAInGebruik = p.KleurBInGebruik = true;
        t.bewerking.KleurLinks = p.KleurA;
        t.bewerking.KleurRechts = PaletStip;
    }

    Rooster R() const { return Rooster::Van(t.puzzel, t.weergave.VakGrootte); }
    int X(int kolom) const { return R().KolomX(kolom) + R().S / 2; }
    int Y(int rij) const { return R().RijY(rij) + R().S / 2; }
    int Vak(int rij, int kolom) const { return (rij - 1) * t.puzzel.Kolommen + kolom; }

    // One event: the rule, then the paint the window does at its end.
    void Gebeurtenis(const std::function<void(BordContext&)>& regel)
    {
        regel(c);
        TekenVeranderingen(c);
    }

    // Press, move, release at cell centres.
    void Neer(int rij, int kolom, MuisKnop k = MuisKnop::Links, bool shift = false)
    {
        Gebeurtenis([&](BordContext& b) { MuisNeer(b, k, shift, X(kolom), Y(rij)); });
    }
    void Naar(int rij, int kolom)
    {
        Gebeurtenis([&](BordContext& b) { MuisBeweeg(b, X(kolom), Y(rij)); });
    }
    void Op(MuisKnop k = MuisKnop::Links) { Gebeurtenis([&](BordContext& b) { MuisOp(b, k); }); }
    // The same events at a point of the picture, and keys and commands.
    void Druk(MuisKnop k, bool shift, int x, int y) { Gebeurtenis([&](BordContext& b) { MuisNeer(b, k, shift, x, y); }); }
    void Beweeg(int x, int y) { Gebeurtenis([&](BordContext& b) { MuisBeweeg(b, x, y); }); }
    void BuitenBord() { Gebeurtenis([](BordContext& b) { MuisBeweegBuitenBord(b); }); }
    void Toets(int toets, bool alt) { Gebeurtenis([&](BordContext& b) { ToetsNeer(b, toets, alt); }); }
    void OngedaanMaken() { Gebeurtenis([](BordContext& b) { OngedaanMakenClick(b); }); }
    void OpnieuwMaken() { Gebeurtenis([](BordContext& b) { OpnieuwClick(b); }); }
    void Klik(int rij, int kolom, MuisKnop k = MuisKnop::Links, bool shift = false)
    {
        Neer(rij, kolom, k, shift);
        Op(k);
    }
    // Press at the first cell, move through the others, release.
    void Sleep(std::vector<std::pair<int, int>> vakken, MuisKnop k = MuisKnop::Links)
    {
        Neer(vakken.front().first, vakken.front().second, k);
        for (std::size_t i = 1; i < vakken.size(); ++i) Naar(vakken[i].first, vakken[i].second);
        Op(k);
    }

    // Centre of clue position `plaats` of a row in the left strip, and of a
    // column in the top strip.
    std::pair<int, int> RijGetal(int rij, int plaats) const { return {R().LinkerStrookX(plaats) + R().S / 2, Y(rij)}; }
    std::pair<int, int> KolomGetal(int kolom, int plaats) const { return {X(kolom), R().BovenStrookY(plaats) + R().S / 2}; }

    // The board as text, rows separated by '/': A, B, C, X for a dot, '.' white.
    std::string Beeld() const
    {
        std::string s;
        const Puzzel& p = t.puzzel;
        for (int r = 1; r <= p.Rijen; ++r) {
            if (r > 1) s += '/';
            for (int k = 1; k <= p.Kolommen; ++k) s += Letter(p.Vak(Vak(r, k)));
        }
        return s;
    }
    void ZetBeeld(const std::string& s)
    {
        Puzzel& p = t.puzzel;
        std::size_t k = 1;
        for (char ch : s) {
            if (ch == '/') continue;
            const VakInhoud code = ch == 'A' ? VakInhoud::A : ch == 'B' ? VakInhoud::B : ch == 'C' ? VakInhoud::C : ch == 'X' ? VakInhoud::Stip : VakInhoud::Wit;
            TVak& v = p.Vak(k++);
            v.Kleur = code;
            v.PuzzelKleur = KleurNaarPuzzelKleur(p, code);
        }
    }
    static char Letter(const TVak& v)
    {
        switch (v.Kleur) {
        case VakInhoud::A: return 'A';
        case VakInhoud::B: return 'B';
        case VakInhoud::C: return 'C';
        case VakInhoud::Stip: return 'X';
        default: return '.';
        }
    }

    const TOngedaanStap& Stap(int i = 0) const { return t.bewerking.geschiedenis.OngedaanStappen()[static_cast<std::size_t>(i)]; }
    std::optional<bool> Ongedaan() const { return scherm.Commando(Commando::OngedaanMaken); }
    std::optional<bool> Opnieuw() const { return scherm.Commando(Commando::Opnieuw); }
};

}  // namespace tr::test
