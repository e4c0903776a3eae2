// The webpbn XML format: what a parsed document means, and writing one.
// The parsing itself is Qt's (files/QtXml).

#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>

#include "files/VreemdePuzzel.h"
#include "text/Utf8.h"

namespace tr {
namespace {

// `teken` names the colour or character that could not be resolved; the other faults leave it
// empty.
VreemdeFout Fout(VreemdCode code, std::string teken = {})
{
    VreemdeFout f;
    f.code = code;
    f.teken = std::move(teken);
    return f;
}

// One colour the puzzle can refer to. `teken` is empty when a colour added by default found its
// usual character already taken; such a colour can be reached by name only.
struct PbnKleur {
    std::string naam;
    std::string teken;
    int index = -1;  // in VreemdePuzzel::kleuren; -1 the background
};

// Looks at direct children only and keeps document order. The pointers lead into `e`, so the tree
// must outlive the result.
std::vector<const XmlElement*> Kinderen(const XmlElement& e, std::string_view naam)
{
    std::vector<const XmlElement*> uit;
    for (const XmlElement& k : e.kinderen)
        if (k.naam == naam) uit.push_back(&k);
    return uit;
}

// The text of the first child `naam`, trimmed; empty when there is none.
std::string Tekst(const XmlElement& e, std::string_view naam)
{
    for (const XmlElement& k : e.kinderen)
        if (k.naam == naam) return std::string(Trim(k.tekst));
    return {};
}

// The elements of the origin and where each goes, in the order written.
std::array<std::pair<std::string_view, std::string*>, 5> HerkomstVelden(Herkomst& h)
{
    // The pointers lead into `h`, which must outlive the array. The fixed order lets LeesPbn pair
    // the fields of two origins by index.
    return {{{"author", &h.auteur}, {"copyright", &h.copyright}, {"license", &h.licentie},
             {"description", &h.beschrijving}, {"source", &h.bron}}};
}

// `anders` stands in only for a missing attribute. One that is present but blank gives an empty
// string, so type="" on a puzzle does not count as "grid".
std::string Waarde(const XmlElement& e, std::string_view sleutel, std::string_view anders)
{
    const std::string* w = e.Attribuut(sleutel);
    return w ? std::string(Trim(*w)) : std::string(anders);
}

// Reads one puzzle. The colour tables only grow and are never cleared, so each puzzle needs a
// fresh object.
class Puzzelblad {
public:
    // Title and origin are filled in before the contents are read, so a puzzle that fails still
    // carries them, with the reason in `fout`.
    VreemdePuzzel Lees(const XmlElement& puzzel)
    {
        VreemdePuzzel v;
        v.titel = Tekst(puzzel, "title");
        Herkomst& h = v.herkomst;
        for (auto [naam, veld] : HerkomstVelden(h)) *veld = Tekst(puzzel, naam);
        v.fout = LeesInhoud(puzzel, v);
        return v;
    }

private:
    // By name and by character without a walk along all of them: a file may
    // define thousands, and every count and goal cell looks one up.
    const PbnKleur* Naam(std::string_view naam) const
    {
        // The pointer returned leads into `kleuren_` and holds only until the next Voeg, which may
        // move the vector.
        const auto it = namen_.find(naam);
        return it == namen_.end() ? nullptr : &kleuren_[it->second];
    }
    const PbnKleur* Teken(std::string_view teken) const
    {
        if (teken.size() != 1) return nullptr;
        // Through unsigned char, because a byte above 127 could otherwise become a negative index.
        const int k = tekens_[static_cast<unsigned char>(teken[0])];
        return k < 0 ? nullptr : &kleuren_[static_cast<std::size_t>(k)];
    }
    void Voeg(PbnKleur k)
    {
        // Both lookups store the position the colour is about to get, so they are filled before
        // the push_back, and before `k` is moved from. When two colours share a character, the
        // first keeps it.
        namen_.emplace(k.naam, kleuren_.size());
        if (k.teken.size() == 1 && tekens_[static_cast<unsigned char>(k.teken[0])] < 0)
            tekens_[static_cast<unsigned char>(k.teken[0])] = static_cast<int>(kleuren_.size());
        kleuren_.push_back(std::move(k));
    }

