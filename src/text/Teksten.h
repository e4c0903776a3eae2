#pragma once
// The language texts loaded at start-up and the message dialog's answer.

#include <cstdint>
#include <map>
#include <string>

namespace tr {

struct Teksten {
    std::uint8_t Taal = 2;             // 1 Dutch, 2 English
    std::map<int, std::string> Tekst;  // string id -> text, as loaded
    std::string ProgrammaTitel;        // string 1103
    int BerichtAntwoord = 0;

    // The loaded text of an id, empty when the library lacks it.
    const std::string& Geef(int id) const
    {
        static const std::string leeg;
        auto it = Tekst.find(id);
        return it == Tekst.end() ? leeg : it->second;
    }
};

}  // namespace tr
