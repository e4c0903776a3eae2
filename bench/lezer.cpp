// Reading the 80 x 80 example: the whole LeesPuzzel (file, parsing, the
// switch to solving) on a screen that does nothing, and the parsing alone.
// Prints the mean time per read.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Toepassing.h"
#include "files/PuzzelBestand.h"

namespace {

using namespace tr;

class StilDoek : public Doek {
public:
    void ZetPen(Rgb, int) override {}
    void ZetKwast(Rgb, KwastStijl) override {}
    void ZetLetter(int, Rgb) override {}
    void Rechthoek(int, int, int, int) override {}
    void Lijn(int, int, int, int) override {}
    void Tekst(int, int, const std::string&) override {}
    std::pair<int, int> TekstMaat(const std::string& t) override { return {6 * static_cast<int>(t.size()), 12}; }
};

class StilScherm : public Scherm {
public:
    int ToonBericht(const BerichtVerzoek&) override { return AntwoordOk; }
    void WerkBerichtBij(const std::string&) override {}
    void SluitBericht() override {}
    void ZetCommando(Commando, bool) override {}
    void ZetKnopZichtbaar(Knop, bool) override {}
    void ZetKnopAfbeelding(Knop, int) override {}
    void ZetPuzzelBalk(bool, int) override {}
    void ZetVensterTitel(const std::string&) override {}
    void ZetToepassingsTitel(const std::string&) override {}
    void ZetRecentItem(int, bool, const std::string&, const std::string&) override {}
    void ZetRecentScheiding(bool) override {}
    void NieuwBord(int, int) override {}
    Doek& BordDoek() override { return doek; }
    void PlaatsBord(int, int) override {}
    void Herteken() override {}
    void ZetSchuifbalk(bool, const SchuifbalkStand&) override {}
    void ZetZoomNiveau(int) override {}
    std::optional<std::string> VraagBestandOpen(const BestandDialoog&) override { return std::nullopt; }
    std::optional<std::string> VraagBestandOpslaan(const BestandDialoog&) override { return std::nullopt; }
    bool VoorbeeldGetoond() override { return false; }
    void SluitVoorbeeld() override {}
    void VernieuwVoorbeeld() override {}
    void VerwerkGebeurtenissen() override {}
    void ToonHelp(int) override {}

private:
    StilDoek doek;
};

template <typename F>
double MicrosecondenPer(int keer, F&& f)
{
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < keer; ++i) f();
    const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - begin;
    return d.count() / keer;
}

}  // namespace

int main()
{
    const std::string pad = std::string(TR_SOURCE_DIR) + "/examples/vuurtoren.trfe";
    StilScherm scherm;
    Toepassing t(scherm);
    if (LeesPuzzel(t, pad) != 7) {
        std::fprintf(stderr, "cannot read %s\n", pad.c_str());
        return 1;
    }
    std::ifstream in(pad, std::ios::binary);
    const std::string inhoud((std::istreambuf_iterator<char>(in)), {});

    const int keer = 2000;
    int mislukt = 0;
    const double heel = MicrosecondenPer(keer, [&] { mislukt += LeesPuzzel(t, pad) != 7; });
    Puzzel p;
    const double ontleden = MicrosecondenPer(keer, [&] { mislukt += LeesPuzzelInhoud(p, inhoud) != 0; });
    if (mislukt) {
        std::fprintf(stderr, "%d reads failed\n", mislukt);
        return 1;
    }
    std::printf("LeesPuzzel, 80 x 80 with example (%zu bytes): %.1f us per read\n", inhoud.size(), heel);
    std::printf("parsing alone:                                 %.1f us per read\n", ontleden);
    return 0;
}
