#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "zones/zone_offsets.h"

namespace zones {

struct WorldZone {
  std::string name;
  ZoneOffsets offsets;
};

// Every zone of tzdata's list that --zone takes (not the Etc/GMT+N names),
// with its offsets over the twelve months from `from`, in the list's order;
// a name the database cannot read (every name, without GLib) is left out.
// It asks the database some 600 times, so a window fills its list when it
// is first opened.
std::vector<WorldZone> WorldZones(std::chrono::sys_seconds from);

}  // namespace zones
