/*
 * Turns foreign puzzle text into a neutral description and that into a Puzzel, and describes a
 * Puzzel the other way round. HerkenVorm picks the format; LeesVreemdeInhoud has BeschrijfLeden
 * run the matching reader, takes one member and hands it to BouwPuzzel. LedenInfo runs the same
 * builder on throwaway puzzles, so a list and a real opening refuse the same members. BouwPuzzel
 * fills a puzzle of its own and replaces the caller's only at the end. Nothing is kept between
 * calls: a cause travels as a VreemdeFout, which VreemdReden words for the user.
 */
#include "files/VreemdePuzzel.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "files/PuzzelBestand.h"
#include "files/XmlVoorbereiding.h"
#include "model/Puzzel.h"
#include "text/Teksten.h"
#include "text/Toonbaar.h"

namespace tr {
namespace {

constexpr int TekstLeeg = 5201;  // 5201..5215: the causes, in VreemdCode's order from Leeg
constexpr int TekstLijnKolom = 5007;
constexpr int TekstLijnRij = 5008;
constexpr int TekstRegel = 5217;
constexpr int TekstTeVeelAttributen = 5500;  // 5500..: the causes added after GeenXml, in their order

// The runs of one line of the goal.
VreemdeLijn Reeksen(const std::vector<int>& cellen)
{
    // The cells 0 0 -1 0 1 give the runs 2, 1 and 1, in colours 0, 0 and 1. Background (-1) makes
    // no run but ends one, as it is stored in `vorige` too. back() has an element to work on
    // because a match with `vorige` at 0 or more means that a run was begun.
    VreemdeLijn lijn;
    int vorige = -1;
    for (int c : cellen) {
        if (c >= 0 && c == vorige) ++lijn.back().lengte;
        else if (c >= 0) lijn.push_back({1, c});
        vorige = c;
    }
    return lijn;
}

// Row r (0-based) or column of the goal.
std::vector<int> DoelLijn(const VreemdePuzzel& v, bool rij, int n)
{
    std::vector<int> cellen;
    // The goal lies row by row, so a row is consecutive cells and a column takes steps of
    // `kolommen`: with 5 columns, cell 3 of row 2 is at 2 * 5 + 3 = 13.
    const int lengte = rij ? v.kolommen : v.rijen;
    for (int i = 0; i < lengte; ++i)
        cellen.push_back(v.doel[static_cast<std::size_t>(rij ? n * v.kolommen + i : i * v.kolommen + n)]);
    return cellen;
}

// The squared distance over red, green and blue. It is only compared, so no root is needed, and
// its largest value, 3 * 255 * 255 = 195075, fits an int.
int Afstand(Rgb a, Rgb b)
{
    int som = 0;
    for (int schuif : {16, 8, 0}) {
        const int d = static_cast<int>((a >> schuif) & 0xFF) - static_cast<int>((b >> schuif) & 0xFF);
        som += d * d;
    }
    return som;
}

// Each colour to the nearest palette colour, the closest pair first, so two
// colours never share an entry.
std::vector<std::uint8_t> PaletKleuren(const std::vector<Rgb>& kleuren)
{
    std::vector<std::uint8_t> uit(kleuren.size(), PaletGeen);
    std::vector<bool> bezet(AantalPaletKleuren, false);
    // Each round fixes one colour and takes one palette entry out of play. PaletGeen in `uit`
    // marks a colour still to be placed, `bezet` an entry already given away. BouwPuzzel passes at
    // most three colours.
    for (std::size_t ronde = 0; ronde < kleuren.size(); ++ronde) {
        int besteAfstand = std::numeric_limits<int>::max();
        std::size_t besteKleur = 0, besteRegel = 0;
        for (std::size_t k = 0; k < kleuren.size(); ++k) {
            if (uit[k] != PaletGeen) continue;
            for (std::size_t r = 0; r < AantalPaletKleuren; ++r) {
                if (bezet[r]) continue;
                const int a = Afstand(kleuren[k], PaletTabel()[r].rgb);
                // Strictly less, so on a tie the earlier colour and then the earlier entry wins,
                // and the same file gives the same colours each time.
                if (a < besteAfstand) {
                    besteAfstand = a;
                    besteKleur = k;
                    besteRegel = r;
                }
            }
        }
        uit[besteKleur] = PaletTabel()[besteRegel].index;
        bezet[besteRegel] = true;
    }
    return uit;
}

// The cells a line's numbers need at the least: a white cell between two
// numbers of one colour.
int Nodig(const VreemdeLijn& lijn)
{
    int nodig = 0;
    for (std::size_t i = 0; i < lijn.size(); ++i) {
        nodig += lijn[i].lengte;
        // Numbers of different colours may touch, so they need no gap: 3 and 2 in one colour need
        // 6 cells, in two colours 5.
        if (i > 0 && lijn[i - 1].kleur == lijn[i].kleur) ++nodig;
    }
    return nodig;
}

// The place is given only for causes that concern one line; `regel` and `teken` are left for the
// caller to fill in.
VreemdeFout Fout(VreemdCode code, LijnSoort soort = LijnSoort::Geen, int lijn = 0)
{
    VreemdeFout f;
    f.code = code;
    f.soort = soort;
    f.lijn = lijn;
    return f;
}

std::string Klein(std::string s)
{
    // Through unsigned char, since tolower is undefined for a negative char, which a byte above
    // 127 can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name of the root element, past an XML declaration, comments and a
// document type; empty when the text is not XML.
std::string XmlWortel(std::string_view s)
{
    std::size_t i = 0;
    for (;;) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        // Text before the first tag means that this is not XML. The caller only asks whether the
        // name is empty.
        if (i >= s.size() || s[i] != '<') return {};
        const std::string_view rest = s.substr(i);
        std::string_view einde;
        if (rest.starts_with("<?")) einde = "?>";
        else if (rest.starts_with("<!--")) einde = "-->";
        else if (rest.starts_with("<!DOCTYPE")) {
            // A document type can hold '>' inside its internal subset, so its end takes more than
            // a search for the next '>'.
            i = EindeDocumentType(s, i);
            if (i == std::string_view::npos) return {};
            continue;
        } else if (rest.starts_with("<!")) einde = ">";
        else break;
        const std::size_t e = s.find(einde, i + 2);
        if (e == std::string_view::npos) return {};
        i = e + einde.size();
    }
    std::size_t j = i + 1;
    while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_' || s[j] == '-')) ++j;
    // Empty when no name character follows the '<', as in "< a"; a colon ends the name too.
    return std::string(s.substr(i + 1, j - i - 1));
}

// Looks at the first word of each line, in any case, and wants the whole word: "Width 10" counts,
// "widths 10" does not.
bool HeeftNonSleutels(std::string_view s)
{
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t eind = s.find('\n', pos);
        if (eind == std::string_view::npos) eind = s.size();
        std::string_view regel = s.substr(pos, eind - pos);
        pos = eind + 1;
        while (!regel.empty() && std::isspace(static_cast<unsigned char>(regel.front()))) regel.remove_prefix(1);
        const std::string woord = Klein(std::string(regel.substr(0, regel.find_first_of(" \t\r"))));
        if (woord == "width" || woord == "height" || woord == "rows" || woord == "columns" || woord == "goal")
            return true;
    }
    return false;
}

}  // namespace

