#pragma once
// The main window as the window tests start it: its settings in a file of the
// test's own, shown at the given size, its first events handled; its
// progress store the test's own (in memory or in a temporary folder), or
// none, never the player's.

#include <QApplication>
#include <QString>
#include <memory>
#include <string>

#include "app/QtInstellingen.h"
#include "windows/QtHoofdVenster.h"

namespace tr {

inline std::unique_ptr<THoofdForm> NieuwVenster(const QString& instellingen, int breedte, int hoogte,
                                                const std::string& programmaMap = TR_BIN_DIR,
                                                VoortgangOpslag* voortgang = nullptr)
{
    auto v = std::make_unique<THoofdForm>(std::make_unique<QtInstellingen>(instellingen), programmaMap);
    v->resize(breedte, hoogte);
    v->show();
    if (voortgang) v->ZetVoortgang(voortgang);
    QApplication::processEvents();
    return v;
}

}  // namespace tr
