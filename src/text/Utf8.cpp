/*
 * Decodes, checks, repairs and encodes UTF-8 without keeping any state. LeesTeken is the one
 * decoder: GeldigeUtf8 and HerstelUtf8 walk their input with it, using the index it moves to find
 * the bytes just read. VoegUtf8Toe goes the other way and also writes the replacement character
 * during repair.
 */
#include "text/Utf8.h"

namespace tr {

char32_t LeesTeken(std::string_view s, std::size_t& i)
{
    // `i` must lie below s.size(), as nothing checks it here. At least this byte is consumed, so
    // the callers' loops end.
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int lengte = 0;
    char32_t c = 0;
    // The second byte's range is narrower after some leads: that is where
    // overlong forms, surrogates and values past U+10FFFF are shut out.
    unsigned char laag = 0x80, hoog = 0xBF;
    // C0 and C1 could only start overlong forms, so they fall through to Vervanging.
    if (b >= 0xC2 && b <= 0xDF) lengte = 2, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) lengte = 3, c = b & 0x0F, laag = b == 0xE0 ? 0xA0 : 0x80, hoog = b == 0xED ? 0x9F : 0xBF;
    else if (b >= 0xF0 && b <= 0xF4) lengte = 4, c = b & 0x07, laag = b == 0xF0 ? 0x90 : 0x80, hoog = b == 0xF4 ? 0x8F : 0xBF;
    else return Vervanging;
    for (int k = 1; k < lengte; ++k) {
        if (i >= s.size()) return Vervanging;
        const auto v = static_cast<unsigned char>(s[i]);
        if (v < laag || v > hoog) return Vervanging;  // this byte starts the next character
        laag = 0x80, hoog = 0xBF;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        c = (c << 6) | (v & 0x3F);
        ++i;
    }
    return c;
}

bool GeldigeUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t begin = i;
        // A U+FFFD that really stands in the text decodes to the same value as a fault; only its
        // bytes tell them apart.
        if (LeesTeken(s, i) == Vervanging && s.substr(begin, i - begin) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

std::string HerstelUtf8(std::string_view s)
{
    std::string uit;
    uit.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t begin = i;
        const char32_t c = LeesTeken(s, i);
        if (c == Vervanging) VoegUtf8Toe(uit, c);
        else uit.append(s.substr(begin, i - begin));
    }
    return uit;
}

void VoegUtf8Toe(std::string& uit, char32_t c)
{
    // Must precede the length choice, or a surrogate would be written as three bytes.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = Vervanging;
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

}  // namespace tr
