// The solver driver: passes over all rows and columns until the puzzle is
// solved, nothing more is found, a contradiction shows up or the user
// cancels; and the solve command of the main window.
#include <algorithm>
#include <cstring>

#include "solver/Oplosser.h"

namespace tr {

namespace {

struct Rust {
    bool geldig = false;
    std::uint32_t versie = 0;
    std::uint32_t kleurVersie = 0;
};

}  // namespace

void Oplosser::TekenAlsNodig()
{
    if (!bordVuil) return;
    bordVuil = false;
    if (!opties.tekenen) return;
    waarnemer.BordVeranderd();
}

void Oplosser::Gebeurtenissen()
{
    if (opties.gebeurtenisIntervalMs > 0) {
        const auto nu = std::chrono::steady_clock::now();
        if (nu - laatsteGebeurtenis < std::chrono::milliseconds(opties.gebeurtenisIntervalMs)) return;
        laatsteGebeurtenis = nu;
    }
    // The picture on screen is up to date whenever the window gets to run.
    TekenAlsNodig();
    waarnemer.Gebeurtenissen();
}

// The state of one solving run.
struct OplosRun {
    Oplosser& o;
    Puzzel& puzzel;
    OplosWaarnemer& waarnemer;
    bool doorgaan = true;
    bool veranderd = true;
    bool allesOpgelost = false;
    int ronde = 1;
    // Per line, while it is worked on.
    bool klaar = false;
    bool opgeven = false;
    bool vooruitgang = false;
    bool lijnVeranderd = false;
    std::array<std::array<Rust, 81>, 3> rustEerste{};
    std::array<std::array<Rust, 81>, 3> rustTweede{};
    std::array<std::array<Rust, 81>, 3> rustGespiegeld{};
    bool stapIets = false;  // a step answered other than "nothing"

    explicit OplosRun(Oplosser& oplosser) : o(oplosser), puzzel(oplosser.puzzel), waarnemer(oplosser.waarnemer) {}

    TRKInfo& Info(int richting, int lijn)
    {
        return richting == RichtingRij ? puzzel.RijInfo.at(static_cast<std::size_t>(lijn))
                                       : puzzel.KolomInfo.at(static_cast<std::size_t>(lijn));
    }
    std::uint32_t Versie(int richting, int lijn) const
    {
        return o.versie[static_cast<std::size_t>(richting)][static_cast<std::size_t>(lijn)];
    }
    bool Onveranderd(const Rust& rust, int richting, int lijn) const
    {
        return rust.geldig && rust.versie == Versie(richting, lijn) &&
               (puzzel.AantalKleuren <= 1 || rust.kleurVersie == o.kleurVersie);
    }
    void Onthoud(Rust& rust, int richting, int lijn)
    {
        rust.geldig = true;
        rust.versie = Versie(richting, lijn);
        rust.kleurVersie = o.kleurVersie;
    }

    void Compleet()
    {
        Info(o.Richting, o.Index).Opgelost = true;
        for (int k = 1; k <= o.Aantal; ++k) {
            o.LijnGetallen[k].Gevinkt = true;
            o.LijnGetallen[k].Vol = true;
        }
        klaar = true;
    }

    // Analyses the loaded line and acts on the result.
    void Analyseer()
    {
        const auto r = o.AnalyseerRK(o.Richting, o.Index, o.Volgorde);
        if (r == Analyse::Tegenspraak) doorgaan = false;
        else if (r == Analyse::Open) vooruitgang = true;
        else if (r == Analyse::Compleet) Compleet();
    }

    bool Mag() const { return doorgaan && !waarnemer.Stoppen() && !klaar; }

    void Spoor(const char* stap)
    {
        if (o.Opties().naStap) o.Opties().naStap(stap, o);
    }

    void NaStap(StapUitkomst r, const char* stap)
    {
        Spoor(stap);
        if (r != StapUitkomst::Niets) stapIets = true;
        if (r == StapUitkomst::Tegenspraak) {
            doorgaan = false;
        } else if (r == StapUitkomst::Veranderd) {
            Analyseer();
            o.Gebeurtenissen();
        }
    }

