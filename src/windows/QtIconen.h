#pragma once
// The program's own pictures for its commands and for itself. They are built
// into the program, so every desktop shows the same ones, whatever its icon
// theme.

#include <QIcon>

namespace tr {

// The picture `naam` ("openen", "zoomin", ...) of the set.
QIcon Icoon(const char* naam);

// The program's picture, for its windows and the application.
QIcon ProgrammaIcoon();

}  // namespace tr
