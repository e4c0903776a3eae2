#pragma once
// Shared pieces of the properties-dialog tests: the application on the fake
// screen, colours by list position, and the dialog's script.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/Eigenschappen.h"
#include "commands/ModusWissel.h"
#include "model/Palet.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"

namespace tr::test {

// Palette indices of a few colours, and their items in the colour lists.
inline constexpr std::uint8_t Zwart = 32, Groen = 19, Rood = 25, Blauw = 1;
inline int ItemA(std::uint8_t kleur) { return *PuzzelKleurNaarPositie(kleur); }
inline int ItemBC(std::uint8_t kleur) { return kleur == PaletGeen ? 0 : *PuzzelKleurNaarPositie(kleur) + 1; }

class EigenschappenOpzet : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.teksten.ProgrammaTitel = "Tegelraadsel";
        t.teksten.Tekst[3100] = "Nieuwe puzzel";
        ZetModus(t, ModusVerzoek::Start);
    }
    // The next showing of the dialog: the controls changed by `invullen`, then Ok.
    void Ok(std::function<void(EigenschappenVelden&)> invullen = {})
    {
        scherm.eigenschappen.push_back({std::move(invullen), true});
    }
    void Annuleer() { scherm.eigenschappen.push_back({{}, false}); }

    NepScherm scherm;
    Toepassing t{scherm};
    Puzzel& p = t.puzzel;
};

// The controls of a new puzzle.
inline std::function<void(EigenschappenVelden&)> Maten(int kolommen, int rijen, int maxKolom = 1, int maxRij = 1,
                                                        std::uint8_t a = Zwart, std::uint8_t b = PaletGeen,
                                                        std::uint8_t c = PaletGeen, const std::string& naam = "")
{
    return [=](EigenschappenVelden& v) {
        v.kolommen = std::to_string(kolommen);
        v.rijen = std::to_string(rijen);
        v.maxKolom = std::to_string(maxKolom);
        v.maxRij = std::to_string(maxRij);
        v.kleurA = ItemA(a);
        v.kleurB = ItemBC(b);
        v.kleurC = ItemBC(c);
        if (!naam.empty()) v.naam = naam;
    };
}

}  // namespace tr::test
