#pragma once
// The settings store on QSettings: the user's own file in the native format,
// under the organisation "Tile Riddle".

#include <QSettings>
#include <QString>
#include <memory>

#include "state/Instellingenopslag.h"

namespace tr {

class QtInstellingen : public Instellingenopslag {
public:
    QtInstellingen();                             // the user's own settings
    explicit QtInstellingen(const QString& pad);  // a settings file of its own (tests)

    std::optional<std::string> Lees(const std::string& sleutel, const std::string& naam) override;
    void Schrijf(const std::string& sleutel, const std::string& naam, const std::string& waarde) override;
    void Verwijder(const std::string& sleutel, const std::string& naam) override;
    std::string Plek() const override;
    bool Bewaar() override;
    void LeesOpnieuw() override;
    bool Bruikbaar() const override { return settings_ != nullptr; }

private:
    std::unique_ptr<QSettings> settings_;  // none when the file cannot be used
    GeheugenOpslag geheugen_;              // the session's settings then
    QString plek_;
};

}  // namespace tr
