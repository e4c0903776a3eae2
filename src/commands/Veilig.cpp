#include "commands/Veilig.h"

#include <exception>
#include <string>

#include "board/Indeling.h"
#include "board/Vernieuwen.h"
#include "commands/Voortgang.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// Puts the screen in line with the state that was put back.
void ToonHersteld(Toepassing& t, Modus modusBijFout)
{
    Weergave& w = t.weergave;
    t.scherm.SluitBericht();  // a progress line the command had open
    for (int c = 0; c < static_cast<int>(Commando::Aantal); ++c)
        t.scherm.ZetCommando(static_cast<Commando>(c), w.CommandoAan[static_cast<std::size_t>(c)]);
    if (modusBijFout != w.Modus)
        ZetTitel(t.scherm, w.Modus == Modus::GeenPuzzel ? t.teksten.ProgrammaTitel : PuzzelTitel(t.teksten, t.puzzel));
    if (w.Modus == Modus::GeenPuzzel) {
        BerekenPuzzelGrootte(t.puzzel, w, t.scherm);
        ZetSchuifbalken(w, t.scherm);
        MarkeerBord(w);
    } else {
        ZoomNaar(t.puzzel, w, t.scherm, w.ZoomNiveau);
    }
    BordContext c = Context(t);
    TekenVeranderingen(c);
}

}  // namespace

bool VoerUit(Toepassing& t, const std::function<void()>& opdracht)
{
    // At most 80 x 80 cells, as many example cells and 160 x 20 clue slots,
    // some 16 000 small records: a copy costs 0.01 to 0.05 ms (bench_Qt_spelen),
    // next to some milliseconds for the repaint of a mouse move.
    const Puzzel puzzel = t.puzzel;
    const Weergave weergave = t.weergave;
    const Bewerking bewerking = t.bewerking;
    std::string wat;
    try {
        opdracht();
        // What the command marked on the way (the rules, the layout, the mode
        // switch), painted once.
        BordContext c = Context(t);
        TekenVeranderingen(c);
        // After the paint: the progress store learns of the change.
        NaOpdracht(t);
        return true;
    } catch (const std::exception& e) {
        wat = e.what();
    } catch (...) {
        wat = "unknown fault";
    }
    const auto modusBijFout = t.weergave.Modus;
    t.puzzel = puzzel;
    t.weergave = weergave;
    t.bewerking = bewerking;
    // The whole board is painted again below; nothing of the command stays.
    t.weergave.vernieuwen = {};
    t.bewerking.popupKeuze = PopupKeuze::Geen;
    try {
        ToonHersteld(t, modusBijFout);
    } catch (...) {
        // The state is back; the picture follows at the next repaint.
    }
    Bericht(t, BerichtInterneFout, wat);
    return false;
}

}  // namespace tr
