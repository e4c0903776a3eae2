#include "app/QtInstellingen.h"

#include <QStandardPaths>

#include "files/Inlezen.h"

namespace tr {
namespace {

QString Sleutel(const std::string& sleutel, const std::string& naam)
{
    return QString::fromStdString(sleutel) + "/" + QString::fromStdString(naam);
}

// QSettings opens its file as it finds it: a FIFO there would hold the
// program up before its window appears, so only a regular file (or none) is used.
bool KanGebruiken(const QString& pad)
{
    const LeesCode code = ControleerLeesbaar(pad.toStdString()).code;
    return code != LeesCode::IsMap && code != LeesCode::GeenGewoonBestand;
}

// Where QSettings keeps the user's native settings on this platform.
QString EigenPlek()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tile Riddle/Tegelraadsel.conf";
}

}  // namespace

QtInstellingen::QtInstellingen() : plek_(EigenPlek())
{
    if (KanGebruiken(plek_))
        settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Tile Riddle", "Tegelraadsel");
}

QtInstellingen::QtInstellingen(const QString& pad) : plek_(pad)
{
    if (KanGebruiken(plek_)) settings_ = std::make_unique<QSettings>(pad, QSettings::IniFormat);
}

std::optional<std::string> QtInstellingen::Lees(const std::string& sleutel, const std::string& naam)
{
    if (!settings_) return geheugen_.Lees(sleutel, naam);
    const QVariant v = settings_->value(Sleutel(sleutel, naam));
    if (!v.isValid()) return std::nullopt;
    // A value of another type (a list, say) put there by hand reads as its text, or as empty.
    return v.toString().toStdString();
}

void QtInstellingen::Schrijf(const std::string& sleutel, const std::string& naam, const std::string& waarde)
{
    if (!settings_) return geheugen_.Schrijf(sleutel, naam, waarde);
    settings_->setValue(Sleutel(sleutel, naam), QString::fromStdString(waarde));
}

void QtInstellingen::Verwijder(const std::string& sleutel, const std::string& naam)
{
    if (!settings_) return geheugen_.Verwijder(sleutel, naam);
    settings_->remove(Sleutel(sleutel, naam));
}

bool QtInstellingen::Bewaar()
{
    // The session's settings in memory have been reported lost already.
    if (!settings_) return true;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

void QtInstellingen::LeesOpnieuw()
{
    // QSettings reads the file again as it writes what is pending.
    if (settings_) settings_->sync();
}

std::string QtInstellingen::Plek() const
{
    return (settings_ ? settings_->fileName() : plek_).toStdString();
}

}  // namespace tr
