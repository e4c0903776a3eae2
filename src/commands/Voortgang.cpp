/*
 * Keeps the player's board, ticks and time for the puzzle being solved in a store, under a key
 * made from the puzzle. VolgPuzzel sets the key and brings the kept board back, NaOpdracht
 * compares the board with the last one written after a command, and PlanSchrijven and
 * SchrijfVoortgang carry a change to the store. They share t.gevolgd: an empty key there means
 * that no puzzle is followed, and its teSchrijven marks a write that still waits. The clock runs
 * in stretches that Herstart opens and closes, so call it after changing a condition it tests.
 * Call LaatPuzzelLos while the old puzzle is still on the board.
 */
#include "commands/Voortgang.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "editing/Geschiedenis.h"
#include "editing/Ongedaan.h"
#include "files/PuzzelSleutel.h"
#include "model/Opgelost.h"
#include "model/Palet.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

constexpr int TekstTeruggehaald = 5720, TekstTeruggehaaldEind = 5726, TekstTijd = 5721, TekstOpgelostIn = 5722,
              TekstMetHulp = 5723, TekstBeste = 5724, TekstBesteMetHulp = 5725;

std::int64_t Nu(const VoortgangStaat& g)
{
    // A clock set in the state takes the place of the system's. The steady clock does not jump
    // when the time of day is changed, but its values mean something only as differences, so they
    // are not what the store gets.
    if (g.klok) return g.klok();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t WandNu(const VoortgangStaat& g)
{
    // Wall time in whole seconds since 1970, because VolgPuzzel compares it with the time a file
    // was written.
    if (g.wandklok) return g.wandklok();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct Bord {
    std::vector<std::uint8_t> vakken, vinkjes;
    bool operator==(const Bord&) const = default;
};

Bord BordVan(const Puzzel& p)
{
    Bord b;
    b.vakken.reserve(p.Vakken.size());
    for (const TVak& v : p.Vakken) b.vakken.push_back(static_cast<std::uint8_t>(Nummer(v.Kleur)));
    b.vinkjes.reserve(p.GetalVakken.size());
    for (const TGetalVak& g : p.GetalVakken) b.vinkjes.push_back(g.Gevinkt ? 1 : 0);
    return b;
}

// The board as it stands differs from the one last written.
bool Veranderd(const Puzzel& p, const VoortgangStaat& g)
{
    // Sizes come first: a board of another size counts as changed, and the loops below may then
    // index both sides with the same i.
    if (p.Vakken.size() != g.vakken.size() || p.GetalVakken.size() != g.vinkjes.size()) return true;
    for (std::size_t i = 0; i < p.Vakken.size(); ++i)
        if (Nummer(p.Vakken[i].Kleur) != g.vakken[i]) return true;
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i)
        if ((p.GetalVakken[i].Gevinkt ? 1 : 0) != g.vinkjes[i]) return true;
    return false;
}

bool Volgt(const Toepassing& t) { return !t.gevolgd.sleutel.empty() && t.voortgang != nullptr; }

// Whether the time runs now; started or stopped to match.
void Herstart(Toepassing& t)
{
    VoortgangStaat& g = t.gevolgd;
    // All four conditions must hold for time to count. When nothing has to change neither branch
    // below runs, so calling this twice does no harm.
    const bool moet = Volgt(t) && g.actief && !g.opgelost && t.weergave.Modus == Modus::Oplossen;
    if (moet && !g.loopt) g.loopt = Nu(g);
    if (!moet && g.loopt) {
        // The stretch is added to the total before its start is forgotten. The lower bound of 0
        // keeps a clock that went back from taking away time already played.
        g.gespeeldMs += std::max<std::int64_t>(0, Nu(g) - *g.loopt);
        g.loopt.reset();
    }
}

std::int64_t SpeelMs(const VoortgangStaat& g)
{
    // The total of the closed stretches plus the one still running: 60000 ms with a stretch begun
    // 1500 ms ago gives 61500.
    return g.gespeeldMs + (g.loopt ? std::max<std::int64_t>(0, Nu(g) - *g.loopt) : 0);
}

void MeldFout(Toepassing& t, VoortgangReden r, const std::string& pad)
{
    // One message per session: foutGemeld is carried over by LaatPuzzelLos, so a store that keeps
    // failing does not interrupt after every move.
    if (r == VoortgangReden::Gelukt || t.gevolgd.foutGemeld) return;
    t.gevolgd.foutGemeld = true;
    std::string tekst = t.teksten.Geef(VoortgangTekst(r));
    if (const auto plek = tekst.find("%1"); plek != std::string::npos) tekst.replace(plek, 2, pad);
    Bericht(t, BerichtVoortgangFout, tekst);
}

// Asks for the write of what waits: at once after a second without one,
// else when the second is over.
void PlanSchrijven(Toepassing& t)
{
    VoortgangStaat& g = t.gevolgd;
    g.teSchrijven = true;
    // Without a timer to ask, the write happens now, with no wait between writes.
    if (!g.planSchrijven) {
        SchrijfVoortgang(t);
        return;
    }
    // A first write counts as a full second ago, so it waits 0 ms. With the last one 300 ms ago
    // the wait is 700 ms; with 2500 ms the clamp turns -1500 into 0.
    const std::int64_t sinds = g.geschreven ? Nu(g) - *g.geschreven : VoortgangSchrijfMs;
    g.planSchrijven(static_cast<int>(std::clamp<std::int64_t>(VoortgangSchrijfMs - sinds, 0, VoortgangSchrijfMs)));
}

// Puts `doel` on the board as one undoable step.
void ZetBordAlsStap(Toepassing& t, const Bord& doel)
{
    Puzzel& p = t.puzzel;
    BordContext c = Context(t);
    // The step must be open before the first change is noted, since the cells and ticks below are
    // recorded in it and one Undo has to take them all back.
    StartOngedaanStap(c, StapSoort::Vakken);
    OngedaanGeschiedenis& h = t.bewerking.geschiedenis;
    for (std::size_t i = 0; i < p.Vakken.size() && i < doel.vakken.size(); ++i) {
        TVak& v = p.Vakken[i];
        const VakInhoud nieuw = VakInhoudVan(doel.vakken[i]);
        if (v.Kleur == nieuw) continue;
        // The old colour is noted before it is overwritten, under the cell's number, which counts
        // from 1. Cells that are already right are skipped and take no room in the step.
        h.NoteerBordVak(static_cast<int>(i + 1), v.PuzzelKleur);
        v.Kleur = nieuw;
        v.PuzzelKleur = KleurNaarPuzzelKleur(p, nieuw);
    }
    for (std::size_t i = 0; i < p.GetalVakken.size() && i < doel.vinkjes.size(); ++i) {
        TGetalVak& g = p.GetalVakken[i];
        const bool nieuw = doel.vinkjes[i] != 0;
        if (g.Gevinkt == nieuw) continue;
        h.NoteerAfgevinkt(g.Nummer, g.Gevinkt);
        g.Gevinkt = nieuw;
    }
    VergeetTip(c);
    MarkeerBord(c);
    MarkeerVoorbeeld(c);
}

// A kept board fits the puzzle when its sizes do (the key makes a clash
// unlikely; a damaged row must not reach past the board).
bool Past(const Puzzel& p, const VoortgangStand& s)
{
    // VolgPuzzel indexes the kept vectors by the puzzle's own sizes, so equal lengths are what
    // keeps its loops within bounds. The colour range is checked too, because each value is turned
    // back into a VakInhoud.
    if (s.kolommen != p.Kolommen || s.rijen != p.Rijen || s.vakken.size() != p.Vakken.size() ||
        s.vinkjes.size() != p.GetalVakken.size())
        return false;
    return std::all_of(s.vakken.begin(), s.vakken.end(), [](std::uint8_t v) {
        return v >= Nummer(VakInhoud::A) && v <= Nummer(VakInhoud::Wit);
    });
}

}  // namespace

