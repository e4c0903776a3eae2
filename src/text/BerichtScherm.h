#pragma once
// The message dialog as the core sees it: one showing of a message, its
// answer, and the progress line that stays open while the solver works.

#include <cstdint>
#include <optional>
#include <string>

namespace tr {

// One showing of the message dialog. Caption and text are absent when the
// dialog keeps what it showed before (an unknown title or message kind).
struct BerichtVerzoek {
    int soort = 0;                       // message kind, e.g. 201
    std::optional<std::string> titel;    // caption
    std::optional<std::string> tekst;    // label text
    int knoppen = 6;                     // button set 1..8; other values keep the buttons
    int help = 100;                      // help context
    bool modaal = true;
};

// Answers of the message dialog.
enum class Antwoord : std::uint8_t { Geen = 0, Annuleer = 1, Ja = 3, Nee = 4, Ok = 5 };

class BerichtScherm {
public:
    virtual ~BerichtScherm() = default;
    // Returns the answer of a modal showing, and AntwoordGeen at once for a
    // non-modal one.
    virtual Antwoord ToonBericht(const BerichtVerzoek& verzoek) = 0;
    virtual void WerkBerichtBij(const std::string& tekst) = 0;
    virtual void SluitBericht() = 0;
};

}  // namespace tr
