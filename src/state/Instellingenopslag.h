#pragma once
// A per-user key-value store with the keys of the program: "mru" (values
// "1".."9"), "language" (value "language"), "path" (values "RecentPath",
// "RecentEmpty", "RecentModified"), "random" (the random puzzle's
// "columns", "rows", "colours" and "difficulty") and "window" (the main
// window's place, size, state and zoom: windows/QtVensterMaat).

#include <map>
#include <optional>
#include <string>

namespace tr {

class Instellingenopslag {
public:
    virtual ~Instellingenopslag() = default;
    virtual std::optional<std::string> Lees(const std::string& sleutel, const std::string& naam) = 0;
    virtual void Schrijf(const std::string& sleutel, const std::string& naam, const std::string& waarde) = 0;
    virtual void Verwijder(const std::string& sleutel, const std::string& naam) = 0;
    bool Bestaat(const std::string& sleutel, const std::string& naam) { return Lees(sleutel, naam).has_value(); }
    // Where the settings are kept, to tell the user; empty when nowhere on disk.
    virtual std::string Plek() const { return {}; }
    // Writes what is pending to disk; false when the store could not be written.
    virtual bool Bewaar() { return true; }
    // Takes in what another run of the program has written to the store
    // since it was read (a store in memory has no other writer).
    virtual void LeesOpnieuw() {}
    // False when the settings file is no file to read or write (a FIFO, a
    // folder, a device): the store then lives in memory for this session.
    virtual bool Bruikbaar() const { return true; }
};

// An in-memory store, for tests and for runs that must not touch the user's settings.
class GeheugenOpslag : public Instellingenopslag {
public:
    std::map<std::string, std::string> waarden;  // "sleutel/naam" -> value

    std::optional<std::string> Lees(const std::string& sleutel, const std::string& naam) override
    {
        auto it = waarden.find(sleutel + "/" + naam);
        if (it == waarden.end()) return std::nullopt;
        return it->second;
    }
    void Schrijf(const std::string& sleutel, const std::string& naam, const std::string& waarde) override
    {
        waarden[sleutel + "/" + naam] = waarde;
    }
    void Verwijder(const std::string& sleutel, const std::string& naam) override
    {
        waarden.erase(sleutel + "/" + naam);
    }
};

}  // namespace tr
