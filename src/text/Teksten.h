#pragma once
// The language texts loaded at start-up and the message dialog's answer.

#include <cstdint>
#include <map>
#include <memory>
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

// A language library kept as its bytes, its texts taken out one at a time
// as they are first asked for (LaadTaalLui in text/Taal.h).
struct TaalBron;
// The text of `id` from `bron`, put into `teksten` and returned; null when
// the library lacks it.
const std::string* LeesUitBron(const TaalBron& bron, int id, std::map<int, std::string>& teksten);

struct Teksten {
    std::uint8_t Taal = 2;             // 1 Dutch, 2 English
    // string id -> text, as loaded; with a `bron`, the texts asked for so
    // far (filled as they are asked for, so not for use by several threads).
    mutable std::map<int, std::string> Tekst;
    std::shared_ptr<const TaalBron> bron;
    std::string ProgrammaTitel;        // string 1103
    Antwoord BerichtAntwoord = Antwoord::Geen;

    // The loaded text of an id, null when the library lacks it.
    const std::string* Vind(int id) const
    {
        const auto it = Tekst.find(id);
        if (it != Tekst.end()) return &it->second;
        return bron ? LeesUitBron(*bron, id, Tekst) : nullptr;
    }
    // The loaded text of an id, empty when the library lacks it.
    const std::string& Geef(int id) const
    {
        static const std::string leeg;
        const std::string* tekst = Vind(id);
        return tekst ? *tekst : leeg;
    }
};

}  // namespace tr
