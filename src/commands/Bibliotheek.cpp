/*
 * Turns puzzle files and dates into library lines, joins them with the player's kept progress, and
 * opens the one chosen. Reading a file gives lines with a key from PuzzelSleutel; VulStanden looks
 * that key up in the progress store and fills in state, times and difficulty. Selectie,
 * VolgendeOnopgelost and BerekenStatistiek work on the lines in memory, so the progress has to be
 * filled in first, or every puzzle looks new. A line with an empty path is a daily puzzle and is
 * made from its date; any other goes through OpenEnOnthoud.
 */
#include "commands/Bibliotheek.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/BestandCommandos.h"
#include "commands/OplosCommando.h"
#include "commands/Willekeurig.h"
#include "files/Inlezen.h"
#include "files/PuzzelBestand.h"
#include "files/PuzzelSleutel.h"
#include "model/Palet.h"
#include "solver/DagPuzzel.h"
#include "solver/Generator.h"
#include "solver/Volledig.h"
#include "state/Instellingenopslag.h"
#include "state/Toepassing.h"
#include "text/Mappen.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// Larger files are no puzzles we read.
constexpr std::size_t MaxBestand = 16u << 20;

constexpr const char* BibliotheekSleutel = "library";
constexpr const char* MappenNaam = "Folders";

// Looks at the name only, in any case, so that a scan need not read every file it meets. What the
// file really holds is decided later by HerkenVorm.
bool IsPuzzelBestand(const fs::path& p)
{
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".trfe" || ext == ".trfm" || ext == ".non" || ext == ".nonpack" || ext == ".xml" || ext == ".pbn";
}

// Colour A always counts, B and C only when they are not PaletGeen, so the result is 1 to 3.
int KleurenVan(const Puzzel& p)
{
    return 1 + (p.KleurB != PaletGeen ? 1 : 0) + (p.KleurC != PaletGeen ? 1 : 0);
}

// Fills what follows from the puzzle itself. Progress and difficulty keep their defaults until
// VulStand, VulStanden or an index fills them.
BibliotheekPuzzel RegelVan(const Puzzel& p, const std::string& pad, int lid, std::string titel)
{
    BibliotheekPuzzel b;
    b.pad = pad;
    b.lid = lid;
    b.titel = std::move(titel);
    b.kolommen = p.Kolommen;
    b.rijen = p.Rijen;
    b.kleuren = KleurenVan(p);
    const VakInhoud codes[] = {VakInhoud::A, VakInhoud::B, VakInhoud::C};
    for (std::size_t i = 0; i < 3; ++i) b.rgb[i] = PuzzelKleurRGB(KleurNaarPuzzelKleur(p, codes[i]));
    b.sleutel = PuzzelSleutel(p);
    return b;
}

// The puzzle of a file (member `lid` of a bundle), read as opening it would.
std::optional<Puzzel> LeesPuzzelVan(const std::string& pad, int lid, XmlOntleder xml, std::string* titel = nullptr)
{
    std::string inhoud;
    if (!LeesHeelBestand(pad, inhoud, MaxBestand).Gelukt()) return std::nullopt;
    const PuzzelVorm vorm = HerkenVorm(inhoud, pad);
    Puzzel p;
    if (vorm == PuzzelVorm::Eigen) {
        // A file of ours holds one puzzle, so 0 and 1 both mean that one and a higher member does
        // not exist.
        if (lid > 1 || LeesPuzzelInhoud(p, inhoud) != 0) return std::nullopt;
        return p;
    }
    Totalen totalen;
    std::string t;
    if (!LeesVreemdeInhoud(inhoud, vorm, xml, std::max(lid, 1), p, totalen, t).Gelukt()) return std::nullopt;
    if (titel) *titel = t;
    return p;
}

// localtime_r writes into our own tm; localtime would share one static buffer between threads.
std::tm Vandaag()
{
    const std::time_t nu = std::time(nullptr);
    std::tm lokaal{};
    localtime_r(&nu, &lokaal);
    return lokaal;
}

