#include "text/Toonbaar.h"

#include <cstdint>
#include <cstdio>

namespace tr {
namespace {

void VoegToe(std::string& uit, char32_t c)
{
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (c >> 18));
        uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t Onleesbaar = 0xFFFD;

// The next code point of `s` from `i`, moving `i` past it; a byte that
// starts no valid sequence is one Onleesbaar.
char32_t Volgende(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    int lengte = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0) lengte = 2, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) lengte = 3, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) lengte = 4, c = b & 0x07;
    else {
        ++i;
        return Onleesbaar;
    }
    if (i + static_cast<std::size_t>(lengte) > s.size()) {
        ++i;
        return Onleesbaar;
    }
    for (int k = 1; k < lengte; ++k) {
        const auto v = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((v & 0xC0) != 0x80) {
            ++i;
            return Onleesbaar;
        }
        c = (c << 6) | (v & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < minimum[lengte] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return Onleesbaar;
    }
    i += static_cast<std::size_t>(lengte);
    return c;
}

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
    for (std::size_t i = 0; i < tekst.size(); ++aantal) Volgende(tekst, i);
    // The end of a path (its file name) matters most: it gets the larger part.
    const bool inkorten = maxTekens > 0 && aantal > maxTekens;
    const std::size_t over = maxTekens > 1 ? maxTekens - 1 : 0;
    const std::size_t begin = inkorten ? over / 3 : aantal;
    const std::size_t eind = inkorten ? over - over / 3 : 0;

    std::string uit;
    std::size_t n = 0;
    for (std::size_t i = 0; i < tekst.size(); ++n) {
        const char32_t c = Volgende(tekst, i);
        if (n >= begin && n < aantal - eind) {
            if (n == begin) uit += "\u2026";
            continue;
        }
        if (c < 0x20) {
            VoegToe(uit, 0x2400 + c);
        } else if (c == 0x7F) {
            VoegToe(uit, 0x2421);
        } else if (Onzichtbaar(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
            uit += code;
        } else {
            VoegToe(uit, c);
        }
    }
    return uit;
}

}  // namespace tr
