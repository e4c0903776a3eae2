/*
 * Loads the numbered texts of the program from a binary library, and makes such a library from a
 * tab-separated table. LeesTaalBron reads a file and has LeesTaalPlekken check its whole layout
 * before a text is used; ZoekTaalBron tries the folders until one file passes. From there LaadTaal
 * copies the known texts at once, while LaadTaalLui keeps the bytes for LeesUitBron to cut single
 * texts from. The other way, LeesTekstTabel parses the table and SchrijfTaalBibliotheek writes it
 * in the layout that LeesTaalPlekken accepts. AlleTekstIds limits both ways of loading to the ids
 * it lists.
 */
#include "text/Taal.h"

#include "text/Mappen.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace tr {

namespace {

// The length is given because the mark holds a zero byte: built from the bare literal, the view
// would end after the six letters.
constexpr std::string_view Kenmerk{"TRTAAL\0\1", 8};
// A library holds a few hundred short texts; anything far larger is not one.
constexpr std::uintmax_t MaxBestandGrootte = 8u << 20;

constexpr std::string_view KlikHint =
    "Klik met de linkermuisknop voor de linkerkleur, met de rechtermuisknop voor de rechterkleur";
constexpr std::string_view PopupInvoegen = "Getallen naar &rechts";
constexpr std::string_view PopupInvoegenHint = "Voeg een rij in en verschuif de overige rijen naar beneden";
constexpr std::string_view PopupVerwijderen = "Getallen naar &links";
constexpr std::string_view PopupVerwijderenHint = "Verwijder deze rij";

// The rows are not sorted by id (1030 stands between 1003 and 1004), so a search through them must
// not bisect.
constexpr VensterTekst Hoofdvenster[] = {
    {1000, "Bestand", "&Bestand"},
    {1001, "Nieuw", "&Nieuw"},
    {1002, "Invoeren", "&Gegevens invoeren"},
    {1003, "Ontwerpen", "&Puzzel ontwerpen"},
    {1030, "VanAfbeelding", "Van &afbeelding…"},
    {1031, "Willekeurig", "&Willekeurige puzzel…"},
    {1032, "Bibliotheek", "&Bibliotheek…"},
    {1033, "VolgendeOnopgelost", "Vol&gende onopgeloste puzzel"},
    {1034, "Statistieken", "S&tatistieken…"},
    {1004, "Openen", "&Openen ..."},
    {1005, "Opslaan", "Op&slaan"},
    {1006, "Opslaanals", "Opslaan a&ls ..."},
    {1007, "Voorbeeldopslaan", "&Voorbeeld opslaan"},
    {1011, "Exporteren", "&Exporteren ..."},
    {1008, "Sluiten", "Sl&uiten"},
    {1009, "Afdrukken", "Af&drukken"},
    {1010, "Afsluiten", "&Afsluiten"},
    {1021, "Bewerken", "Be&werken"},
    {1022, "OngedaanMaken", "&Ongedaan maken"},
    {1023, "GegevensAanpassen", "&Gegevens aanpassen"},
    {1024, "OntwerpAanpassen", "Ontwerp &aanpassen"},
    {1025, "Opnieuw", "Opn&ieuw"},
    {1026, "VanVoorAf", "Van &voren af aan"},
    {1041, "Beeld", "B&eeld"},
    {1042, "ZoomIn", "Zoom &in"},
    {1043, "ZoomUit", "Zoom &uit"},
    {1044, "ToonOplossing", "&Toon oplossing"},
    {1045, "ToonHuidig", "Voorbeeld &huidig"},
    {1061, "Help", "&Help"},
    {1062, "TegelraadselHelp", "&Tegelraadsel Help"},
    {1065, "ZoekFouten", "Zoek &fouten"},
    {1066, "OplossenZonder", "&Oplossen"},
    {1067, "Info", "&Informatie"},
    {1070, "VolledigOplossen", "&Volledig oplossen"},
    {1071, "Tip", "Ti&p"},
    {1072, "VasteGetallen", "Getallen &vast in beeld"},
    {1073, "FoutenOpBord", "Fouten op het &bord"},
    {1074, "AutoAfvinken", "Klare lijnen &afvinken"},
    {1075, "KlokTonen", "&Klok tonen"},
    {1076, "GroeiendeVakken", "Vakken &groeien met het venster"},
    {1077, "LijnControle", "Lijnen &meteen controleren"},
    {1100, "ToepassingsTitel", ""},
    {1101, "HelpBestand", "TegelraadselHelp.chm"},
    {1102, "Hoofdvenster", "Tegelraadsel"},
    {1103, "ProgrammaTitel", ""},
    {1200, "hint:InvoerenToolButton", "Voer een nieuwe puzzel in"},
    {1201, "hint:OntwerpenToolButton", "Ontwerp een nieuwe puzzel"},
    {1230, "hint:VanAfbeelding", "Maak een nieuw ontwerp van een afbeelding"},
    {1231, "hint:Willekeurig", "Laat een nieuwe puzzel met precies één oplossing maken"},
    {1240, "hint:Exporteren", "Schrijf de puzzel als .non- of XML-bestand"},
    {1241, "hint:TipToolButton", "Toon een lijn waarin iets te beslissen valt, en waarom"},
    {1242, "hint:VasteGetallen", "Houd de getallen links en boven in beeld als het bord schuift"},
    {1243, "hint:FoutenOpBord", "Zoek fouten kruist de foute vakken ook op het bord aan"},
    {1244, "hint:AutoAfvinken", "Vink de getallen van een lijn af zodra de lijn klopt"},
    {1245, "hint:BibliotheekToolButton", "Kies een puzzel om te spelen uit de bibliotheek"},
    {1246, "hint:VolgendeOnopgelost", "Open de volgende onopgeloste puzzel van dezelfde verzameling"},
    {1247, "hint:Statistieken", "Toon hoeveel puzzels je hebt opgelost, en hoe snel"},
    {1248, "hint:VanVoorAf", "Maak het bord leeg om opnieuw te beginnen"},
    {1249, "hint:KlokTonen", "Toon de tijd die je aan deze puzzel besteedt"},
    {1250, "hint:GroeiendeVakken", "Laat de vakken groter worden als het venster groter wordt"},
    {1251, "hint:LijnControle", "Toon de getallen van een lijn die niet meer kan kloppen meteen in rood"},
    {1202, "hint:OpenenToolButton", "Open een puzzel"},
    {1203, "hint:OpslaanToolButton", "Sla de puzzel op"},
    {1204, "hint:AfdrukkenToolButton", "Druk de puzzel af"},
    {1205, "hint:VakGrootteComboBox", "Verander de grootte van de vakken"},
    {1206, "hint:OngedaanMakenToolButton", "Maak de laatste handeling ongedaan"},
    {1207, "hint:OpnieuwToolButton", "Doe de ongedaan gemaakte handeling opnieuw"},
    {1210, "hint:HelpToolButton", "Toon het Helpscherm"},
    {1211, "hint:ToonOplossingToolButton", "Toon het voorbeeld voor deze puzzel"},
    {1212, "hint:OplossenToolButton", "Probeer de puzzel automatisch op te lossen"},
    {1213, "hint:InfoToolButton", "Toon het informatiescherm"},
    {1214, "KleurLinksTekstToolButton", "Linkermuisknop:"},
    {1215, "KleurRechtsTekstToolButton", "       Rechtermuisknop:"},
    {1216, "SelecteerToolButton", "        Selecteer kleur:"},
    {1217, "hint:KleurLinksToolButton", "Dit is de kleur van de linkermuisknop"},
    {1218, "hint:KleurRechtsToolButton", "Dit is de kleur van de rechtermuisknop"},
    {1219, "hint:KleurAToolButton", KlikHint},
    {1220, "hint:KleurBToolButton", KlikHint},
    {1221, "hint:KleurCToolButton", KlikHint},
    {1222, "hint:StipToolButton", KlikHint},
    {1223, "hint:WitToolButton", KlikHint},
    {1300, "BerichtTitel1", ""},
    {1301, "BerichtTitel2", ""},
    {1302, "BerichtTitel3", ""},
    {1303, "BerichtTitel4", ""},
    {1304, "BerichtTitel5", ""},
    {1400, "Bestandstype:Voorbeeldopslaan", ""},
    {1401, "Bestandstype:Opslaanals", ""},
    {1402, "Bestandstype:Openen", ""},
    {1403, "OpslaanDialoogTitel", ""},
    {1404, "OpenenDialoogTitel", "Open een tegelraadsel"},
    {1405, "Bestandstype:VanAfbeelding", "Afbeeldingen"},
    {1406, "AfbeeldingDialoogTitel", "Open een afbeelding"},
    {1407, "Bestandstype:AllePuzzels", "Alle puzzelbestanden"},
    {1408, "Bestandstype:Non", ".non-puzzels"},
    {1409, "Bestandstype:Xml", "webpbn XML-puzzels"},
    {1410, "ExporterenDialoogTitel", "Exporteer de puzzel"},
    {1411, "Bestandstype:ExportNon", ".non-puzzel"},
    {1412, "Bestandstype:ExportXml", "webpbn XML-puzzel"},
    {1501, "Invoegen:kolom", PopupInvoegen},
    {1502, "hint:Invoegen:kolom", PopupInvoegenHint},
    {1503, "Verwijderen:kolom", PopupVerwijderen},
    {1504, "hint:Verwijderen:kolom", PopupVerwijderenHint},
    {1505, "Invoegen:rij", PopupInvoegen},
    {1506, "hint:Invoegen:rij", PopupInvoegenHint},
    {1507, "Verwijderen:rij", PopupVerwijderen},
    {1508, "hint:Verwijderen:rij", PopupVerwijderenHint},
    {1521, "Invoegen:kolommen", PopupInvoegen},
    {1522, "hint:Invoegen:kolommen", PopupInvoegenHint},
    {1523, "Verwijderen:kolommen", PopupVerwijderen},
    {1524, "hint:Verwijderen:kolommen", PopupVerwijderenHint},
    {1525, "Invoegen:rijen", PopupInvoegen},
    {1526, "hint:Invoegen:rijen", PopupInvoegenHint},
    {1527, "Verwijderen:rijen", PopupVerwijderen},
    {1528, "hint:Verwijderen:rijen", PopupVerwijderenHint},
};

constexpr VensterTekst Berichtvenster[] = {
    {2000, "BerichtForm", "Bericht"},
    {2001, "AnnuleerButton", "&Annuleer"},
    {2002, "HelpButton", "&Help"},
    {2003, "JaButton", "&Ja"},
    {2004, "NeeButton", "&Nee"},
    {2005, "OkButton", "&Ok"},
};

// The colour names run in step with their ids: Kleur:n has id 3050 + n, so Kleur:12 is 3062 and
// the last, Kleur:29, is 3079.
constexpr VensterTekst Eigenschappen[] = {
    {3000, "KolomRijForm", "Tegelraadsel eigenschappen"},
    {3001, "NaamLabel", "&Naam van de tegelraadsel"},
    {3002, "NaamEdit", "Nieuwe puzzel"},
    {3003, "hint:NaamEdit", "Geef hier de naam van de nieuwe puzzel"},
    {3004, "KolomLabel", "Aantal &kolommen"},
    {3005, "hint:KolomEdit", "Geef hier het aantal kolommen dat de nieuwe tegelraadsel bevat"},
    {3006, "RijLabel", "Aantal &rijen"},
    {3007, "hint:RijEdit", "Geef hier het aantal rijen dat de nieuwe tegelraadsel bevat"},
    {3008, "MaxKolomLabel", "&Maximum aantal in kolom"},
    {3009, "hint:MaxKolomEdit", "Geef hier het maximaal aantal getallen dat boven de kolommen staat"},
    {3010, "MaxRijLabel", "Ma&ximum aantal in rij"},
    {3011, "hint:MaxRijEdit", "Geef hier het maximaal aantal getallen dat links van de rijen staat"},
    {3012, "hint:ComboBoxA", "Selecteer een kleur voor de tegelraadsel"},
    {3013, "hint:ComboBoxB", ""},
    {3014, "hint:ComboBoxC", ""},
    {3015, "KleurALabel", "Kleur &A"},
    {3016, "KleurBLabel", "Kleur &B"},
    {3017, "KleurCLabel", "Kleur &C"},
    {3018, "OkButton", "&Ok"},
    {3019, "AnnuleerButton", "Annu&leer"},
    {3020, "HelpButton", "&Help"},
    {3100, "StandaardNaam", ""},
    {3080, "GeenKleur", ""},
    {3050, "Kleur:0", ""},  {3051, "Kleur:1", ""},  {3052, "Kleur:2", ""},  {3053, "Kleur:3", ""},
    {3054, "Kleur:4", ""},  {3055, "Kleur:5", ""},  {3056, "Kleur:6", ""},  {3057, "Kleur:7", ""},
    {3058, "Kleur:8", ""},  {3059, "Kleur:9", ""},  {3060, "Kleur:10", ""}, {3061, "Kleur:11", ""},
    {3062, "Kleur:12", ""}, {3063, "Kleur:13", ""}, {3064, "Kleur:14", ""}, {3065, "Kleur:15", ""},
    {3066, "Kleur:16", ""}, {3067, "Kleur:17", ""}, {3068, "Kleur:18", ""}, {3069, "Kleur:19", ""},
    {3070, "Kleur:20", ""}, {3071, "Kleur:21", ""}, {3072, "Kleur:22", ""}, {3073, "Kleur:23", ""},
    {3074, "Kleur:24", ""}, {3075, "Kleur:25", ""}, {3076, "Kleur:26", ""}, {3077, "Kleur:27", ""},
    {3078, "Kleur:28", ""}, {3079, "Kleur:29", ""},
};

constexpr VensterTekst Voorbeeldvenster[] = {
    {4000, "VoorbeeldForm", "Voorbeeld"},
    {4001, "OkButton", "&Ok"},
    {4002, "Titel:Oplossing", ""},
    {4003, "Titel:Huidig", ""},
    {4004, "Titel:Fouten", ""},
};

// The window tables, then the message texts: the colour-totals report, the
// message catalogue, the file reader's and the properties dialog's messages.
std::vector<int> MaakAlleIds()
{
    // An id missing from this list is never loaded, even when the library holds its text, so a new
    // text needs its id here as well as in the library. The ranges include both ends and are not
    // in rising order: 5500 comes before 5300, and 4100 after 5793.
    std::vector<int> ids;
    // The tables have different lengths and so different array types; as spans they share one type
    // and can stand in one list.
    for (auto tabel : {std::span<const VensterTekst>(Hoofdvenster), std::span<const VensterTekst>(Berichtvenster),
                       std::span<const VensterTekst>(Eigenschappen), std::span<const VensterTekst>(Voorbeeldvenster)})
        for (const auto& v : tabel) ids.push_back(v.id);
    for (int id = 5000; id <= 5051; ++id) ids.push_back(id);  // 5051: the solver's final phase, in its progress line
    for (int id = 5052; id <= 5055; ++id) ids.push_back(id);  // a line longer than the step-by-step solver takes
    for (int id = 5060; id <= 5068; ++id) ids.push_back(id);  // 5065-5066: an image that cannot be read
    for (int id = 5101; id <= 5104; ++id) ids.push_back(id);
    for (int id = 5110; id <= 5118; ++id) ids.push_back(id);  // a file that cannot be opened, and why
    for (int id = 5120; id <= 5128; ++id) ids.push_back(id);  // why a file could not be saved
    for (int id = 5130; id <= 5133; ++id) ids.push_back(id);  // the settings file
    for (int id = 5150; id <= 5154; ++id) ids.push_back(id);  // reading images: causes, message, progress
    for (int id = 5200; id <= 5217; ++id) ids.push_back(id);  // foreign puzzle files: message, causes, totals
    for (int id = 5500; id <= 5509; ++id) ids.push_back(id);  // foreign puzzle files: more causes, the origin
    for (int id = 5300; id <= 5314; ++id) ids.push_back(id);  // the full solver: outcomes, difficulty names
    for (int id = 5320; id <= 5333; ++id) ids.push_back(id);  // the random puzzle: dialog, progress, messages
    ids.push_back(5550);                                       // the title of its progress line
    for (int id = 5400; id <= 5417; ++id) ids.push_back(id);  // the hint that says why
    for (int id = 5430; id <= 5439; ++id) ids.push_back(id);  // pieces of its sentences
    for (int id = 5440; id <= 5441; ++id) ids.push_back(id);  // the hint's questions in the window
    for (int id = 5570; id <= 5616; ++id) ids.push_back(id);  // the hint: colours before a number, more sentences, its panel
    for (int id = 5620; id <= 5623; ++id) ids.push_back(id);  // solved by the clues, file questions
    for (int id = 5701; id <= 5707; ++id) ids.push_back(id);  // why the progress store cannot keep the progress
    for (int id = 5720; id <= 5726; ++id) ids.push_back(id);  // boards kept after a crash, the clock, the solved time
    for (int id = 5750; id <= 5793; ++id) ids.push_back(id);  // the library, its statistics and the daily puzzle
    for (int id = 4100; id <= 4108; ++id) ids.push_back(id);  // the list of the puzzles of a file
    for (int id = 6001; id <= 6015; ++id) ids.push_back(id);
    for (int id = 6221; id <= 6223; ++id) ids.push_back(id);
    return ids;
}

// Low byte first, whatever the machine: 2001 (0x07D1) becomes D1 07. Bits above the sixteenth are
// dropped silently, so the caller checks the range beforehand.
void ZetU16(std::string& uit, unsigned waarde)
{
    uit.push_back(static_cast<char>(waarde & 0xFF));
    uit.push_back(static_cast<char>((waarde >> 8) & 0xFF));
}

// The caller makes sure that two bytes remain at `plek`. The casts to unsigned char matter where
// char is signed: a byte such as 0xE9 would otherwise turn negative and fill the upper bits of the
// result.
unsigned LeesU16(std::string_view data, std::size_t plek)
{
    return static_cast<unsigned char>(data[plek]) | (static_cast<unsigned>(static_cast<unsigned char>(data[plek + 1])) << 8);
}

// Whether the character at `plek` follows an odd run of backslashes.
bool Ontsnapt(std::string_view tekst, std::size_t plek)
{
    // Backslashes pair up from the left, each pair being one literal backslash, so only an odd run
    // leaves one over to escape the character. With two before a quote n ends at 2 and the quote
    // is a plain one; with three it is escaped. The test plek > n ends the count at the start of
    // the text.
    std::size_t n = 0;
    while (plek > n && tekst[plek - n - 1] == '\\') ++n;
    return n % 2 == 1;
}

// Undoes the escapes of one table text; false on an unknown escape.
bool Ontsnap(std::string_view bron, std::string& uit, std::string& fout)
{
    // On failure `uit` holds the part done so far and `fout` the reason; the caller must not use
    // that part.
    uit.clear();
    for (std::size_t i = 0; i < bron.size(); ++i) {
        if (bron[i] != '\\') {
            uit.push_back(bron[i]);
            continue;
        }
        // Checked before the switch, which reads the character after the backslash.
        if (i + 1 == bron.size()) {
            fout = "backslash at the end of the text";
            return false;
        }
        // The increment takes the escaped character along, so the second backslash of a pair does
        // not begin a new escape. A line break can enter a text only as \n, because the table is
        // read line by line.
        switch (bron[++i]) {
        case 'n': uit.push_back('\n'); break;
        case 't': uit.push_back('\t'); break;
        case '"': uit.push_back('"'); break;
        case '\\': uit.push_back('\\'); break;
        default: fout = std::string("unknown escape \\") + bron[i]; return false;
        }
    }
    return true;
}

}  // namespace

