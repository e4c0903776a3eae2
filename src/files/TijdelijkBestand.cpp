/*
 * Keeps one scratch file per holder, with the path as the only state: an empty path means there is
 * no file. Writing first removes the previous file, and every failed write removes the new one.
 */
#include "files/TijdelijkBestand.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/Inlezen.h"
#include "files/PuzzelBestand.h"

namespace tr {

std::string TijdelijkeMap()
{
    const char* temp = std::getenv("TEMP");
    std::string map;
    // An empty TEMP counts as unset.
    if (temp && *temp) {
        map = temp;
    } else {
        std::error_code ec;
        map = std::filesystem::temp_directory_path(ec).string();
        if (ec || map.empty()) map = "/tmp";
    }
    while (map.size() > 1 && map.back() == '/') map.pop_back();
    return map;
}

TijdelijkBestand::~TijdelijkBestand() { Verwijder(); }

void TijdelijkBestand::Verwijder()
{
    if (pad_.empty()) return;
    ::unlink(pad_.c_str());
    pad_.clear();
}

OpslagUitkomst TijdelijkBestand::Schrijf(std::string_view inhoud)
{
    Verwijder();
    std::string sjabloon = TijdelijkeMap() + "/tegelraadsel-XXXXXX";
    // mkstemp replaces the X's in place, so it needs a writable buffer with a closing zero.
    std::vector<char> naam(sjabloon.begin(), sjabloon.end());
    naam.push_back('\0');
    // mkstemp opens with O_CREAT | O_EXCL and mode 0600: a name planted in
    // advance (or a link) is never followed, and no one else can read it.
    const int fd = ::mkstemp(naam.data());
    if (fd < 0) return {OpslagCode::Schrijven, errno};
    // Set before the first write, so that Verwijder can find the file on failure.
    pad_ = naam.data();
    const char* p = inhoud.data();
    std::size_t rest = inhoud.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved first, since close and unlink may change errno. A write of zero bytes sets no
            // errno and would otherwise loop forever, hence EIO.
            const int fout = n < 0 ? errno : EIO;
            ::close(fd);
            Verwijder();
            return {OpslagCode::Schrijven, fout};
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        const int fout = errno;
        Verwijder();
        return {OpslagCode::Schrijven, fout};
    }
    return {};
}

bool TijdelijkBestand::Lees(std::string& inhoud) const
{
    if (pad_.empty()) return false;
    const LeesUitkomst u = LeesHeelBestand(pad_, inhoud, MaxBestandGrootte);
    // An empty file is a valid result, because Schrijf accepts empty contents.
    return u.Gelukt() || u.code == LeesCode::Leeg;
}

}  // namespace tr