// The lambda takes unsigned char because tolower is undefined for a negative char, which bytes
// above 127 can be.
std::string Kleine(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// Counted anew from the states at each call, so it is 0 until the progress has been filled in.
int Collectie::Opgelost() const
{
    return static_cast<int>(std::count_if(puzzels.begin(), puzzels.end(),
                                          [](const BibliotheekPuzzel& p) { return p.staat == PuzzelStaat::Opgelost; }));
}

// An unreadable file and one without a usable puzzle both give an empty list, with no reason
// reported. The XML parser is handed on to the functions that read foreign formats; files of ours
// do not use it.
std::vector<BibliotheekPuzzel> LeesBibliotheekBestand(const std::string& pad, XmlOntleder xml)
{
    std::vector<BibliotheekPuzzel> uit;
    std::string inhoud;
    if (!LeesHeelBestand(pad, inhoud, MaxBestand).Gelukt()) return uit;
    const PuzzelVorm vorm = HerkenVorm(inhoud, pad);
    const std::string stam = SplitsPad(pad).naam;
    if (vorm == PuzzelVorm::Eigen) {
        Puzzel p;
        if (LeesPuzzelInhoud(p, inhoud) == 0) uit.push_back(RegelVan(p, pad, 0, stam));
        return uit;
    }
    std::vector<VreemdePuzzel> leden;
    if (!BeschrijfLeden(inhoud, vorm, xml, leden).Gelukt()) return uit;
    for (std::size_t i = 0; i < leden.size(); ++i) {
        Puzzel p;
        Totalen totalen;
        // A member that cannot be built is left out, but the others keep their own numbers: if the
        // second of three fails, the lines carry lid 1 and 3, and without titles of their own they
        // are named after the file with 1 and 3 behind it. Opening by lid depends on this.
        if (!BouwPuzzel(leden[i], p, totalen).Gelukt()) continue;
        const int lid = leden.size() > 1 ? static_cast<int>(i) + 1 : 0;
        std::string titel = leden[i].titel;
        if (titel.empty()) titel = leden.size() > 1 ? stam + " " + std::to_string(i + 1) : stam;
        uit.push_back(RegelVan(p, pad, lid, titel));
    }
    return uit;
}

// First gathers the paths, then reads the files. A stop gives an empty list rather than a partial
// one, so the caller has to look at its own flag to tell a stopped scan from an empty folder.
std::vector<BibliotheekPuzzel> ScanMap(const std::string& map, XmlOntleder xml, const std::atomic<bool>* stoppen)
{
    std::vector<std::string> paden;
    std::error_code ec;
    // Folders without permission are skipped. Any other error while walking ends the walk without
    // throwing, and the paths found so far are still read.
    fs::recursive_directory_iterator it(map, fs::directory_options::skip_permission_denied, ec), eind;
    for (; !ec && it != eind; it.increment(ec)) {
        if (stoppen && stoppen->load()) return {};
        std::error_code ec2;
        if (it->is_regular_file(ec2) && IsPuzzelBestand(it->path())) paden.push_back(it->path().string());
    }
    // A directory is walked in no specified order; sorting gives the same list at each scan.
    std::sort(paden.begin(), paden.end());
    std::vector<BibliotheekPuzzel> uit;
    for (const std::string& pad : paden) {
        if (stoppen && stoppen->load()) return {};
        for (auto& p : LeesBibliotheekBestand(pad, xml)) uit.push_back(std::move(p));
    }
    return uit;
}

// The order of the index is the order of the collection. Its fields, separated by tabs, are the
// file name relative to the folder, the Dutch title, the English title and the difficulty.
std::vector<BibliotheekPuzzel> LeesEigenCollectie(const std::string& map, int taal)
{
    std::vector<BibliotheekPuzzel> uit;
    if (map.empty()) return uit;
    std::ifstream index(fs::path(map) / "titels.tsv");
    std::string regel;
    while (std::getline(index, regel)) {
        if (regel.empty() || regel[0] == '#') continue;
        std::vector<std::string> velden;
        std::stringstream ss(regel);
        std::string veld;
        while (std::getline(ss, veld, '\t')) velden.push_back(veld);
        // An empty last field is not split off: a line ending in a tab after the second title
        // gives three fields and is passed over.
        if (velden.size() < 4) continue;
        const std::string pad = (fs::path(map) / velden[0]).string();
        auto gelezen = LeesBibliotheekBestand(pad, nullptr);
        // A title and a difficulty belong to one puzzle, so an unreadable file or a bundle with
        // several lines is passed over.
        if (gelezen.size() != 1) continue;
        BibliotheekPuzzel& p = gelezen.front();
        p.titel = taal == 1 ? velden[1] : velden[2];
        // Text that is no number becomes 0, not known; a 7 becomes 4.
        p.moeilijkheid = std::clamp(std::atoi(velden[3].c_str()), 0, 4);
        uit.push_back(std::move(p));
    }
    return uit;
}

// Reads the file again, since a library line does not hold the puzzle's numbers. It can take long:
// `stoppen` is handed to the solver as a callback and must outlive the call.
int BerekenMoeilijkheid(const BibliotheekPuzzel& p, XmlOntleder xml, const std::atomic<bool>* stoppen)
{
    if (p.pad.empty()) return 0;
    const auto puzzel = LeesPuzzelVan(p.pad, p.lid, xml);
    if (!puzzel) return 0;
    VolOpties o;
    o.werkLimiet = BibliotheekWerkLimiet;
    if (stoppen) o.stoppen = [stoppen] { return stoppen->load(); };
    const VolResultaat r = LosVolledig(VolPuzzelUitGetallen(*puzzel), o);
    // Only a puzzle proven to have one solution gets a difficulty; several solutions, none, a stop
    // or the work limit all give 0.
    return r.uitkomst == VolUitkomst::Uniek ? r.moeilijkheid : 0;
}

// Overwrites the progress fields only; key, title, size and difficulty stay as they were.
void VulStand(const VoortgangStand& s, BibliotheekPuzzel& p)
{
    p.seconden = s.seconden;
    p.besteTijd = s.besteTijd;
    p.metHulp = s.metHulp;
    p.vakken = s.vakken;
    // Only the values 1 to 5 count as set. With 25 of them on a board of 100 cells the share is
    // 0.25; an empty board gives 0 without dividing by zero.
    const std::size_t gezet = static_cast<std::size_t>(
        std::count_if(s.vakken.begin(), s.vakken.end(), [](std::uint8_t v) { return v >= 1 && v <= 5; }));
    p.aandeel = s.vakken.empty() ? 0.0 : static_cast<double>(gezet) / static_cast<double>(s.vakken.size());
    // A best time is enough to count as solved, so a puzzle started again after it was solved does
    // not fall back to Bezig.
    if (s.opgelost || s.besteTijd)
        p.staat = PuzzelStaat::Opgelost;
    else
        p.staat = gezet > 0 ? PuzzelStaat::Bezig : PuzzelStaat::Nieuw;
}

// Without a store, or when its list cannot be read, the lines stay untouched and no difficulties
// are asked for either.
void VulStanden(VoortgangOpslag* opslag, std::vector<BibliotheekPuzzel>& puzzels)
{
    if (!opslag) return;
    // One list read, not a read a puzzle: a library of thousands opens at once.
    std::vector<VoortgangStand> alle;
    if (opslag->Lijst(alle) != VoortgangReden::Gelukt) return;
    VulStanden(alle, opslag, puzzels);
}

void VulStanden(const std::vector<VoortgangStand>& alle, VoortgangOpslag* opslag, std::vector<BibliotheekPuzzel>& puzzels)
{
    // The map points into `alle`, which must stay unchanged during the call. With two boards under
    // one key, emplace keeps the first.
    std::map<std::string, const VoortgangStand*> op;
    for (const VoortgangStand& s : alle) op.emplace(s.sleutel, &s);
    for (BibliotheekPuzzel& p : puzzels) {
        if (auto it = op.find(p.sleutel); it != op.end()) VulStand(*it->second, p);
        // Only asked when the difficulty is still unknown, so one from the index is kept. A stored
        // 0 is an answer too: it sets moeilijkheidGezocht, which tells it apart from a puzzle not
        // yet tried.
        if (opslag && p.moeilijkheid == 0 && !p.sleutel.empty()) {
            std::optional<int> m;
            if (opslag->LeesMoeilijkheid(p.sleutel, m) == VoortgangReden::Gelukt && m) {
                p.moeilijkheid = *m;
                p.moeilijkheidGezocht = true;
            }
        }
    }
}

// Keeps the order of `alle`. Boards that are passed over do not count towards `hoeveel`, so the
// walk goes on until enough lines are found or the list ends.
std::vector<BibliotheekPuzzel> RecentGespeeld(const std::vector<VoortgangStand>& alle, XmlOntleder xml,
                                              std::size_t hoeveel)
{
    std::vector<BibliotheekPuzzel> uit;
    for (const VoortgangStand& s : alle) {
        if (uit.size() >= hoeveel) break;
        if (s.pad.empty()) continue;
        BibliotheekPuzzel p;
        // The file as it is now: the member of a bundle whose key it was.
        for (auto& gelezen : LeesBibliotheekBestand(s.pad, xml))
            if (gelezen.sleutel == s.sleutel) p = std::move(gelezen);
        // The key is still empty when the file is gone or no longer holds the puzzle with this
        // key.
        if (p.sleutel.empty()) {
            // A daily puzzle has no file: its name says its date.
            int j = 0, m = 0, d = 0;
            const std::string naam = SplitsPad(s.pad).naam;
            // Building the name again from the numbers demands an exact match: daily-2024-1-5
            // parses, but gives daily-2024-01-05 and is refused, as is a name with text behind the
            // date.
            if (std::sscanf(naam.c_str(), "daily-%4d-%2d-%2d", &j, &m, &d) != 3 || DagNaam(j, m, d) != naam ||
                !DagZaad(j, m, d))
                continue;  // gone, or no longer a puzzle: nothing to play
            // Cuts off the six characters of "daily-" and leaves the date. The path stays empty,
            // which makes OpenBibliotheekPuzzel take the daily route.
            p.dag = naam.substr(6);
            p.sleutel = s.sleutel;
            p.kolommen = s.kolommen;
            p.rijen = s.rijen;
            p.titel = naam;
        }
        if (!s.titel.empty()) p.titel = s.titel;
        if (p.titel.empty()) p.titel = SplitsPad(s.pad).naam;
        VulStand(s, p);
        uit.push_back(std::move(p));
    }
    return uit;
}

// The key stays empty, so VulStanden does not look up a difficulty for this line; size, colours
// and difficulty come from DagZaad.
std::optional<BibliotheekPuzzel> DagPuzzelRegel(int jaar, int maand, int dag, const Teksten& teksten)
{
    const auto d = DagZaad(jaar, maand, dag);
    if (!d) return std::nullopt;
    BibliotheekPuzzel p;
    char datum[16];
    std::snprintf(datum, sizeof datum, "%04d-%02d-%02d", jaar, maand, dag);
    p.titel = teksten.Geef(5782) + datum;
    p.dag = datum;
    p.kolommen = d->breedte;
    p.rijen = d->hoogte;
    p.kleuren = d->kleuren;
    p.moeilijkheid = d->moeilijkheid;
    return p;
}

// Gives indices into `puzzels`, not copies, so they hold only as long as that list is unchanged.
// The conditions must all be met; an empty search text, an unset state and a 0 each let everything
// through.
std::vector<std::size_t> Selectie(const std::vector<BibliotheekPuzzel>& puzzels, const BibliotheekFilter& f)
{
    const std::string zoek = Kleine(f.zoek);
    std::vector<std::size_t> uit;
    for (std::size_t i = 0; i < puzzels.size(); ++i) {
        const BibliotheekPuzzel& p = puzzels[i];
        if (!zoek.empty() && Kleine(p.titel).find(zoek) == std::string::npos) continue;
        if (f.staat && p.staat != *f.staat) continue;
        if (f.moeilijkheid && p.moeilijkheid != f.moeilijkheid) continue;
        if (f.kleuren && p.kleuren != f.kleuren) continue;
        uit.push_back(i);
    }
    const auto sleutel = [&](const BibliotheekPuzzel& p) -> std::int64_t {
        switch (f.sorteer) {
        // Widened before multiplying, so the product is not limited to the range of int.
        case SorteerVeld::Grootte: return std::int64_t{p.kolommen} * p.rijen;
        case SorteerVeld::Kleuren: return p.kleuren;
        case SorteerVeld::Moeilijkheid: return p.moeilijkheid;
        case SorteerVeld::Staat: return static_cast<std::int64_t>(p.staat);
        // Unsolved ones after every time.
        case SorteerVeld::BesteTijd: return p.besteTijd.value_or(INT64_MAX);
        default: return 0;
        }
    };
    // Descending swaps the two operands instead of negating the result: a negated "less" would be
    // true for equal items, which a sort does not allow. Equal items thus keep the collection's
    // order in both directions.
    std::stable_sort(uit.begin(), uit.end(), [&](std::size_t a, std::size_t b) {
        const BibliotheekPuzzel& x = f.aflopend ? puzzels[b] : puzzels[a];
        const BibliotheekPuzzel& y = f.aflopend ? puzzels[a] : puzzels[b];
        if (f.sorteer == SorteerVeld::Volgorde) return f.aflopend ? a > b : a < b;
        if (f.sorteer == SorteerVeld::Titel) return Kleine(x.titel) < Kleine(y.titel);
        return sleutel(x) < sleutel(y);
    });
    return uit;
}

// Starts behind `huidig` and wraps round with the modulo: with four puzzles and huidig 3, begin is
// 4 and the places 0, 1 and 2 are tried before 3 itself is passed over. An empty list never
// reaches the modulo.
std::optional<std::size_t> VolgendeOnopgelost(const std::vector<BibliotheekPuzzel>& puzzels,
                                              std::optional<std::size_t> huidig)
{
    const std::size_t n = puzzels.size();
    const std::size_t begin = huidig ? *huidig + 1 : 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (begin + k) % n;
        if (huidig && i == *huidig) continue;
        if (puzzels[i].staat != PuzzelStaat::Opgelost) return i;
    }
    return std::nullopt;
}