    VreemdeFout LeesKleuren(const XmlElement& puzzel, VreemdePuzzel& v)
    {
        const std::string achtergrond = Waarde(puzzel, "backgroundcolor", "white");
        for (const XmlElement* e : Kinderen(puzzel, "color")) {
            const auto rgb = LeesRgb(e->tekst);
            const std::string naam = Waarde(*e, "name", "");
            // A colour needs a readable value and a name of its own; a second definition of the
            // same name is refused rather than replacing the first.
            if (!rgb || naam.empty() || Naam(naam)) return Fout(VreemdCode::Beschadigd);
            PbnKleur k{naam, Waarde(*e, "char", ""), -1};
            // The background takes no place in the palette. With background white, the colours
            // white, black and red get the indexes -1, 0 and 1.
            if (naam != achtergrond) {
                k.index = static_cast<int>(v.kleuren.size());
                v.kleuren.push_back(*rgb);
            }
            Voeg(std::move(k));
        }
        // The two colours a black-and-white file need not define.
        if (!Naam(achtergrond)) Voeg({achtergrond, Teken(".") ? "" : ".", -1});
        // Comes after the background has been added: if that is itself called black, it is found
        // here and no palette entry is made. Otherwise black lands behind the colours the file
        // defines.
        if (!Naam("black")) {
            Voeg({"black", Teken("X") ? "" : "X", static_cast<int>(v.kleuren.size())});
            v.kleuren.push_back(StandaardKleur);
        }
        standaardNaam_ = Waarde(puzzel, "defaultcolor", "black");
        // Looked up after the last Voeg, so the pointer stays valid while the clues are read. It
        // is null when the default colour is not defined, which becomes a fault only once a count
        // without a colour relies on it.
        standaard_ = Naam(standaardNaam_);
        return {};
    }

    // A line without counts is kept as an empty entry, because LeesInhoud takes the size of the
    // puzzle from the number of lines.
    VreemdeFout LeesLijnen(const XmlElement& clues, std::vector<VreemdeLijn>& lijnen)
    {
        for (const XmlElement& l : clues.kinderen) {
            if (l.naam != "line") continue;
            VreemdeLijn lijn;
            for (const XmlElement& c : l.kinderen) {
                if (c.naam != "count") continue;
                const std::string_view tekst = Trim(c.tekst);
                int n = 0;
                // Six digits at most keep `n` at 999999 or below, so the sum below cannot overflow
                // an int.
                if (tekst.empty() || tekst.size() > 6) return Fout(VreemdCode::Beschadigd);
                for (char t : tekst) {
                    if (!std::isdigit(static_cast<unsigned char>(t))) return Fout(VreemdCode::Beschadigd);
                    n = n * 10 + (t - '0');
                }
                const std::string* naam = c.Attribuut("color");
                const PbnKleur* k = naam ? Naam(Trim(*naam)) : standaard_;
                if (!k) return Fout(VreemdCode::OnbekendeKleur, naam ? std::string(Trim(*naam)) : standaardNaam_);
                if (k->index < 0) return Fout(VreemdCode::Beschadigd);  // a count of the background
                lijn.push_back({n, k->index});
            }
            lijnen.push_back(std::move(lijn));
        }
        return {};
    }

    // Appends the cells to `v.doel` row by row, -1 for the background, and gives back the size.
    // With only the default colours, the rows |X.| and |.X| give 0, -1, -1, 0 with width 2 and
    // height 2. Only the first image is read.
    VreemdeFout LeesDoel(const XmlElement& oplossing, VreemdePuzzel& v, int& breedte, int& hoogte)
    {
        const auto beelden = Kinderen(oplossing, "image");
        if (beelden.empty()) return Fout(VreemdCode::Beschadigd);
        const std::string& tekst = beelden[0]->tekst;
        std::size_t pos = 0;
        breedte = hoogte = 0;
        while (pos < tekst.size()) {
            std::size_t eind = tekst.find('\n', pos);
            if (eind == std::string::npos) eind = tekst.size();
            const std::string_view regel = Trim(std::string_view(tekst).substr(pos, eind - pos));
            // Moved on before any `continue`, so a blank line cannot hold the loop in place.
            pos = eind + 1;
            if (regel.empty()) continue;
            // The length test matters for a lone bar, which is both front and back: without it,
            // size() - 2 would wrap around.
            if (regel.size() < 2 || regel.front() != '|' || regel.back() != '|') return Fout(VreemdCode::Beschadigd);
            const std::string_view cellen = regel.substr(1, regel.size() - 2);
            for (char c : cellen) {
                // A cell of several possible colours, or a triangle.
                if (c == '[' || c == ']') return Fout(VreemdCode::AndereSoort);
                const PbnKleur* k = Teken(std::string(1, c));
                if (!k || k->teken.empty()) return Fout(VreemdCode::OnbekendeKleur, std::string(1, c));
                v.doel.push_back(k->index);
            }
            // The first row sets the width and later rows must match it; a height of 0 means there
            // is no width to compare with yet.
            if (hoogte > 0 && static_cast<int>(cellen.size()) != breedte) return Fout(VreemdCode::AantalLijnen);
            breedte = static_cast<int>(cellen.size());
            ++hoogte;
        }
        return {};
    }

