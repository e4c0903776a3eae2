#pragma once
// The size a window first opens at, and the main window's place kept between
// runs.

#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace tr {

class Instellingenopslag;

// The wished size, made no larger than the screen's available area in either
// direction (a large scale factor makes the wished size grow past it).
QSize PasInBeschikbaar(QSize gewenst, const QRect& beschikbaar);

// What the main window keeps of itself under the key "window": its normal
// place (its frame's top left corner) and size (inside the frame), also
// while maximised, whether it was maximised, and the zoom level of the
// board it showed.
struct VensterStand {
    std::optional<QRect> plek;
    bool gemaximaliseerd = false;
    std::optional<int> zoom;
};

// Nothing when the user set "window/remember" to "false"; a place only when
// all four of its numbers are there and the size is not empty.
VensterStand LeesVensterStand(Instellingenopslag& opslag);
// Writes what `stand` holds (a zoom absent leaves the last one kept).
void BewaarVensterStand(Instellingenopslag& opslag, const VensterStand& stand);

// A remembered place brought onto the screens as they are now: onto the
// available area that holds most of it (the first one when it lies on
// none), no larger than that area, and moved until it lies wholly inside.
QRect PasOpScherm(const QRect& plek, const std::vector<QRect>& beschikbaar);

}  // namespace tr
