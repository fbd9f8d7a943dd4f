#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "places/place.h"

namespace places {

// The towns of a gazetteer, searched by the beginning of their names as a
// person types them (SearchFold on both sides). A query is a name, or
// "NAME, REGION" or "NAME, COUNTRY" (more than one after commas narrows
// further: "Adelaide, South Australia, Australia"), each after the name
// matching words of the town's region or country from their start
// ("Portland, Maine" is Portland in the State of Maine). A query answers in
// microseconds, so that a list can follow every key typed.
class PlaceIndex {
 public:
  explicit PlaceIndex(std::vector<Place> towns);

  // The towns whose name begins with the query's, narrowed, most populous
  // first; at most `limit` of them.
  std::vector<const Place*> Matches(
      std::string_view query, std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

  // The town a query means: the most populous whose name is the query's,
  // else the most populous whose name begins with it; null when none.
  const Place* Best(std::string_view query) const;

  // Up to `count` names nearest the query's (a letter or two typed wrong),
  // nearest first, then most populous; for a query that matches none. When
  // towns have the name but none lies in the region or country asked for,
  // those towns as "NAME, REGION", most populous first.
  std::vector<std::string> NearestNames(std::string_view query, std::size_t count) const;

  std::size_t size() const { return towns_.size(); }

 private:
  struct Entry {
    std::string name;
    std::uint32_t town;
  };
  struct Query;

  // The entries whose name begins with `name`: those equal to it first.
  std::pair<const Entry*, const Entry*> Range(const std::string& name) const;
  bool Narrowed(const Query& query, std::uint32_t town) const;

  std::vector<Place> towns_;
  // Folded names in order, a name's towns most populous first.
  std::vector<Entry> byName_;
  // Each town's region and country folded, a space before each word.
  std::vector<std::string> surroundings_;
};

// The index of the system's gazetteer, read on first use and kept for the
// life of the process; safe to call from any thread. Throws
// PlaceSearchFailure when the gazetteer cannot be loaded.
const PlaceIndex& GazetteerIndex();

}  // namespace places