    VreemdeFout LeesInhoud(const XmlElement& puzzel, VreemdePuzzel& v)
    {
        // The colours must be read first, since counts and goal cells are resolved against those
        // tables. The size then comes from the clues, or from the goal when there are none.
        if (Waarde(puzzel, "type", "grid") != "grid") return Fout(VreemdCode::AndereSoort);
        if (VreemdeFout f = LeesKleuren(puzzel, v); !f.Gelukt()) return f;
        bool rijen = false, kolommen = false;
        for (const XmlElement* c : Kinderen(puzzel, "clues")) {
            const std::string soort = Waarde(*c, "type", "");
            if (soort != "rows" && soort != "columns") return Fout(VreemdCode::AndereSoort);
            // A reference, so that setting it marks the right block as seen and a second block of
            // the same kind is refused.
            bool& gezien = soort == "rows" ? rijen : kolommen;
            if (gezien) return Fout(VreemdCode::Beschadigd);
            gezien = true;
            if (VreemdeFout f = LeesLijnen(*c, soort == "rows" ? v.rijGetallen : v.kolomGetallen); !f.Gelukt()) return f;
        }
        // Rows and columns come together or not at all; past this test either flag speaks for
        // both.
        if (rijen != kolommen) return Fout(VreemdCode::AantalLijnen);
        v.heeftGetallen = rijen;
        v.rijen = static_cast<int>(v.rijGetallen.size());
        v.kolommen = static_cast<int>(v.kolomGetallen.size());

        // The goal: the solution without a type, or of type goal.
        for (const XmlElement* s : Kinderen(puzzel, "solution")) {
            if (Waarde(*s, "type", "goal") != "goal") continue;
            int breedte = 0, hoogte = 0;
            if (VreemdeFout f = LeesDoel(*s, v, breedte, hoogte); !f.Gelukt()) return f;
            // With clues present the picture must have their size; without them it supplies the
            // size itself.
            if (v.heeftGetallen && (breedte != v.kolommen || hoogte != v.rijen)) return Fout(VreemdCode::AantalLijnen);
            v.kolommen = breedte;
            v.rijen = hoogte;
            break;
        }
        if (!v.heeftGetallen && v.doel.empty()) return Fout(VreemdCode::GeenGetallen);
        return {};
    }

    std::vector<PbnKleur> kleuren_;
    std::map<std::string, std::size_t, std::less<>> namen_;
    // Position in `kleuren_` by character byte. Filled with -1 because 0 is a valid position.
    std::array<int, 256> tekens_ = [] {
        std::array<int, 256> a{};
        a.fill(-1);
        return a;
    }();
    std::string standaardNaam_;
    const PbnKleur* standaard_ = nullptr;
};

// Text for XML: the special characters as references, line breaks kept,
// other characters XML cannot hold left out and bytes that are no UTF-8 as U+FFFD, so a parser
// always reads it back.
std::string Xml(std::string_view s)
{
    std::string uit;
    // No step in the loop header: LeesTeken moves `i` past the character it reads.
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = LeesTeken(s, i);
        switch (c) {
        case '&': uit += "&amp;"; break;
        case '<': uit += "&lt;"; break;
        case '>': uit += "&gt;"; break;
        case '"': uit += "&quot;"; break;
        case '\r': uit += "&#13;"; break;  // a parser would make a line feed of it
        default:
            if ((c >= 0x20 || c == '\t' || c == '\n') && c != 0xFFFE && c != 0xFFFF) VoegUtf8Toe(uit, c);
        }
    }
    return uit;
}

}  // namespace

