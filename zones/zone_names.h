#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zones {

// tzdata's own list of its names: the text zic compiled the installed zone
// files from, one "Z NAME ..." line for each zone and one "L TARGET NAME"
// for each other name of one. Every name in it is a zone the library can
// read, and nothing else is.
inline constexpr const char* kZoneNameList = "/usr/share/zoneinfo/tzdata.zi";

// The same list for bash to read while it completes --zone: each zone's and
// each link's name, one a line, but for the GMT+N names, which --zone
// refuses.
inline constexpr std::string_view kZoneNameListCommand =
    "sed -n -e '/GMT[+-]/d' -e 's/^Z \\([^ ]*\\).*/\\1/p' -e 's/^L [^ ]* \\([^ ]*\\).*/\\1/p' "
    "/usr/share/zoneinfo/tzdata.zi 2>/dev/null";

// The names of the zones and links in `list`, the text of tzdata.zi,
// sorted.
std::vector<std::string> ReadZoneNames(std::string_view list);

// The system's names, read once from kZoneNameList; empty when it cannot be
// read.
const std::vector<std::string>& ZoneNames();

// Whether `name` is one of the Etc/GMT+N names (or GMT+N), whose sign counts
// hours west of Greenwich, the opposite of an offset's: N, signed as an
// offset (Etc/GMT+5 gives -5), or none for any other name.
std::optional<int> ReversedGmtHours(std::string_view name);

// Whether `name` is one of `names`, exactly as it is spelt there.
bool IsZoneName(std::string_view name, const std::vector<std::string>& names);

}  // namespace zones
