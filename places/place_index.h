#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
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
// ("Portland, Maine" is Portland in the State of Maine), the region's
// code where one is in use or the country's ISO code ("Paris, US"). A
// region is tried first: where some town of the name lies in a region the
// words or code name, they mean the region ("Portland, ME" is in Maine, not
// Montenegro), else the country. A query answers in microseconds, so that
// a list can follow every key typed.
class PlaceIndex {
 public:
  explicit PlaceIndex(const std::vector<Place>& towns);
  PlaceIndex(PlaceIndex&&) noexcept;
  PlaceIndex& operator=(PlaceIndex&&) noexcept;
  ~PlaceIndex();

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

  std::size_t size() const;

  // The index as bytes for a cache on this machine, and an index that
  // searches those bytes as they are, folding no name and reading no more
  // of them than a search needs: nothing when they are not laid out as an
  // index's.
  std::string_view Bytes() const { return image_; }
  static std::optional<PlaceIndex> FromBytes(std::string bytes);

 private:
  struct Query;
  struct Town;
  struct Area;
  struct Entry;
  struct Made;
  enum class Within { kRegion, kCountry };

  PlaceIndex(std::string image);
  std::uint32_t TownCount() const;
  std::uint32_t AreaCount() const;
  Town TownRecord(std::uint32_t town) const;
  Area AreaOf(std::uint32_t town) const;
  Entry EntryAt(std::size_t index) const;
  std::string_view Text(std::uint32_t offset) const;
  const Place& PlaceOf(std::uint32_t town) const;
  std::uint32_t PopulationOf(std::uint32_t town) const;

  // The entries [first, last) whose name begins with `name`: those equal
  // to it first.
  std::pair<std::size_t, std::size_t> Range(const std::string& name) const;
  // For each qualifier of `query`, whether it names a region or a country
  // among the towns of the entries [first, last).
  std::vector<Within> Meanings(const Query& query, std::size_t first, std::size_t last) const;
  bool Narrowed(const Query& query, const std::vector<Within>& meanings,
                std::uint32_t town) const;

  // The index laid out as Bytes() gives it: the towns, the areas they lie
  // in (a region and its country), the towns' folded names in order (a
  // name's towns most populous first), and the texts, each once.
  std::string image_;
  // The places handed out so far, each made once from its record.
  std::unique_ptr<Made> made_;
};

// The index of the system's gazetteer, made on first use and kept for the
// life of the process; safe to call from any thread. The index is kept in
// the user's cache between runs (places/index_cache.h), so that a run
// seldom pays for reading the gazetteer. Throws PlaceSearchFailure when
// the gazetteer cannot be loaded.
const PlaceIndex& GazetteerIndex();

}  // namespace places
