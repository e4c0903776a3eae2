#include "files/QtAfbeelding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtGlobal>

namespace tr {
namespace {

// While decoding, Qt's messages (libpng's and libjpeg's warnings) go nowhere.
class StilleBerichten {
public:
    StilleBerichten() : oud_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~StilleBerichten() { qInstallMessageHandler(oud_); }
    StilleBerichten(const StilleBerichten&) = delete;
    StilleBerichten& operator=(const StilleBerichten&) = delete;

private:
    QtMessageHandler oud_;
};

// What the decoder may allocate for one picture, in MiB: MaxBeeldPixels at
// 8 bytes a pixel, for images of 16 bits a channel.
constexpr int AllocatieGrens = static_cast<int>(MaxBeeldPixels * 8 / (1024 * 1024)) + 1;

}  // namespace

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

GedecodeerdBeeld DecodeerBeeld(const std::string& inhoud)
{
    const StilleBerichten stil;
    QByteArray bytes = QByteArray::fromRawData(inhoud.data(), static_cast<qsizetype>(inhoud.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    lezer.setAllocationLimit(AllocatieGrens);
    // EXIF orientation: the picture as the camera's user saw it.
    lezer.setAutoTransform(true);
    if (!lezer.canRead()) return {AfbeeldingCode::GeenAfbeelding, {}};
    const QSize maat = lezer.size();
    if (maat.isValid() && static_cast<long long>(maat.width()) * maat.height() > MaxBeeldPixels)
        return {AfbeeldingCode::TeVeelPixels, {}};
    const QImage beeld = lezer.read();
    if (beeld.isNull() || beeld.width() < 1 || beeld.height() < 1) {
        const bool onbekend = lezer.error() == QImageReader::UnsupportedFormatError;
        return {onbekend ? AfbeeldingCode::GeenAfbeelding : AfbeeldingCode::Beschadigd, {}};
    }
    if (static_cast<long long>(beeld.width()) * beeld.height() > MaxBeeldPixels) return {AfbeeldingCode::TeVeelPixels, {}};
    return {AfbeeldingCode::Gelukt, BeeldVan(beeld)};
}

}  // namespace tr
