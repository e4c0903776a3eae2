#pragma once
// The program's own pictures for its commands and for itself. They are built
// into the program, so every desktop shows the same ones, whatever its icon
// theme.

#include <QIcon>
#include <QPixmap>

namespace tr {

// The picture `naam` ("openen", "zoomin", ...) of the set.
QIcon Icoon(const char* naam);

// The program's picture, for its windows and the application.
QIcon ProgrammaIcoon();

// A 16 x 16 colour swatch by its tool bar image: 9..38 the palette colours in
// list order, 39 white, 40 the dot; anything else is white.
QPixmap KleurStaal(int afbeelding);

}  // namespace tr