void StartVoortgang(Toepassing& t, VoortgangOpslag* opslag, VoortgangReden reden, const std::string& pad,
                    const std::vector<VoortgangStand>& achtergelaten)
{
    // Only the pointer is kept, and later writes go through it, so the store has to live as long
    // as puzzles are followed. Null means that nothing is followed.
    t.voortgang = opslag;
    MeldFout(t, reden, pad);
    if (achtergelaten.empty()) return;
    std::string namen;
    for (const VoortgangStand& s : achtergelaten) {
        if (!namen.empty()) namen += ", ";
        namen += "\"" + (s.titel.empty() ? s.sleutel : s.titel) + "\"";
    }
    Bericht(t, BerichtBordTeruggehaald, namen);
}

void VolgPuzzel(Toepassing& t, const std::string& pad, const std::string& titel, std::int64_t bestandTijd)
{
    VoortgangStaat& g = t.gevolgd;
    // The new puzzle is already in t.puzzel here. If one with another key is still followed,
    // SchrijfVoortgang sees that the keys differ and drops the waiting write.
    LaatPuzzelLos(t);
    if (t.voortgang == nullptr || t.weergave.Modus != Modus::Oplossen) return;
    Puzzel& p = t.puzzel;
    std::optional<VoortgangStand> kept;
    const std::string sleutel = PuzzelSleutel(p);
    const VoortgangReden r = t.voortgang->Lees(sleutel, kept);
    // After a failed read the key stays empty, so this puzzle is not followed and its row in the
    // store is not written over.
    if (r != VoortgangReden::Gelukt) {
        MeldFout(t, r, {});
        return;
    }
    g.sleutel = sleutel;
    // Where it can be opened again: a file that exists (a generated puzzle has none).
    std::error_code fout;
    // The error code overloads make a path that cannot be examined count as no file instead of
    // throwing. The absolute path still holds when the working directory changes.
    if (!pad.empty() && std::filesystem::is_regular_file(pad, fout)) g.pad = std::filesystem::absolute(pad, fout).string();
    g.titel = titel;
    const Bord bestand = BordVan(p);
    // The file's board is the starting point for Veranderd: just opening a puzzle without kept
    // progress does not count as a change.
    g.vakken = bestand.vakken;
    g.vinkjes = bestand.vinkjes;
    if (kept && Past(p, *kept)) {
        g.gespeeldMs = kept->seconden * 1000;
        g.opgelost = kept->opgelost;
        g.metHulp = kept->metHulp;
        g.besteTijd = kept->besteTijd;
        g.besteMetHulp = kept->besteMetHulp;
        const Bord bewaard{kept->vakken, kept->vinkjes};
        if (!(bewaard == bestand)) {
            // The file's board wins only when it was written after the board was kept.
            const bool bestandWint = p.BestandSoort == BestandSoort::Bezig && bestandTijd > kept->gewijzigd;
            // The kept board is first set directly, outside the history, so that the step to the
            // file's board has it as its old contents and one Undo brings it back.
            if (bestandWint) {
                for (std::size_t i = 0; i < p.Vakken.size(); ++i) {
                    p.Vakken[i].Kleur = VakInhoudVan(bewaard.vakken[i]);
                    p.Vakken[i].PuzzelKleur = KleurNaarPuzzelKleur(p, p.Vakken[i].Kleur);
                }
                for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) p.GetalVakken[i].Gevinkt = bewaard.vinkjes[i] != 0;
                ZetBordAlsStap(t, bestand);
            } else {
                ZetBordAlsStap(t, bewaard);
            }
            // This is what the store holds. If the file's board won, the board on screen now
            // differs from it, and the next NaOpdracht plans a write.
            g.vakken = bewaard.vakken;
            g.vinkjes = bewaard.vinkjes;
        }
    }
    Herstart(t);
}

