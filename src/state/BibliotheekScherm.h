#pragma once
// The library's window: the collections to play, and its statistics page.

namespace tr {

class BibliotheekScherm {
public:
    virtual ~BibliotheekScherm() = default;
    // Shows the library (raised when it shows already), at its statistics
    // page when `statistieken` is set.
    virtual void ToonBibliotheek(bool statistieken) = 0;
};

}  // namespace tr