// Returns only faults of the document as a whole. A puzzle that cannot be read stays in `leden`
// with its own `fout`, and the others are still read.
VreemdeFout LeesPbn(const XmlElement& wortel, std::vector<VreemdePuzzel>& leden)
{
    leden.clear();
    std::vector<const XmlElement*> puzzels;
    if (wortel.naam == "puzzleset") puzzels = Kinderen(wortel, "puzzle");
    else if (wortel.naam == "puzzle") puzzels.push_back(&wortel);
    else return Fout(VreemdCode::Beschadigd);
    if (puzzels.empty()) return Fout(VreemdCode::GeenGetallen);
    // What the set says of all its puzzles, where a puzzle says nothing
    // itself; looked up once, as a set may hold thousands.
    Herkomst set;
    // For a single puzzle the root is the puzzle itself, so there is no set to inherit from and
    // `set` stays empty.
    if (puzzels[0] != &wortel)
        for (auto [naam, veld] : HerkomstVelden(set)) *veld = Tekst(wortel, naam);
    for (const XmlElement* p : puzzels) {
        leden.push_back(Puzzelblad().Lees(*p));
        // Taken anew for each puzzle, as the pointers lead into the element just added and a later
        // push_back may move it.
        const auto eigen = HerkomstVelden(leden.back().herkomst);
        const auto vanSet = HerkomstVelden(set);
        for (std::size_t i = 0; i < eigen.size(); ++i)
            if (eigen[i].second->empty()) *eigen[i].second = *vanSet[i].second;
    }
    return {};
}

std::string SchrijfPbn(const VreemdePuzzel& v)
{
    // A palette of just the standard colour is written with the name black and the character X;
    // otherwise index 0 becomes a, index 1 becomes b, and so on, for both name and character.
    const bool zwart = v.kleuren.size() == 1 && v.kleuren[0] == StandaardKleur;
    auto naam = [&](int k) { return zwart ? std::string("black") : std::string(1, static_cast<char>('a' + k)); };
    auto teken = [&](int k) { return zwart ? 'X' : static_cast<char>('a' + k); };
    std::string uit = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<puzzleset>\n";
    uit += "<puzzle type=\"grid\" defaultcolor=\"" + naam(0) + "\" backgroundcolor=\"white\">\n";
    if (!v.titel.empty()) uit += "<title>" + Xml(v.titel) + "</title>\n";
    // A copy, because HerkomstVelden hands out pointers that can be written through.
    Herkomst h = v.herkomst;
    for (auto [naam, veld] : HerkomstVelden(h))
        if (!veld->empty()) uit += "<" + std::string(naam) + ">" + Xml(*veld) + "</" + std::string(naam) + ">\n";
    uit += "<color name=\"white\" char=\".\">ffffff</color>\n";
    for (std::size_t k = 0; k < v.kleuren.size(); ++k) {
        char hex[8];
        // The mask leaves six hex digits at most, which fit in `hex` with the closing null; 0xFF00
        // becomes 00ff00.
        std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(v.kleuren[k] & 0xFFFFFF));
        const int i = static_cast<int>(k);
        uit += "<color name=\"" + naam(i) + "\" char=\"" + teken(i) + "\">" + hex + "</color>\n";
    }
    // An empty line still gets its element, so that LeesLijnen counts the same number of lines.
    auto blok = [&](std::string_view soort, const std::vector<VreemdeLijn>& lijnen) {
        uit += "<clues type=\"" + std::string(soort) + "\">\n";
        for (const VreemdeLijn& l : lijnen) {
            uit += "<line>";
            for (const VreemdGetal& g : l) {
                uit += "<count";
                // Colour 0 was declared as defaultcolor above, so its counts need no attribute.
                if (g.kleur != 0) uit += " color=\"" + naam(g.kleur) + "\"";
                uit += ">" + std::to_string(g.lengte) + "</count>";
            }
            uit += "</line>\n";
        }
        uit += "</clues>\n";
    };
    blok("columns", v.kolomGetallen);
    blok("rows", v.rijGetallen);
    if (!v.doel.empty()) {
        uit += "<solution type=\"goal\">\n<image>\n";
        for (int r = 0; r < v.rijen; ++r) {
            uit += '|';
            for (int c = 0; c < v.kolommen; ++c) {
                // The cells lie row by row: with 5 columns, row 2 and column 3 (from 0) are cell
                // 13. `doel` must therefore hold rijen times kolommen cells.
                const int k = v.doel[static_cast<std::size_t>(r * v.kolommen + c)];
                // The dot is the character given to white above, so a background cell reads back
                // as -1.
                uit += k < 0 ? '.' : teken(k);
            }
            uit += "|\n";
        }
        uit += "</image>\n</solution>\n";
    }
    uit += "</puzzle>\n</puzzleset>\n";
    return uit;
}

}  // namespace tr
