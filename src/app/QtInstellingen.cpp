#include "app/QtInstellingen.h"

namespace tr {
namespace {

QString Sleutel(const std::string& sleutel, const std::string& naam)
{
    return QString::fromStdString(sleutel) + "/" + QString::fromStdString(naam);
}

}  // namespace

QtInstellingen::QtInstellingen()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Tile Riddle", "Tegelraadsel"))
{
}

QtInstellingen::QtInstellingen(const QString& pad)
    : settings_(std::make_unique<QSettings>(pad, QSettings::IniFormat))
{
}

std::optional<std::string> QtInstellingen::Lees(const std::string& sleutel, const std::string& naam)
{
    const QVariant v = settings_->value(Sleutel(sleutel, naam));
    if (!v.isValid()) return std::nullopt;
    // A value of another type (a list, say) put there by hand reads as its text, or as empty.
    return v.toString().toStdString();
}

void QtInstellingen::Schrijf(const std::string& sleutel, const std::string& naam, const std::string& waarde)
{
    settings_->setValue(Sleutel(sleutel, naam), QString::fromStdString(waarde));
}

void QtInstellingen::Verwijder(const std::string& sleutel, const std::string& naam)
{
    settings_->remove(Sleutel(sleutel, naam));
}

void QtInstellingen::Bewaar() { settings_->sync(); }

std::string QtInstellingen::Plek() const { return settings_->fileName().toStdString(); }

}  // namespace tr