// The result is a view into the caller's text and lives no longer than that text.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::optional<Rgb> LeesRgb(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s.starts_with('#')) s.remove_prefix(1);
    // The length is tested after the blanks and one # are gone, so w receives 24 bits at the most.
    if (s.size() != 3 && s.size() != 6) return std::nullopt;
    Rgb w = 0;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const Rgb d = static_cast<Rgb>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
        w = w << 4 | d;
        // Each digit of the short form goes in twice: 1a2 becomes 11aa22.
        if (s.size() == 3) w = w << 4 | d;  // f00 is ff0000
    }
    return w;
}

// The clues decide when there are any, and the goal's colours then do not count. The result is
// ascending without duplicates, which fixes the order in which BouwPuzzel hands out A, B and C.
std::vector<int> GebruikteKleuren(const VreemdePuzzel& v)
{
    std::vector<bool> gebruikt(v.kleuren.size(), false);
    auto neem = [&](int k) {
        // A description need not be checked yet when it comes here (LedenInfo calls this before
        // building), so an index outside `kleuren` is passed over.
        if (k >= 0 && static_cast<std::size_t>(k) < gebruikt.size()) gebruikt[static_cast<std::size_t>(k)] = true;
    };
    if (v.heeftGetallen) {
        for (const auto* lijnen : {&v.rijGetallen, &v.kolomGetallen})
            for (const VreemdeLijn& l : *lijnen)
                for (const VreemdGetal& g : l)
                    if (g.lengte > 0) neem(g.kleur);
    } else {
        for (int c : v.doel) neem(c);
    }
    std::vector<int> uit;
    for (std::size_t k = 0; k < gebruikt.size(); ++k)
        if (gebruikt[k]) uit.push_back(static_cast<int>(k));
    return uit;
}