// `max` counts characters, not bytes, so the cut never splits a character: "één" cut at 2 keeps
// four bytes, two for each é. A shorter text comes back whole.
std::string KnipTekst(std::string_view tekst, std::size_t max)
{
    std::size_t i = 0;
    for (std::size_t tekens = 0; i < tekst.size() && tekens < max; ++tekens) LeesTeken(tekst, i);
    return std::string(tekst.substr(0, i));
}

// Each line holds an id, a tab and a text; empty lines and lines starting with # are skipped but
// still counted, so the number in `fout` is the one an editor shows. The first bad line ends the
// reading and no partial table is returned. An empty stream gives an empty table, not a failure.
std::optional<std::map<int, std::string>> LeesTekstTabel(std::istream& in, std::string& fout)
{
    std::map<int, std::string> teksten;
    std::string regel;
    int nummer = 0;
    auto faal = [&](const std::string& reden) {
        fout = "line " + std::to_string(nummer) + ": " + reden;
        return std::nullopt;
    };
    while (std::getline(in, regel)) {
        ++nummer;
        // With CRLF line ends getline leaves the \r, which would end up in the text and hide a
        // closing quote.
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        // A byte order mark can stand only at the start of the stream; left in, it would make the
        // first id fail as a number or hide a leading #.
        if (nummer == 1 && regel.starts_with("\xEF\xBB\xBF")) regel.erase(0, 3);
        if (regel.empty() || regel[0] == '#') continue;
        // Only the first tab separates; later ones belong to the text.
        const auto tab = regel.find('\t');
        if (tab == std::string::npos) return faal("no tab after the id");
        const std::string_view idDeel = std::string_view(regel).substr(0, tab);
        // Five digits at most keep std::stoi from overflowing, and digits alone rule out signs and
        // spaces. A value such as 70000 passes here and is refused by the test on 65535, the most
        // that the library's 16-bit id can hold.
        if (idDeel.empty() || idDeel.size() > 5 || idDeel.find_first_not_of("0123456789") != std::string_view::npos)
            return faal("the id is not a number");
        const int id = std::stoi(std::string(idDeel));
        if (id > 65535) return faal("the id is above 65535");
        std::string_view bron = std::string_view(regel).substr(tab + 1);
        // The outer quotes go only when they are a real pair. In "abc\" the last quote is escaped,
        // so nothing is stripped and the text becomes "abc" with its quotes. The minimum of two
        // characters keeps a lone quote from serving as both ends. Without quotes a space at
        // either end is refused, as it is hard to see in the table.
        if (bron.size() >= 2 && bron.front() == '"' && bron.back() == '"' && !Ontsnapt(bron, bron.size() - 1))
            bron = bron.substr(1, bron.size() - 2);
        else if (!bron.empty() && (bron.front() == ' ' || bron.back() == ' '))
            return faal("spaces at either end of a text must be inside quotes");
        std::string tekst;
        std::string reden;
        if (!Ontsnap(bron, tekst, reden)) return faal(reden);
        // SchrijfTaalBibliotheek would refuse such a text too, but without saying which line it
        // came from.
        if (!GeldigeUtf8(tekst)) return faal("the text is not UTF-8");
        // emplace does not overwrite, so a second text for an id shows up as a failed insertion.
        // Ids are compared as numbers: 5 and 005 are the same one.
        if (!teksten.emplace(id, std::move(tekst)).second) return faal("id " + std::to_string(id) + " appears twice");
    }
    return teksten;
}

