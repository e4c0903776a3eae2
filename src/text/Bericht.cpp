#include "text/Bericht.h"

#include <map>
#include <string_view>

#include "Versie.h"
#include "text/Teksten.h"

namespace tr {

namespace {

// One piece of a message text.
struct Stuk {
    enum Soort { Id, Letterlijk, Tekst, Keuze } soort;
    int id = 0;                // Id: the language text; Keuze: the text when the caller's text equals `waarde`
    std::string_view letterlijk;
    int nr = 0;                // Tekst, Keuze: the caller's text 1..3
    std::string_view waarde;   // Keuze
    int anders = 0;            // Keuze: the text otherwise
};

constexpr Stuk I(int id) { return {Stuk::Id, id, {}, 0, {}, 0}; }
constexpr Stuk L(std::string_view s) { return {Stuk::Letterlijk, 0, s, 0, {}, 0}; }
constexpr Stuk T(int nr) { return {Stuk::Tekst, 0, {}, nr, {}, 0}; }
constexpr Stuk Als(int nr, std::string_view waarde, int id, int anders) { return {Stuk::Keuze, id, {}, nr, waarde, anders}; }
constexpr Stuk NL = L("\n");
constexpr Stuk T1 = T(1), T2 = T(2), T3 = T(3);

// The message catalogue: kind -> the pieces of its text, joined with
// nothing between them. The title, button set and help topic are the
// caller's; the comment gives what the callers pass.
const std::map<int, std::vector<Stuk>>& Catalogus()
{
    static const std::map<int, std::vector<Stuk>> catalogus = {
        // The file reader; title 1, set 8, help = kind.
        {201, {I(6001)}},
        {202, {I(6002)}},
        {203, {I(6003)}},
        {204, {I(6004)}},
        {205, {I(6005)}},
        {206, {I(6006)}},
        // The properties dialog; title 1, set 8, help 211..215. T1 the limit.
        {211, {I(6007)}},
        {2121, {I(6008)}},
        {2122, {I(6009)}},
        {2131, {I(6010)}},
        {2132, {I(6011)}},
        {2141, {I(6012), T1}},
        {2142, {I(6013), T1}},
        {2151, {I(6014), T1}},
        {2152, {I(6015), T1}},
        // Inserting lines of a design; title 1, set 8, help 221. T1 the limit.
        {2211, {I(6221), T1}},
        {2212, {I(6222), T1}},
        {901, {I(5010)}},  // title 1, set 6: the recent file is gone
        {902, {I(5011)}},  // title 2, set 6: no errors found
        // title 2, set 6: the information text in three blocks
        // T1 the settings file, T2 the folder of the texts and help.
        {903, {I(5012), NL, I(5013), L(Versie), NL, NL, I(5014), NL, I(5015), NL, NL, I(5016), NL, I(5017), NL, NL, I(5067), T1, NL,
               I(5068), T2, NL, NL, I(5018)}},
        {904, {T1, NL, I(5019)}},  // title 1, set 8, help 218: T1 the missing file
        {905, {I(5020)}},          // title 5, set 3: save the changes first?
        {906, {I(5021)}},          // not raised
        {907, {I(5009), L(" 1")}},  // title 3, set 1, non-modal: the progress line
        {908, {I(5101)}},          // title 2, set 6: solved
        {909, {I(5102)}},          // title 2, set 6: not solved
        {911, {I(5022), NL, T1, L("?")}},                  // title 4, set 2: T1 the example's file name
        {912, {I(5023), T1, I(5024), T2, I(5025)}},        // not raised
        {913, {I(5026)}},                                  // title 1 or 5, set 6: no colour or no numbers
        {914, {I(5027), NL, T1, NL, I(5028)}},             // title 5, set 5, help 217: T1 the totals report
        {915, {T1, I(5029)}},                              // title 1, set 6: T1 names the line
        {916, {T1, I(5030), T2, I(5045)}},                 // T1 names the line, T2 the number's place
        {917, {I(5005), L(" "), T1, I(5032), T2, I(5033), T3}},  // T1 the column, T2..T3 the run's cells
        {918, {I(5006), L(" "), T1, I(5032), T2, I(5033), T3}},  // the same for a row
        {919, {I(5034), T1}},                              // T1 the crossing column
        {920, {I(5035), T1}},
        {921, {I(5036), T1}},
        {922, {I(5038), T1, I(5037), T2, I(5045)}},        // T1 the row, T2 the number
        {923, {I(5039), T1, I(5037), T2, I(5045)}},
        {924, {I(5040), T1}},                              // T1 the crossing row
        {925, {I(5041), T1}},
        {926, {I(5042), T1}},
        {927, {I(5043), T1, I(5037), T2, I(5045)}},        // T1 the column, T2 the number
        {928, {I(5044), T1, I(5037), T2, I(5045)}},
        // title 1, set 8, help 222: T1 the kind of line (2 row), T2 its index
        {929, {I(6223), Als(1, "2", 5008, 5007), L(" "), T2, L("."), I(5046), L("20"), L(".")}},
        {930, {I(5047)}},  // title 4, set 4, help 33: empty border lines
        {931, {I(5103)}},  // title 4, set 5, help 35: the design was solved
        {932, {I(5104)}},  // title 4, set 5, help 35: the design was not solved
        {933, {I(5005), L(" "), T1, I(5048), NL, I(5028)}},  // title 5, set 5, help 216: T1 the column
        {934, {I(5006), L(" "), T1, I(5048), NL, I(5028)}},  // the same for a row
        {935, {T1, I(5031)}},  // title 1, set 6: T1 names the line
        {936, {T1, I(5049)}},  // title 1, set 6: a line with more than 20 numbers; T1 names the line
        {937, {I(5050), NL, T1}},  // title 1, set 6: a fault inside the program stopped a command; T1 what failed
        {938, {I(5060), T1, L(": "), T2, NL, I(5061)}},  // title 1, set 6: T1 the file, T2 why it could not be saved
        {939, {I(5062), T1}},  // title 1, set 6: the help (T1 its name) is not there
        {941, {I(5063), T1}},  // title 1, set 6: printing T1 could not start
        {942, {I(5064)}},      // title 1, set 8, help 31: a design keeps at least one row and one column
        {943, {I(5065), T1, NL, I(5066)}},  // title 1, set 6: the image T1 cannot be read
        {944, {I(5110), NL, T1, L(" "), T2, L(".")}},  // title 1, set 8, help 944: T1 the file, T2 why it cannot be read
        {950, {I(5130), T1, NL, I(5131)}},  // title 1, set 6, help 950: the settings (T1) could not be saved
        {951, {I(5132), T1, NL, I(5133)}},  // title 1, set 6, help 951: the settings file T1 cannot be used
        {945, {I(5153), NL, T1, L(" "), T2, L(".")}},  // title 1, set 8, help 945: T1 the image, T2 why it cannot be decoded
        {946, {I(5154), L(" 0 %")}},                  // title 3, set 1, non-modal: reducing a large picture
        {1000, {T1}},
    };
    return catalogus;
}

// The texts of the open progress line.
const std::map<int, std::vector<Stuk>>& Bijwerkingen()
{
    static const std::map<int, std::vector<Stuk>> bijwerkingen = {
        {907, {I(5009), L(" "), T1}},  // T1 the pass
        {910, {I(5009), L(" "), T1, L(", "), Als(2, "1", 5005, 5006), L(" "), T3}},  // T2 1 column, T3 the line
        {940, {I(5009), L(" "), T1, L(", "), I(5051)}},  // T1 the pass: the solver's final phase of line logic
        {946, {I(5154), L(" "), T1, L(" %")}},           // T1 the percentage done
        {1000, {T1}},
    };
    return bijwerkingen;
}

std::optional<std::string> Stel(const std::map<int, std::vector<Stuk>>& tabel, const Teksten& teksten, int soort,
                                const std::string& t1, const std::string& t2, const std::string& t3)
{
    const auto it = tabel.find(soort);
    if (it == tabel.end()) return std::nullopt;
    const std::string* t[] = {&t1, &t2, &t3};
    std::string uit;
    for (const Stuk& s : it->second) {
        switch (s.soort) {
        case Stuk::Id: uit += teksten.Geef(s.id); break;
        case Stuk::Letterlijk: uit += s.letterlijk; break;
        case Stuk::Tekst: uit += *t[s.nr - 1]; break;
        case Stuk::Keuze: uit += teksten.Geef(*t[s.nr - 1] == s.waarde ? s.id : s.anders); break;
        }
    }
    return uit;
}

}  // namespace

std::optional<std::string> BerichtTekst(const Teksten& teksten, int soort, const std::string& t1,
                                        const std::string& t2, const std::string& t3)
{
    return Stel(Catalogus(), teksten, soort, t1, t2, t3);
}

std::optional<std::string> BijgewerkteTekst(const Teksten& teksten, int soort, const std::string& t1,
                                            const std::string& t2, const std::string& t3)
{
    return Stel(Bijwerkingen(), teksten, soort, t1, t2, t3);
}

std::optional<std::string> BerichtTitel(const Teksten& teksten, int titel)
{
    if (titel < 1 || titel > 5) return std::nullopt;
    return teksten.Geef(1300 + titel - 1);
}

std::vector<int> BerichtSoorten()
{
    std::vector<int> soorten;
    for (const auto& [soort, stukken] : Catalogus()) soorten.push_back(soort);
    return soorten;
}

int Bericht(Teksten& teksten, BerichtScherm& scherm, bool& afbreken, int titel, int soort, int knoppen, int help,
            const std::string& t1, const std::string& t2, const std::string& t3, bool modaal)
{
    teksten.BerichtAntwoord = AntwoordGeen;
    BerichtVerzoek v;
    v.soort = soort;
    v.titel = BerichtTitel(teksten, titel);
    v.tekst = BerichtTekst(teksten, soort, t1, t2, t3);
    v.knoppen = knoppen;
    v.help = help;
    v.modaal = modaal;
    const int antwoord = scherm.ToonBericht(v);
    if (!modaal) return AntwoordGeen;  // a button of this message answers through BerichtBeantwoord
    BerichtBeantwoord(teksten, afbreken, antwoord);
    return teksten.BerichtAntwoord;
}

void BerichtBijwerken(const Teksten& teksten, BerichtScherm& scherm, int soort, const std::string& t1,
                      const std::string& t2, const std::string& t3)
{
    if (auto tekst = BijgewerkteTekst(teksten, soort, t1, t2, t3)) scherm.WerkBerichtBij(*tekst);
}

void BerichtBeantwoord(Teksten& teksten, bool& afbreken, int antwoord)
{
    teksten.BerichtAntwoord = antwoord;
    if (antwoord == AntwoordAnnuleer) afbreken = true;
}

BerichtMaten BerichtIndeling(int knoppen, int labelHoogte)
{
    BerichtMaten m;
    m.hoogte = labelHoogte + BerichtLabelBoven + 100;
    if (knoppen < 1 || knoppen > 8) return m;

    using enum BerichtKnop;
    struct Plaats {
        BerichtKnop knop;
        int p;
    };
    std::vector<Plaats> plaatsen;
    int w = 350;
    switch (knoppen) {
    case 1: plaatsen = {{Annuleer, w / 2}}; break;
    case 2: plaatsen = {{Ja, w / 3}, {Nee, (w / 3) * 2}}; break;
    case 3: w = 450; plaatsen = {{Ja, w / 4}, {Nee, w / 2}, {Annuleer, (w / 4) * 3}}; break;
    case 4:
        w = 550;
        plaatsen = {{Ja, w / 5}, {Nee, (w / 5) * 2}, {Annuleer, (w / 5) * 3}, {Help, (w / 5) * 4}};
        break;
    case 5: w = 450; plaatsen = {{Ja, w / 4}, {Nee, w / 2}, {Help, (w / 4) * 3}}; break;
    case 6: plaatsen = {{Ok, w / 2}}; break;
    case 7: plaatsen = {{Ok, w / 3}, {Annuleer, (w / 3) * 2}}; break;
    case 8: plaatsen = {{Ok, w / 3}, {Help, (w / 3) * 2}}; break;
    }
    m.knoppenGeldig = true;
    m.breedte = w;
    m.labelBreedte = w - 10;
    const int boven = labelHoogte + BerichtLabelBoven + 20;
    for (const auto& [knop, p] : plaatsen) m.knoppen.push_back({knop, p - 37, boven});
    return m;
}

}  // namespace tr
