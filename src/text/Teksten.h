#pragma once
// The language texts loaded at start-up and the message dialog's answer.

#include <cstdint>
#include <map>
#include <string>

#include "text/BerichtScherm.h"

namespace tr {

// Texts of the colour-totals report (message 914): "Kleur A: " ... per colour.
inline constexpr int TekstKleurNaamA = 5000;  // 5001 colour B, 5002 colour C
inline constexpr int TekstRijenLabel = 5003;
inline constexpr int TekstKolommenLabel = 5004;
// The words that name a line in messages ("Kolom 3", "Rij 3").
inline constexpr int TekstKolom = 5005;
inline constexpr int TekstRij = 5006;
// The names of the four difficulty levels of the full solver, 5311..5314.
inline constexpr int TekstMoeilijkheid = 5311;

struct Teksten {
    std::uint8_t Taal = 2;             // 1 Dutch, 2 English
    std::map<int, std::string> Tekst;  // string id -> text, as loaded
    std::string ProgrammaTitel;        // string 1103
    Antwoord BerichtAntwoord = Antwoord::Geen;

    // The loaded text of an id, empty when the library lacks it.
    const std::string& Geef(int id) const
    {
        static const std::string leeg;
        auto it = Tekst.find(id);
        return it == Tekst.end() ? leeg : it->second;
    }
};

}  // namespace tr