// The layout is the mark, a count, and then for each text its id, its length in bytes and the
// bytes themselves; the numbers take two bytes each. A library with only the text "Ja" is 8 + 2 +
// 2 + 2 + 2 = 16 bytes. The map hands out its ids rising, which LeesTaalPlekken insists on.
bool SchrijfTaalBibliotheek(const std::string& pad, const std::map<int, std::string>& teksten)
{
    if (teksten.size() > 65535) return false;
    std::string data(Kenmerk);
    ZetU16(data, static_cast<unsigned>(teksten.size()));
    for (const auto& [id, tekst] : teksten) {
        // Everything is built and checked in memory before the file is opened, so a table that is
        // refused leaves an existing library as it was.
        if (id < 0 || id > 65535 || tekst.size() > 65535 || !GeldigeUtf8(tekst)) return false;
        ZetU16(data, static_cast<unsigned>(id));
        ZetU16(data, static_cast<unsigned>(tekst.size()));
        data += tekst;
    }
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    if (!uit) return false;
    uit.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes what is still buffered; a full disk may show only then, so the state is
    // tested after it and not right after the write.
    uit.close();
    return static_cast<bool>(uit);
}

// Records where each text lies as an offset into `data`, without copying. After false `plekken`
// may hold the entries found before the fault and must be dropped, as LeesTaalBron does.
bool LeesTaalPlekken(std::string_view data, std::vector<TaalPlek>& plekken)
{
    plekken.clear();
    if (!data.starts_with(Kenmerk) || data.size() < Kenmerk.size() + 2) return false;
    const unsigned aantal = LeesU16(data, Kenmerk.size());
    std::size_t plek = Kenmerk.size() + 2;
    // Below every possible id, so that 0 is accepted as the first.
    int vorige = -1;
    for (unsigned k = 0; k < aantal; ++k) {
        // The subtraction cannot wrap: `plek` starts within the data by the first test and moves
        // on only over bytes found to be there. Writing it as plek + 4 <= size would be
        // equivalent, but every form must keep this check ahead of the two reads.
        if (data.size() - plek < 4) return false;
        const int id = static_cast<int>(LeesU16(data, plek));
        const std::size_t lengte = LeesU16(data, plek + 2);
        plek += 4;
        // Strictly rising ids rule out duplicates and let LeesUitBron bisect the list; relaxing
        // this would break that search.
        if (id <= vorige || data.size() - plek < lengte) return false;
        if (!GeldigeUtf8(data.substr(plek, lengte))) return false;
        plekken.push_back({id, plek, lengte});
        plek += lengte;
        vorige = id;
    }
    // Bytes left over after the last text make the file invalid as well, so the count and the
    // lengths must account for the whole file.
    return plek == data.size();
}