VreemdeFout BouwPuzzel(const VreemdePuzzel& v, Puzzel& p, Totalen& totalen)
{
    // A member its reader could not describe keeps that cause; the rest of its fields are not
    // looked at.
    if (!v.fout.Gelukt()) return v.fout;
    if (v.rijen < 1 || v.kolommen < 1) return Fout(VreemdCode::GeenMaat);
    if (v.rijen > MaxLijnen) return Fout(VreemdCode::TeVeelRijen);
    if (v.kolommen > MaxLijnen) return Fout(VreemdCode::TeVeelKolommen);
    if (!v.heeftGetallen && v.doel.empty()) return Fout(VreemdCode::GeenGetallen);
    // Computed after the size checks, so neither factor is negative when it is cast.
    const std::size_t vakken = static_cast<std::size_t>(v.rijen) * static_cast<std::size_t>(v.kolommen);
    if (!v.doel.empty() && v.doel.size() != vakken) return Fout(VreemdCode::AantalLijnen);
    if (v.heeftGetallen && (v.rijGetallen.size() != static_cast<std::size_t>(v.rijen) ||
                            v.kolomGetallen.size() != static_cast<std::size_t>(v.kolommen)))
        return Fout(VreemdCode::AantalLijnen);
    const int aantalKleuren = static_cast<int>(v.kleuren.size());
    // From here on a goal cell is -1 or a valid index, which the lookups in `code` further down
    // rely on.
    for (int c : v.doel)
        if (c < -1 || c >= aantalKleuren) return Fout(VreemdCode::Beschadigd);

    const std::vector<int> gebruikt = GebruikteKleuren(v);
    if (gebruikt.size() > 3) return Fout(VreemdCode::TeVeelKleuren);
    // At least one colour is in use past this point, so palet[0] below exists.
    if (gebruikt.empty()) return Fout(VreemdCode::GeenGetallen);
    // The colours in use become A, B and C in the file's order.
    std::vector<VakInhoud> code(v.kleuren.size(), VakInhoud{});
    std::vector<Rgb> rgb;
    for (std::size_t i = 0; i < gebruikt.size(); ++i) {
        // With colours 1 and 4 in use, code[1] becomes A and code[4] becomes B; the entries of
        // unused colours keep their default.
        code[static_cast<std::size_t>(gebruikt[i])] = VakInhoudVan(static_cast<int>(i) + Nummer(VakInhoud::A));
        rgb.push_back(v.kleuren[static_cast<std::size_t>(gebruikt[i])]);
    }
    const std::vector<std::uint8_t> palet = PaletKleuren(rgb);

    Puzzel q;
    q.Rijen = static_cast<std::uint8_t>(v.rijen);
    q.Kolommen = static_cast<std::uint8_t>(v.kolommen);
    q.KleurA = palet[0];
    q.KleurB = palet.size() > 1 ? palet[1] : std::uint8_t{PaletGeen};
    q.KleurC = palet.size() > 2 ? palet[2] : std::uint8_t{PaletGeen};
    q.GetallenCompact = true;
    q.PuzzelLeeg = true;
    q.Herkomst = v.herkomst;
    // A refusal before this line leaves the caller's totals alone, one after it leaves partial
    // sums. They mean something only on success.
    totalen = {};
    // Rows first, then columns: GetalVakken is one list without separators, and BeschrijfPuzzel
    // walks it in this same order.
    for (const bool rij : {true, false}) {
        const int lijnen = rij ? v.rijen : v.kolommen;
        const int lengte = rij ? v.kolommen : v.rijen;
        const LijnSoort soort = rij ? LijnSoort::Rijen : LijnSoort::Kolommen;
        for (int n = 0; n < lijnen; ++n) {
            VreemdeLijn lijn;
            const VreemdeLijn bron = v.heeftGetallen ? (rij ? v.rijGetallen : v.kolomGetallen)[static_cast<std::size_t>(n)]
                                                     : Reeksen(DoelLijn(v, rij, n));
            for (const VreemdGetal& g : bron) {
                // Dropped before the checks and the comparison with the goal, because Reeksen
                // gives no run at all for an empty line.
                if (g.lengte == 0) continue;  // the 0 of an empty line
                if (g.lengte < 0 || g.kleur < 0 || g.kleur >= aantalKleuren) return Fout(VreemdCode::Beschadigd);
                lijn.push_back(g);
            }
            if (static_cast<int>(lijn.size()) > MeesteGetallen(lengte)) return Fout(VreemdCode::TeVeelGetallen, soort, n + 1);
            // In a line of 5, the numbers 3 and 2 in one colour need 6 cells and are refused.
            if (Nodig(lijn) > lengte) return Fout(VreemdCode::PastNiet, soort, n + 1);
            // Only the first contradiction is kept, rows before columns. It is no failure: the
            // puzzle is still built, without its example. Clues derived from the goal cannot
            // differ from it, so they are not compared.
            if (v.heeftGetallen && !v.doel.empty() && totalen.doelSoort == LijnSoort::Geen &&
                Reeksen(DoelLijn(v, rij, n)) != lijn) {
                totalen.doelSoort = soort;
                totalen.doelLijn = n + 1;
            }
            // The line info counts from 1, `n` from 0.
            TRKInfo& info = (rij ? q.RijInfo : q.KolomInfo)[static_cast<std::size_t>(n + 1)];
            info.Aantal = static_cast<std::uint8_t>(lijn.size());
            for (const VreemdGetal& g : lijn) {
                TGetalVak box;
                box.Tekst = std::to_string(g.lengte);
                box.Kleur = code[static_cast<std::size_t>(g.kleur)];
                q.GetalVakken.push_back(box);
                (rij ? totalen.rijen : totalen.kolommen)[static_cast<std::size_t>(Nummer(box.Kleur) - Nummer(VakInhoud::A))] += g.lengte;
            }
        }
    }
    // A goal colour that no clue uses has no letter in `code`, but such a goal contradicts the
    // clues and is already left out here.
    q.VoorbeeldAanwezig = !v.doel.empty() && totalen.doelSoort == LijnSoort::Geen;
    if (q.VoorbeeldAanwezig) {
        q.Voorbeeld.resize(vakken);
        for (std::size_t k = 0; k < vakken; ++k)
            q.Voorbeeld[k].Kleur = v.doel[k] < 0 ? VakInhoud::Wit : code[static_cast<std::size_t>(v.doel[k])];
    }

    // Through our own writer and reader, so the puzzle is exactly what
    // reading the same puzzle from our own file gives.
    Puzzel gelezen = p;
    // Read into a copy of `p`, which is moved back only on success, so a failure leaves the
    // caller's puzzle as it was.
    if (LeesPuzzelInhoud(gelezen, SchrijfPuzzel(q)) != 0) return Fout(VreemdCode::Beschadigd);
    p = std::move(gelezen);
    return {};
}

