#include "zones/world_zones.h"

#include "zones/zone_names.h"

namespace zones {

std::vector<WorldZone> WorldZones(std::chrono::sys_seconds from) {
  std::vector<WorldZone> world;
  for (const std::string& name : ZoneNames()) {
    if (ReversedGmtHours(name)) continue;
    try {
      world.push_back({name, ZoneOffsetsOf(name, from)});
    } catch (const ZoneLookupError&) {
      // Without GLib, or for a name the database cannot read, the list
      // goes without it.
    }
  }
  return world;
}

}  // namespace zones
