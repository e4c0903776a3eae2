// The work line: loading a row or column into the work records, forward or
// mirrored, writing it back, and splitting it into runs and parts.
#include <algorithm>
#include <stdexcept>

#include "model/Getallen.h"
#include "model/Palet.h"
#include "solver/Oplosser.h"
#include "text/Teksten.h"

namespace tr {

namespace {

// Clamps before the narrowing cast, so a position outside a byte stays at the nearest end: -3 is
// stored as 0 and 300 as 255, where a bare cast would wrap 300 to 44.
std::uint8_t OpslagPositie(int positie) { return static_cast<std::uint8_t>(std::clamp(positie, 0, 255)); }

}  // namespace

// The same exception type that .at() throws, for the places that check a whole range once and then
// walk it by raw pointer.
void TabelFout() { throw std::out_of_range("solver table index out of range"); }

// Fills the lookup tables the line methods rely on: the value of each clue text (0 when it is no
// number), the first box of each line and the palette colour of each code. The texts are parsed
// here once; LaadLijn reads getalWaarde and not the text.
Oplosser::Oplosser(Puzzel& p_, const Teksten& teksten_, OplosWaarnemer& waarnemer_, OplosOpties o)
    : puzzel(p_), teksten(teksten_), waarnemer(waarnemer_), opties(std::move(o))
{
    const Puzzel& p = puzzel;
    getalWaarde.resize(p.GetalVakken.size());
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) getalWaarde[i] = GetalVanTekst(p.GetalVakken[i].Tekst).value_or(0);

    // Boxes are counted from 0 through the rows and then on through the columns. With rows of 2, 1
    // and 3 numbers, the rows begin at boxes 0, 2 and 3 and the first column at 6.
    int n = 0;
    for (int r = 1; r <= p.Rijen && r <= MaxLijnen; ++r) {
        eersteBox[RichtingRij][static_cast<std::size_t>(r)] = n;
        n += p.RijInfo[static_cast<std::size_t>(r)].Aantal;
    }
    for (int c = 1; c <= p.Kolommen && c <= MaxLijnen; ++c) {
        eersteBox[RichtingKolom][static_cast<std::size_t>(c)] = n;
        n += p.KolomInfo[static_cast<std::size_t>(c)].Aantal;
    }
    for (int code = 0; code < 8; ++code) paletVanCode[static_cast<std::size_t>(code)] = KleurNaarPuzzelKleur(p, VakInhoudVan(code));
    TelBord();
    laatsteGebeurtenis = std::chrono::steady_clock::now();
}

// Recounts the coloured cells per line and colour from zero. After that ZetBordVak keeps the
// counts up to date cell by cell, so a colour written to the board around it would leave them
// wrong.
void Oplosser::TelBord()
{
    for (auto& richting : telling)
        for (auto& lijn : richting) lijn.fill(0);
    const Puzzel& p = puzzel;
    const int kolommen = p.Kolommen;
    for (std::size_t v = 0; v < p.Vakken.size(); ++v) {
        const VakInhoud kleur = p.Vakken[v].Kleur;
        if (!Gekleurd(kleur)) continue;
        // Board cells count from 0, lines from 1: with 5 columns, cell 7 lies in row 7 / 5 + 1 = 2
        // and column 7 % 5 + 1 = 3.
        const auto rij = static_cast<std::size_t>(static_cast<int>(v) / kolommen + 1);
        const auto kolom = static_cast<std::size_t>(static_cast<int>(v) % kolommen + 1);
        if (rij > MaxLijnen || kolom > MaxLijnen) continue;
        ++telling[RichtingRij][rij][static_cast<std::size_t>(Nummer(kleur))];
        ++telling[RichtingKolom][kolom][static_cast<std::size_t>(Nummer(kleur))];
    }
}

int Oplosser::LijnLengte(int richting) const
{
    return richting == RichtingRij ? puzzel.Kolommen : puzzel.Rijen;
}

int Oplosser::AantalGetallen(int richting, int lijn) const
{
    const auto i = static_cast<std::size_t>(lijn);
    return richting == RichtingRij ? puzzel.RijInfo.at(i).Aantal : puzzel.KolomInfo.at(i).Aantal;
}

