#pragma once
// What tells one version of a file from the next without reading it, so that
// a save can notice that someone else wrote the file in the meantime.

#include <string>

namespace tr {

// The file at `pad` as the file system describes it: device and inode (a
// save that renames a new file into place makes a new one), size, and the
// time of the last change to the nanosecond, in one comparable text. Empty
// when `pad` names no regular file (missing, a folder, unreadable status).
std::string StempelVan(const std::string& pad);

}  // namespace tr
