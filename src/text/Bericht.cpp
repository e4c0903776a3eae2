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

// Button sets of the message dialog.
namespace Set {
constexpr int Annuleer = 1, JaNee = 2, JaNeeAnnuleer = 3, JaNeeAnnuleerHelp = 4, JaNeeHelp = 5, Ok = 6,
              OkAnnuleer = 7, OkHelp = 8;
}

// One message: how it is shown and the pieces of its text, joined with
// nothing between them.
struct Vorm {
    BerichtOpmaak opmaak;
    std::vector<Stuk> stukken;
};

Vorm V(int titel, int knoppen, int help, std::vector<Stuk> stukken)
{
    return {{titel, knoppen, help, true}, std::move(stukken)};
}
Vorm NietModaal(int titel, int knoppen, int help, std::vector<Stuk> stukken)
{
    return {{titel, knoppen, help, false}, std::move(stukken)};
}

// The message catalogue: kind -> title kind, button set, help topic, text.
const std::map<int, Vorm>& Catalogus()
{
    constexpr int Fout = TitelFout, Mededeling = TitelMededeling, Oplossen = TitelOplossen, Vraag = TitelVraag,
                  Opslaan = TitelOpslaan;
    constexpr int Alle = HelpAlleBerichten;
    static const std::map<int, Vorm> catalogus = {
        // The file reader: each failure has its own help page.
        {FoutVorm, V(Fout, Set::OkHelp, FoutVorm, {I(6001)})},
        {FoutVersie, V(Fout, Set::OkHelp, FoutVersie, {I(6002)})},
        {FoutGeenKleurA, V(Fout, Set::OkHelp, FoutGeenKleurA, {I(6003)})},
        {FoutGelijkeKleur, V(Fout, Set::OkHelp, FoutGelijkeKleur, {I(6004)})},
        {FoutRijen, V(Fout, Set::OkHelp, FoutRijen, {I(6005)})},
        {FoutKolommen, V(Fout, Set::OkHelp, FoutKolommen, {I(6006)})},
        // The properties dialog. T1 the limit.
        {BerichtGeenNaam, V(Fout, Set::OkHelp, 211, {I(6007)})},
        {BerichtGeenKolommen, V(Fout, Set::OkHelp, 212, {I(6008)})},
        {BerichtGeenRijen, V(Fout, Set::OkHelp, 212, {I(6009)})},
        {BerichtGeenMaxKolom, V(Fout, Set::OkHelp, 213, {I(6010)})},
        {BerichtGeenMaxRij, V(Fout, Set::OkHelp, 213, {I(6011)})},
        {BerichtKolommenTeGroot, V(Fout, Set::OkHelp, 214, {I(6012), T1})},
        {BerichtRijenTeGroot, V(Fout, Set::OkHelp, 214, {I(6013), T1})},
        {BerichtMaxKolomTeGroot, V(Fout, Set::OkHelp, 215, {I(6014), T1})},
        {BerichtMaxRijTeGroot, V(Fout, Set::OkHelp, 215, {I(6015), T1})},
        // Inserting lines of a design. T1 the limit.
        {BerichtTeVeelKolommen, V(Fout, Set::OkHelp, 221, {I(6221), T1})},
        {BerichtTeVeelRijen, V(Fout, Set::OkHelp, 221, {I(6222), T1})},
        {BerichtRecentWeg, V(Fout, Set::Ok, Alle, {I(5010)})},
        {BerichtGeenFouten, V(Mededeling, Set::Ok, Alle, {I(5011)})},
        // The information text in three blocks; T1 the settings file, T2 the
        // folder of the texts and help, T3 where the open puzzle came from
        // (empty, or a block of its own starting with a blank line).
        {BerichtInformatie,
         V(Mededeling, Set::Ok, Alle,
           {I(5012), NL, I(5013), L(Versie), NL, NL, I(5014), NL, I(5015), NL, NL, I(5016), NL, I(5017), NL, NL,
            I(5067), T1, NL, I(5068), T2, T3, NL, NL, I(5018)})},
        {BerichtBestandOntbreekt, V(Fout, Set::OkHelp, 218, {T1, NL, I(5019)})},  // T1 the missing file
        {BerichtEerstOpslaan, V(Opslaan, Set::JaNeeAnnuleer, Alle, {I(5020)})},
        {BerichtNogNietEigen, V(Opslaan, Set::JaNeeAnnuleer, Alle, {I(5621)})},
        {BerichtBestandVeranderd, V(Vraag, Set::JaNee, Alle, {T1, NL, I(5622)})},  // T1 the file
        {BerichtDoorgaan, V(Vraag, Set::JaNee, Alle, {I(5021)})},
        {BerichtVoortgang, NietModaal(Oplossen, Set::Annuleer, Alle, {I(5009), L(" 1")})},
        {BerichtOpgelost, V(Mededeling, Set::Ok, Alle, {I(5101)})},
        {BerichtNietOpgelost, V(Mededeling, Set::Ok, Alle, {I(5102)})},
        {BerichtOpgelostAnders, V(Mededeling, Set::Ok, Alle, {I(5101), NL, I(5620)})},
        {BerichtVoorbeeldOpslaan, V(Vraag, Set::JaNee, Alle, {I(5022), NL, T1, L("?")})},  // T1 the example's file name
        {BerichtRegelFout, V(Fout, Set::Ok, Alle, {I(5023), T1, I(5024), T2, I(5025)})},
        // No colour in a design; checking typed numbers shows it as a save question.
        {BerichtGeenKleur, V(Fout, Set::Ok, Alle, {I(5026)})},
        {BerichtTotalenOngelijk, V(Opslaan, Set::JaNeeHelp, 217, {I(5027), NL, T1, NL, I(5028)})},  // T1 the totals
        // The solver: T1 names the line, or gives its number.
        {BerichtTeVeelRuns, V(Fout, Set::Ok, Alle, {T1, I(5029)})},
        {BerichtGetalPastNiet, V(Fout, Set::Ok, Alle, {T1, I(5030), T2, I(5045)})},  // T2 the number's place
        // T1 the line, T2..T3 the run's cells
        {BerichtRunZonderGetalKolom, V(Fout, Set::Ok, Alle, {I(5005), L(" "), T1, I(5032), T2, I(5033), T3})},
        {BerichtRunZonderGetalRij, V(Fout, Set::Ok, Alle, {I(5006), L(" "), T1, I(5032), T2, I(5033), T3})},
        {BerichtTeVeelAInKolom, V(Fout, Set::Ok, Alle, {I(5034), T1})},  // T1 the crossing column
        {BerichtTeVeelBInKolom, V(Fout, Set::Ok, Alle, {I(5035), T1})},
        {BerichtTeVeelCInKolom, V(Fout, Set::Ok, Alle, {I(5036), T1})},
        {BerichtRijVooruit, V(Fout, Set::Ok, Alle, {I(5038), T1, I(5037), T2, I(5045)})},  // T1 the row, T2 the number
        {BerichtRijAchteruit, V(Fout, Set::Ok, Alle, {I(5039), T1, I(5037), T2, I(5045)})},
        {BerichtTeVeelAInRij, V(Fout, Set::Ok, Alle, {I(5040), T1})},  // T1 the crossing row
        {BerichtTeVeelBInRij, V(Fout, Set::Ok, Alle, {I(5041), T1})},
        {BerichtTeVeelCInRij, V(Fout, Set::Ok, Alle, {I(5042), T1})},
        // T1 the column, T2 the number
        {BerichtKolomVooruit, V(Fout, Set::Ok, Alle, {I(5043), T1, I(5037), T2, I(5045)})},
        {BerichtKolomAchteruit, V(Fout, Set::Ok, Alle, {I(5044), T1, I(5037), T2, I(5045)})},
        // T1 the kind of line (2 row), T2 its index
        {BerichtOntwerpTeVeelGetallen,
         V(Fout, Set::OkHelp, 222, {I(6223), Als(1, "2", 5008, 5007), L(" "), T2, L("."), I(5046), L("20"), L(".")})},
        {BerichtLegeRand, V(Vraag, Set::JaNeeAnnuleerHelp, 33, {I(5047)})},
        {BerichtOntwerpOpgelost, V(Vraag, Set::JaNeeHelp, 35, {I(5103)})},
        {BerichtOntwerpNietOpgelost, V(Vraag, Set::JaNeeHelp, 35, {I(5104)})},
        // T1 the column or row
        {BerichtKolomTeKort, V(Opslaan, Set::JaNeeHelp, 216, {I(5005), L(" "), T1, I(5048), NL, I(5028)})},
        {BerichtRijTeKort, V(Opslaan, Set::JaNeeHelp, 216, {I(5006), L(" "), T1, I(5048), NL, I(5028)})},
        {BerichtPastNietMeer, V(Fout, Set::Ok, Alle, {T1, I(5031)})},
        {BerichtTeVeelGetallen, V(Fout, Set::Ok, Alle, {T1, I(5049)})},
        // T1 the line, T2 its count of numbers.
        {BerichtStapTeLang, V(Vraag, Set::JaNeeHelp, HelpVolledig, {T1, I(5052), T2, I(5053), L(" "), I(5054)})},
        {BerichtStapTeLangVolledig, V(Fout, Set::Ok, HelpVolledig, {T1, I(5052), T2, I(5053), L(" "), I(5055)})},
        {BerichtInterneFout, V(Fout, Set::Ok, Alle, {I(5050), NL, T1})},  // T1 what failed
        // T1 the file, T2 why it could not be saved
        {BerichtNietOpgeslagen, V(Fout, Set::Ok, Alle, {I(5060), T1, L(": "), T2, NL, I(5061)})},
        {BerichtNietGeschreven, V(Fout, Set::Ok, Alle, {I(5060), T1, L(": "), T2, NL, I(5623)})},
        {BerichtGeenHelp, V(Fout, Set::Ok, Alle, {I(5062), T1})},                // T1 the help's name
        {BerichtNietAfgedrukt, V(Fout, Set::Ok, HelpAfdrukken, {I(5063), T1})},  // T1 what was to be printed
        {BerichtAlleLijnenWeg, V(Fout, Set::OkHelp, 31, {I(5064)})},
        {BerichtGeenAfbeelding, V(Fout, Set::Ok, Alle, {I(5065), T1, NL, I(5066)})},  // T1 the image
        // T1 the file, T2 why it cannot be opened
        {BerichtNietGeopend, V(Fout, Set::OkHelp, BerichtNietGeopend, {I(5110), NL, T1, L(" "), T2, L(".")})},
        {BerichtInstellingenNietBewaard,
         V(Fout, Set::Ok, BerichtInstellingenNietBewaard, {I(5130), T1, NL, I(5131)})},  // T1 the settings file
        {BerichtInstellingenOnbruikbaar, V(Fout, Set::Ok, BerichtInstellingenOnbruikbaar, {I(5132), T1, NL, I(5133)})},
        // T1 the image, T2 why it cannot be decoded
        {BerichtAfbeeldingOnleesbaar,
         V(Fout, Set::OkHelp, BerichtAfbeeldingOnleesbaar, {I(5153), NL, T1, L(" "), T2, L(".")})},
        {BerichtAfbeeldingVoortgang, NietModaal(Oplossen, Set::Annuleer, Alle, {I(5154), L(" 0 %")})},
        // T1 the file, T2 why it was refused
        // The full solver. T1: the difficulty's name, or the number of cells
        // in which two solutions differ.
        {BerichtVolledigBezig, NietModaal(Oplossen, Set::Annuleer, HelpVolledig, {I(5300), L(" 0")})},
        {BerichtVolledigUniek, V(Mededeling, Set::Ok, HelpVolledig, {I(5301), T1, L(".")})},
        {BerichtVolledigMeerdere, V(Mededeling, Set::Ok, HelpVolledig, {I(5302), T1, I(5303)})},
        {BerichtVolledigGeen, V(Mededeling, Set::Ok, HelpVolledig, {I(5304)})},
        {BerichtVolledigGestopt, V(Mededeling, Set::Ok, HelpVolledig, {I(5305)})},
        {BerichtOntwerpUniek, V(Vraag, Set::JaNeeHelp, 35, {I(5306), T1, I(5307)})},
        {BerichtOntwerpMeerdere, V(Vraag, Set::JaNeeHelp, 35, {I(5308), T1, I(5309)})},
        {BerichtOntwerpOnbeslist, V(Vraag, Set::JaNeeHelp, 35, {I(5310)})},
        // Puzzles of other formats: one page on opening them.
        {BerichtVreemdNietGelezen, V(Fout, Set::OkHelp, HelpAndereVormen, {I(5200), NL, T1, L(" "), T2, L(".")})},
        // T1 the file, T2 the totals
        {BerichtVreemdeTotalen, V(Mededeling, Set::OkHelp, HelpAndereVormen, {T1, L(":"), NL, I(5027), NL, T2, NL, I(5216)})},
        // T1 the file, T2 the first line where goal and clues differ
        {BerichtVreemdDoelTegen, V(Mededeling, Set::OkHelp, HelpAndereVormen, {T1, L(":"), NL, I(5501), T2, L("."), NL, I(5502)})},
        // The random puzzle. T1 the difficulty it has.
        {BerichtZaadOngeldig, V(Fout, Set::OkHelp, HelpWillekeurig, {I(5332)})},
        {BerichtWillekeurigBezig, NietModaal(TitelMaken, Set::Annuleer, HelpWillekeurig, {I(5331), L(" 0 %")})},
        {BerichtAndereMoeilijkheid, V(Mededeling, Set::OkHelp, HelpWillekeurig, {I(5333), T1, L(".")})},
        // The hint. T1 its explanation.
        {BerichtTip, V(Vraag, Set::JaNeeHelp, HelpTip, {T1, NL, NL, I(5440)})},
        {BerichtTipFouten, V(Vraag, Set::JaNeeHelp, HelpTip, {T1, L(" "), I(5441)})},
        {BerichtTipUitleg, V(Mededeling, Set::OkHelp, HelpTip, {T1})},
        {BerichtTipBezig, NietModaal(Oplossen, Set::Annuleer, HelpTip, {I(5613), L(" 0 %")})},
        // The progress store. T1 the reason, or the titles of the boards kept.
        {BerichtVoortgangFout, V(Mededeling, Set::OkHelp, HelpVoortgang, {T1})},
        {BerichtBordTeruggehaald, V(Mededeling, Set::OkHelp, HelpVoortgang, {I(5720), L(" "), T1, L(" "), I(5726)})},
        // The library.
        {BerichtAllesOpgelost, V(Mededeling, Set::OkHelp, HelpBibliotheek, {I(5781)})},
        {BerichtVrij, V(Mededeling, Set::Ok, Alle, {T1})},
    };
    return catalogus;
}

