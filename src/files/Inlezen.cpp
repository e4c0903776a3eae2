#include "files/Inlezen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text/Teksten.h"

namespace tr {
namespace {

// The causes, in the language texts; LeesReden puts the system's own text after them.
constexpr int TekstGeenNaam = 5111;
constexpr int TekstBestaatNiet = 5112;
constexpr int TekstIsMap = 5113;
constexpr int TekstGeenGewoonBestand = 5114;
constexpr int TekstGeenToegang = 5115;
constexpr int TekstLeeg = 5116;
constexpr int TekstTeGroot = 5117;
constexpr int TekstLeesfout = 5118;

LeesUitkomst Fout(LeesCode code, int systeem = 0) { return {code, systeem}; }

LeesUitkomst OpenFout(int fout)
{
    if (fout == ENOENT) return Fout(LeesCode::BestaatNiet);
    return Fout(LeesCode::GeenToegang, fout);
}

// Opens `pad` for reading, never blocking on it, and returns the descriptor
// of a regular file (or -1 with the reason in `u`).
int Open(const std::string& pad, LeesUitkomst& u, struct stat& st)
{
    if (pad.empty()) {
        u = Fout(LeesCode::GeenNaam);
        return -1;
    }
    const int fd = open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        u = OpenFout(errno);
        return -1;
    }
    if (fstat(fd, &st) != 0) {
        u = Fout(LeesCode::Leesfout, errno);
    } else if (S_ISDIR(st.st_mode)) {
        u = Fout(LeesCode::IsMap);
    } else if (!S_ISREG(st.st_mode)) {
        u = Fout(LeesCode::GeenGewoonBestand);
    } else {
        return fd;
    }
    close(fd);
    return -1;
}

}  // namespace

LeesUitkomst ControleerLeesbaar(const std::string& pad)
{
    LeesUitkomst u;
    struct stat st {};
    const int fd = Open(pad, u, st);
    if (fd >= 0) close(fd);
    return u;
}

LeesUitkomst LeesHeelBestand(const std::string& pad, std::string& inhoud, std::size_t max)
{
    inhoud.clear();
    LeesUitkomst u;
    struct stat st {};
    const int fd = Open(pad, u, st);
    if (fd < 0) return u;
    if (static_cast<unsigned long long>(st.st_size) > max) {
        close(fd);
        return Fout(LeesCode::TeGroot);
    }
    // A regular file never blocks, but clear the flag all the same.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // In blocks up to one byte past the limit, so that a file growing while
    // it is read cannot push us past it either.
    constexpr std::size_t Blok = 64 * 1024;
    inhoud.reserve(static_cast<std::size_t>(st.st_size));
    for (;;) {
        const std::size_t oud = inhoud.size();
        const std::size_t stuk = std::min(Blok, max + 1 - std::min(oud, max));
        inhoud.resize(oud + stuk);
        const ssize_t n = read(fd, inhoud.data() + oud, stuk);
        if (n < 0) {
            inhoud.resize(oud);
            if (errno == EINTR) continue;
            const int fout = errno;
            close(fd);
            inhoud.clear();
            return Fout(LeesCode::Leesfout, fout);
        }
        inhoud.resize(oud + static_cast<std::size_t>(n));
        if (n == 0) break;
        if (inhoud.size() > max) {
            close(fd);
            inhoud.clear();
            return Fout(LeesCode::TeGroot);
        }
    }
    close(fd);
    if (inhoud.empty()) return Fout(LeesCode::Leeg);
    return {};
}

std::string LeesReden(const Teksten& teksten, const LeesUitkomst& u)
{
    int id = 0;
    switch (u.code) {
    case LeesCode::Gelukt: return {};
    case LeesCode::GeenNaam: id = TekstGeenNaam; break;
    case LeesCode::BestaatNiet: id = TekstBestaatNiet; break;
    case LeesCode::IsMap: id = TekstIsMap; break;
    case LeesCode::GeenGewoonBestand: id = TekstGeenGewoonBestand; break;
    case LeesCode::GeenToegang: id = TekstGeenToegang; break;
    case LeesCode::Leeg: id = TekstLeeg; break;
    case LeesCode::TeGroot: id = TekstTeGroot; break;
    case LeesCode::Leesfout: id = TekstLeesfout; break;
    }
    return RedenMetSysteem(teksten, id, u.systeem);
}

std::string RedenMetSysteem(const Teksten& teksten, int id, int systeem)
{
    std::string reden = teksten.Geef(id);
    if (systeem != 0) {
        if (!reden.empty()) reden += ": ";
        reden += std::strerror(systeem);
    }
    return reden;
}

}  // namespace tr
