/*
 * Opens a puzzle file of any format, lists the puzzles in it, or writes the current one in another
 * format. Inhoud reads the bytes and recognises the format; then our own files go to the existing
 * reader and the others through the foreign readers. A foreign puzzle is built in a local copy and
 * handed to NeemPuzzel only when reading succeeded. Messages are shown here, and the result tells
 * the caller only whether to go on.
 */
#include "commands/VreemdLezen.h"

#include "commands/Opslaan.h"
#include "commands/PuzzelLezen.h"
#include "commands/PuzzelMaken.h"
#include "files/Opslag.h"
#include "files/PuzzelBestand.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// The contents and format of any puzzle file; nullopt when it cannot be
// read, with the cause in `u`. An empty file of ours is left to our reader.
std::optional<std::string> Inhoud(const std::string& pad, LeesUitkomst& u, PuzzelVorm& vorm)
{
    std::string inhoud;
    u = LeesBestand(pad, inhoud);
    // An empty file passes as an empty string, and the callers answer it with FoutVorm when the
    // format is found to be ours.
    if (!u.Gelukt() && u.code != LeesCode::Leeg) return std::nullopt;
    vorm = HerkenVorm(inhoud, pad);
    return inhoud;
}

}  // namespace

std::string VreemdeNaam(const std::string& titel, const std::string& pad)
{
    // Control characters and slashes are dropped, then spaces at both ends: " A/B " becomes "AB".
    // The cast to unsigned keeps bytes from 128 up, as in UTF-8 letters. If nothing is left, the
    // file's name is used.
    std::string naam;
    for (char c : titel)
        if (static_cast<unsigned char>(c) >= ' ' && c != '/') naam += c;
    while (!naam.empty() && naam.back() == ' ') naam.pop_back();
    while (!naam.empty() && naam.front() == ' ') naam.erase(naam.begin());
    return naam.empty() ? SplitsPad(pad).naam : naam;
}

Verloop LeesPuzzelBestand(Toepassing& t, const std::string& pad, XmlOntleder xml, int nummer)
{
    LeesUitkomst u;
    PuzzelVorm vorm = PuzzelVorm::Eigen;
    const auto inhoud = Inhoud(pad, u, vorm);
    if (!inhoud) return PuzzelGeweigerd(t, BerichtNietGeopend, pad, LeesReden(t.teksten, u));
    if (vorm == PuzzelVorm::Eigen) {
        // A file of ours holds one puzzle, so member 1 is the only one that can be asked for.
        if (nummer != 1) {
            VreemdeFout f;
            f.code = VreemdCode::GeenLid;
            f.teken = std::to_string(nummer);
            return PuzzelGeweigerd(t, BerichtVreemdNietGelezen, pad, VreemdReden(t.teksten, f));
        }
        if (inhoud->empty()) return PuzzelGeweigerd(t, FoutVorm);
        return LeesPuzzelTekst(t, *inhoud, pad);
    }
    // Reading fills this copy, so a fault halfway leaves no half-read puzzle in t.puzzel.
    Puzzel gelezen = t.puzzel;
    Totalen totalen;
    std::string titel;
    const VreemdeFout f = LeesVreemdeInhoud(*inhoud, vorm, xml, nummer, gelezen, totalen, titel);
    if (!f.Gelukt()) return PuzzelGeweigerd(t, BerichtVreemdNietGelezen, pad, VreemdReden(t.teksten, f));
    const std::string naam = VreemdeNaam(titel, pad);
    NeemPuzzel(t, std::move(gelezen), pad, &naam);
    // The puzzle is already open at this point: the messages below only inform, and the result
    // stays Gelukt.
    if (!totalen.Gelijk()) {
        std::array<int, 4> rijen{}, kolommen{};
        for (std::size_t i = 0; i < 3; ++i) {
            // The totals count colours from 0 and the report from 1, so {5, 2, 0} becomes {0, 5,
            // 2, 0}, with index 0 unused.
            rijen[i + 1] = totalen.rijen[i];
            kolommen[i + 1] = totalen.kolommen[i];
        }
        Bericht(t, BerichtVreemdeTotalen, pad, TotalenVerslag(t.teksten, rijen, kolommen));
    } else if (totalen.doelSoort != LijnSoort::Geen) {
        const int lijn = totalen.doelSoort == LijnSoort::Rijen ? 5008 : 5007;  // "row", "column"
        Bericht(t, BerichtVreemdDoelTegen, pad, t.teksten.Geef(lijn) + " " + std::to_string(totalen.doelLijn));
    }
    return Verloop::Gelukt;
}

std::optional<std::vector<LidInfo>> LeesLeden(Toepassing& t, const std::string& pad, XmlOntleder xml)
{
    LeesUitkomst u;
    PuzzelVorm vorm = PuzzelVorm::Eigen;
    const auto inhoud = Inhoud(pad, u, vorm);
    if (!inhoud) {
        Bericht(t, BerichtNietGeopend, pad, LeesReden(t.teksten, u));
        return std::nullopt;
    }
    if (vorm == PuzzelVorm::Eigen) {
        // A puzzle of its own, so that listing the contents leaves the open one alone.
        Puzzel p;
        const int fout = inhoud->empty() ? int{FoutVorm} : LeesPuzzelInhoud(p, *inhoud);
        if (fout != 0) {
            Bericht(t, static_cast<BerichtSoort>(fout));
            return std::nullopt;
        }
        return std::vector<LidInfo>{{SplitsPad(pad).naam, p.Kolommen, p.Rijen, p.AantalKleuren}};
    }
    std::vector<VreemdePuzzel> leden;
    if (const VreemdeFout f = BeschrijfLeden(*inhoud, vorm, xml, leden); !f.Gelukt()) {
        Bericht(t, BerichtVreemdNietGelezen, pad, VreemdReden(t.teksten, f));
        return std::nullopt;
    }
    return LedenInfo(leden);
}

Verloop SchrijfVreemdBestand(Toepassing& t, const std::string& pad, PuzzelVorm vorm)
{
    const VreemdePuzzel v = BeschrijfPuzzel(t.puzzel, t.puzzel.BestandNaam);
    // Every format other than Xml is written as .non, so the caller must not pass Eigen.
    const std::string inhoud = vorm == PuzzelVorm::Xml ? SchrijfPbn(v) : SchrijfNon(v);
    const OpslagUitkomst u = SlaBestandOp(pad, inhoud);
    if (u.Gelukt()) return Verloop::Gelukt;
    MeldNietOpgeslagen(t, pad, u);
    return Verloop::Gestopt;
}

}  // namespace tr
