#pragma once
// The dialog of a random puzzle: its size, colours, difficulty and seed. The
// command fills in what it shows, the window shows the controls and hands
// back what they hold; the command checks the seed.

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace tr {

// The controls as the user left them.
struct WillekeurigKeuze {
    int kolommen = 20;     // 1..MaxLijnen
    int rijen = 20;        // 1..MaxLijnen
    int kleuren = 1;       // 1..3
    int moeilijkheid = 1;  // 1..4
    std::string zaad;      // as typed: digits only
};

struct WillekeurigVraag {
    WillekeurigKeuze keuze;  // what the controls show when the dialog opens
    int maxLijnen = 80;      // the largest number of columns and of rows
    std::string titel, uitleg;
    std::string kolommen, rijen, kleuren, moeilijkheid, zaad;  // the labels
    std::array<std::string, 4> moeilijkheden;                   // the names of difficulty 1..4
    std::string anderZaad, maken, annuleer, help;               // the buttons
    int helpContext = 0;
    // A new seed for the button that asks for another.
    std::function<std::string()> nieuwZaad;
};

class WillekeurigScherm {
public:
    virtual ~WillekeurigScherm() = default;
    // Shows the dialog modally; the controls as they stood when the user
    // pressed Maken, or nullopt when the dialog was cancelled.
    virtual std::optional<WillekeurigKeuze> VraagWillekeurig(const WillekeurigVraag& vraag) = 0;
};

}  // namespace tr
