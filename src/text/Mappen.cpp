/*
 * Builds the list of folders that may hold data, from the program's folder and a path fixed at
 * compile time, and picks the first one with a puzzle collection. A folder that does not exist
 * still gets a place in the list, so callers test for what they need.
 */
#include "text/Mappen.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifndef TR_DATA_MAP
#define TR_DATA_MAP ""
#endif

namespace tr {

std::vector<std::string> DataMappen(const std::string& programmaMap)
{
    namespace fs = std::filesystem;
    std::vector<std::string> mappen;
    auto voegToe = [&](const fs::path& map) {
        if (map.empty()) return;
        std::error_code ec;
        // Resolves links and ".." even when the tail is missing, so two spellings of one folder
        // compare equal.
        fs::path vast = fs::weakly_canonical(map, ec);
        if (ec) vast = map.lexically_normal();
        const std::string s = vast.string();
        if (std::find(mappen.begin(), mappen.end(), s) == mappen.end()) mappen.push_back(s);
    };
    if (!programmaMap.empty()) {
        voegToe(programmaMap);
        voegToe(fs::path(programmaMap) / ".." / "share" / "tegelraadsel");
    }
    voegToe(TR_DATA_MAP);
    return mappen;
}

std::string CollectieMap(const std::string& programmaMap)
{
    namespace fs = std::filesystem;
    for (const std::string& map : DataMappen(programmaMap)) {
        std::error_code ec;
        const fs::path pad = fs::path(map) / "collectie";
        if (fs::is_directory(pad, ec)) return pad.string();
    }
    return {};
}

}  // namespace tr
