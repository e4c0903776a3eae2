#include "files/QtAfbeelding.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace tr {

Beeld BeeldVan(const QImage& beeld)
{
    // Painting over white flattens any transparency the way the board shows it.
    QImage plat(beeld.size(), QImage::Format_RGB32);
    plat.fill(Qt::white);
    {
        QPainter schilder(&plat);
        schilder.drawImage(0, 0, beeld);
    }
    Beeld b{plat.width(), plat.height(), {}};
    b.rgb.reserve(static_cast<std::size_t>(b.breedte) * b.hoogte);
    for (int y = 0; y < b.hoogte; ++y) {
        const auto* regel = reinterpret_cast<const QRgb*>(plat.constScanLine(y));
        for (int x = 0; x < b.breedte; ++x) b.rgb.push_back(regel[x] & 0xFFFFFF);
    }
    return b;
}

std::optional<Beeld> LeesAfbeeldingBestand(const std::string& pad)
{
    QImageReader lezer(QString::fromStdString(pad));
    // EXIF orientation: the picture as the camera's user saw it.
    lezer.setAutoTransform(true);
    const QImage beeld = lezer.read();
    if (beeld.isNull() || beeld.width() < 1 || beeld.height() < 1) return std::nullopt;
    return BeeldVan(beeld);
}

}  // namespace tr
