// The line-oriented .non format: keywords, one a line; bundles of several
// puzzles separated by a line ====.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

#include "files/VreemdePuzzel.h"
#include "files/HtmlTekst.h"

namespace tr {
namespace {

bool Blank(std::string_view s)
{
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// The trimmed lines are views into `s`, which must outlive them. Empty lines are kept, and a text
// that ends in a newline gives an empty last one: "a\n" gives "a" and "".
std::vector<std::string_view> Regels(std::string_view s)
{
    std::vector<std::string_view> regels;
    std::size_t pos = 0;
    while (pos <= s.size()) {
        std::size_t eind = s.find('\n', pos);
        if (eind == std::string_view::npos) eind = s.size();
        regels.push_back(Trim(s.substr(pos, eind - pos)));
        pos = eind + 1;
    }
    return regels;
}

// A count of at most six digits; larger is no size we take anyway.
std::optional<int> Getal(std::string_view s)
{
    // Six digits reach 999999 at most, so the sum below cannot overflow an int.
    if (s.empty() || s.size() > 6) return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Takes off one pair of quotes; a quote at one end alone stays. The size check keeps a single
// quote character from counting as both ends.
std::string Unquote(std::string_view s)
{
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

// A clue line or the goal, still in characters: resolved once every colour is known.
struct Ruw {
    // Views into the file's text, so they are valid no longer than that text.
    std::vector<std::string_view> rijen, kolommen;
    // Set once a section has been read in full, so that Los can tell a missing section from one
    // that is there.
    bool heeftRijen = false, heeftKolommen = false;
    std::optional<std::string> doel;
    // In file order and with repeated definitions kept, so that a position here is also the
    // position in the puzzle's palette.
    std::vector<std::pair<char, Rgb>> kleuren;
    std::array<int, 256> index = [] {  // per character its first colour, -1 none
        std::array<int, 256> a{};
        a.fill(-1);
        return a;
    }();
};

VreemdeFout Fout(VreemdCode code, std::string teken = {})
{
    VreemdeFout f;
    f.code = code;
    f.teken = std::move(teken);
    return f;
}

// Reads one puzzle in two steps: LeesRegels collects the lines, then Los turns characters into
// colour numbers, because a color line may come after the clues that use it. The state belongs to
// one puzzle, so each needs a new Lid.
class Lid {
public:
    explicit Lid(const std::vector<std::string_view>& regels) : regels_(regels) {}

    // After a fault the puzzle keeps what was read before it, with the cause in `fout`.
    VreemdePuzzel Lees()
    {
        VreemdePuzzel v;
        v.fout = LeesRegels(v);
        if (v.fout.Gelukt()) v.fout = Los(v);
        return v;
    }

private:
    VreemdeFout LeesRegels(VreemdePuzzel& v)
    {
        for (std::size_t i = 0; i < regels_.size(); ++i) {
            const std::string_view regel = regels_[i];
            if (regel.empty()) continue;
            const std::size_t spatie = regel.find_first_of(" \t");
            std::string woord(regel.substr(0, spatie));
            // Keywords match in any mix of capitals and small letters.
            for (char& c : woord) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // substr throws when it starts at npos, so a line of one word needs its own case.
            const std::string_view rest = spatie == std::string_view::npos ? std::string_view() : Trim(regel.substr(spatie));
            if (woord == "width" || woord == "height" || ((woord == "columns" || woord == "rows") && !rest.empty())) {
                const auto n = Getal(rest);
                if (!n) return Fout(VreemdCode::Beschadigd);
                (woord == "width" || woord == "columns" ? v.kolommen : v.rijen) = *n;
            } else if (woord == "rows" || woord == "columns") {
                // Without a value on the same line, "rows" and "columns" start a block of clues;
                // "rows 10" was taken above as a size. The size must come first, since it tells
                // how many lines belong to the block.
                const bool rijen = woord == "rows";
                const int aantal = rijen ? v.rijen : v.kolommen;
                if (aantal < 1) return Fout(VreemdCode::GeenMaat);
                auto& lijnen = rijen ? ruw_.rijen : ruw_.kolommen;
                // A repeated section replaces the earlier one.
                lijnen.clear();
                // Takes the next `aantal` lines that are not empty, whatever they hold. It moves
                // the outer loop's `i` along, so clue lines are not read again as keywords. A file
                // that ends too early counts as damaged.
                while (static_cast<int>(lijnen.size()) < aantal) {
                    if (++i >= regels_.size()) return Fout(VreemdCode::Beschadigd);
                    if (!regels_[i].empty()) lijnen.push_back(regels_[i]);
                }
                (rijen ? ruw_.heeftRijen : ruw_.heeftKolommen) = true;
            } else if (woord == "goal") {
                std::string doel;
                for (char c : Unquote(rest))
                    if (!std::isspace(static_cast<unsigned char>(c))) doel += c;
                ruw_.doel = doel;
            } else if (woord == "title") {
                // The quotes go before the references are resolved, so a &quot; at either end of
                // the title survives as part of it.
                v.titel = LeesHtmlTekst(Unquote(rest));
            } else if (Herkomst* h = &v.herkomst; woord == "by" || woord == "copyright" || woord == "license" ||
                                                  woord == "description" || woord == "catalogue") {
                std::string& veld = woord == "by"          ? h->auteur
                                    : woord == "copyright" ? h->copyright
                                    : woord == "license"   ? h->licentie
                                    : woord == "catalogue" ? h->bron
                                                           : h->beschrijving;
                veld = LeesHtmlTekst(Unquote(rest));
            } else if (woord == "color") {
                const std::size_t s = rest.find_first_of(" \t");
                const std::string_view teken = rest.substr(0, s);
                const std::string_view waarde = s == std::string_view::npos ? std::string_view() : Trim(rest.substr(s));
                const auto rgb = LeesRgb(waarde.substr(0, waarde.find_first_of(" \t")));
                // Digits and commas cannot name a colour, because in a clue line they form the
                // numbers and the separators. For "color k #ff0000" the character is k, and words
                // after the value are ignored.
                if (teken.size() != 1 || std::isdigit(static_cast<unsigned char>(teken[0])) || teken[0] == ',' || !rgb)
                    return Fout(VreemdCode::Beschadigd);
                // The first definition of a character wins. With a, b and a again, a stays 0 and b
                // is 1, while the list grows to three so that later positions remain right.
                if (ruw_.index[static_cast<unsigned char>(teken[0])] < 0)
                    ruw_.index[static_cast<unsigned char>(teken[0])] = static_cast<int>(ruw_.kleuren.size());
                ruw_.kleuren.emplace_back(teken[0], *rgb);
            }
            // Other keywords (maxrule, ...) say nothing about the puzzle.
        }
        return {};
    }

    // Gives -1 for an undefined character. The cast matters where char is signed: a byte above 127
    // would otherwise be a negative index.
    int Kleur(char teken) const { return ruw_.index[static_cast<unsigned char>(teken)]; }

    // A number without a colour of its own: black, the defined black where
    // there is one. Found once: every such number asks.
    int Standaard(VreemdePuzzel& v)
    {
        if (standaard_ >= 0) return standaard_;
        // When black is not found, the distance to end() equals the size, which is the index
        // push_back then fills. The palette must already hold the file's own colours, or their
        // numbers would shift.
        const auto zwart = std::ranges::find(v.kleuren, StandaardKleur);
        standaard_ = static_cast<int>(zwart - v.kleuren.begin());
        if (zwart == v.kleuren.end()) v.kleuren.push_back(StandaardKleur);
        return standaard_;
    }

    // Splits a clue line at commas and white space. With a = 0 and b = 1, neither of them black,
    // "3a,2 1b" gives lengths 3, 2 and 1 in colours 0, 2 and 1, where 2 is the black added by
    // Standaard.
    VreemdeFout LijnUit(VreemdePuzzel& v, std::string_view regel, VreemdeLijn& lijn)
    {
        std::size_t i = 0;
        while (i < regel.size()) {
            if (regel[i] == ',' || std::isspace(static_cast<unsigned char>(regel[i]))) {
                ++i;
                continue;
            }
            const std::size_t begin = i;
            while (i < regel.size() && std::isdigit(static_cast<unsigned char>(regel[i]))) ++i;
            const auto n = Getal(regel.substr(begin, i - begin));
            // An item that does not start with a digit leaves an empty number, so it ends here
            // too, like one of more than six digits.
            if (!n) return Fout(VreemdCode::Beschadigd);
            // Characters after the number that are no colour of the file are ignored.
            int kleur = -1;
            // The first character after the number decides the colour; the loop below skips the
            // rest, up to a separator.
            if (i < regel.size() && regel[i] != ',' && !std::isspace(static_cast<unsigned char>(regel[i])))
                kleur = Kleur(regel[i]);
            while (i < regel.size() && regel[i] != ',' && !std::isspace(static_cast<unsigned char>(regel[i]))) ++i;
            lijn.push_back({*n, kleur >= 0 ? kleur : Standaard(v)});
        }
        return {};
    }

    VreemdeFout Los(VreemdePuzzel& v)
    {
        // Must come before the clues and the goal, as Standaard searches this palette and may add
        // to it.
        for (const auto& [teken, rgb] : ruw_.kleuren) v.kleuren.push_back(rgb);
        if (v.rijen < 1 || v.kolommen < 1) return Fout(VreemdCode::GeenMaat);
        // Both sections may be missing, as in a file with just a goal, but one without the other
        // is a fault.
        if (ruw_.heeftRijen != ruw_.heeftKolommen) return Fout(VreemdCode::AantalLijnen);
        v.heeftGetallen = ruw_.heeftRijen;
        for (const bool rijen : {true, false})
            for (std::string_view regel : rijen ? ruw_.rijen : ruw_.kolommen) {
                VreemdeLijn lijn;
                if (VreemdeFout f = LijnUit(v, regel, lijn); !f.Gelukt()) return f;
                (rijen ? v.rijGetallen : v.kolomGetallen).push_back(std::move(lijn));
            }
        if (ruw_.doel) {
            for (char c : *ruw_.doel) {
                if (c == '0') {
                    v.doel.push_back(-1);
                    continue;
                }
                // LeesRegels refuses digits as colour names, so '1' finds nothing here and takes
                // the standard colour. With a = 0, the goal "01a" gives -1, the index of black,
                // and 0. Another unknown character stops the reading and is named in the fault.
                const int k = Kleur(c);
                if (k < 0 && c != '1') return Fout(VreemdCode::OnbekendeKleur, std::string(1, c));
                v.doel.push_back(k >= 0 ? k : Standaard(v));
            }
        }
        return {};
    }

    // A reference, not a copy: the caller's list must stay unchanged and alive while Lees runs.
    const std::vector<std::string_view>& regels_;
    Ruw ruw_;
    int standaard_ = -1;
};

void Regel(std::string& uit, std::string_view tekst)
{
    uit += tekst;
    uit += '\n';
}

}  // namespace

// The returned fault concerns the file as a whole. A puzzle that fails is still added with its own
// `fout`, so one damaged member does not hide the others in a bundle.
VreemdeFout LeesNon(std::string_view inhoud, std::vector<VreemdePuzzel>& leden)
{
    leden.clear();
    // Left in place, a byte order mark would stick to the first keyword and make it unknown.
    if (inhoud.starts_with("\xEF\xBB\xBF")) inhoud.remove_prefix(3);
    if (Blank(inhoud)) return Fout(VreemdCode::Leeg);
    const std::vector<std::string_view> alle = Regels(inhoud);
    std::vector<std::string_view> deel;
    auto sluit = [&] {
        // A part with nothing but empty lines gives no puzzle, so separators at the start, at the
        // end or in a row do no harm.
        bool iets = false;
        for (std::string_view r : deel) iets = iets || !r.empty();
        if (iets) leden.push_back(Lid(deel).Lees());
        deel.clear();
    };
    for (std::string_view r : alle) {
        if (r == "====") sluit();
        else deel.push_back(r);
    }
    // The last part has no separator after it to close it.
    sluit();
    if (leden.empty()) return Fout(VreemdCode::Leeg);
    return {};
}

// Writes width and height ahead of the clue blocks, because LeesRegels needs the sizes to know how
// many lines to take.
std::string SchrijfNon(const VreemdePuzzel& v)
{
    std::string uit;
    // Texts between quotes, also the licence: an SPDX code reads back the same.
    const Herkomst& h = v.herkomst;
    for (const auto& [sleutel, tekst] : {std::pair<std::string_view, const std::string&>{"title", v.titel},
                                         {"by", h.auteur}, {"copyright", h.copyright}, {"license", h.licentie},
                                         {"catalogue", h.bron}, {"description", h.beschrijving}})
        if (!tekst.empty()) Regel(uit, std::string(sleutel) + " \"" + SchrijfHtmlTekst(tekst) + "\"");
    Regel(uit, "width " + std::to_string(v.kolommen));
    Regel(uit, "height " + std::to_string(v.rijen));
    // Black alone needs no colour; otherwise every number names its colour.
    const bool kleuren = !(v.kleuren.size() == 1 && v.kleuren[0] == StandaardKleur);
    auto letter = [](int k) { return static_cast<char>('a' + k); };
    if (kleuren) {
        uit += '\n';
        // In palette order, so that colour k gets index k again when read.
        for (std::size_t k = 0; k < v.kleuren.size(); ++k) {
            char hex[8];
            // The mask limits the value to six digits, which with the # and the closing NUL
            // exactly fill the eight bytes.
            std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(v.kleuren[k] & 0xFFFFFF));
            Regel(uit, std::string("color ") + letter(static_cast<int>(k)) + " " + hex);
        }
    }
    // Lengths 3 and 2 in colours 0 and 1 become "3a,2b", or "3,2" when black is the one colour.
    auto blok = [&](std::string_view kop, const std::vector<VreemdeLijn>& lijnen) {
        uit += '\n';
        Regel(uit, kop);
        for (const VreemdeLijn& l : lijnen) {
            std::string regel;
            for (const VreemdGetal& g : l) {
                if (!regel.empty()) regel += ',';
                regel += std::to_string(g.lengte);
                if (kleuren) regel += letter(g.kleur);
            }
            // The reader skips empty lines, so a line without numbers must be written as "0" or
            // the block would come up one short.
            Regel(uit, regel.empty() ? "0" : regel);
        }
    };
    blok("rows", v.rijGetallen);
    blok("columns", v.kolomGetallen);
    if (!v.doel.empty()) {
        std::string doel;
        // Mirrors the reading in Los: a negative cell is '0', and '1' stands for black when no
        // colours were written.
        for (int c : v.doel) doel += c < 0 ? '0' : kleuren ? letter(c) : '1';
        uit += '\n';
        Regel(uit, "goal \"" + doel + "\"");
    }
    return uit;
}

}  // namespace tr
