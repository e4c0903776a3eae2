/*
 * Reads an image file in stages and stops at the first that fails: the bytes through
 * LeesHeelBestand, a walk over the chunk lengths in PngPast, then the caller's decoder. The
 * outcome is gathered in one AfbeeldingLezing, with the reading stage in `lezen` and the later
 * ones in `code`. AfbeeldingReden must look at `lezen` first, because after a failed read `code`
 * still holds its starting value, Gelukt.
 */
#include "files/AfbeeldingLezen.h"

#include "text/Teksten.h"

namespace tr {
namespace {

constexpr int TekstBeschadigd = 5150;
constexpr int TekstGeenAfbeelding = 5151;
constexpr int TekstTeVeelPixels = 5152;

constexpr std::string_view PngHandtekening("\x89PNG\r\n\x1a\n", 8);

// Most significant byte first: 00 00 01 02 gives 258. The caller makes sure that four bytes follow
// `plek`.
std::uint32_t Lengte(std::string_view s, std::size_t plek)
{
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < 4; ++i) n = n << 8 | static_cast<unsigned char>(s[plek + i]);
    return n;
}

}  // namespace

bool PngPast(std::string_view inhoud)
{
    if (inhoud.substr(0, PngHandtekening.size()) != PngHandtekening) return true;
    // Each chunk: its length, its type, the data, a checksum.
    std::size_t plek = PngHandtekening.size();
    // The smallest chunk, without data, takes 4 + 4 + 4 bytes. `plek` stays within the file, so
    // the subtraction cannot wrap.
    while (inhoud.size() - plek >= 12) {
        // In 64 bits, since in 32 bits a length of 0xFFFFFFFF plus 12 would wrap to 11 and pass
        // the test.
        const std::uint64_t lengte = Lengte(inhoud, plek);
        if (lengte + 12 > inhoud.size() - plek) return false;
        const std::string_view type = inhoud.substr(plek + 4, 4);
        plek += static_cast<std::size_t>(lengte) + 12;
        if (type == "IEND") return true;
    }
    return false;  // it ends before its last chunk
}

AfbeeldingLezing LeesAfbeeldingBestand(const std::string& pad, const AfbeeldingDecoder& decodeer)
{
    AfbeeldingLezing l;
    std::string inhoud;
    l.lezen = LeesHeelBestand(pad, inhoud, MaxAfbeeldingBytes);
    if (!l.lezen.Gelukt()) return l;
    if (!PngPast(inhoud)) {
        l.code = AfbeeldingCode::Beschadigd;
        return l;
    }
    GedecodeerdBeeld d = decodeer(inhoud);
    l.code = d.code;
    if (d.code == AfbeeldingCode::Gelukt) l.beeld = std::move(d.beeld);
    return l;
}

std::string AfbeeldingReden(const Teksten& teksten, const AfbeeldingLezing& l)
{
    if (!l.lezen.Gelukt()) return LeesReden(teksten, l.lezen);
    switch (l.code) {
    case AfbeeldingCode::Gelukt: return {};
    case AfbeeldingCode::Beschadigd: return teksten.Geef(TekstBeschadigd);
    case AfbeeldingCode::GeenAfbeelding: return teksten.Geef(TekstGeenAfbeelding);
    case AfbeeldingCode::TeVeelPixels: return teksten.Geef(TekstTeVeelPixels);
    }
    return {};
}

}  // namespace tr
