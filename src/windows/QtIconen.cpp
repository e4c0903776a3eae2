#include "windows/QtIconen.h"

#include <QColor>
#include <QPainter>
#include <QString>

#include "model/Palet.h"

// The pictures live in a resource of a static library: nothing in the
// program refers to its registration, so the linker would leave it out
// unless it is called once by name (and that has to be outside a namespace).
static void RegistreerIconen() { Q_INIT_RESOURCE(icons); }

namespace tr {

QIcon Icoon(const char* naam)
{
    static const bool geregistreerd = (RegistreerIconen(), true);
    (void)geregistreerd;
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(naam)));
}

QIcon ProgrammaIcoon() { return Icoon("programma"); }

QPixmap KleurStaal(int afbeelding)
{
    QPixmap pm(16, 16);
    QColor kleur = Qt::white;
    if (afbeelding >= 9 && afbeelding < 9 + AantalPaletKleuren) {
        if (auto index = PositieNaarPuzzelKleur(afbeelding - 9)) kleur = QColor::fromRgb(PuzzelKleurRGB(*index));
    }
    pm.fill(kleur);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(0, 0, 15, 15);
    if (afbeelding == AfbeeldingStip) p.fillRect(7, 7, 2, 2, Qt::black);
    return pm;
}

}  // namespace tr