    void EenLijn(int richting, int e)
    {
        opgeven = false;
        klaar = false;
        lijnVeranderd = false;
        const std::uint32_t voor = Versie(richting, e);
        o.LaadLijn(richting, e, VolgordeVooruit);
        o.WisReeksen();
        o.WisDelen();
        if (o.SplitsLijn(richting, e) == SplitsUitkomst::Gestopt) {
            // The tables cannot hold this line (message shown): stop.
            doorgaan = false;
        } else if (o.ControleerPosities(richting, e) == PositieUitkomst::Tegenspraak) {
            doorgaan = false;
        } else {
            o.splitsVers = true;
            const auto r = o.AnalyseerRK(richting, e, VolgordeVooruit);
            if (r == Analyse::Tegenspraak) {
                doorgaan = false;
            } else if (r == Analyse::GeenGetallen && GekleurdZonderGetal(richting, e)) {
                doorgaan = false;
            } else if (r == Analyse::GeenGetallen) {
                for (int i = 1; i <= o.Lengte; ++i) o.Lijn[i].Kleur = VakInhoud::Stip;
                Info(richting, e).Opgelost = true;
                o.SchrijfLijn(richting, e, VolgordeVooruit);
                veranderd = true;
                klaar = true;
            } else if (r == Analyse::Compleet) {
                Compleet();
            }
        }

        // In sound work every cycle decides a cell of the line; the bound
        // only stops a line whose cells keep changing back and forth.
        int cycli = 0;
        const int maxCycli = 2 * o.Lengte + 10;
        while (doorgaan && !opgeven && !klaar) {
            vooruitgang = false;
            Stappen(richting, e);
            if (Mag()) GespiegeldeCyclus(richting, e);
            opgeven = !(vooruitgang && !klaar) || ++cycli >= maxCycli;
            doorgaan = doorgaan && !waarnemer.Stoppen();
            if (klaar || vooruitgang) {
                veranderd = true;
                lijnVeranderd = true;
            }
        }
        o.SchrijfLijn(richting, e, VolgordeVooruit);
        o.Gebeurtenissen();
        doorgaan = doorgaan && !waarnemer.Stoppen();

        if (doorgaan && !klaar && !lijnVeranderd && Versie(richting, e) == voor)
            Onthoud(rustEerste[static_cast<std::size_t>(richting)][static_cast<std::size_t>(e)], richting, e);
        else
            rustEerste[static_cast<std::size_t>(richting)][static_cast<std::size_t>(e)].geldig = false;
    }

    // The cell steps and the part starts on the analysed line. They read
    // nothing but the work records, which after an analysis kept in the
    // solver's memory are those it kept. When the steps changed nothing after
    // such an analysis, not even silently, they would change nothing after it
    // again, and are skipped then (unless the steps are traced).
    void Stappen(int richting, int e)
    {
        Oplosser::AnalyseGeheugen* na = o.laatsteGeheugen;
        if (na && na->stappenStil && !o.Opties().naStap) return;
        std::array<unsigned char, sizeof(TLijnGetal) * MaxGetallen> voor;
        const int aantal = std::clamp(o.Aantal, 0, MaxGetallen);
        const auto getallen = sizeof(TLijnGetal) * static_cast<std::size_t>(aantal);
        if (na) std::memcpy(voor.data(), o.LijnGetallen.Stuk(1, aantal), getallen);
        stapIets = false;
        NaStap(o.VulOverlap(richting, e), "VulOverlap");
        if (Mag()) NaStap(o.KoppelReeksen(richting, e), "KoppelReeksen");
        if (Mag() && o.AantalReeksen > 2) NaStap(o.VerlengReeksen(richting, e), "VerlengReeksen");
        if (Mag()) NaStap(o.WitZonderKandidaat(richting, e), "WitZonderKandidaat");
        if (Mag()) NaStap(o.WitTussenReeksen(richting, e), "WitTussenReeksen");
        if (Mag() && DeelBegins()) stapIets = true;
        if (na && Mag() && !stapIets && std::memcmp(voor.data(), o.LijnGetallen.Stuk(1, aantal), getallen) == 0)
            na->stappenStil = true;
    }

