#pragma once
// Printing the board on a printer (or into a PDF file) through the board's
// page painting (board/Afdruk.h), on a canvas over QPainter.

#include <string>

#include "board/Afdruk.h"

class QPaintDevice;
class QPainter;
class QPrinter;

namespace tr {

struct Puzzel;
struct Weergave;

// Measures texts in the printed page's face on a device, as the page's
// canvas does.
TekstMeter AfdrukMeter(const QPaintDevice* apparaat);

// Sets the orientation the puzzle prints in (across the page when it has
// fewer rows than columns); before the print dialog, so it shows it.
void ZetAfdrukRichting(QPrinter& printer, const Puzzel& p);

// Prints one page with the board as laid out in `w`, titled `titel` (also
// the print job's name). False when the printer could not be started.
bool DrukAf(QPrinter& printer, const Puzzel& p, const Weergave& w, const std::string& titel);

// Paints one page on a printer whose painting has begun (several pages of
// one job: the caller moves to the next page between them).
void TekenPagina(QPainter& schilder, QPrinter& printer, const Puzzel& p, const Weergave& w, const std::string& titel);

// The same on any device whose painting has begun, for a page of the given
// resolution and size in the device's pixels.
void TekenPagina(QPainter& schilder, const AfdrukPagina& pagina, const Puzzel& p, const Weergave& w,
                 const std::string& titel);

}  // namespace tr