// Turns a line and a place on it, both from 1, into the row-major index from 0. With 5 columns,
// cell 3 of row 2 and cell 2 of column 3 both give 7.
int Oplosser::VakNummer(int richting, int lijn, int i) const
{
    const int kolommen = puzzel.Kolommen;
    return richting == RichtingRij ? (lijn - 1) * kolommen + i - 1 : (i - 1) * kolommen + lijn - 1;
}

// Number k counts from 1, the result from 0. For a line without numbers, k = 1 gives the place
// where the next line's boxes begin, which may be the end of the list; callers therefore check the
// index plus the count against the size before using it.
std::size_t Oplosser::BoxIndex(int richting, int lijn, int k) const
{
    return static_cast<std::size_t>(eersteBox.at(static_cast<std::size_t>(richting)).at(static_cast<std::size_t>(lijn)) +
                                    k - 1);
}

std::string LijnNaam(const Teksten& teksten, int richting, int lijn)
{
    return teksten.Geef(richting == RichtingRij ? TekstRij : TekstKolom) + " " + std::to_string(lijn);
}

// The tr:: is needed: inside the class the plain name finds this member and hides the free
// function.
std::string Oplosser::LijnNaam(int richting, int lijn) const { return tr::LijnNaam(teksten, richting, lijn); }

void Oplosser::Melding(BerichtSoort soort, const std::string& t1, const std::string& t2, const std::string& t3)
{
    ++meldingen;
    waarnemer.Melding(soort, t1, t2, t3);
}

// Mirrored loading puts the line's last cell in Lijn[1] and its last number in LijnGetallen[1].
// SchrijfLijn must get the same direction, line and order, or cells and numbers land on the wrong
// places of the board.
void Oplosser::LaadLijn(int richting, int lijn, int volgorde)
{
    Richting = richting;
    Index = lijn;
    Volgorde = volgorde;
    kandidatenOpen = false;
    Lengte = LijnLengte(richting);
    Aantal = AantalGetallen(richting, lijn);

    // Work cells past the line and number records past the one after the
    // last number are never read; only what an earlier line used is cleared.
    const int lengte = nL();
    const TVak* vak = BordLijn(richting, lijn);
    const int stap = richting == RichtingRij ? 1 : puzzel.Kolommen;
    if (volgorde == VolgordeVooruit) {
        for (int i = 1; i <= lengte; ++i, vak += stap) Lijn[i] = TLijnVak{vak->Kleur, false, false, false, 0};
    } else {
        // The board pointer still runs forward while i runs down, so the first board cell ends up
        // in Lijn[lengte].
        for (int i = lengte; i >= 1; --i, vak += stap) Lijn[i] = TLijnVak{vak->Kleur, false, false, false, 0};
    }
    // After a line of 20 cells, one of 15 clears cells 16 to 20. The mark of used cells may be
    // lowered only after this loop.
    for (int i = lengte + 1; i <= std::min(gebruikteVakken, MaxLijnVakken); ++i) Lijn[i] = TLijnVak{};
    gebruikteVakken = lengte;

    // Covers the numbers of this line and of the one before, plus one record: after 6 numbers, a
    // line of 3 clears records 1 to 7. The positions are not reset here, so past the last number
    // they can still be those of an earlier line.
    const int getallen0 = std::min(std::max(Aantal, gebruikteGetallen) + 1, MaxGetallen);
    gebruikteGetallen = Aantal;
    for (int j = 1; j <= getallen0; ++j) {
        TLijnGetal& g = LijnGetallen[j];
        g.Getal = 0;
        g.Kleur = VakInhoud::Wit;
        g.Gevinkt = false;
        g.Vol = false;
        g.InDeel.Vul(false);
    }
    // One check of the whole range, since the loop below walks the boxes and their values by
    // pointer without further tests.
    const std::size_t eerste = BoxIndex(richting, lijn, 1);
    if (eerste + static_cast<std::size_t>(Aantal) > puzzel.GetalVakken.size()) TabelFout();
    const TGetalVak* box = puzzel.GetalVakken.data() + eerste;
    const int* waarde = getalWaarde.data() + eerste;
    for (int k = 1, kTot = nG(); k <= kTot; ++k, ++box, ++waarde) {
        TLijnGetal& g = LijnGetallen[volgorde == VolgordeVooruit ? k : Aantal - k + 1];
        g.Getal = *waarde;
        g.Kleur = box->Kleur;
        g.Gevinkt = box->Gevinkt;
        g.Vol = box->Vol;
        if (volgorde == VolgordeVooruit) {
            g.EerstePositie = box->EerstePositie;
            g.LaatstePositie = box->LaatstePositie;
        } else {
            // Mirroring swaps first and last: in a line of 10 cells, positions 2 to 5 become 10 -
            // 5 + 1 = 6 to 10 - 2 + 1 = 9.
            g.EerstePositie = Lengte - box->LaatstePositie + 1;
            g.LaatstePositie = Lengte - box->EerstePositie + 1;
        }
    }
}

