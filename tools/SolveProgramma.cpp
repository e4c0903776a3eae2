#include "SolveProgramma.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "commands/PuzzelLezen.h"
#include "commands/VreemdLezen.h"
#include "PuzzelKeuze.h"
#include "SolveOpties.h"
#include "commands/Veilig.h"
#include "files/Letters.h"
#include "files/Opslag.h"
#include "files/PuzzelBestand.h"
#include "commands/OplosCommando.h"
#include "commands/Oplossen.h"
#include "commands/TipZinnen.h"
#include "model/Palet.h"
#include "model/Opgelost.h"
#include "solver/Tip.h"
#include "solver/Volledig.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

namespace {

using namespace tr;

// The screen of a terminal: messages go to standard error, nothing is drawn.
class TerminalScherm : public StilScherm {
public:
    TerminalScherm(bool uitgebreid, std::function<void()> bijGebeurtenis)
        : uitgebreid_(uitgebreid), bijGebeurtenis_(std::move(bijGebeurtenis))
    {
    }

    void VerwerkGebeurtenissen() override
    {
        // The callback may be empty, and calling an empty std::function throws, hence the test.
        if (bijGebeurtenis_) bijGebeurtenis_();
    }

    Antwoord ToonBericht(const BerichtVerzoek& v) override
    {
        // A message that needs no answer is shown only with -v. A modal one is always printed and
        // answered with Ok, since nobody is there to press a button.
        if (!v.modaal && !uitgebreid_) return Antwoord::Geen;
        Schrijf(v.tekst ? *v.tekst : "message " + std::to_string(v.soort));
        return v.modaal ? Antwoord::Ok : Antwoord::Geen;
    }
    void WerkBerichtBij(const std::string& tekst) override
    {
        if (uitgebreid_) Schrijf(tekst);
    }

private:
    static void Schrijf(std::string tekst)
    {
        // The text is a copy, so the caller's string keeps its line breaks while the printed
        // message stays on one line.
        for (char& c : tekst)
            if (c == '\n' || c == '\r') c = ' ';
        std::cerr << tekst << '\n';
    }
    bool uitgebreid_;
    std::function<void()> bijGebeurtenis_;
};

// The link in /proc gives the real place of the program, even when it was started by bare name
// through the search path. Where the link cannot be read, argv[0] is resolved against the current
// folder instead.
std::string ProgrammaMap(const char* argv0)
{
    std::error_code fout;
    auto pad = std::filesystem::read_symlink("/proc/self/exe", fout);
    if (fout) pad = std::filesystem::absolute(argv0, fout);
    return pad.parent_path().string();
}

}  // namespace