namespace {

// The bytes of a library file and the places of its texts; nullopt for a
// file that is missing, too large or not a library.
std::optional<TaalBron> LeesTaalBron(const std::string& pad)
{
    // The overloads with an error code report a missing or unreadable path as a plain false
    // instead of throwing. A directory with the right name is refused here too.
    std::error_code fout;
    if (!std::filesystem::is_regular_file(pad, fout)) return std::nullopt;
    const auto grootte = std::filesystem::file_size(pad, fout);
    // The limit is 8 MiB, tested before reading so that a huge file is never pulled into memory.
    if (fout || grootte > MaxBestandGrootte) return std::nullopt;
    // Binary mode keeps the bytes as they are; translated line ends would shift the offsets and
    // contradict the stored lengths.
    std::ifstream in(pad, std::ios::binary);
    if (!in) return std::nullopt;
    TaalBron bron;
    bron.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || !LeesTaalPlekken(bron.data, bron.plekken)) return std::nullopt;
    return bron;
}

// The library in the data folders of `programmaMap`, then in the current
// directory. The first data folder is the program's own: looked in before
// the folders are made canonical, which costs a start more than the reading.
std::optional<TaalBron> ZoekTaalBron(const std::string& bestandsNaam, const std::string& programmaMap)
{
    // Only a library that passes every check ends the search; a damaged file is passed over like a
    // missing one and the next folder gets its turn. After a miss here the loop tries this folder
    // once more, as DataMappen lists it too.
    if (!programmaMap.empty())
        if (auto bron = LeesTaalBron((std::filesystem::path(programmaMap) / bestandsNaam).string())) return bron;
    for (const std::string& map : DataMappen(programmaMap))
        if (auto bron = LeesTaalBron((std::filesystem::path(map) / bestandsNaam).string())) return bron;
    // A bare file name is resolved against the current directory, the last place tried; its
    // failure is the failure of the whole search.
    return LeesTaalBron(bestandsNaam);
}

