#include "windows/QtVensterMaat.h"

#include <algorithm>

namespace tr {

QSize PasInBeschikbaar(QSize gewenst, const QRect& beschikbaar)
{
    if (!beschikbaar.isValid()) return gewenst;  // no screen known: nothing to fit
    return {std::min(gewenst.width(), beschikbaar.width()), std::min(gewenst.height(), beschikbaar.height())};
}

}  // namespace tr