namespace tr {
namespace {

// Prints the board (or, with "-o -", the result file) and saves OUTPUT.
// False when something could not be written.
bool SchrijfUitkomst(Toepassing& t, const std::string& uitvoer)
{
    const Puzzel& p = t.puzzel;
    std::string bord;
    for (int rij = 0; rij < p.Rijen; ++rij) {
        for (int kolom = 0; kolom < p.Kolommen; ++kolom)
            bord += LetterVanKleur(p.Vakken[static_cast<std::size_t>(rij * p.Kolommen + kolom)].Kleur);
        bord += '\n';
    }
    // "-o -" puts the result file where the board would go; a file named
    // "-" is never made.
    const bool naarUitvoer = uitvoer == "-";
    if (!naarUitvoer) std::cout << bord;
    // The file is still saved when the board could not be shown.
    bool geschreven = UitvoerGeschreven(SolveKop);

    if (naarUitvoer) {
        t.puzzel.PuzzelLeeg = false;
        std::cout << SchrijfPuzzel(p);
        geschreven = UitvoerGeschreven(SolveKop);
    } else if (!uitvoer.empty()) {
        t.puzzel.PuzzelLeeg = false;
        const OpslagUitkomst u = SlaBestandOp(uitvoer, SchrijfPuzzel(p));
        if (!u.Gelukt()) {
            Fout(SolveKop, "cannot write " + uitvoer + ": " + OpslagReden(t.teksten, u));
            geschreven = false;
        }
    }
    return geschreven;
}

// --full: the full solver on the clues alone; its outcome and difficulty on
// standard error, a solution (or the cells it was sure of) as the board.
int VolledigOplossen(Toepassing& t, const PuzzelKeuze& keuze, const std::string& uitvoer, double limiet)
{
    VolResultaat r;
    // Set at the end of the lambda. It separates a file that could not be read, where VoerUit
    // itself may succeed, from a finished run.
    bool gelezen = false;
    const bool zonderFout = VoerUit(t, [&] {
        if (LeesPuzzelBestand(t, keuze.pad, XmlLezer(), keuze.nummer) != Verloop::Gelukt) return;
        VolOpties opties;
        // Half a second becomes 500 milliseconds, and a fraction of a millisecond is cut off. The
        // option check keeps limiet between 0 and a million, so the product fits.
        opties.tijdslimiet = std::chrono::milliseconds(static_cast<long long>(limiet * 1000));
        try {
            r = LosVolledig(VolPuzzelUitGetallen(t.puzzel), opties);
        } catch (const std::invalid_argument&) {
            // Clues rejected with an exception count as having no solution. Caught here, they give
            // status 1; left to VoerUit they would look like a fault in the program.
            r.uitkomst = VolUitkomst::Geen;
        }
        Puzzel& p = t.puzzel;
        // Points into r, so r must not change while cellen is in use. Without a solution it is the
        // board with the cells the solver was sure of.
        const std::vector<std::uint8_t>* cellen = r.oplossingen.empty() ? &r.bord : &r.oplossingen.front();
        const std::vector<VakInhoud> codes = ModelKleuren(*cellen, true);
        for (std::size_t i = 0; i < codes.size() && i < p.Vakken.size(); ++i) {
            // An undecided cell is passed over and keeps what was read from the file.
            if ((*cellen)[i] == VolOnbeslist) continue;
            p.Vakken[i].Kleur = codes[i];
            p.Vakken[i].PuzzelKleur = KleurNaarPuzzelKleur(p, codes[i]);
        }
        gelezen = true;
    });
    if (!zonderFout || !gelezen) return 2;
    switch (r.uitkomst) {
    case VolUitkomst::Uniek: Bericht(t, BerichtVolledigUniek, MoeilijkheidNaam(t.teksten, r.moeilijkheid)); break;
    case VolUitkomst::Meerdere: Bericht(t, BerichtVolledigMeerdere, std::to_string(r.verschillen.size())); break;
    case VolUitkomst::Geen: Bericht(t, BerichtVolledigGeen); break;
    case VolUitkomst::Gestopt: Bericht(t, BerichtVolledigGestopt); break;
    }
    if (!SchrijfUitkomst(t, uitvoer)) return 2;
    // The board is printed for each outcome, but only a unique solution counts as success; one of
    // several solutions still gives 1.
    return r.uitkomst == VolUitkomst::Uniek ? 0 : 1;
}

// Colours count from 1: 1 gives A, 2 gives B and 3 gives C. The value for empty is handled first,
// as it has no letter.
char TipLetter(std::uint8_t inhoud) { return inhoud == VolLeeg ? '.' : static_cast<char>('A' + inhoud - 1); }

// --hint: one hint for the board as the file holds it, judged against the
// solution the file carries, if any.
int TipGeven(Toepassing& t, const PuzzelKeuze& keuze)
{
    std::optional<Tip> tip;
    const bool zonderFout = VoerUit(t, [&] {
        if (LeesPuzzelBestand(t, keuze.pad, XmlLezer(), keuze.nummer) != Verloop::Gelukt) return;
        // Every line showing its numbers is solved, whatever the white cells are.
        if (AlleLijnenKlaar(t.puzzel)) tip = Tip{};
        else tip = ZoekTip(VolPuzzelUitGetallen(t.puzzel), TipBord(t.puzzel), TipOplossing(t.puzzel));
    });
    if (!zonderFout || !tip) return 2;
    const int breedte = t.puzzel.Kolommen;
    auto vak = [&](int v, std::uint8_t inhoud) {
        return std::to_string(v / breedte + 1) + "," + std::to_string(v % breedte + 1) + "=" + TipLetter(inhoud);
    };
    if (tip->soort == TipSoort::Lijn) {
        std::cout << TipLijnNaam(t.teksten, tip->lijnSoort, tip->lijn) << "\n";
        std::string vakken;
        for (const TipVak& v : tip->vakken) {
            if (!vakken.empty()) vakken += ' ';
            vakken += vak(v.vak, v.waarde);
        }
        std::cout << vakken << "\n";
    } else if (tip->soort == TipSoort::MeerdereLijnen) {
        std::cout << vak(tip->vak, tip->waarde) << "\n";
    }
    std::cout << TipUitleg(t.teksten, *tip, TipKleurenVan(t.puzzel)) << "\n";
    if (!UitvoerGeschreven(SolveKop)) return 2;
    return tip->soort == TipSoort::Lijn || tip->soort == TipSoort::Opgelost ? 0 : 1;
}

// The program's solver from the board as the file holds it.
int Oplossen(Toepassing& t, const PuzzelKeuze& keuze, const SolveOpties& o)
{
    // A fault inside the program is reported (message 937) like any other
    // failure, instead of ending the process.
    auto r = OplosUitkomst::Geweigerd;
    const bool zonderFout = VoerUit(t, [&] {
        if (LeesPuzzelBestand(t, keuze.pad, XmlLezer(), keuze.nummer) != Verloop::Gelukt) return;
        // Lines longer than the step-by-step solver takes: said before it
        // starts, with the option that solves them.
        if (const auto lang = EersteTeLangeLijn(t.puzzel, t.teksten)) {
            Bericht(t, BerichtStapTeLangVolledig, lang->naam, std::to_string(lang->aantal));
            return;
        }
        OplosOpties opties;
        opties.tekenen = false;
        opties.gebeurtenisIntervalMs = 0;
        opties.strict = o.strikt;
        r = PuzzelOplossen(t, opties);
    });
    if (!zonderFout || r == OplosUitkomst::Geweigerd) return 2;
    Bericht(t, r == OplosUitkomst::Opgelost ? BerichtOpgelost : BerichtNietOpgelost);

    if (!SchrijfUitkomst(t, o.uitvoer)) return 2;
    return r == OplosUitkomst::Opgelost ? 0 : 1;
}

}  // namespace

int SolveProgramma(int argc, char** argv, const std::function<void()>& bijGebeurtenis)
{
    SolveOpties opties;
    if (const auto status = BeantwoordKop(SolveKop, LeesSolveOpties(Argumenten(argc, argv), opties))) return *status;

    TerminalScherm scherm(opties.uitgebreid, bijGebeurtenis);
    Toepassing t(scherm);
    // Each text read from the library as a message first needs it.
    if (!LaadTaalLui(t.teksten, 2, ProgrammaMap(argv[0])))
        Fout(SolveKop, "the English texts (tren_uk.dll) were not found; messages show their numbers");

    const PuzzelKeuze keuze = SplitsKeuze(opties.puzzel);
    if (opties.lijst) return LedenTonen(t, SolveKop, keuze.pad);
    if (opties.tip) return TipGeven(t, keuze);
    if (opties.volledig) return VolledigOplossen(t, keuze, opties.uitvoer, opties.limiet);
    return Oplossen(t, keuze, opties);
}

}  // namespace tr
