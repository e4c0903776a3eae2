#include "text/Toonbaar.h"

#include <cstdio>

#include "text/Utf8.h"

namespace tr {
namespace {

// Characters that change how the text around them is shown while showing nothing themselves.
bool Onzichtbaar(char32_t c)
{
    return (c >= 0x80 && c <= 0x9F) || c == 0xAD || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

std::string Toonbaar(std::string_view tekst, std::size_t maxTekens)
{
    std::size_t aantal = 0;
    for (std::size_t i = 0; i < tekst.size(); ++aantal) LeesTeken(tekst, i);
    // The end of a path (its file name) matters most: it gets the larger part.
    const bool inkorten = maxTekens > 0 && aantal > maxTekens;
    const std::size_t over = maxTekens > 1 ? maxTekens - 1 : 0;
    const std::size_t begin = inkorten ? over / 3 : aantal;
    const std::size_t eind = inkorten ? over - over / 3 : 0;

    std::string uit;
    std::size_t n = 0;
    for (std::size_t i = 0; i < tekst.size(); ++n) {
        const char32_t c = LeesTeken(tekst, i);
        if (n >= begin && n < aantal - eind) {
            if (n == begin) uit += "\u2026";
            continue;
        }
        if (c < 0x20) {
            VoegUtf8Toe(uit, 0x2400 + c);
        } else if (c == 0x7F) {
            VoegUtf8Toe(uit, 0x2421);
        } else if (Onzichtbaar(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
            uit += code;
        } else {
            VoegUtf8Toe(uit, c);
        }
    }
    return uit;
}

}  // namespace tr
