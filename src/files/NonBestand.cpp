// The line-oriented .non format: keywords, one a line; bundles of several
// puzzles separated by a line ====.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

#include "files/VreemdePuzzel.h"
#include "text/HtmlNamen.h"
#include "text/Utf8.h"

namespace tr {
namespace {

bool Blank(std::string_view s)
{
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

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
    if (s.empty() || s.size() > 6) return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string Unquote(std::string_view s)
{
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

// The character reference that starts at `s[i]` (an '&'): the text it
// stands for and its length, or nothing when it is none. Names are those of
// HTML, numbers anything but NUL, surrogates and values past Unicode.
std::optional<std::pair<std::string, std::size_t>> Verwijzing(std::string_view s, std::size_t i)
{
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

// A text as read: bytes that are no UTF-8 repaired, references resolved;
// anything else stays as written.
std::string Ontsnap(std::string_view ruw)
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
        i += ref->second - 1;
    }
    return uit;
}

// A clue line or the goal, still in characters: resolved once every colour is known.
struct Ruw {
    std::vector<std::string_view> rijen, kolommen;
    bool heeftRijen = false, heeftKolommen = false;
    std::optional<std::string> doel;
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

class Lid {
public:
    explicit Lid(const std::vector<std::string_view>& regels) : regels_(regels) {}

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
            for (char& c : woord) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const std::string_view rest = spatie == std::string_view::npos ? std::string_view() : Trim(regel.substr(spatie));
            if (woord == "width" || woord == "height" || ((woord == "columns" || woord == "rows") && !rest.empty())) {
                const auto n = Getal(rest);
                if (!n) return Fout(VreemdCode::Beschadigd);
                (woord == "width" || woord == "columns" ? v.kolommen : v.rijen) = *n;
            } else if (woord == "rows" || woord == "columns") {
                const bool rijen = woord == "rows";
                const int aantal = rijen ? v.rijen : v.kolommen;
                if (aantal < 1) return Fout(VreemdCode::GeenMaat);
                auto& lijnen = rijen ? ruw_.rijen : ruw_.kolommen;
                lijnen.clear();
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
                v.titel = Ontsnap(Unquote(rest));
            } else if (woord == "color") {
                const std::size_t s = rest.find_first_of(" \t");
                const std::string_view teken = rest.substr(0, s);
                const std::string_view waarde = s == std::string_view::npos ? std::string_view() : Trim(rest.substr(s));
                const auto rgb = LeesRgb(waarde.substr(0, waarde.find_first_of(" \t")));
                if (teken.size() != 1 || std::isdigit(static_cast<unsigned char>(teken[0])) || teken[0] == ',' || !rgb)
                    return Fout(VreemdCode::Beschadigd);
                if (ruw_.index[static_cast<unsigned char>(teken[0])] < 0)
                    ruw_.index[static_cast<unsigned char>(teken[0])] = static_cast<int>(ruw_.kleuren.size());
                ruw_.kleuren.emplace_back(teken[0], *rgb);
            }
            // Other keywords (by, copyright, license, maxrule, ...) say nothing about the puzzle.
        }
        return {};
    }

    int Kleur(char teken) const { return ruw_.index[static_cast<unsigned char>(teken)]; }

    // A number without a colour of its own: black, the defined black where
    // there is one. Found once: every such number asks.
    int Standaard(VreemdePuzzel& v)
    {
        if (standaard_ >= 0) return standaard_;
        const auto zwart = std::ranges::find(v.kleuren, StandaardKleur);
        standaard_ = static_cast<int>(zwart - v.kleuren.begin());
        if (zwart == v.kleuren.end()) v.kleuren.push_back(StandaardKleur);
        return standaard_;
    }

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
            if (!n) return Fout(VreemdCode::Beschadigd);
            // Characters after the number that are no colour of the file are ignored.
            int kleur = -1;
            if (i < regel.size() && regel[i] != ',' && !std::isspace(static_cast<unsigned char>(regel[i])))
                kleur = Kleur(regel[i]);
            while (i < regel.size() && regel[i] != ',' && !std::isspace(static_cast<unsigned char>(regel[i]))) ++i;
            lijn.push_back({*n, kleur >= 0 ? kleur : Standaard(v)});
        }
        return {};
    }

