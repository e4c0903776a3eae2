#pragma once
// Small puzzles for the board tests: a puzzle of the wanted size laid out in
// the wanted mode, on the scripted screen.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "board/Indeling.h"
#include "board/Vernieuwen.h"
#include "board/Weergave.h"
#include "model/Puzzel.h"
#include "support/NepScherm.h"

namespace tr::test {

// What the layout and painting work on.
struct BordStaat {
    Puzzel puzzel;
    Weergave weergave;
};

// `Staat` is BordStaat for the board's own tests, or the whole application
// (Toepassing) for the commands that lay out and paint the board.
template <class SchermSoort, class Staat = BordStaat>
struct BordOpzetMet {
    SchermSoort scherm;
    Staat t = MaakStaat(scherm);

    static Staat MaakStaat(SchermSoort& s)
    {
        if constexpr (std::is_constructible_v<Staat, SchermSoort&>)
            return Staat(s);
        else
            return Staat{};
    }

    explicit BordOpzetMet(int breedte = 800, int hoogte = 600, int strip = 0)
    {
        t.weergave.ClientBreedte = breedte;
        t.weergave.ClientHoogte = hoogte;
        t.weergave.StripHoogte = strip;
    }

    // C x R with clue counts per row and per column; compact list (solving)
    // or slot list (entering, designing) as the mode has it.
    void Maak(Modus modus, int C, int R, const std::vector<int>& rijen, const std::vector<int>& kolommen)
    {
        tr::Puzzel& p = t.puzzel;
        t.weergave.Modus = modus;
        p.Kolommen = static_cast<std::uint8_t>(C);
        p.Rijen = static_cast<std::uint8_t>(R);
        p.MaxRij = static_cast<std::uint8_t>(rijen.empty() ? 0 : *std::max_element(rijen.begin(), rijen.end()));
        p.MaxKolom = static_cast<std::uint8_t>(kolommen.empty() ? 0 : *std::max_element(kolommen.begin(), kolommen.end()));
        const bool compact = modus == Modus::Oplossen || modus == Modus::OntwerpTest;
        p.GetallenCompact = compact;
        p.GetalVakken.clear();
        for (int r = 1; r <= R; ++r) {
            p.RijInfo[static_cast<std::size_t>(r)].Aantal = static_cast<std::uint8_t>(rijen[static_cast<std::size_t>(r - 1)]);
            const int n = compact ? rijen[static_cast<std::size_t>(r - 1)] : p.MaxRij;
            for (int j = 0; j < n; ++j) p.GetalVakken.push_back(Getal(j + 1));
        }
        for (int c = 1; c <= C; ++c) {
            p.KolomInfo[static_cast<std::size_t>(c)].Aantal = static_cast<std::uint8_t>(kolommen[static_cast<std::size_t>(c - 1)]);
            const int n = compact ? kolommen[static_cast<std::size_t>(c - 1)] : p.MaxKolom;
            for (int j = 0; j < n; ++j) p.GetalVakken.push_back(Getal(j + 1));
        }
        for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) p.GetalVakken[i].Nummer = static_cast<std::uint16_t>(i + 1);
        if (modus == Modus::Invoeren) WisVakken(p); else MaakVakken(p);
    }

    // Every line with the same number of clues.
    void Maak(Modus modus, int C, int R, int perRij, int perKolom)
    {
        Maak(modus, C, R, std::vector<int>(static_cast<std::size_t>(R), perRij),
               std::vector<int>(static_cast<std::size_t>(C), perKolom));
    }

    // Lays the board out at a zoom level as the zoom command does, painting included.
    void Indelen(int niveau)
    {
        ZoomNaar(t.puzzel, t.weergave, scherm, niveau);
        TekenGemarkeerdBord(t.puzzel, t.weergave, scherm);  // as the end of the event does
    }

    static TGetalVak Getal(int waarde)
    {
        TGetalVak g;
        g.Tekst = std::to_string(waarde);
        g.Kleur = VakInhoud::A;
        g.PuzzelKleur = PaletZwart;
        return g;
    }
};

using BordOpzet = BordOpzetMet<NepScherm>;

}  // namespace tr::test