// Gives an empty table for nullopt, so the callers need no separate path for a failed load. The
// places are in rising order, so each text belongs at the end of the map and the hint saves a
// search.
std::map<int, std::string> AlsTabel(const std::optional<TaalBron>& bron)
{
    std::map<int, std::string> teksten;
    if (bron)
        for (const TaalPlek& p : bron->plekken)
            teksten.emplace_hint(teksten.end(), p.id, bron->data.substr(p.begin, p.lengte));
    return teksten;
}

}  // namespace

// A failed load does not keep the earlier texts: the table becomes empty and geladen_ false.
bool TaalBibliotheek::LaadBestand(const std::string& pad)
{
    const std::optional<TaalBron> bron = LeesTaalBron(pad);
    teksten_ = AlsTabel(bron);
    geladen_ = bron.has_value();
    return geladen_;
}

bool TaalBibliotheek::Laad(const std::string& bestandsNaam, const std::string& programmaMap)
{
    const std::optional<TaalBron> bron = ZoekTaalBron(bestandsNaam, programmaMap);
    teksten_ = AlsTabel(bron);
    geladen_ = bron.has_value();
    return geladen_;
}

// The pointer leads into `teksten`, where the cut text is kept. Map nodes do not move when others
// are added, so it stays valid until its entry is erased or the map is cleared, as both loaders do
// at their start. Null means an id that is not listed or not in the library.
const std::string* LeesUitBron(const TaalBron& bron, int id, std::map<int, std::string>& teksten)
{
    // Only the texts LaadTaal would load.
    const std::span<const int> ids = AlleTekstIds();
    // A linear search, because the list of ids is not sorted.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) return nullptr;
    const auto p = std::lower_bound(bron.plekken.begin(), bron.plekken.end(), id,
                                    [](const TaalPlek& a, int b) { return a.id < b; });
    // lower_bound stops at the first id that is not smaller: asked for 2004 in a library with only
    // 2003 and 2005, it lands on 2005, so the id itself must still be compared.
    if (p == bron.plekken.end() || p->id != id) return nullptr;
    // When the id is already in `teksten`, emplace leaves that text alone and gives back the entry
    // present.
    return &teksten.emplace(id, KnipTekst(std::string_view(bron.data).substr(p->begin, p->lengte))).first->second;
}

