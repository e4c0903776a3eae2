#pragma once
// The head the command-line tools share: -h and --help, --version, the
// "NAME: what is wrong" form of their errors and the usage after a wrong
// command line. Each tool reads its arguments into a plain struct of options
// first and runs from that struct only when nothing here has answered.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tr {

// What is the same for every tool but its name and words.
struct Kop {
    const char* naam;
    const char* gebruik;
    // Whether a failure to write standard output says why on standard error
    // (the batch solver does; the others only give status 2).
    bool meldUitvoerFout = false;
};

// What a command line asks for before anything runs.
enum class Vraag {
    Uitvoeren,  // run with the options read
    Hulp,       // -h, --help: the usage on standard output
    Versie,     // --version: "NAME VERSION"
    Fout,       // a wrong argument: what is wrong, then the usage, status 2
    Gebruik,    // nothing to work on: only the usage on standard error, status 2
};

struct Ontleding {
    Vraag vraag = Vraag::Uitvoeren;
    std::string fout;  // with Vraag::Fout, what is wrong
};

// A wrong command line, saying what is wrong.
inline Ontleding Verkeerd(std::string wat) { return {Vraag::Fout, std::move(wat)}; }

// The arguments after the program's name.
std::vector<std::string> Argumenten(int argc, char** argv);

// The arguments one by one, an option's value with it.
class ArgumentLezer {
public:
    explicit ArgumentLezer(const std::vector<std::string>& argumenten) : argumenten_(argumenten) {}
    bool Klaar() const { return volgende_ >= argumenten_.size(); }
    const std::string& Volgende() { return argumenten_[volgende_++]; }
    // The value of the option just read: the next argument, taken, unless
    // there is none or it is empty.
    std::optional<std::string> Waarde();

private:
    const std::vector<std::string>& argumenten_;
    std::size_t volgende_ = 0;
};

// What a tool makes of one of its arguments: nothing when it is taken, else
// what is wrong with it.
using OptieLezer = std::function<std::optional<std::string>(const std::string& optie, ArgumentLezer& lezer)>;
using NaamLezer = std::function<std::optional<std::string>(const std::string& naam)>;

// Reads the arguments in turn until one answers or is wrong: -h, --help and
// --version wherever they stand, each other option (an argument starting
// with "-" but "-" alone) by `optie`, the names of files by `naam`.
Ontleding LeesArgumenten(const std::vector<std::string>& argumenten, const OptieLezer& optie, const NaamLezer& naam);

// What `optie` says of an option that is not the tool's.
inline std::string OnbekendeOptie(const std::string& optie) { return "unknown option " + optie; }

// The value of -o into `uit`; what is wrong when there is none.
std::optional<std::string> LeesUitvoer(ArgumentLezer& lezer, std::string& uit);

// A `naam` for a tool that takes one name into `doel`; a second is wrong,
// as `fout` says.
NaamLezer EenNaam(std::string& doel, std::string fout);

// "NAME: tekst" on standard error; returns the failure status 2.
int Fout(const Kop& kop, const std::string& tekst);

// Whether standard output, flushed, took everything written to it.
bool UitvoerGeschreven(const Kop& kop);

// Answers whatever the command line asks short of a run and returns the exit
// status; nothing when the tool is to run.
std::optional<int> BeantwoordKop(const Kop& kop, const Ontleding& ontleding);

}  // namespace tr
