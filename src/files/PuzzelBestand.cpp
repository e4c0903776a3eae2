#include "files/PuzzelBestand.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "files/HtmlTekst.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

constexpr std::string_view RegelEinde = "\r\n";

// The section of the origin: one line per field that is not empty, in
// ASCII with HTML character references, as the rest of the file is ASCII.
constexpr std::string_view HerkomstKop = "[Origin]";
constexpr std::pair<std::string_view, std::string Herkomst::*> HerkomstSleutels[] = {
    {"Author=", &Herkomst::auteur},           {"Copyright=", &Herkomst::copyright}, {"Licence=", &Herkomst::licentie},
    {"Description=", &Herkomst::beschrijving}, {"Source=", &Herkomst::bron},
};

// The lines of the contents, one at a time. A line ends at LF; a CR just
// before it belongs to the line end.
class Regels {
public:
    explicit Regels(std::string_view tekst) : tekst_(tekst) {}

    // False at the end of the contents.
    bool Volgende(std::string_view& regel)
    {
        if (pos_ >= tekst_.size()) return false;
        const std::size_t eind = tekst_.find('\n', pos_);
        if (eind == std::string_view::npos) {
            regel = tekst_.substr(pos_);
            pos_ = tekst_.size();
        } else {
            regel = tekst_.substr(pos_, eind - pos_);
            pos_ = eind + 1;
        }
        if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        return true;
    }

private:
    std::string_view tekst_;
    std::size_t pos_ = 0;
};

// Characters `van` (1-based) up to `aantal` of them, as far as the line goes.
std::string_view Tekens(std::string_view regel, std::size_t van, std::size_t aantal)
{
    if (van - 1 >= regel.size()) return {};
    return regel.substr(van - 1, aantal);
}

// A decimal number of at most three characters: digits only, a leading minus
// only where the field allows it (the colour codes). Anything else is not a
// number and makes the file malformed.
std::optional<int> Getal(std::string_view s, bool minMag)
{
    bool min = false;
    if (minMag && !s.empty() && s.front() == '-') {
        min = true;
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 3) return std::nullopt;
    int w = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        w = w * 10 + (c - '0');
    }
    return min ? -w : w;
}

