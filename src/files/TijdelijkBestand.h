#pragma once
// A scratch file that no one else can have made in advance: a fresh, unique
// name taken with O_EXCL, readable by its owner only, removed when the holder
// goes. For the checked clues on their way to the user's file and for the
// puzzle a design test reads back.

#include <string>
#include <string_view>

#include "files/Opslag.h"

namespace tr {

// The folder the TEMP environment variable names, else the system's
// temporary folder; without a trailing separator.
std::string TijdelijkeMap();

class TijdelijkBestand {
public:
    TijdelijkBestand() = default;
    ~TijdelijkBestand();
    TijdelijkBestand(const TijdelijkBestand&) = delete;
    TijdelijkBestand& operator=(const TijdelijkBestand&) = delete;

    // Makes the file (replacing one this holder made before) with `inhoud`.
    // A failure (code Schrijven and the system's errno, for OpslagReden)
    // leaves nothing behind.
    OpslagUitkomst Schrijf(std::string_view inhoud);
    // The whole contents back; false when the file is gone or unreadable.
    bool Lees(std::string& inhoud) const;
    // Removes the file now; the holder is then empty.
    void Verwijder();

    bool Bestaat() const { return !pad_.empty(); }
    const std::string& Pad() const { return pad_; }

private:
    std::string pad_;
};

}  // namespace tr
