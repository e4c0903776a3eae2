#pragma once
// Decoding an image file (PNG, JPEG, BMP, GIF and what else Qt reads) to a
// picture for the design import. Needs no display.

#include <string>

#include "model/Beeld.h"

class QImage;

namespace tr {

// The image's pixels with transparency laid on white.
Beeld BeeldVan(const QImage& beeld);

// The first image in the bytes of an image file. A picture of more than
// MaxBeeldPixels is refused before it is decoded, and the image library's
// complaints about a damaged file stay off the terminal: the caller names the
// cause itself.
GedecodeerdBeeld DecodeerBeeld(const std::string& inhoud);

}  // namespace tr
