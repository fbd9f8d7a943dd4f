/*
 * Builds a town's caption from its name, then its region and its country, each after a comma,
 * leaving out any that is empty.
 */
#include "places/place.h"

namespace places {

std::string PlaceLabel(const Place& place) {
  std::string label = place.name;
  for (const std::string* part : {&place.region, &place.country}) {
    if (!part->empty()) label.append(", ").append(*part);
  }
  return label;
}

}  // namespace places
