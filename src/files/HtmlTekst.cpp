/*
 * Converts text to and from a form with HTML character references, in one pass from left to right
 * over repaired UTF-8. Verwijzing decides for both directions what counts as a reference: the
 * reader replaces what it recognises, and the writer escapes an '&' just where the reader would
 * otherwise replace it, so the two must keep sharing it.
 */
#include "files/HtmlTekst.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "text/HtmlNamen.h"
#include "text/Utf8.h"

namespace tr {
namespace {

// The character reference that starts at `s[i]` (an '&'): the text it
// stands for and its length, or nothing when it is none. Names are those of
// HTML, numbers anything but NUL, surrogates and values past Unicode.
std::optional<std::pair<std::string, std::size_t>> Verwijzing(std::string_view s, std::size_t i)
{
    // The lower_bound below is a binary search and would miss names in an unsorted table.
    static_assert(std::ranges::is_sorted(HtmlNamen, {}, &HtmlNaam::naam));
    const std::size_t puntkomma = s.find(';', i);
    // The longest name of HTML has 31 letters, the longest number 7 digits.
    if (puntkomma == std::string_view::npos || puntkomma - i > 33) return std::nullopt;
    const std::string_view ref = s.substr(i + 1, puntkomma - i - 1);
    std::string uit;
    if (ref.size() > 1 && ref[0] == '#') {
        const bool hex = ref[1] == 'x' || ref[1] == 'X';
        const std::string_view cijfers = ref.substr(hex ? 2 : 1);
        if (cijfers.empty() || cijfers.size() > 7) return std::nullopt;
        char32_t w = 0;
        for (char c : cijfers) {
            const auto u = static_cast<unsigned char>(c);
            if (!(hex ? std::isxdigit(u) : std::isdigit(u))) return std::nullopt;
            // Seven hexadecimal digits stay below 2^28, so this cannot overflow before the range
            // check. E9 gives 14 * 16 + 9 = 233.
            w = w * (hex ? 16 : 10) + static_cast<char32_t>(std::isdigit(u) ? c - '0' : std::tolower(u) - 'a' + 10);
        }
        if (w == 0 || w > 0x10FFFF || (w >= 0xD800 && w <= 0xDFFF)) return std::nullopt;
        VoegUtf8Toe(uit, w);
    } else {
        const auto it = std::ranges::lower_bound(HtmlNamen, ref, {}, &HtmlNaam::naam);
        if (it == std::end(HtmlNamen) || it->naam != ref) return std::nullopt;
        VoegUtf8Toe(uit, it->eerste);
        if (it->tweede != 0) VoegUtf8Toe(uit, it->tweede);
    }
    return std::pair{uit, puntkomma - i + 1};
}

}  // namespace

std::string LeesHtmlTekst(std::string_view ruw)
{
    const std::string s = HerstelUtf8(ruw);
    std::string uit;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto ref = s[i] == '&' ? Verwijzing(s, i) : std::nullopt;
        if (!ref) {
            uit += s[i];
            continue;
        }
        uit += ref->first;
        // The loop's own ++i takes the last character. The result is not scanned again, so
        // &amp;lt; becomes &lt; and stops there.
        i += ref->second - 1;
    }
    return uit;
}

std::string SchrijfHtmlTekst(std::string_view tekst, bool alleenAscii)
{
    const std::string s = HerstelUtf8(tekst);
    std::string uit;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80 && alleenAscii) {
            // LeesTeken moves i past the whole character, so this branch skips the ++i below.
            const char32_t teken = LeesTeken(s, i);
            uit += "&#" + std::to_string(static_cast<unsigned long>(teken)) + ';';
            continue;
        }
        if (c == '"') uit += "&quot;";
        else if (c == '&' && Verwijzing(s, i)) uit += "&amp;";
        else if (c < ' ' || c == 0x7F) uit += "&#" + std::to_string(c) + ';';
        else uit += s[i];
        ++i;
    }
    return uit;
}

}  // namespace tr
