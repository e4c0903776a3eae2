#pragma once
// Reading an image file (PNG, JPEG, BMP, GIF and what else Qt reads) as a
// picture for the design import. Needs no display.

#include <optional>
#include <string>

#include "model/Beeld.h"

class QImage;

namespace tr {

// The image's pixels with transparency laid on white.
Beeld BeeldVan(const QImage& beeld);

// The first image of the file; nullopt when it cannot be read as an image.
std::optional<Beeld> LeesAfbeeldingBestand(const std::string& pad);

}  // namespace tr