// The folders are kept as one text, a folder a line. Empty lines and repeats are dropped, the
// first of each staying in place; a missing value gives an empty list.
std::vector<std::string> LeesBibliotheekMappen(Instellingenopslag& opslag)
{
    std::vector<std::string> uit;
    std::stringstream ss(opslag.Lees(BibliotheekSleutel, MappenNaam).value_or(""));
    std::string regel;
    while (std::getline(ss, regel))
        if (!regel.empty() && std::find(uit.begin(), uit.end(), regel) == uit.end()) uit.push_back(regel);
    return uit;
}

// Writes the format LeesBibliotheekMappen splits, each folder closed by a newline. An empty list
// removes the value instead of storing an empty text.
void SchrijfBibliotheekMappen(Instellingenopslag& opslag, const std::vector<std::string>& mappen)
{
    if (mappen.empty()) {
        opslag.Verwijder(BibliotheekSleutel, MappenNaam);
        return;
    }
    std::string tekst;
    for (const std::string& m : mappen) tekst += m + "\n";
    opslag.Schrijf(BibliotheekSleutel, MappenNaam, tekst);
}

// Joins two sources: the figures per collection and per difficulty come from the library lines,
// the time, the solved boards and the best times from the store. A solved board whose file is in
// no collection therefore counts only in the second group.
Statistiek BerekenStatistiek(const std::vector<Collectie>& collecties, const std::vector<VoortgangStand>& alle)
{
    Statistiek s;
    for (const Collectie& c : collecties) {
        // Recently played puzzles can also stand in a folder or the own collection, and would be
        // counted twice.
        if (c.soort == CollectieSoort::Recent || c.soort == CollectieSoort::Dag) continue;
        s.collecties.push_back({c.naam, c.Opgelost(), static_cast<int>(c.puzzels.size())});
        for (const BibliotheekPuzzel& p : c.puzzels) {
            const auto m = static_cast<std::size_t>(std::clamp(p.moeilijkheid, 0, 4));
            ++s.totaalPerMoeilijkheid[m];
            if (p.staat == PuzzelStaat::Opgelost) ++s.opgelostPerMoeilijkheid[m];
        }
    }
    for (const VoortgangStand& v : alle) {
        s.totaleTijd += v.seconden;
        // The same test for solved as in VulStand. The time above it is added first, so that
        // unfinished boards count in the total.
        if (!v.opgelost && !v.besteTijd) continue;
        ++s.opgelost;
        if (v.metHulp) ++s.metHulp;
        if (v.besteTijd) s.besteTijden.push_back({v.titel.empty() ? v.sleutel : v.titel, *v.besteTijd, v.metHulp});
    }
    // The times without help first, each group fastest first.
    std::stable_sort(s.besteTijden.begin(), s.besteTijden.end(), [](const auto& a, const auto& b) {
        return a.metHulp != b.metHulp ? !a.metHulp : a.seconden < b.seconden;
    });
    return s;
}

