/*
 * Turns a command line into an Ontleding and that into an exit status, or into nothing when the
 * tool is to run. LeesArgumenten passes one ArgumentLezer along, so an option callback that takes
 * its value also moves the loop past it. The first error or question ends the reading.
 */
#include "Kop.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "Versie.h"

namespace tr {

std::vector<std::string> Argumenten(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

std::optional<std::string> ArgumentLezer::Waarde()
{
    // An empty value is left unread; LeesUitvoer then reports the option as lacking its value.
    if (Klaar() || argumenten_[volgende_].empty()) return std::nullopt;
    return argumenten_[volgende_++];
}

Ontleding LeesArgumenten(const std::vector<std::string>& argumenten, const OptieLezer& optie, const NaamLezer& naam)
{
    ArgumentLezer lezer(argumenten);
    while (!lezer.Klaar()) {
        const std::string& a = lezer.Volgende();
        // An option's value never gets here: "-o -h" names a file "-h".
        if (a == "-h" || a == "--help") return {Vraag::Hulp, {}};
        if (a == "--version") return {Vraag::Versie, {}};
        const bool isOptie = a.size() > 1 && a[0] == '-';
        if (const auto fout = isOptie ? optie(a, lezer) : naam(a)) return Verkeerd(*fout);
    }
    return {Vraag::Uitvoeren, {}};
}

std::optional<std::string> LeesUitvoer(ArgumentLezer& lezer, std::string& uit)
{
    const auto naam = lezer.Waarde();
    if (!naam) return "-o needs a file name";
    uit = *naam;
    return std::nullopt;
}

NaamLezer EenNaam(std::string& doel, std::string fout)
{
    // `doel` is held by reference and must outlive the returned function.
    return [&doel, fout = std::move(fout)](const std::string& naam) -> std::optional<std::string> {
        if (!doel.empty()) return fout;
        doel = naam;
        return std::nullopt;
    };
}

int Fout(const Kop& kop, const std::string& tekst)
{
    std::cerr << kop.naam << ": " << tekst << "\n";
    return 2;
}

bool UitvoerGeschreven(const Kop& kop)
{
    // Cleared first, so that an older error is not given as the reason.
    errno = 0;
    std::cout.flush();
    if (std::cout) return true;
    if (kop.meldUitvoerFout)
        Fout(kop, std::string("cannot write to standard output") +
                      (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()));
    return false;
}

std::optional<int> BeantwoordKop(const Kop& kop, const Ontleding& ontleding)
{
    switch (ontleding.vraag) {
    case Vraag::Uitvoeren: return std::nullopt;
    case Vraag::Hulp: std::cout << kop.gebruik; return UitvoerGeschreven(kop) ? 0 : 2;
    case Vraag::Versie: std::cout << kop.naam << " " << Versie << "\n"; return UitvoerGeschreven(kop) ? 0 : 2;
    // The message comes first, then the usage below, shared with Vraag::Gebruik.
    case Vraag::Fout: Fout(kop, ontleding.fout); break;
    case Vraag::Gebruik: break;
    }
    std::cerr << kop.gebruik;
    return 2;
}

}  // namespace tr
