#pragma once
// Reading an image file: its bytes through the one routine that opens files,
// a PNG's structure checked before anything is decoded, then decoded by the
// caller (Qt's image readers, in the windows and the make tool), so that
// every failure has its own cause.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "files/Inlezen.h"
#include "model/Beeld.h"

namespace tr {

struct Teksten;

// The largest image file read; a picture of MaxBeeldPixels needs no more.
inline constexpr std::size_t MaxAfbeeldingBytes = std::size_t{256} << 20;

// False for a PNG whose chunks do not fit the file: one that claims more bytes
// than follow it, or a file that ends before the last chunk. Decoders trust
// those lengths and would first reserve what they claim. True for anything
// that is not a PNG.
bool PngPast(std::string_view inhoud);

struct AfbeeldingLezing {
    LeesUitkomst lezen;                            // opening and reading the file
    AfbeeldingCode code = AfbeeldingCode::Gelukt;  // decoding it, once read
    Beeld beeld;

    bool Gelukt() const { return lezen.Gelukt() && code == AfbeeldingCode::Gelukt; }
};

using AfbeeldingDecoder = std::function<GedecodeerdBeeld(const std::string& inhoud)>;

// Reads `pad` (at most MaxAfbeeldingBytes) and decodes it.
AfbeeldingLezing LeesAfbeeldingBestand(const std::string& pad, const AfbeeldingDecoder& decodeer);

// Why the image could not be read, in the user's language, to follow the
// file's name ("is damaged").
std::string AfbeeldingReden(const Teksten& teksten, const AfbeeldingLezing& l);

}  // namespace tr