    // Whether a part start changed something.
    bool DeelBegins()
    {
        bool iets = false;
        const int delen = o.AantalDelen;
        for (int c = 1; c <= delen && doorgaan; ++c) {
            const auto r = o.AnalyseerDeelBegin(o.Richting, o.Index, c);
            Spoor("AnalyseerDeelBegin");
            if (r == StapUitkomst::Tegenspraak) doorgaan = false;
            else if (r == StapUitkomst::Veranderd) iets = true;
        }
        if (iets && doorgaan) {
            Analyseer();
            o.Gebeurtenissen();
        }
        return iets;
    }

    // The part-start analysis on the mirrored line treats the part ends.
    // The mirrored half reads nothing but the line as it stands on the board.
    // When it changed nothing, neither on the board nor otherwise, it would
    // change nothing again from the same board version of the line, and is
    // skipped then; not when the steps are traced, as it traces its steps.
    void GespiegeldeCyclus(int richting, int e)
    {
        o.SchrijfLijn(richting, e, VolgordeVooruit);
        Rust& rust = rustGespiegeld[static_cast<std::size_t>(richting)][static_cast<std::size_t>(e)];
        const std::uint32_t voor = Versie(richting, e);
        if (!rust.geldig || rust.versie != voor || o.Opties().naStap) {
            const int meldingen = o.meldingen;
            o.LaadLijn(richting, e, VolgordeGespiegeld);
            if (o.AnalyseerRK(richting, e, VolgordeGespiegeld) == Analyse::Tegenspraak) doorgaan = false;
            const bool iets = DeelBegins();
            o.SchrijfLijn(richting, e, VolgordeGespiegeld);
            rust.geldig = doorgaan && !iets && o.meldingen == meldingen && Versie(richting, e) == voor;
            rust.versie = voor;
        }
        o.LaadLijn(richting, e, VolgordeVooruit);
        // After a contradiction the run stops; analysing again would only
        // repeat its message.
        if (doorgaan) o.AnalyseerRK(richting, e, VolgordeVooruit);
    }

    // A line without numbers can hold no colour: a coloured run there is
    // reported like any run that no number matches, instead of being
    // painted over.
    bool GekleurdZonderGetal(int richting, int e)
    {
        for (int i = 1; i <= o.Lengte; ++i) {
            const VakInhoud kleur = o.Lijn[i].Kleur;
            if (!Gekleurd(kleur)) continue;
            int einde = i;
            while (einde < o.Lengte && o.Lijn[einde + 1].Kleur == kleur) ++einde;
            waarnemer.Melding(richting == RichtingRij ? BerichtRunZonderGetalRij : BerichtRunZonderGetalKolom,
                              std::to_string(e), std::to_string(i), std::to_string(einde));
            return true;
        }
        return false;
    }

    bool AlleRijenOpgelost()
    {
        for (int r = 1; r <= puzzel.Rijen; ++r)
            if (!puzzel.RijInfo.at(static_cast<std::size_t>(r)).Opgelost) return false;
        return true;
    }