// The first cell of a line on the board; the line's cells follow at a step
// of 1 (a row) or of the row length (a column).
TVak* Oplosser::BordLijn(int richting, int lijn)
{
    // With the line in range and the board exactly columns x rows, a caller can step through the
    // full length of the line without testing each cell.
    Puzzel& p = puzzel;
    const int lijnen = richting == RichtingRij ? p.Rijen : p.Kolommen;
    if (lijn < 1 || lijn > lijnen || p.Vakken.size() != static_cast<std::size_t>(p.Kolommen) * p.Rijen) TabelFout();
    return p.Vakken.data() + VakNummer(richting, lijn, 1);
}

// Changes a cell together with all that depends on it: the colour counts, the palette colour, the
// versions of its row and its column, and the mark that the board changed.
void Oplosser::ZetBordVak(std::size_t vak, VakInhoud kleur)
{
    TVak& v = puzzel.Vakken.at(vak);
    // Writing the same content again raises no version, so a higher version of a line means that
    // something on it did change.
    if (v.Kleur == kleur) return;
    const int kolommen = puzzel.Kolommen;
    const auto rij = static_cast<std::size_t>(static_cast<int>(vak) / kolommen + 1);
    const auto kolom = static_cast<std::size_t>(static_cast<int>(vak) % kolommen + 1);
    // A change between two uncoloured contents, such as white to dot, touches neither the counts
    // nor kleurVersie; the line versions below still go up.
    if (Gekleurd(v.Kleur) || Gekleurd(kleur)) {
        if (Gekleurd(v.Kleur)) {
            --telling[RichtingRij][rij][static_cast<std::size_t>(Nummer(v.Kleur))];
            --telling[RichtingKolom][kolom][static_cast<std::size_t>(Nummer(v.Kleur))];
        }
        if (Gekleurd(kleur)) {
            ++telling[RichtingRij][rij][static_cast<std::size_t>(Nummer(kleur))];
            ++telling[RichtingKolom][kolom][static_cast<std::size_t>(Nummer(kleur))];
        }
        ++kleurVersie;
    }
    v.Kleur = kleur;
    const int code = Nummer(kleur);
    v.PuzzelKleur = paletVanCode[static_cast<std::size_t>(code < 8 ? code : 0)];
    ++versie[RichtingRij][rij];
    ++versie[RichtingKolom][kolom];
    bordVuil = true;
}