// Clears the old language first, so after false there are no texts left from it. On success no
// text is copied in bulk; the bytes stay in t.bron.
bool LaadTaalLui(Teksten& t, int taal, const std::string& programmaMap)
{
    t.Tekst.clear();
    t.ProgrammaTitel.clear();
    t.bron.reset();
    std::optional<TaalBron> bron = ZoekTaalBron(TaalBestand(taal), programmaMap);
    if (!bron) return false;
    // Moving the source is fine because its places are offsets, not pointers, and so still hold in
    // the new object. It has to be in place before the title is asked for, since t.Tekst is empty
    // at that point.
    t.bron = std::make_shared<const TaalBron>(std::move(*bron));
    t.ProgrammaTitel = t.Geef(1103);
    return true;
}

// The table keeps the full text and the cut is made on each call. A text that is present but empty
// comes back as an empty string, not as nullopt.
std::optional<std::string> TaalBibliotheek::Tekst(int id) const
{
    const auto it = teksten_.find(id);
    if (it == teksten_.end()) return std::nullopt;
    return KnipTekst(it->second);
}

// Every value other than 1 selects the second file. Despite the extension these are data files,
// which must begin with Kenmerk and are read, not loaded as code.
std::string TaalBestand(int taal) { return taal == 1 ? "trnl_nl.dll" : "tren_uk.dll"; }

