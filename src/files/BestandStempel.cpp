/*
 * Builds the stamp from a single stat call, which follows symbolic links, and separates the
 * numbers so that neighbouring digits cannot run together.
 */
#include "files/BestandStempel.h"

#include <sys/stat.h>

namespace tr {

std::string StempelVan(const std::string& pad)
{
    struct stat st {};
    if (pad.empty() || ::stat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) + ':' +
           std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec);
}

}  // namespace tr