VreemdePuzzel BeschrijfPuzzel(const Puzzel& p, const std::string& titel)
{
    VreemdePuzzel v;
    v.titel = titel;
    v.herkomst = p.Herkomst;
    v.rijen = p.Rijen;
    v.kolommen = p.Kolommen;
    std::array<int, 4> index{-1, -1, -1, -1};  // per colour code
    const std::uint8_t set[] = {p.KleurA, p.KleurB, p.KleurC};
    for (int c = 0; c < 3; ++c) {
        // Empty slots close up: with A and C set but not B, A gets index 0 and C index 1.
        if (set[c] == PaletGeen) continue;
        index[static_cast<std::size_t>(c + 1)] = static_cast<int>(v.kleuren.size());
        v.kleuren.push_back(PuzzelKleurRGB(set[c]));
    }
    // For clues without a usable colour: that of A, else index 0. That index exists even without
    // palette colours, since StandaardKleur is then added.
    const int standaard = index[Nummer(VakInhoud::A)] >= 0 ? index[Nummer(VakInhoud::A)] : 0;
    if (v.kleuren.empty()) v.kleuren.push_back(StandaardKleur);

    // The clue list as the writer of our own files walks it.
    v.heeftGetallen = true;
    // Shared by all calls of `lijn`, each going on where the last one stopped, so the rows must be
    // read before the columns.
    std::size_t volgende = 0;
    auto lijn = [&](std::size_t sloten) {
        VreemdeLijn l;
        for (std::size_t i = 0; i < sloten && volgende < p.GetalVakken.size(); ++i, ++volgende) {
            const TGetalVak& box = p.GetalVakken[volgende];
            // Only the digits of the text count, and the test on 1000 stops the number at four of
            // them, so long text cannot overflow it.
            int getal = 0;
            for (char c : box.Tekst)
                if (c >= '0' && c <= '9' && getal < 1000) getal = getal * 10 + (c - '0');
            // A box without a number still uses up its slot, which keeps the following lines in
            // step.
            if (getal == 0) continue;
            const int k = Gekleurd(box.Kleur) ? index[static_cast<std::size_t>(Nummer(box.Kleur))] : -1;
            l.push_back({getal, k >= 0 ? k : standaard});
        }
        return l;
    };
    // A compact list has as many boxes per line as that line has numbers; otherwise each row takes
    // MaxRij slots and each column MaxKolom.
    const bool compact = p.GetallenCompact;
    for (int r = 1; r <= p.Rijen; ++r)
        v.rijGetallen.push_back(lijn(compact ? p.RijInfo[static_cast<std::size_t>(r)].Aantal : p.MaxRij));
    for (int c = 1; c <= p.Kolommen; ++c)
        v.kolomGetallen.push_back(lijn(compact ? p.KolomInfo[static_cast<std::size_t>(c)].Aantal : p.MaxKolom));

    // An example of another size than the puzzle is left out, and `doel` stays empty, meaning
    // none. Cells without a usable colour become background.
    if (p.VoorbeeldAanwezig && p.Voorbeeld.size() == static_cast<std::size_t>(p.Rijen) * p.Kolommen)
        for (const TVoorbeeldVak& vak : p.Voorbeeld)
            v.doel.push_back(Gekleurd(vak.Kleur) ? index[static_cast<std::size_t>(Nummer(vak.Kleur))] : -1);
    return v;
}