// Trailing blanks and control characters off.
std::string_view TrimRechts(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

bool KleurAanwezig(const Puzzel& p, VakInhoud code)
{
    switch (code) {
    case VakInhoud::A: return true;
    case VakInhoud::B: return p.KleurB != PaletGeen;
    case VakInhoud::C: return p.KleurC != PaletGeen;
    default: return false;
    }
}

// The colour lines: `ColourX=` and a file code in characters 9 to 11.
// Returns the palette index (34 for -1) or nullopt when the line is wrong.
std::optional<std::uint8_t> KleurRegel(std::string_view regel, std::string_view sleutel)
{
    if (!regel.starts_with(sleutel)) return std::nullopt;
    const auto code = Getal(Tekens(regel, 9, 3), true);
    if (!code) return std::nullopt;
    return BestandsCodeNaarPuzzelKleur(*code);
}

// A dimension line: the key, then two characters as the number.
std::optional<int> MaatRegel(std::string_view regel, std::string_view sleutel)
{
    if (!regel.starts_with(sleutel)) return std::nullopt;
    return Getal(Tekens(regel, sleutel.size() + 1, 2), false);
}

// One clue line of a block into `box`: colour letter, in a puzzle in
// progress the tick letter, then the number (two characters at most, the
// rest of the line is not read). 0 or the failure code.
int LeesGetalRegel(const Puzzel& p, std::string_view regel, TGetalVak& box, int& waarde)
{
    const auto code = regel.empty() ? std::nullopt : KleurVanLetter(regel.front());
    // Only A, B or C: a number of a colour the puzzle lacks, or of a dot or
    // white, would have no colour to show or solve.
    if (!code || !KleurAanwezig(p, *code)) return FoutVorm;
    std::string_view tekst;
    if (p.PuzzelLeeg) {
        box.Gevinkt = false;
        tekst = Tekens(regel, 2, 2);
    } else {
        // The tick letter is R; anything but O counts as ticked, so that a
        // file with another mark keeps its ticks rather than losing them.
        box.Gevinkt = Tekens(regel, 2, 1) != "O";
        tekst = Tekens(regel, 3, 2);
    }
    const auto getal = Getal(TrimRechts(tekst), false);
    // 0 is not the length of a run; nothing that solves or checks lines expects it.
    if (!getal || *getal < 1) return FoutVorm;
    waarde = *getal;
    box.Tekst = std::string(TrimRechts(tekst));
    box.Kleur = *code;
    box.PuzzelKleur = KleurNaarPuzzelKleur(p, *code);
    box.EerstePositie = 1;
    box.Vol = false;
    return 0;
}

void TelOp(TRKInfo& info, VakInhoud code, int waarde)
{
    const auto w = static_cast<std::uint8_t>(waarde);
    switch (code) {
    case VakInhoud::A: info.SomA = static_cast<std::uint8_t>(info.SomA + w); break;
    case VakInhoud::B: info.SomB = static_cast<std::uint8_t>(info.SomB + w); break;
    case VakInhoud::C: info.SomC = static_cast<std::uint8_t>(info.SomC + w); break;
    default: break;
    }
}

// The row blocks (rijen true) or the column blocks.
int LeesBlokken(Puzzel& p, Regels& regels, bool rijen)
{
    auto& info = rijen ? p.RijInfo : p.KolomInfo;
    std::uint8_t& max = rijen ? p.MaxRij : p.MaxKolom;
    const int lijnen = rijen ? p.Rijen : p.Kolommen;
    const std::uint8_t lengte = rijen ? p.Kolommen : p.Rijen;
    std::string_view regel;
    int lijn = 1;
    while (lijn <= lijnen) {
        if (!regels.Volgende(regel)) return FoutVorm;
        TRKInfo& li = info[static_cast<std::size_t>(lijn)];
        if (regel == "R") {
            if (li.Aantal > max) max = li.Aantal;
            ++lijn;
            continue;
        }
        // The count of a line is one byte.
        if (li.Aantal == 255) return FoutVorm;
        TGetalVak box;
        int waarde = 0;
        if (const int fout = LeesGetalRegel(p, regel, box, waarde)) return fout;
        box.Nummer = static_cast<std::uint16_t>(p.GetalVakken.size() + 1);
        box.LaatstePositie = lengte;
        TelOp(li, box.Kleur, waarde);
        ++li.Aantal;
        p.GetalVakken.push_back(std::move(box));
    }
    return 0;
}

int LeesPlaatje(Puzzel& p, Regels& regels)
{
    std::string_view regel;
    if (!regels.Volgende(regel) || regel != "[Picture]") return FoutVorm;
    for (TVak& vak : p.Vakken) {
        if (!regels.Volgende(regel) || regel.empty()) return FoutVorm;
        // An unknown letter, or a colour the puzzle lacks, leaves the cell white.
        VakInhoud code = KleurVanLetter(regel.front()).value_or(VakInhoud::Wit);
        if (Gekleurd(code) && !KleurAanwezig(p, code)) code = VakInhoud::Wit;
        vak.Kleur = code;
        vak.PuzzelKleur = KleurNaarPuzzelKleur(p, code);
    }
    return 0;
}

// Where the puzzle came from, after the last section, where every reader
// of the format stops: a file without it is exactly as it always was, and
// a build that knows nothing of it still reads the puzzle. Never a failure:
// what is not understood is passed over as before.
void LeesHerkomst(Puzzel& p, Regels& regels)
{
    std::string_view regel;
    if (!regels.Volgende(regel) || regel != HerkomstKop) return;
    while (regels.Volgende(regel))
        for (const auto& [sleutel, veld] : HerkomstSleutels)
            if (regel.starts_with(sleutel)) p.Herkomst.*veld = LeesHtmlTekst(regel.substr(sleutel.size()));
}

int LeesVoorbeeld(Puzzel& p, Regels& regels)
{
    std::string_view regel;
    if (!regels.Volgende(regel) || regel != "[Example]") return FoutVorm;
    MaakVoorbeeld(p);
    for (TVoorbeeldVak& vak : p.Voorbeeld) {
        if (!regels.Volgende(regel) || regel.empty()) return FoutVorm;
        const auto code = KleurVanLetter(regel.front());
        // The example is the solution: every record needs a colour of the
        // puzzle or white; a solution has no dots.
        if (!code || (*code != VakInhoud::Wit && !KleurAanwezig(p, *code))) return FoutVorm;
        vak.Kleur = *code;
        vak.PuzzelKleur = KleurNaarPuzzelKleur(p, *code);
    }
    return 0;
}

void Regel(std::string& uit, std::string_view tekst)
{
    uit += tekst;
    uit += RegelEinde;
}

}  // namespace

LeesUitkomst LeesBestand(const std::string& pad, std::string& inhoud)
{
    return LeesHeelBestand(pad, inhoud, MaxBestandGrootte);
}