// Writes back only what differs: cells through ZetBordVak, which also marks the crossing lines as
// changed, then the ticks and positions of the line's own boxes.
void Oplosser::SchrijfLijn(int richting, int lijn, int volgorde)
{
    const int lengte = LijnLengte(richting);
    const int aantal = AantalGetallen(richting, lijn);
    TVak* vak = BordLijn(richting, lijn);
    const int stap = richting == RichtingRij ? 1 : puzzel.Kolommen;
    TVak* const eersteVak = puzzel.Vakken.data();
    if (lengte <= MaxLijnVakken) {
        // The work cells by pointer, each direction its own loop.
        const TLijnVak* cel = Lijn.Stuk(1, MaxLijnVakken);
        // cel counts from 0, so cel[i] is Lijn[i + 1]. The distance from eersteVak is the
        // row-major index ZetBordVak expects.
        if (volgorde == VolgordeVooruit) {
            for (int i = 0; i < lengte; ++i, vak += stap)
                if (vak->Kleur != cel[i].Kleur) ZetBordVak(static_cast<std::size_t>(vak - eersteVak), cel[i].Kleur);
        } else {
            for (int i = lengte - 1; i >= 0; --i, vak += stap)
                if (vak->Kleur != cel[i].Kleur) ZetBordVak(static_cast<std::size_t>(vak - eersteVak), cel[i].Kleur);
        }
    } else {
        for (int i = 1; i <= lengte; ++i, vak += stap) {
            const VakInhoud kleur = Lijn[volgorde == VolgordeVooruit ? i : lengte - i + 1].Kleur;
            if (vak->Kleur != kleur) ZetBordVak(static_cast<std::size_t>(vak - eersteVak), kleur);
        }
    }
    const std::size_t eerste = BoxIndex(richting, lijn, 1);
    if (eerste + static_cast<std::size_t>(aantal) > puzzel.GetalVakken.size()) TabelFout();
    TGetalVak* box = puzzel.GetalVakken.data() + eerste;
    bool veranderd = false;
    for (int k = 1; k <= aantal; ++k, ++box) {
        const TLijnGetal& g = LijnGetallen[volgorde == VolgordeVooruit ? k : aantal - k + 1];
        // The mirror formula undoes itself: in a line of 10, the mirrored 6 to 9 goes back as 2 to
        // 5.
        const std::uint8_t eerstePos =
            OpslagPositie(volgorde == VolgordeVooruit ? g.EerstePositie : lengte - g.LaatstePositie + 1);
        const std::uint8_t laatstePos =
            OpslagPositie(volgorde == VolgordeVooruit ? g.LaatstePositie : lengte - g.EerstePositie + 1);
        // Compares the clamped bytes, not the work values; otherwise a position outside the byte
        // range would count as a change at every write.
        if (box->Gevinkt != g.Gevinkt || box->Vol != g.Vol || box->EerstePositie != eerstePos ||
            box->LaatstePositie != laatstePos) {
            box->Gevinkt = g.Gevinkt;
            box->Vol = g.Vol;
            box->EerstePositie = eerstePos;
            box->LaatstePositie = laatstePos;
            veranderd = true;
        }
    }
    if (veranderd) {
        // One step for the whole line, however many boxes changed. The crossing lines keep their
        // version, as these boxes belong to this line alone.
        ++versie.at(static_cast<std::size_t>(richting)).at(static_cast<std::size_t>(lijn));
        bordVuil = true;  // ticks are painted
    }
}

// Records past the highest one filled since the last clearing are still
// clear; only the used ones are cleared again.
void Oplosser::WisReeksen()
{
    // Field by field: copying a whole empty record per run compiled to a
    // stall on every record.
    for (int r = 1; r <= gebruikteReeksen; ++r) {
        TReeks& reeks = Reeksen[r];
        reeks.Begin = 0;
        reeks.Lengte = 0;
        reeks.Einde = 0;
        reeks.Kleur = VakInhoud::Wit;
        reeks.PastBij.Vul(false);
    }
    gebruikteReeksen = 0;
}

void Oplosser::WisDelen()
{
    // SplitsLijn goes on counting from the AantalOnbekend it finds in a part's record, so parts of
    // an earlier split must be cleared before the next one or their counts would carry over.
    TDeel leeg;
    leeg.Status.Vul(GetalInDeel::G);
    leeg.Deelstatus = Deelstatus::Niet;
    for (int d = 1; d <= gebruikteDelen; ++d) Delen[d] = leeg;
    gebruikteDelen = 0;
}