std::string VreemdReden(const Teksten& teksten, const VreemdeFout& f)
{
    if (f.code == VreemdCode::Gelukt) return {};
    const int code = static_cast<int>(f.code);
    // Two ranges of texts: PastNiet, ninth after Gelukt, gives 5201 + 9 - 1 = 5209, while
    // TeVeelAttributen starts at 5500. A new cause goes at the end of the enum, or the numbers
    // shift.
    const int na = static_cast<int>(VreemdCode::TeVeelAttributen);
    std::string reden = teksten.Geef(code >= na ? TekstTeVeelAttributen + code - na
                                                : TekstLeeg + code - static_cast<int>(VreemdCode::Leeg));
    switch (f.code) {
    case VreemdCode::Beschadigd:
    case VreemdCode::TeVeelAttributen:
        if (f.regel > 0) reden += " (" + teksten.Geef(TekstRegel) + " " + std::to_string(f.regel) + ")";
        break;
    case VreemdCode::TeVeelGetallen:
    case VreemdCode::PastNiet:
        reden += teksten.Geef(f.soort == LijnSoort::Rijen ? TekstLijnRij : TekstLijnKolom) + " " + std::to_string(f.lijn);
        break;
    // The name comes from the file: shown so that nothing in it hides, and
    // an empty one as a pair of quotes rather than nothing.
    case VreemdCode::OnbekendeKleur: reden += f.teken.empty() ? "\"\"" : Toonbaar(f.teken, 40); break;
    // LeesVreemdeInhoud fills this with the number asked for, not with text from the file.
    case VreemdCode::GeenLid: reden += f.teken; break;
    default: break;
    }
    return reden;
}

