/*
 * Scans XML text ahead of the parser: it refuses entity declarations and elements with too many
 * attributes, and blanks out a document type. BereidXmlVoor hops from one '<' to the next, past
 * each whole construct, so markup inside comments or CDATA is not taken for tags. Where something
 * is not closed it stops without a cause of its own.
 */
#include "files/XmlVoorbereiding.h"

#include <algorithm>
#include <cctype>

namespace tr {
namespace {

int Regel(std::string_view s, std::size_t tot)
{
    // Counted from 1; `tot` is cut off at the end of the text.
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(tot, s.size())), '\n'));
}

// Past the next `einde` from `i`, or npos.
std::size_t Voorbij(std::string_view s, std::size_t i, std::string_view einde)
{
    const std::size_t e = s.find(einde, i);
    return e == std::string_view::npos ? e : e + einde.size();
}

}  // namespace

// `i` is at the "<!". In <!DOCTYPE a [<!ELEMENT b ANY>]> the first '>' is at depth 1 and passed
// over, the second ends the type.
std::size_t EindeDocumentType(std::string_view s, std::size_t i)
{
    int diepte = 0;  // inside the internal subset's [ ]
    for (i += 2; i < s.size();) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            i = Voorbij(s, i + 1, std::string_view(&c, 1));
        } else if (s.substr(i).starts_with("<!--")) {
            i = Voorbij(s, i + 4, "-->");
        } else if (s.substr(i).starts_with("<?")) {
            i = Voorbij(s, i + 2, "?>");
        } else {
            if (c == '[') ++diepte;
            else if (c == ']') --diepte;
            else if (c == '>' && diepte <= 0) return i + 1;
            ++i;
        }
        if (i == std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

XmlVoorbereiding BereidXmlVoor(std::string_view s)
{
    XmlVoorbereiding uit;
    auto fout = [&](VreemdCode code, std::size_t waar) {
        uit.code = code;
        uit.regel = Regel(s, waar);
        // A refusal hands back no blanked copy.
        uit.zonderType.reset();
        return uit;
    };
    for (std::size_t i = s.find('<'); i != std::string_view::npos; i = s.find('<', i)) {
        const std::string_view rest = s.substr(i);
        std::size_t na = std::string_view::npos;
        if (rest.starts_with("<!--")) {
            na = Voorbij(s, i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            na = Voorbij(s, i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            na = Voorbij(s, i + 2, "?>");
        } else if (rest.starts_with("<!DOCTYPE")) {
            na = EindeDocumentType(s, i);
            if (na == std::string_view::npos) return uit;  // the parser says where it breaks
            const std::string_view type = s.substr(i, na - i);
            // Searches the whole type, so the word inside a comment there refuses the file too.
            if (type.find("<!ENTITY") != std::string_view::npos) return fout(VreemdCode::Entiteiten, i);
            if (!uit.zonderType) uit.zonderType.emplace(s);
            // Newlines and length stay, so lines counted in the copy match the file's.
            for (std::size_t k = i; k < na; ++k)
                if ((*uit.zonderType)[k] != '\n') (*uit.zonderType)[k] = ' ';
        } else if (rest.starts_with("<!")) {
            na = Voorbij(s, i + 2, ">");
        } else {
            // A tag: its attributes are its '=' outside quoted values.
            int attributen = 0;
            std::size_t k = i + 1;
            while (k < s.size() && s[k] != '>') {
                // In a="x=y>z" the value is skipped whole, which leaves one '='.
                if (s[k] == '"' || s[k] == '\'') {
                    k = Voorbij(s, k + 1, std::string_view(&s[k], 1));
                    if (k == std::string_view::npos) return uit;
                    continue;
                }
                // Exactly MaxAttributen still passes.
                if (s[k] == '=' && ++attributen > MaxAttributen) return fout(VreemdCode::TeVeelAttributen, i);
                ++k;
            }
            na = k;
        }
        if (na == std::string_view::npos) return uit;
        i = na;
    }
    return uit;
}

}  // namespace tr