void LaatPuzzelLos(Toepassing& t)
{
    VoortgangStaat& g = t.gevolgd;
    if (Volgt(t)) {
        // Closes the stretch if the time should no longer run, for instance because the mode has
        // changed already. Otherwise it is left running and closed below.
        Herstart(t);
        // The time played is written even when the board did not change.
        if (g.loopt || g.gespeeldMs > 0) g.teSchrijven = true;
        if (g.loopt) {
            g.gespeeldMs += std::max<std::int64_t>(0, Nu(g) - *g.loopt);
            g.loopt.reset();
        }
        SchrijfVoortgang(t);
    }
    // The state of the puzzle is cleared, while what belongs to the session stays: whether the
    // window is active, whether an error was told, the clocks and the timer.
    VoortgangStaat leeg;
    leeg.actief = g.actief;
    leeg.foutGemeld = g.foutGemeld;
    leeg.klok = std::move(g.klok);
    leeg.wandklok = std::move(g.wandklok);
    leeg.planSchrijven = std::move(g.planSchrijven);
    g = std::move(leeg);
}

void NaOpdracht(Toepassing& t)
{
    VoortgangStaat& g = t.gevolgd;
    // The mark is taken and cleared before any return, so help begun in one command cannot be
    // charged to a later one.
    const bool hulp = g.hulpBezig;
    g.hulpBezig = false;
    if (!Volgt(t) || t.weergave.Modus != Modus::Oplossen) return;
    const Puzzel& p = t.puzzel;
    if (!Veranderd(p, g)) return;
    // Set before the test for a solve, so that a board finished by the solver goes to the best
    // time with help and not to the player's own.
    if (hulp) g.metHulp = true;
    if (!g.opgelost && AlleLijnenKlaar(p)) {
        // The solved moment: the time stops and the best time is kept.
        Herstart(t);
        const std::int64_t s = SpeelSeconden(t);
        g.opgelost = true;
        g.opgelostIn = s;
        // A board solved again by Undo or Redo (of starting again) was solved
        // before: no new best time.
        auto& beste = g.metHulp ? g.besteMetHulp : g.besteTijd;
        if (!t.bewerking.geschiedenis.KanOpnieuw() && (!beste || s < *beste)) beste = s;
        // With opgelost now true this call closes the stretch, and SpeelSeconden stays at the time
        // of the solve.
        Herstart(t);
    }
    PlanSchrijven(t);
}