// The levels 1 to 4 are the texts 5790 to 5793; any other value gets text 5777.
std::string KorteMoeilijkheid(const Teksten& teksten, int niveau)
{
    return niveau >= 1 && niveau <= 4 ? teksten.Geef(5789 + niveau) : teksten.Geef(5777);
}

// 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: 1:02:05. 65 gives 1:05, and a
// negative number is shown as 0:00.
std::string TijdTekst(std::int64_t seconden)
{
    seconden = std::max<std::int64_t>(seconden, 0);
    char buf[32];
    const auto u = seconden / 3600, m = seconden / 60 % 60, sec = seconden % 60;
    if (u > 0)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(u), static_cast<long long>(m),
                      static_cast<long long>(sec));
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(m), static_cast<long long>(sec));
    return buf;
}

std::vector<std::string> StatistiekRegels(const Statistiek& s, const Teksten& x)
{
    std::vector<std::string> r;
    const auto deel = [&](int a, int b) { return std::to_string(a) + x.Geef(5776) + std::to_string(b); };
    r.push_back(x.Geef(5772));
    for (const auto& c : s.collecties) r.push_back("  " + c.naam + ": " + deel(c.opgelost, c.totaal));
    r.push_back(x.Geef(5773));
    // Index 0, the puzzles of unknown difficulty, is counted in the statistics but gets no line
    // here.
    for (int m = 1; m <= 4; ++m)
        r.push_back("  " + KorteMoeilijkheid(x, m) + ": " +
                    deel(s.opgelostPerMoeilijkheid[static_cast<std::size_t>(m)],
                         s.totaalPerMoeilijkheid[static_cast<std::size_t>(m)]));
    r.push_back(x.Geef(5774) + TijdTekst(s.totaleTijd));
    r.push_back(x.Geef(5784) + std::to_string(s.metHulp) + x.Geef(5776) + std::to_string(s.opgelost));
    r.push_back(x.Geef(5775));
    // BerekenStatistiek has sorted the times already, so the first ten are the ones to show.
    for (std::size_t i = 0; i < s.besteTijden.size() && i < 10; ++i) {
        const auto& b = s.besteTijden[i];
        r.push_back("  " + b.titel + ": " + TijdTekst(b.seconden) + (b.metHulp ? " (" + x.Geef(5763) + ")" : ""));
    }
    return r;
}