// Dots and white cells form runs too, but only dots separate parts. The cells A A dot white B give
// 4 runs and 2 parts; part 2 spans cells 4 to 5 and runs 3 to 4, one of them unknown and one
// coloured.
SplitsUitkomst Oplosser::SplitsLijn(int richting, int lijn)
{
    // One pass over the cells, a run at a time; every cell but a dot gets its
    // part. The tables take what fits, the rest is only counted.
    const int lengte = nL();
    TLijnVak* vak = Lijn.Stuk(1, lengte);
    int runs = 0, delen = 0;
    int nA = 0, nB = 0, nC = 0;
    VakInhoud vorige = VakInhoud::Stip;  // as if a dot came before the line
    // The open part is written once, when a dot run or the line's end
    // closes it.
    TDeel* openDeel = nullptr;
    int deelBegin = 0, eersteReeks = 0, onbekend = 0, laatsteRun = 0, laatsteEinde = 0;
    // Does nothing when no part is open, so it may be called for a dot run at the line's start and
    // again at the end of a line that closed with a dot.
    auto sluit = [&] {
        if (!openDeel) return;
        TDeel& d = *openDeel;
        d.Begin = deelBegin;
        d.EersteReeks = eersteReeks;
        d.AantalOnbekend = onbekend;
        d.LaatsteReeks = std::min(laatsteRun, MaxReeksen);
        d.AantalInDeel = laatsteRun - eersteReeks + 1;
        d.AantalGekleurd = d.AantalInDeel - onbekend;
        d.Einde = laatsteEinde;
        d.Lengte = laatsteEinde - deelBegin + 1;
        openDeel = nullptr;
    };
    // The inner loops move i on; each takes at least the cell it starts at, so the pass ends.
    for (int i = 0; i < lengte;) {
        const VakInhoud kleur = vak[i].Kleur;
        const int begin = i + 1;
        ++runs;
        // A part begins at the line's start or after a dot run.
        const bool deelBegint = kleur != VakInhoud::Stip && vorige == VakInhoud::Stip;
        if (deelBegint) ++delen;
        if (kleur == VakInhoud::Stip) {
            while (i < lengte && vak[i].Kleur == VakInhoud::Stip) ++i;
        } else {
            const auto deel = static_cast<std::uint8_t>(delen);
            for (; i < lengte && vak[i].Kleur == kleur; ++i) vak[i].Deel = deel;
        }
        const int einde = i;
        vorige = kleur;
        if (runs <= MaxReeksen) {
            TReeks& reeks = Reeksen[runs];
            reeks.Begin = begin;
            reeks.Einde = einde;
            reeks.Lengte = einde - begin + 1;
            reeks.Kleur = kleur;
        }
        nA += kleur == VakInhoud::A;
        nB += kleur == VakInhoud::B;
        nC += kleur == VakInhoud::C;
        if (kleur == VakInhoud::Stip) {
            sluit();
            continue;
        }
        // Past the last table entry no part is open, as the dot run before it closed the previous
        // one; the remaining runs and parts are still counted for the check at the end.
        if (delen > MaxDelen) continue;
        if (deelBegint) {
            openDeel = &Delen[delen];
            deelBegin = begin;
            eersteReeks = std::min(runs, MaxReeksen);
            onbekend = openDeel->AantalOnbekend;
        }
        onbekend += kleur == VakInhoud::Wit;
        laatsteRun = runs;
        laatsteEinde = einde;
    }
    // Closes the part that reaches the line's end, where no dot run follows to do it.
    sluit();

    TRKInfo& info = richting == RichtingRij ? puzzel.RijInfo.at(static_cast<std::size_t>(lijn))
                                            : puzzel.KolomInfo.at(static_cast<std::size_t>(lijn));
    info.ReeksenA = static_cast<std::uint8_t>(nA);
    info.ReeksenB = static_cast<std::uint8_t>(nB);
    info.ReeksenC = static_cast<std::uint8_t>(nC);

    AantalReeksen = std::min(runs, MaxReeksen);
    AantalDelen = std::min(delen, MaxDelen);
    // The marks only rise here, because records of an earlier, longer split stay filled until
    // WisReeksen and WisDelen clear them.
    gebruikteReeksen = std::max(gebruikteReeksen, AantalReeksen);
    gebruikteDelen = std::max(gebruikteDelen, AantalDelen);
    // The tables hold the runs and parts of the longest line; should a line
    // ever not fit, it is reported and the caller treats it as a
    // contradiction rather than work on part of it.
    if (runs > MaxReeksen || delen > MaxDelen) {
        Melding(BerichtTeVeelRuns, LijnNaam(richting, lijn));
        return SplitsUitkomst::Gestopt;
    }
    return SplitsUitkomst::Gelukt;
}

// True when the cell before pos is white and has to stay empty if number k starts at pos: no
// number comes before it, or the one before has the same colour and may not touch it. A number of
// another colour could fill that cell, so then the answer is false.
bool Oplosser::VrijVoor(int pos, int k) const
{
    // pos may be Lengte + 1, which looks at the last cell; at pos 1 there is no cell before.
    if (pos <= 1 || pos - 1 > Lengte || Lijn[pos - 1].Kleur != VakInhoud::Wit) return false;
    return k == 1 || LijnGetallen[k - 1].Kleur == LijnGetallen[k].Kleur;
}

// The counterpart of VrijVoor for the cell after pos, where number k ends.
bool Oplosser::VrijNa(int pos, int k) const
{
    // pos may be 0, which looks at the first cell. Testing k against Aantal first keeps the record
    // past the last number out of the comparison.
    if (pos >= Lengte || pos < 0 || Lijn[pos + 1].Kleur != VakInhoud::Wit) return false;
    return k == Aantal || LijnGetallen[k + 1].Kleur == LijnGetallen[k].Kleur;
}

}  // namespace tr
