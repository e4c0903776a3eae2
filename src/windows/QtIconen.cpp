#include "windows/QtIconen.h"

#include <QString>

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

}  // namespace tr