std::string DagNaam(int jaar, int maand, int dag)
{
    char naam[32];
    std::snprintf(naam, sizeof naam, "daily-%04d-%02d-%02d", jaar, maand, dag);
    return naam;
}

// The key of a daily puzzle is not known before it is made, so its board is found by name instead:
// as the title, or as the file name in its path. The first match wins and lends its key to the
// line.
std::vector<BibliotheekPuzzel> DagLijn(const std::vector<VoortgangStand>& alle, const Teksten& teksten)
{
    const std::tm nu = Vandaag();
    auto regel = DagPuzzelRegel(nu.tm_year + 1900, nu.tm_mon + 1, nu.tm_mday, teksten);
    if (!regel) return {};
    const std::string naam = DagNaam(nu.tm_year + 1900, nu.tm_mon + 1, nu.tm_mday);
    for (const VoortgangStand& s : alle)
        if (s.titel == naam || (!s.pad.empty() && SplitsPad(s.pad).naam == naam)) {
            regel->sleutel = s.sleutel;
            VulStand(s, *regel);
            break;
        }
    return {*regel};
}

bool OpenDagPuzzel(Toepassing& t)
{
    const std::tm lokaal = Vandaag();
    return OpenDagPuzzel(t, lokaal.tm_year + 1900, lokaal.tm_mon + 1, lokaal.tm_mday);
}