PadDelen SplitsPad(const std::string& pad)
{
    std::error_code ec;
    std::string volledig = pad;
    if (!pad.empty()) {
        const auto abs = std::filesystem::absolute(pad, ec);
        if (!ec) volledig = abs.string();
    }
    PadDelen d;
    const std::size_t scheiding = volledig.rfind('/');
    std::string naam;
    if (scheiding == std::string::npos) {
        naam = volledig;
    } else {
        d.map = volledig.substr(0, scheiding + 1);
        naam = volledig.substr(scheiding + 1);
    }
    const std::size_t punt = naam.rfind('.');
    if (punt == std::string::npos) {
        d.naam = naam;
    } else {
        d.naam = naam.substr(0, punt);
        d.extensie = naam.substr(punt);
    }
    return d;
}

int LeesPuzzelInhoud(Puzzel& p, std::string_view inhoud)
{
    p.AantalKleuren = 0;
    p.KleurAInGebruik = p.KleurBInGebruik = p.KleurCInGebruik = false;
    WisGetalVakken(p);
    p.GetallenCompact = true;  // a file holds only the numbers
    WisVakken(p);
    WisVoorbeeld(p);
    p.Herkomst = {};

    Regels regels(inhoud);
    std::string_view regel;

    if (!regels.Volgende(regel) || !regel.starts_with("Version=")) return FoutVorm;
    const auto versie = Getal(Tekens(regel, 9, 2), false);
    if (!versie) return FoutVorm;
    if (*versie > 2) return FoutVersie;

    if (!regels.Volgende(regel)) return FoutVorm;
    if (regel == "PuzzleEmpty=true")
        p.PuzzelLeeg = true;
    else if (regel == "PuzzleEmpty=false")
        p.PuzzelLeeg = false;
    else
        return FoutVorm;

    if (!regels.Volgende(regel)) return FoutVorm;
    if (regel == "Example=true")
        p.VoorbeeldAanwezig = true;
    else if (regel == "Example=false")
        p.VoorbeeldAanwezig = false;
    else
        return FoutVorm;

    if (!regels.Volgende(regel)) return FoutVorm;
    const auto a = KleurRegel(regel, "ColourA=");
    if (!a) return FoutVorm;
    p.KleurA = *a;
    if (p.KleurA == PaletGeen) return FoutGeenKleurA;
    p.KleurAInGebruik = true;
    p.AantalKleuren = 1;

    if (!regels.Volgende(regel)) return FoutVorm;
    const auto b = KleurRegel(regel, "ColourB=");
    p.KleurB = b.value_or(PaletGeen);
    if (!b) return FoutVorm;
    if (p.KleurB != PaletGeen) {
        if (p.KleurB == p.KleurA) return FoutGelijkeKleur;
        p.KleurBInGebruik = true;
        p.AantalKleuren = 2;
    }

    if (!regels.Volgende(regel)) return FoutVorm;
    const auto c = KleurRegel(regel, "ColourC=");
    p.KleurC = c.value_or(PaletGeen);
    if (!c) return FoutVorm;
    if (p.KleurC != PaletGeen) {
        if (p.KleurC == p.KleurA || p.KleurC == p.KleurB) return FoutGelijkeKleur;
        p.KleurCInGebruik = true;
        ++p.AantalKleuren;
    }

    // A puzzle needs at least one cell to be shown.
    if (!regels.Volgende(regel)) return FoutVorm;
    const auto rijen = MaatRegel(regel, "Row=");
    if (!rijen || *rijen < 1) return FoutVorm;
    if (*rijen > MaxLijnen) return FoutRijen;
    p.Rijen = static_cast<std::uint8_t>(*rijen);

    if (!regels.Volgende(regel)) return FoutVorm;
    const auto kolommen = MaatRegel(regel, "Column=");
    if (!kolommen || *kolommen < 1) return FoutVorm;
    if (*kolommen > MaxLijnen) return FoutKolommen;
    p.Kolommen = static_cast<std::uint8_t>(*kolommen);

    if (!regels.Volgende(regel) || regel != "[Numbers]") return FoutVorm;
    // Every line record starts clean, also those beyond the new size, so that
    // nothing of the previous puzzle is left behind.
    for (auto& i : p.RijInfo) i.Reset();
    for (auto& i : p.KolomInfo) i.Reset();
    p.MaxRij = 0;
    p.MaxKolom = 0;
    if (const int fout = LeesBlokken(p, regels, true)) return fout;
    if (const int fout = LeesBlokken(p, regels, false)) return fout;

    MaakVakken(p);
    if (!p.PuzzelLeeg)
        if (const int fout = LeesPlaatje(p, regels)) return fout;

    if (p.VoorbeeldAanwezig)
        if (const int fout = LeesVoorbeeld(p, regels)) return fout;
    LeesHerkomst(p, regels);
    return 0;
}