    VreemdeFout Los(VreemdePuzzel& v)
    {
        for (const auto& [teken, rgb] : ruw_.kleuren) v.kleuren.push_back(rgb);
        if (v.rijen < 1 || v.kolommen < 1) return Fout(VreemdCode::GeenMaat);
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
                const int k = Kleur(c);
                if (k < 0 && c != '1') return Fout(VreemdCode::OnbekendeKleur, std::string(1, c));
                v.doel.push_back(k >= 0 ? k : Standaard(v));
            }
        }
        return {};
    }

    const std::vector<std::string_view>& regels_;
    Ruw ruw_;
    int standaard_ = -1;
};

void Regel(std::string& uit, std::string_view tekst)
{
    uit += tekst;
    uit += '\n';
}

// A text between quotes on one line, written so that Ontsnap gives it back:
// a quote, a control character, and an '&' that would start a reference
// as references; everything else as it is, in valid UTF-8.
std::string Tekst(std::string_view ruw)
{
    const std::string s = HerstelUtf8(ruw);
    std::string uit;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"') uit += "&quot;";
        else if (c == '&' && Verwijzing(s, i)) uit += "&amp;";
        else if (c < ' ' || c == 0x7F) uit += "&#" + std::to_string(c) + ';';
        else uit += s[i];
    }
    return uit;
}

}  // namespace

VreemdeFout LeesNon(std::string_view inhoud, std::vector<VreemdePuzzel>& leden)
{
    leden.clear();
    if (inhoud.starts_with("\xEF\xBB\xBF")) inhoud.remove_prefix(3);
    if (Blank(inhoud)) return Fout(VreemdCode::Leeg);
    const std::vector<std::string_view> alle = Regels(inhoud);
    std::vector<std::string_view> deel;
    auto sluit = [&] {
        bool iets = false;
        for (std::string_view r : deel) iets = iets || !r.empty();
        if (iets) leden.push_back(Lid(deel).Lees());
        deel.clear();
    };
    for (std::string_view r : alle) {
        if (r == "====") sluit();
        else deel.push_back(r);
    }
    sluit();
    if (leden.empty()) return Fout(VreemdCode::Leeg);
    return {};
}

std::string SchrijfNon(const VreemdePuzzel& v)
{
    std::string uit;
    if (!v.titel.empty()) Regel(uit, "title \"" + Tekst(v.titel) + "\"");
    Regel(uit, "width " + std::to_string(v.kolommen));
    Regel(uit, "height " + std::to_string(v.rijen));
    // Black alone needs no colour; otherwise every number names its colour.
    const bool kleuren = !(v.kleuren.size() == 1 && v.kleuren[0] == StandaardKleur);
    auto letter = [](int k) { return static_cast<char>('a' + k); };
    if (kleuren) {
        uit += '\n';
        for (std::size_t k = 0; k < v.kleuren.size(); ++k) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(v.kleuren[k] & 0xFFFFFF));
            Regel(uit, std::string("color ") + letter(static_cast<int>(k)) + " " + hex);
        }
    }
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
            Regel(uit, regel.empty() ? "0" : regel);
        }
    };
    blok("rows", v.rijGetallen);
    blok("columns", v.kolomGetallen);
    if (!v.doel.empty()) {
        std::string doel;
        for (int c : v.doel) doel += c < 0 ? '0' : kleuren ? letter(c) : '1';
        uit += '\n';
        Regel(uit, "goal \"" + doel + "\"");
    }
    return uit;
}

}  // namespace tr