    // Whether every row and column of the board shows exactly its numbers.
    // Lines once found complete are not looked at again, and with clues
    // that no picture satisfies a later line can paint over them; such a
    // board is not reported as solved.
    bool BordVoldoet()
    {
        const Puzzel& p = puzzel;
        for (int richting : {RichtingRij, RichtingKolom}) {
            const int lijnen = richting == RichtingRij ? p.Rijen : p.Kolommen;
            const int lengte = o.LijnLengte(richting);
            for (int e = 1; e <= lijnen; ++e) {
                const int aantal = o.AantalGetallen(richting, e);
                int k = 0;
                for (int i = 1; i <= lengte;) {
                    const VakInhoud kleur = p.Vakken.at(static_cast<std::size_t>(o.VakNummer(richting, e, i))).Kleur;
                    int j = i;
                    while (j < lengte && p.Vakken.at(static_cast<std::size_t>(o.VakNummer(richting, e, j + 1))).Kleur == kleur) ++j;
                    if (kleur == VakInhoud::Wit) return false;
                    if (kleur != VakInhoud::Stip) {
                        if (++k > aantal) return false;
                        const std::size_t b = o.BoxIndex(richting, e, k);
                        if (p.GetalVakken.at(b).Kleur != kleur || o.getalWaarde.at(b) != j - i + 1) return false;
                    }
                    i = j + 1;
                }
                if (k != aantal) return false;
            }
        }
        return true;
    }

    // Second phase: the exhaustive placement check, line by line, until one
    // line gains a cell.
    void TweedeFase(int n)
    {
        for (int richting : {RichtingRij, RichtingKolom}) {
            const int lijnen = richting == RichtingRij ? puzzel.Rijen : puzzel.Kolommen;
            for (int f = 1; f <= lijnen; ++f) {
                TRKInfo& info = Info(richting, f);
                const int reeksen = info.ReeksenA + info.ReeksenB + info.ReeksenC;
                if (!doorgaan || waarnemer.Stoppen() || veranderd || info.Opgelost) continue;
                Rust& rust = rustTweede[static_cast<std::size_t>(richting)][static_cast<std::size_t>(f)];
                if (Onveranderd(rust, richting, f)) continue;
                const std::uint32_t voor = Versie(richting, f);
                o.LaadLijn(richting, f, VolgordeVooruit);
                const auto r = o.AnalyseerRK(richting, f, VolgordeVooruit);
                if (r == Analyse::Tegenspraak) {
                    doorgaan = false;
                } else if (r == Analyse::Open && reeksen != 0) {
                    waarnemer.Voortgang(BerichtVoortgangLijn, std::to_string(n), std::to_string(richting),
                                        std::to_string(f));
                    if (o.ProbeerAllePlaatsingen(richting, f) == StapUitkomst::Veranderd) veranderd = true;
                    Spoor("ProbeerAllePlaatsingen");
                }
                o.SchrijfLijn(richting, f, VolgordeVooruit);
                o.Gebeurtenissen();
                if (doorgaan && !veranderd && !waarnemer.Stoppen() && Versie(richting, f) == voor)
                    Onthoud(rust, richting, f);
                else
                    rust.geldig = false;
            }
        }
    }