void SchrijfKop(const Puzzel& p, std::string& uit)
{
    // Colours with a file code of 10 to 21 came with version 02.
    bool versie2 = false;
    for (std::uint8_t k : {p.KleurA, p.KleurB, p.KleurC}) {
        const auto code = PuzzelKleurNaarBestandsCode(k);
        if (code && *code >= 10 && *code <= 21) versie2 = true;
    }
    Regel(uit, versie2 ? "Version=02" : "Version=01");
    Regel(uit, p.PuzzelLeeg ? "PuzzleEmpty=true" : "PuzzleEmpty=false");
    Regel(uit, p.VoorbeeldAanwezig ? "Example=true" : "Example=false");
    // -1 for no colour, and for an index outside the palette, which no
    // reader could take back.
    auto code = [](std::uint8_t k) { return std::to_string(PuzzelKleurNaarBestandsCode(k).value_or(-1)); };
    Regel(uit, "ColourA=" + code(p.KleurA));
    Regel(uit, "ColourB=" + code(p.KleurB));
    Regel(uit, "ColourC=" + code(p.KleurC));
    Regel(uit, "Row=" + std::to_string(p.Rijen));
    Regel(uit, "Column=" + std::to_string(p.Kolommen));
}

void SchrijfGetallen(const Puzzel& p, std::string& uit)
{
    Regel(uit, "[Numbers]");
    const bool compact = p.GetallenCompact;
    std::size_t volgende = 0;
    auto blok = [&](std::size_t aantal) {
        for (std::size_t i = 0; i < aantal && volgende < p.GetalVakken.size(); ++i, ++volgende) {
            const TGetalVak& box = p.GetalVakken[volgende];
            if (box.Tekst.empty()) continue;
            // A number typed without a colour is kept as colour A, the one
            // colour every puzzle has, rather than lost.
            uit += LetterVanKleur(Gekleurd(box.Kleur) ? box.Kleur : VakInhoud::A);
            if (!p.PuzzelLeeg) uit += box.Gevinkt ? 'R' : 'O';
            Regel(uit, box.Tekst);
        }
        Regel(uit, "R");
    };
    for (int r = 1; r <= p.Rijen; ++r)
        blok(compact ? p.RijInfo[static_cast<std::size_t>(r)].Aantal : p.MaxRij);
    for (int c = 1; c <= p.Kolommen; ++c)
        blok(compact ? p.KolomInfo[static_cast<std::size_t>(c)].Aantal : p.MaxKolom);
}

void SchrijfPlaatje(const Puzzel& p, std::string& uit)
{
    Regel(uit, "[Picture]");
    const std::size_t aantal = static_cast<std::size_t>(p.Kolommen) * p.Rijen;
    for (std::size_t k = 0; k < aantal; ++k) {
        const VakInhoud kleur = k < p.Vakken.size() ? p.Vakken[k].Kleur : VakInhoud::Wit;
        Regel(uit, std::string(1, LetterVanKleur(kleur)));
    }
}

void SchrijfVoorbeeld(const Puzzel& p, std::string& uit)
{
    Regel(uit, "[Example]");
    const std::size_t aantal = static_cast<std::size_t>(p.Kolommen) * p.Rijen;
    for (std::size_t k = 0; k < aantal; ++k) {
        const VakInhoud kleur = k < p.Voorbeeld.size() ? p.Voorbeeld[k].Kleur : VakInhoud::Wit;
        // The example holds no dots.
        Regel(uit, std::string(1, LetterVanKleur(kleur == VakInhoud::Stip ? VakInhoud::Wit : kleur)));
    }
}

void SchrijfHerkomst(const Puzzel& p, std::string& uit)
{
    Regel(uit, std::string(HerkomstKop));
    for (const auto& [sleutel, veld] : HerkomstSleutels)
        if (!(p.Herkomst.*veld).empty()) Regel(uit, std::string(sleutel) + SchrijfHtmlTekst(p.Herkomst.*veld, true));
}

std::string SchrijfPuzzel(const Puzzel& p)
{
    std::string uit;
    SchrijfKop(p, uit);
    SchrijfGetallen(p, uit);
    if (!p.PuzzelLeeg) SchrijfPlaatje(p, uit);
    if (p.VoorbeeldAanwezig) SchrijfVoorbeeld(p, uit);
    if (!p.Herkomst.Leeg()) SchrijfHerkomst(p, uit);
    return uit;
}

}  // namespace tr
