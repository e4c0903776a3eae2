#include "files/TijdelijkBestand.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tr {

std::string TijdelijkeMap()
{
    const char* temp = std::getenv("TEMP");
    std::string map;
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

bool TijdelijkBestand::Schrijf(std::string_view inhoud, std::string& reden)
{
    Verwijder();
    std::string sjabloon = TijdelijkeMap() + "/tegelraadsel-XXXXXX";
    std::vector<char> naam(sjabloon.begin(), sjabloon.end());
    naam.push_back('\0');
    // mkstemp opens with O_CREAT | O_EXCL and mode 0600: a name planted in
    // advance (or a link) is never followed, and no one else can read it.
    const int fd = ::mkstemp(naam.data());
    if (fd < 0) {
        reden = std::string("cannot create a temporary file: ") + std::strerror(errno);
        return false;
    }
    pad_ = naam.data();
    const char* p = inhoud.data();
    std::size_t rest = inhoud.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reden = std::string("cannot write the temporary file: ") + std::strerror(errno);
            ::close(fd);
            Verwijder();
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        reden = std::string("cannot write the temporary file: ") + std::strerror(errno);
        Verwijder();
        return false;
    }
    return true;
}

bool TijdelijkBestand::Lees(std::string& inhoud) const
{
    if (pad_.empty()) return false;
    std::ifstream in(pad_, std::ios::binary);
    if (!in) return false;
    inhoud.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace tr