// A date DagZaad does not accept returns false before the open puzzle is touched; otherwise the
// result is that of OpenGegenereerd.
bool OpenDagPuzzel(Toepassing& t, int jaar, int maand, int dag)
{
    const auto d = DagZaad(jaar, maand, dag);
    if (!d) return false;
    return OpenGegenereerd(t, DagOpties(*d), DagNaam(jaar, maand, dag));
}

// Does nothing while the solver is busy, so that its puzzle is not replaced under it. The question
// comes before the choice of route, so it covers files and daily puzzles alike.
void OpenBibliotheekPuzzel(Toepassing& t, const BibliotheekPuzzel& p)
{
    if (t.bewerking.SolverBezig) return;
    if (t.puzzel.Gewijzigd == Bewaarstaat::Veranderd && VraagOpslaan(t) != OpslaanKeuze::Doorgaan) return;
    if (p.pad.empty()) {
        int j = 0, m = 0, d = 0;
        // A date that does not parse falls back to today's puzzle.
        if (std::sscanf(p.dag.c_str(), "%4d-%2d-%2d", &j, &m, &d) == 3)
            OpenDagPuzzel(t, j, m, d);
        else
            OpenDagPuzzel(t);
        return;
    }
    OpenEnOnthoud(t, p.pad, p.lid);
}

