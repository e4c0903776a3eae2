#include "files/Opslag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/Inlezen.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// As many links in a row as the kernel itself follows.
constexpr int MaxKoppelingen = 40;

// Room for the dot, the suffix of mkstemp and a little more within the 255
// bytes a name may have.
constexpr std::size_t MaxNaamInSjabloon = 200;

OpslagUitkomst Fout(OpslagCode code) { return {code, 0}; }

OpslagUitkomst SysteemFout(OpslagCode code, int fout)
{
    // A read-only mount is the reason, whatever we were doing.
    if (fout == EROFS) return {OpslagCode::SchijfAlleenLezen, 0};
    return {code, fout};
}

// Follows symbolic links until `pad` names no link (or nothing); 0 or the
// errno of the failure. A relative link counts from the link's own folder.
int VolgKoppelingen(std::string& pad)
{
    for (int sprong = 0;; ++sprong) {
        struct stat st {};
        // What is not there, or cannot be looked at, is for the caller's stat.
        if (lstat(pad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        if (sprong == MaxKoppelingen) return ELOOP;
        std::error_code ec;
        fs::path naar = fs::read_symlink(pad, ec);
        if (ec) return ec.value();
        if (naar.is_relative()) naar = fs::path(pad).parent_path() / naar;
        pad = naar.string();
    }
}

// Why an existing name cannot be saved over; empty when it can.
OpslagUitkomst Weigering(const std::string& pad, const struct stat& st)
{
    if (S_ISDIR(st.st_mode)) return Fout(OpslagCode::IsMap);
    if (!S_ISREG(st.st_mode)) return Fout(OpslagCode::GeenGewoonBestand);
    // The rename needs only the folder's permission, so the file's own is
    // checked here. A file without any write bit was made read-only on
    // purpose; that holds for root too, whom access() would let through.
    if ((st.st_mode & 0222) == 0) return Fout(OpslagCode::AlleenLezen);
    if (faccessat(AT_FDCWD, pad.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == EROFS ? Fout(OpslagCode::SchijfAlleenLezen) : Fout(OpslagCode::AlleenLezen);
    return {};
}

mode_t NieuweModus()
{
    // The umask can only be read by setting it; it is put back at once.
    const mode_t masker = umask(0);
    umask(masker);
    return 0666 & ~masker;
}

// The permission bits of the existing file, and its owner and group where
// we may set them on `fd`. A group we cannot give loses its bits, so that
// nobody gets access they did not have.
mode_t NeemEigenaarOver(int fd, const struct stat& oud)
{
    mode_t modus = oud.st_mode & 0777;
    struct stat nieuw {};
    if (fstat(fd, &nieuw) != 0) return modus & ~mode_t{077};
    if (nieuw.st_uid == oud.st_uid && nieuw.st_gid == oud.st_gid) return modus;
    if (fchown(fd, oud.st_uid, oud.st_gid) == 0) return modus;
    // Only root may give a file away; a member of the group may still set it.
    if (nieuw.st_gid != oud.st_gid && fchown(fd, static_cast<uid_t>(-1), oud.st_gid) != 0) modus &= ~mode_t{070};
    return modus;
}

bool SchrijfAlles(int fd, std::string_view inhoud)
{
    while (!inhoud.empty()) {
        const ssize_t n = write(fd, inhoud.data(), inhoud.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        inhoud.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// So that the rename itself survives a crash; not every file system allows it.
void SynchroniseerMap(const std::string& map)
{
    const int fd = open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

OpslagUitkomst SlaBestandOp(const std::string& pad, std::string_view inhoud)
{
    if (pad.empty()) return Fout(OpslagCode::GeenNaam);

    std::string doel = pad;
    if (const int fout = VolgKoppelingen(doel)) return SysteemFout(OpslagCode::Onbereikbaar, fout);
    const fs::path doelPad(doel);
    const std::string map = doelPad.has_parent_path() ? doelPad.parent_path().string() : ".";

    struct stat oud {};
    const bool bestaat = stat(doel.c_str(), &oud) == 0;
    if (bestaat) {
        OpslagUitkomst weigering = Weigering(doel, oud);
        if (!weigering.Gelukt()) return weigering;
    } else if (errno != ENOENT && errno != ENOTDIR) {
        return SysteemFout(OpslagCode::Onbereikbaar, errno);
    } else {
        struct stat m {};
        if (stat(map.c_str(), &m) != 0) {
            if (errno != ENOENT && errno != ENOTDIR) return SysteemFout(OpslagCode::Onbereikbaar, errno);
            return Fout(OpslagCode::GeenMap);
        }
        if (!S_ISDIR(m.st_mode)) return Fout(OpslagCode::GeenMap);
    }

    // A name nobody can guess or claim first, in the target's own folder so
    // that the rename stays on one file system.
    std::string naam = doelPad.filename().string();
    if (naam.size() > MaxNaamInSjabloon) naam.resize(MaxNaamInSjabloon);
    std::string tijdelijk = (fs::path(map) / ("." + naam + ".XXXXXX")).string();
    int fd = mkostemp(tijdelijk.data(), O_CLOEXEC);
    if (fd < 0) return SysteemFout(OpslagCode::Schrijven, errno);

    auto mislukt = [&](OpslagCode code) {
        const int fout = errno;
        if (fd >= 0) close(fd);
        unlink(tijdelijk.c_str());
        return SysteemFout(code, fout);
    };

    const mode_t modus = bestaat ? NeemEigenaarOver(fd, oud) : NieuweModus();
    if (fchmod(fd, modus) != 0) return mislukt(OpslagCode::Schrijven);
    if (!SchrijfAlles(fd, inhoud)) return mislukt(OpslagCode::Schrijven);
    if (fsync(fd) != 0) return mislukt(OpslagCode::Schrijven);
    const int gesloten = close(fd);
    fd = -1;
    if (gesloten != 0) return mislukt(OpslagCode::Schrijven);

    if (std::rename(tijdelijk.c_str(), doel.c_str()) != 0)
        return mislukt(OpslagCode::Vervangen);
    SynchroniseerMap(map);
    return {};
}

std::string OpslagReden(const Teksten& teksten, const OpslagUitkomst& u)
{
    int id = 0;
    switch (u.code) {
    case OpslagCode::Gelukt: return {};
    case OpslagCode::GeenNaam: id = 5120; break;
    case OpslagCode::GeenMap: id = 5121; break;
    case OpslagCode::IsMap: id = 5122; break;
    case OpslagCode::GeenGewoonBestand: id = 5123; break;
    case OpslagCode::AlleenLezen: id = 5124; break;
    case OpslagCode::SchijfAlleenLezen: id = 5125; break;
    case OpslagCode::Onbereikbaar: id = 5126; break;
    case OpslagCode::Schrijven: id = 5127; break;
    case OpslagCode::Vervangen: id = 5128; break;
    }
    return RedenMetSysteem(teksten, id, u.systeem);
}

}  // namespace tr