void SchrijfVoortgang(Toepassing& t)
{
    VoortgangStaat& g = t.gevolgd;
    if (!Volgt(t) || !g.teSchrijven) return;
    const Puzzel& p = t.puzzel;
    // A command stopped by a fault may have put another puzzle back: its
    // board is not this key's.
    if (PuzzelSleutel(p) != g.sleutel) {
        g.sleutel.clear();
        g.teSchrijven = false;
        return;
    }
    VoortgangStand s;
    s.sleutel = g.sleutel;
    s.kolommen = p.Kolommen;
    s.rijen = p.Rijen;
    Bord b = BordVan(p);
    s.vakken = b.vakken;
    s.vinkjes = b.vinkjes;
    s.seconden = SpeelSeconden(t);
    s.opgelost = g.opgelost;
    s.besteTijd = g.besteTijd;
    s.metHulp = g.metHulp;
    s.besteMetHulp = g.besteMetHulp;
    s.gewijzigd = WandNu(g);
    s.pad = g.pad;
    s.titel = g.titel;
    const VoortgangReden r = t.voortgang->Schrijf(s);
    // Also set when the write failed, so that a new try keeps the same distance. teSchrijven then
    // stays true and the board counts as unwritten.
    g.geschreven = Nu(g);
    if (r != VoortgangReden::Gelukt) {
        MeldFout(t, r, {});
        return;
    }
    g.teSchrijven = false;
    g.vakken = std::move(b.vakken);
    g.vinkjes = std::move(b.vinkjes);
}

void ZetSpeelActief(Toepassing& t, bool actief)
{
    VoortgangStaat& g = t.gevolgd;
    // Remembered before Herstart, because only a stretch that ends here needs a write; going
    // active starts one and has nothing new to keep.
    const bool liep = g.loopt.has_value();
    g.actief = actief;
    Herstart(t);
    // The time of the stretch just ended is written with the board.
    if (liep && !g.loopt) PlanSchrijven(t);
}

std::int64_t SpeelSeconden(const Toepassing& t)
{
    if (t.gevolgd.sleutel.empty()) return 0;
    return SpeelMs(t.gevolgd) / 1000;
}

std::string KlokTekst(std::int64_t seconden)
{
    seconden = std::max<std::int64_t>(0, seconden);
    // 3725 seconds gives u = 1, m = 62 % 60 = 2 and s = 5, so "1:02:05"; 65 seconds gives "1:05".
    const std::int64_t u = seconden / 3600, m = seconden / 60 % 60, s = seconden % 60;
    auto twee = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (u > 0) return std::to_string(u) + ":" + twee(m) + ":" + twee(s);
    return std::to_string(m) + ":" + twee(s);
}

std::string KlokRegel(const Toepassing& t)
{
    const VoortgangStaat& g = t.gevolgd;
    if (!Volgt(t)) return {};
    const Teksten& tk = t.teksten;
    if (!g.opgelost) return tk.Geef(TekstTijd) + " " + KlokTekst(SpeelSeconden(t));
    std::string regel = tk.Geef(TekstOpgelostIn) + " " + KlokTekst(SpeelSeconden(t));
    if (g.metHulp) regel += " " + tk.Geef(TekstMetHulp);
    if (g.besteTijd) regel += " \u00b7 " + tk.Geef(TekstBeste) + " " + KlokTekst(*g.besteTijd);
    if (g.besteMetHulp) regel += " \u00b7 " + tk.Geef(TekstBesteMetHulp) + " " + KlokTekst(*g.besteMetHulp);
    return regel;
}

void BeginHulp(Toepassing& t) { t.gevolgd.hulpBezig = true; }

void VanVoorAfClick(Toepassing& t)
{
    if (t.weergave.Modus != Modus::Oplossen || t.bewerking.SolverBezig) return;
    Puzzel& p = t.puzzel;
    Bord leeg;
    leeg.vakken.assign(p.Vakken.size(), static_cast<std::uint8_t>(Nummer(VakInhoud::Wit)));
    leeg.vinkjes.assign(p.GetalVakken.size(), 0);
    // An empty board gets no undo step and is not marked as changed, but its time below still
    // starts again.
    if (!(BordVan(p) == leeg)) {
        ZetBordAlsStap(t, leeg);
        p.Gewijzigd = Bewaarstaat::Veranderd;
    }
    VoortgangStaat& g = t.gevolgd;
    if (!Volgt(t)) return;
    g.gespeeldMs = 0;
    // The running stretch is dropped without being added, so that Herstart begins a new one from
    // now; otherwise the time since its old start would still count.
    g.loopt.reset();
    g.opgelost = false;
    g.metHulp = false;
    g.opgelostIn.reset();
    Herstart(t);
    PlanSchrijven(t);
}

}  // namespace tr