void BibliotheekClick(Toepassing& t) { t.scherm.ToonBibliotheek(false); }

void StatistiekenClick(Toepassing& t) { t.scherm.ToonBibliotheek(true); }

void VolgendeOnopgelostClick(Toepassing& t)
{
    if (t.bewerking.SolverBezig) return;
    // The collection of the puzzle now open: the player's folder or the own
    // collection that holds its file; else the own collection.
    const std::string eigen = CollectieMap(t.instellingen.ProgrammaMap);
    // The parts are joined without a separator, so BestandPad has to end in one itself.
    const std::string bestand = t.puzzel.BestandPad + t.puzzel.BestandNaam + t.puzzel.BestandExtensie;
    const auto binnen = [&](const std::string& map) {
        if (map.empty() || t.puzzel.BestandPad.empty()) return false;
        std::error_code ec;
        // Both paths are resolved first, so that links and ".." do not mislead the comparison.
        // From /p, the file /p/sub/a.non is sub/a.non and lies inside; /q/a.non becomes ../q/a.non
        // and lies outside.
        const fs::path rel = fs::relative(fs::weakly_canonical(bestand, ec), fs::weakly_canonical(map, ec), ec);
        return !ec && !rel.empty() && *rel.begin() != "..";
    };
    std::vector<BibliotheekPuzzel> puzzels;
    // Kept apart from the list itself: a folder that holds the file but yields no puzzles must not
    // fall back to the own collection.
    bool gevonden = false;
    for (const std::string& m : t.instellingen.BibliotheekMappen)
        if (binnen(m)) {
            puzzels = ScanMap(m, t.xml);
            gevonden = true;
            break;
        }
    if (!gevonden) puzzels = LeesEigenCollectie(eigen, t.teksten.Taal);
    // Freshly read lines are all Nieuw; without this step solved puzzles would be offered again.
    VulStanden(t.voortgang, puzzels);

    // Found by key, not by path, because the members of a bundle share one path. Outside Oplossen,
    // or when the key is not in the list, it stays empty and the search starts at the first
    // puzzle.
    std::optional<std::size_t> huidig;
    if (t.weergave.Modus == Modus::Oplossen) {
        const std::string sleutel = PuzzelSleutel(t.puzzel);
        for (std::size_t i = 0; i < puzzels.size(); ++i)
            if (puzzels[i].sleutel == sleutel) {
                huidig = i;
                break;
            }
    }
    const auto volgende = VolgendeOnopgelost(puzzels, huidig);
    if (!volgende) {
        Bericht(t, BerichtAllesOpgelost);
        return;
    }
    OpenBibliotheekPuzzel(t, puzzels[*volgende]);
}

}  // namespace tr