// Unlike LaadTaalLui this leaves t.bron empty and copies the listed texts into t.Tekst, so the
// library object can go at the end. An id that the library lacks gets no entry, which lets TekstOf
// fall back on its default; ids in the library that are not listed are ignored.
bool LaadTaal(Teksten& t, int taal, const std::string& programmaMap)
{
    t.Tekst.clear();
    t.ProgrammaTitel.clear();
    t.bron.reset();
    TaalBibliotheek bibliotheek;
    if (!bibliotheek.Laad(TaalBestand(taal), programmaMap)) return false;
    for (int id : AlleTekstIds())
        if (auto tekst = bibliotheek.Tekst(id)) t.Tekst[id] = std::move(*tekst);
    t.ProgrammaTitel = t.Geef(1103);
    return true;
}

// The default replaces only a text that is not found; one that is found but empty is returned
// empty.
std::string TekstOf(const Teksten& t, int id, std::string_view standaard)
{
    const std::string* tekst = t.Vind(id);
    return tekst ? *tekst : std::string(standaard);
}

// These spans view constant tables that live as long as the program, so callers may keep them.
std::span<const VensterTekst> HoofdvensterTeksten() { return Hoofdvenster; }
std::span<const VensterTekst> BerichtvensterTeksten() { return Berichtvenster; }
std::span<const VensterTekst> EigenschappenTeksten() { return Eigenschappen; }
std::span<const VensterTekst> VoorbeeldvensterTeksten() { return Voorbeeldvenster; }

std::span<const int> AlleTekstIds()
{
    // Built at the first call and never changed afterwards, so the returned span stays valid and
    // later calls cost nothing.
    static const std::vector<int> ids = MaakAlleIds();
    return ids;
}

}  // namespace tr
