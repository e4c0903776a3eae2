#pragma once
// The size a window first opens at.

#include <QRect>
#include <QSize>

namespace tr {

// The wished size, made no larger than the screen's available area in either
// direction (a large scale factor makes the wished size grow past it).
QSize PasInBeschikbaar(QSize gewenst, const QRect& beschikbaar);

}  // namespace tr