    OplosUitkomst Los()
    {
        Puzzel& p = puzzel;
        for (int c = 1; c <= p.Kolommen; ++c) p.KolomInfo.at(static_cast<std::size_t>(c)).Opgelost = false;
        for (int r = 1; r <= p.Rijen; ++r) p.RijInfo.at(static_cast<std::size_t>(r)).Opgelost = false;
        // Every run starts from what the board shows: ranges and completions
        // kept from an earlier run may rest on cells the user has changed
        // since, and would then make the solver contradict a sound board.
        for (int richting : {RichtingRij, RichtingKolom}) {
            const int lijnen = richting == RichtingRij ? p.Rijen : p.Kolommen;
            for (int e = 1; e <= lijnen; ++e)
                for (int k = 1; k <= o.AantalGetallen(richting, e); ++k) {
                    TGetalVak& box = p.GetalVakken.at(o.BoxIndex(richting, e, k));
                    box.EerstePositie = 1;
                    box.LaatstePositie = static_cast<std::uint8_t>(o.LijnLengte(richting));
                    box.Vol = false;
                }
        }
        waarnemer.Melding(BerichtVoortgang);

        // Every pass that goes on decides a cell or completes a line.
        int passen = 0;
        const int maxPassen = static_cast<int>(p.Vakken.size()) + p.Rijen + p.Kolommen + 10;
        doorgaan = true;
        ronde = 1;
        allesOpgelost = false;
        veranderd = true;
        while (doorgaan && veranderd) {
            veranderd = false;
            for (int richting : {RichtingRij, RichtingKolom}) {
                const int lijnen = richting == RichtingRij ? p.Rijen : p.Kolommen;
                for (int e = 1; e <= lijnen; ++e) {
                    if (Info(richting, e).Opgelost || !doorgaan) continue;
                    if (Onveranderd(rustEerste[static_cast<std::size_t>(richting)][static_cast<std::size_t>(e)], richting, e))
                        continue;
                    EenLijn(richting, e);
                }
                if (veranderd) p.Gewijzigd = Bewaarstaat::Veranderd;
            }
            int n = ronde + 1;
            waarnemer.Voortgang(BerichtVoortgang, std::to_string(n));
            if (!veranderd && doorgaan) {
                allesOpgelost = AlleRijenOpgelost() && BordVoldoet();
                if (!allesOpgelost) {
                    TweedeFase(n);
                    if (veranderd) {
                        o.Gebeurtenissen();
                        n = ronde + 2;
                        waarnemer.Voortgang(BerichtVoortgang, std::to_string(n));
                    }
                }
            }
            doorgaan = doorgaan && !waarnemer.Stoppen();
            ronde = n;
            if (doorgaan && !veranderd && !allesOpgelost) {
                if (o.OplossenStapX2() == StapUitkomst::Veranderd) veranderd = true;
                Spoor("OplossenStapX2");
            }
            // The steps stalled: complete line logic decides what the lines
            // still decide together, and the passes take up what it found.
            if (doorgaan && !veranderd && !allesOpgelost && !o.Opties().strict && !waarnemer.Stoppen()) {
                waarnemer.Voortgang(BerichtVoortgangSlot, std::to_string(n));
                const auto r = o.Lijnlogica();
                Spoor("Lijnlogica");
                if (r == StapUitkomst::Tegenspraak) doorgaan = false;
                else if (r == StapUitkomst::Veranderd) veranderd = true;
                // A cancel during the phase ends the run here.
                doorgaan = doorgaan && !waarnemer.Stoppen();
            }
            if (veranderd) p.Gewijzigd = Bewaarstaat::Veranderd;
            if (++passen >= maxPassen) doorgaan = false;
        }
        waarnemer.SluitVoortgang();
        o.TekenAlsNodig();
        return allesOpgelost ? OplosUitkomst::Opgelost : OplosUitkomst::NietOpgelost;
    }
};

OplosUitkomst Oplosser::PuzzelOplossen()
{
    OplosRun run(*this);
    return run.Los();
}

int WaaromNietOplosbaar(const Puzzel& p, const Teksten& teksten, std::string& lijnNaam)
{
    if (p.Kolommen < 1 || p.Rijen < 1 || p.Kolommen > MaxLijnen || p.Rijen > MaxLijnen ||
        p.Vakken.size() != static_cast<std::size_t>(p.Kolommen) * p.Rijen)
        return -1;
    std::size_t boxen = 0;
    for (int richting : {RichtingRij, RichtingKolom}) {
        const int lijnen = richting == RichtingRij ? p.Rijen : p.Kolommen;
        for (int e = 1; e <= lijnen; ++e) {
            const TRKInfo& info = richting == RichtingRij ? p.RijInfo.at(static_cast<std::size_t>(e))
                                                          : p.KolomInfo.at(static_cast<std::size_t>(e));
            if (info.Aantal > MaxGetallen) {
                lijnNaam = LijnNaam(teksten, richting, e);
                return BerichtTeVeelGetallen;
            }
            boxen += info.Aantal;
        }
    }
    if (boxen != p.GetalVakken.size()) return -1;
    // Every number needs a colour of the puzzle to be placed with.
    for (const TGetalVak& box : p.GetalVakken)
        if (!Gekleurd(box.Kleur)) return FoutVorm;
    return 0;
}

}  // namespace tr