// The texts of the open progress line.
const std::map<int, std::vector<Stuk>>& Bijwerkingen()
{
    static const std::map<int, std::vector<Stuk>> bijwerkingen = {
        {BerichtVoortgang, {I(5009), L(" "), T1}},  // T1 the pass
        // T2 1 for a column, T3 the line
        {BerichtVoortgangLijn, {I(5009), L(" "), T1, L(", "), Als(2, "1", 5005, 5006), L(" "), T3}},
        {BerichtVoortgangSlot, {I(5009), L(" "), T1, L(", "), I(5051)}},  // T1 the pass: the final phase of line logic
        {BerichtAfbeeldingVoortgang, {I(5154), L(" "), T1, L(" %")}},     // T1 the percentage done
        {BerichtVolledigBezig, {I(5300), L(" "), T1}},  // T1 the seconds so far
        {BerichtWillekeurigBezig, {I(5331), L(" "), T1, L(" %")}},  // T1 the percentage of the work allowed done
        {BerichtTipBezig, {I(5613), L(" "), T1, L(" %")}},          // T1 the share of its limit of work used
        {BerichtVrij, {T1}},
    };
    return bijwerkingen;
}

std::string Stel(const std::vector<Stuk>& stukken, const Teksten& teksten, const std::string& t1, const std::string& t2,
                 const std::string& t3)
{
    const std::string* t[] = {&t1, &t2, &t3};
    std::string uit;
    for (const Stuk& s : stukken) {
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

std::optional<BerichtOpmaak> BerichtVormVan(BerichtSoort soort)
{
    const auto it = Catalogus().find(soort);
    if (it == Catalogus().end()) return std::nullopt;
    return it->second.opmaak;
}

std::optional<std::string> BerichtTekst(const Teksten& teksten, BerichtSoort soort, const std::string& t1,
                                        const std::string& t2, const std::string& t3)
{
    const auto it = Catalogus().find(soort);
    if (it == Catalogus().end()) return std::nullopt;
    return Stel(it->second.stukken, teksten, t1, t2, t3);
}

std::optional<std::string> BijgewerkteTekst(const Teksten& teksten, BerichtSoort soort, const std::string& t1,
                                            const std::string& t2, const std::string& t3)
{
    const auto it = Bijwerkingen().find(soort);
    if (it == Bijwerkingen().end()) return std::nullopt;
    return Stel(it->second, teksten, t1, t2, t3);
}

std::optional<std::string> BerichtTitel(const Teksten& teksten, int titel)
{
    if (titel == TitelMaken) return teksten.Geef(5550);  // came after the five of 1300..1304
    if (titel < 1 || titel > 5) return std::nullopt;
    return teksten.Geef(1300 + titel - 1);
}

std::vector<BerichtSoort> BerichtSoorten()
{
    std::vector<BerichtSoort> soorten;
    for (const auto& [soort, vorm] : Catalogus()) soorten.push_back(static_cast<BerichtSoort>(soort));
    return soorten;
}

Antwoord BerichtMetTitel(Teksten& teksten, BerichtScherm& scherm, bool& afbreken, int titel, BerichtSoort soort,
                    const std::string& t1, const std::string& t2, const std::string& t3)
{
    teksten.BerichtAntwoord = Antwoord::Geen;
    const BerichtOpmaak opmaak = BerichtVormVan(soort).value_or(BerichtOpmaak{});
    BerichtVerzoek v;
    v.soort = soort;
    v.titel = BerichtTitel(teksten, titel);
    v.tekst = BerichtTekst(teksten, soort, t1, t2, t3);
    v.knoppen = opmaak.knoppen;
    v.help = opmaak.help;
    v.modaal = opmaak.modaal;
    const Antwoord antwoord = scherm.ToonBericht(v);
    if (!v.modaal) return Antwoord::Geen;  // a button of this message answers through BerichtBeantwoord
    BerichtBeantwoord(teksten, afbreken, antwoord);
    return teksten.BerichtAntwoord;
}

Antwoord Bericht(Teksten& teksten, BerichtScherm& scherm, bool& afbreken, BerichtSoort soort, const std::string& t1,
            const std::string& t2, const std::string& t3)
{
    const int titel = BerichtVormVan(soort).value_or(BerichtOpmaak{}).titel;
    return BerichtMetTitel(teksten, scherm, afbreken, titel, soort, t1, t2, t3);
}

void BerichtBijwerken(const Teksten& teksten, BerichtScherm& scherm, BerichtSoort soort, const std::string& t1,
                      const std::string& t2, const std::string& t3)
{
    if (auto tekst = BijgewerkteTekst(teksten, soort, t1, t2, t3)) scherm.WerkBerichtBij(*tekst);
}

void BerichtBeantwoord(Teksten& teksten, bool& afbreken, Antwoord antwoord)
{
    teksten.BerichtAntwoord = antwoord;
    if (antwoord == Antwoord::Annuleer) afbreken = true;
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