PuzzelVorm HerkenVorm(std::string_view inhoud, const std::string& pad)
{
    // A UTF-8 byte order mark would otherwise hide the header or the first tag.
    if (inhoud.starts_with("\xEF\xBB\xBF")) inhoud.remove_prefix(3);
    if (inhoud.starts_with("Version=")) return PuzzelVorm::Eigen;
    if (!XmlWortel(inhoud).empty()) return PuzzelVorm::Xml;
    if (HeeftNonSleutels(inhoud)) return PuzzelVorm::Non;
    const std::size_t punt = pad.rfind('.');
    // A dot before the last slash belongs to a folder: "a.non/puzzel" has no extension.
    const std::string ext = punt == std::string::npos || pad.find('/', punt) != std::string::npos ? std::string()
                                                                                                 : Klein(pad.substr(punt));
    if (ext == ".non" || ext == ".nonpack") return PuzzelVorm::Non;
    if (ext == ".xml" || ext == ".pbn") return PuzzelVorm::Xml;
    return PuzzelVorm::Eigen;
}

// Null means absent, which differs from present but empty. The name must match in case, the first
// match wins, and the pointer is into this element.
const std::string* XmlElement::Attribuut(std::string_view sleutel) const
{
    for (const auto& [naam, waarde] : attributen)
        if (naam == sleutel) return &waarde;
    return nullptr;
}

VreemdeFout BeschrijfLeden(std::string_view inhoud, PuzzelVorm vorm, XmlOntleder xml, std::vector<VreemdePuzzel>& leden)
{
    leden.clear();
    if (vorm == PuzzelVorm::Non) return LeesNon(inhoud, leden);
    // Our own format has no members to describe; it is refused here rather than read.
    if (vorm != PuzzelVorm::Xml) return Fout(VreemdCode::Beschadigd);
    if (xml == nullptr) return Fout(VreemdCode::GeenXml);
    const XmlLezing l = xml(inhoud);
    if (l.code != VreemdCode::Gelukt) {
        VreemdeFout f = Fout(l.code);
        // The parser's line goes along, so that VreemdReden can name it.
        f.regel = l.regel;
        return f;
    }
    return LeesPbn(l.wortel, leden);
}

std::vector<LidInfo> LedenInfo(const std::vector<VreemdePuzzel>& leden)
{
    std::vector<LidInfo> uit;
    for (const VreemdePuzzel& v : leden) {
        // A fresh puzzle for each member, thrown away afterwards; only the cause of a refusal is
        // kept.
        Puzzel proef;
        Totalen totalen;
        uit.push_back({v.titel, v.kolommen, v.rijen, static_cast<int>(GebruikteKleuren(v).size()),
                       BouwPuzzel(v, proef, totalen)});
    }
    return uit;
}

VreemdeFout LeesVreemdeInhoud(std::string_view inhoud, PuzzelVorm vorm, XmlOntleder xml, int nummer, Puzzel& p,
                              Totalen& totalen, std::string& titel)
{
    std::vector<VreemdePuzzel> leden;
    if (VreemdeFout f = BeschrijfLeden(inhoud, vorm, xml, leden); !f.Gelukt()) return f;
    // Zero has to be caught before the subtraction below, as it would pass the size test and index
    // before the first member.
    if (nummer < 1 || static_cast<std::size_t>(nummer) > leden.size()) {
        VreemdeFout f = Fout(leden.empty() ? VreemdCode::GeenGetallen : VreemdCode::GeenLid);
        f.teken = std::to_string(nummer);
        return f;
    }
    const VreemdePuzzel& v = leden[static_cast<std::size_t>(nummer - 1)];
    // Set before the build, so the caller has the title even when the member is then refused.
    titel = v.titel;
    return BouwPuzzel(v, p, totalen);
}

}  // namespace tr
