/*
 * Builds a gazetteer index as one flat byte image and answers prefix searches by reading records
 * straight out of it. The constructor folds each town's name, groups towns into areas by region
 * and country code, sorts the folded names, and writes counts, town records, area records, sorted
 * entries and a pool of distinct texts into image_. FromBytes instead adopts an image after
 * checking that its size adds up. Each search splits and folds the text with Query, finds the
 * block of entries beginning with the name with Range, lets Meanings decide for each qualifier
 * between region and country, and filters towns with Narrowed. Place objects are built lazily from
 * records and cached under a mutex in made_, so the pointers handed out stay valid across later
 * searches and moves of the index.
 */
#include "places/place_index.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include "places/index_cache.h"
#include "places/region_codes.h"
#include "places/search_fold.h"
#include "platform/edit_distance.h"

namespace places {

// A query split at its commas, each part folded.
struct PlaceIndex::Query {
  // The first part is always the name, even when empty: ", Maine" gives an empty name, which
  // Matches and Best answer with nothing. Later empty parts are dropped. For example, "Portland,
  // ME" gives the name "portland" and one qualifier {" me", "me"}.
  explicit Query(std::string_view text) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = text.find(',', start);
      std::string part = SearchFold(text.substr(start, comma - start));
      if (start == 0) {
        name = std::move(part);
      } else if (!part.empty()) {
        // The leading space makes InWords match only at the start of a word of the area: " maine"
        // is found in " state of maine", but " aine" is not.
        qualifiers.push_back({" " + part, std::move(part)});
      }
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  struct Qualifier {
    // The words with a space before, as an area's words hold them.
    std::string words;
    std::string code;
  };
  std::string name;
  std::vector<Qualifier> qualifiers;
};

// The records of the image, each text by its offset among the texts.
struct PlaceIndex::Town {
  // These are offsets into the text pool of the unfolded strings; area is an index among the Area
  // records.
  std::uint32_t name, region, country, countryCode, zone;
  std::uint32_t area;
  std::uint32_t population;
  std::uint32_t unused;
  double latitude, longitude;
};

// What a qualifier after the name is matched against: a region and its
// country, the words folded with a space before each, the codes folded.
struct PlaceIndex::Area {
  std::uint32_t regionWords, regionCode, countryWords, countryCode;
};

struct PlaceIndex::Entry {
  std::uint32_t name;
  std::uint32_t town;
};

// Made lives on the heap so that the cache and its mutex keep their addresses when a PlaceIndex is
// moved, and so that const methods can fill it.
struct PlaceIndex::Made {
  std::mutex mutex;
  // The map is keyed by town index. std::map never moves its nodes, so a reference returned by
  // PlaceOf survives later insertions.
  std::map<std::uint32_t, Place> places;
};

namespace {

// The image begins with the counts of towns and areas and the bytes of
// the texts; the records follow, then the texts.
constexpr std::size_t kCounts = 3 * sizeof(std::uint32_t);

template <typename Record>
Record RecordAt(const std::string& image, std::size_t offset) {
  // Town records start at byte 12, so their doubles are not 8-byte aligned; copying the bytes out
  // avoids a misaligned read.
  static_assert(std::is_trivially_copyable_v<Record>);
  Record record;
  std::memcpy(&record, image.data() + offset, sizeof record);
  return record;
}

template <typename Record>
void AppendRecord(std::string& image, const Record& record) {
  // The object's bytes are copied as they lie in memory, so the image has this machine's byte
  // order and padding.
  image.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Each distinct text once, ended by a zero byte.
class Texts {
 public:
  // Returns the offset of the text's first byte and adds the text only the first time it is seen.
  // Adding "a", "bc", "a" yields 0, 2, 0 and the bytes "a\0bc\0".
  std::uint32_t operator()(const std::string& text) {
    const auto [at, added] = offsets_.try_emplace(text, static_cast<std::uint32_t>(bytes_.size()));
    if (added) bytes_.append(text).push_back('\0');
    return at->second;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::unordered_map<std::string, std::uint32_t> offsets_;
  std::string bytes_;
};

// Folding the same region for each of its towns would cost most of the
// building: a few thousand regions stand for 24,000 towns.
class FoldedOnce {
 public:
  const std::string& operator()(const std::string& text) {
    const auto [at, added] = folded_.try_emplace(text);
    if (added) at->second = SearchFold(text);
    return at->second;
  }

 private:
  std::map<std::string, std::string, std::less<>> folded_;
};

constexpr std::size_t kLongestNear = 100;

// This is a substring search, so a qualifier matches from the start of any word of the area and
// may stop partway: " south aus" is found in " south australia".
bool InWords(std::string_view words, const std::string& qualifierWords) {
  return words.find(qualifierWords) != std::string_view::npos;
}

}  // namespace

PlaceIndex::PlaceIndex(const std::vector<Place>& towns) : made_(std::make_unique<Made>()) {
  FoldedOnce fold;
  Texts texts;
  std::map<std::pair<std::string, std::string>, std::uint32_t> areaNumbers;
  std::vector<Town> records;
  std::vector<Area> areas;
  std::vector<std::pair<std::string, std::uint32_t>> names;
  for (std::uint32_t i = 0; i < towns.size(); ++i) {
    const Place& town = towns[i];
    // Areas are keyed on the unfolded region name and the country code, so two regions with one
    // name in different countries stay apart.
    const auto [area, added] = areaNumbers.try_emplace(
        {town.region, town.countryCode}, static_cast<std::uint32_t>(areas.size()));
    if (added) {
      // RegionCode is given the gazetteer's own spelling of the region, and its result is then
      // folded: "State of Maine" in US gives " state of maine" and "me".
      areas.push_back({texts(" " + fold(town.region)),
                       texts(SearchFold(RegionCode(town.countryCode, town.region))),
                       texts(" " + fold(town.country)), texts(SearchFold(town.countryCode))});
    }
    records.push_back({texts(town.name), texts(town.region), texts(town.country),
                       texts(town.countryCode), texts(town.zone), area->second, town.population,
                       0, town.latitude, town.longitude});
    names.emplace_back(SearchFold(town.name), i);
  }
  // Sorting by folded name puts every name just before its extensions, which Range relies on.
  // Among equal names the most populous comes first, which Best and NearestNames rely on, and the
  // town index settles any remaining tie.
  std::sort(names.begin(), names.end(), [&towns](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    if (towns[a.second].population != towns[b.second].population) {
      return towns[a.second].population > towns[b.second].population;
    }
    return a.second < b.second;
  });
  // The third count is a placeholder, because the text size is known only after the entries below
  // have added their folded names to the pool.
  for (std::uint32_t count : {static_cast<std::uint32_t>(records.size()),
                              static_cast<std::uint32_t>(areas.size()), 0u}) {
    AppendRecord(image_, count);
  }
  for (const Town& record : records) AppendRecord(image_, record);
  for (const Area& area : areas) AppendRecord(image_, area);
  for (const auto& [name, town] : names) AppendRecord(image_, Entry{texts(name), town});
  const auto textBytes = static_cast<std::uint32_t>(texts.Bytes().size());
  // The text size is written over the placeholder at byte 8, after the last texts() call.
  std::memcpy(image_.data() + 2 * sizeof(std::uint32_t), &textBytes, sizeof textBytes);
  image_.append(texts.Bytes());
}

PlaceIndex::PlaceIndex(std::string image)
    : image_(std::move(image)), made_(std::make_unique<Made>()) {}
PlaceIndex::PlaceIndex(PlaceIndex&&) noexcept = default;
PlaceIndex& PlaceIndex::operator=(PlaceIndex&&) noexcept = default;
PlaceIndex::~PlaceIndex() = default;

std::optional<PlaceIndex> PlaceIndex::FromBytes(std::string bytes) {
  if (bytes.size() < kCounts) return std::nullopt;
  PlaceIndex index(std::move(bytes));
  // The size is computed in 64 bits so that huge counts cannot wrap around to a plausible total.
  // For example, with a 48-byte Town, 2 towns, 1 area and 30 text bytes need exactly 12 + 2*(48+8)
  // + 16 + 30 = 170 bytes.
  const std::uint64_t laidOut = kCounts +
                                std::uint64_t{index.TownCount()} * (sizeof(Town) + sizeof(Entry)) +
                                std::uint64_t{index.AreaCount()} * sizeof(Area) +
                                RecordAt<std::uint32_t>(index.image_, 2 * sizeof(std::uint32_t));
  // Any other size is refused. Offsets inside records are bounded later, by Text, TownRecord and
  // AreaOf.
  if (laidOut != index.image_.size()) return std::nullopt;
  return index;
}

std::uint32_t PlaceIndex::TownCount() const { return RecordAt<std::uint32_t>(image_, 0); }
std::uint32_t PlaceIndex::AreaCount() const {
  return RecordAt<std::uint32_t>(image_, sizeof(std::uint32_t));
}
std::size_t PlaceIndex::size() const { return TownCount(); }

// A record that names a town or an area beyond the counts, as a damaged
// image might, reads as the first.
PlaceIndex::Town PlaceIndex::TownRecord(std::uint32_t town) const {
  if (town >= TownCount()) town = 0;
  return RecordAt<Town>(image_, kCounts + std::size_t{town} * sizeof(Town));
}

PlaceIndex::Area PlaceIndex::AreaOf(std::uint32_t town) const {
  std::uint32_t area = TownRecord(town).area;
  if (area >= AreaCount()) area = 0;
  return RecordAt<Area>(image_,
                        kCounts + std::size_t{TownCount()} * sizeof(Town) + area * sizeof(Area));
}

PlaceIndex::Entry PlaceIndex::EntryAt(std::size_t index) const {
  // Entries follow the towns and areas. Callers keep index below TownCount().
  return RecordAt<Entry>(image_, kCounts + std::size_t{TownCount()} * sizeof(Town) +
                                     std::size_t{AreaCount()} * sizeof(Area) +
                                     index * sizeof(Entry));
}

// A text runs to its zero byte, or to the end of the image.
std::string_view PlaceIndex::Text(std::uint32_t offset) const {
  const std::uint32_t textBytes = RecordAt<std::uint32_t>(image_, 2 * sizeof(std::uint32_t));
  if (offset >= textBytes) return {};
  // The pool is the last textBytes bytes of the image.
  const std::string_view rest = std::string_view(image_).substr(image_.size() - textBytes + offset);
  return rest.substr(0, rest.find('\0'));
}

std::uint32_t PlaceIndex::PopulationOf(std::uint32_t town) const {
  return TownRecord(town).population;
}

const Place& PlaceIndex::PlaceOf(std::uint32_t town) const {
  // The lock serializes filling the cache when one index is searched from several threads.
  const std::lock_guard<std::mutex> lock(made_->mutex);
  const auto [at, added] = made_->places.try_emplace(town);
  if (added) {
    const Town record = TownRecord(town);
    at->second = {std::string(Text(record.name)),        std::string(Text(record.region)),
                  std::string(Text(record.country)),     std::string(Text(record.zone)),
                  record.latitude,                       record.longitude,
                  record.population,                     std::string(Text(record.countryCode))};
  }
  return at->second;
}

// A lower-bound binary search is followed by a walk while names still begin with name. For
// example, entries "paris", "paris", "parish", "park" searched with "pari" give [0, 3).
std::pair<std::size_t, std::size_t> PlaceIndex::Range(const std::string& name) const {
  std::size_t first = 0;
  std::size_t count = TownCount();
  while (count > 0) {
    const std::size_t half = count / 2;
    if (Text(EntryAt(first + half).name) < name) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  std::size_t last = first;
  while (last < TownCount() && Text(EntryAt(last).name).starts_with(name)) ++last;
  return {first, last};
}

std::vector<PlaceIndex::Within> PlaceIndex::Meanings(const Query& query, std::size_t first,
                                                    std::size_t last) const {
  std::vector<Within> meanings;
  for (const Query::Qualifier& qualifier : query.qualifiers) {
    bool aRegion = false;
    // The scan stops at the first town whose region words or code match, so "Portland, ME" means a
    // region as soon as one Portland lies in a region coded "me".
    for (std::size_t i = first; i < last && !aRegion; ++i) {
      const Area area = AreaOf(EntryAt(i).town);
      aRegion = InWords(Text(area.regionWords), qualifier.words) ||
                Text(area.regionCode) == qualifier.code;
    }
    meanings.push_back(aRegion ? Within::kRegion : Within::kCountry);
  }
  return meanings;
}

bool PlaceIndex::Narrowed(const Query& query, const std::vector<Within>& meanings,
                          std::uint32_t town) const {
  const Area area = AreaOf(town);
  // Every qualifier must hold, each against the region or the country as Meanings decided.
  for (std::size_t i = 0; i < query.qualifiers.size(); ++i) {
    const Query::Qualifier& qualifier = query.qualifiers[i];
    const bool region = meanings[i] == Within::kRegion;
    const std::string_view words = Text(region ? area.regionWords : area.countryWords);
    const std::string_view code = Text(region ? area.regionCode : area.countryCode);
    if (!InWords(words, qualifier.words) && code != qualifier.code) return false;
  }
  return true;
}

std::vector<const Place*> PlaceIndex::Matches(std::string_view text, std::size_t limit) const {
  const Query query(text);
  // An empty name would make Range cover every entry.
  if (query.name.empty()) return {};
  const auto [first, last] = Range(query.name);
  const std::vector<Within> meanings = Meanings(query, first, last);
  std::vector<std::uint32_t> found;
  for (std::size_t i = first; i < last; ++i) {
    const std::uint32_t town = EntryAt(i).town;
    if (Narrowed(query, meanings, town)) found.push_back(town);
  }
  const auto order = [this](std::uint32_t a, std::uint32_t b) {
    if (PopulationOf(a) != PopulationOf(b)) return PopulationOf(a) > PopulationOf(b);
    return a < b;
  };
  // partial_sort orders only the kept front, so a small limit over many matches stays cheap.
  const std::size_t kept = std::min(limit, found.size());
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                    order);
  std::vector<const Place*> places;
  for (std::size_t i = 0; i < kept; ++i) places.push_back(&PlaceOf(found[i]));
  return places;
}

const Place* PlaceIndex::Best(std::string_view text) const {
  const Query query(text);
  if (query.name.empty()) return nullptr;
  const auto [first, last] = Range(query.name);
  const std::vector<Within> meanings = Meanings(query, first, last);
  std::optional<std::uint32_t> best;
  // Entries come in Range's order: exact names first, and within each name the most populous
  // first. So the first exact entry that passes Narrowed is the most populous exact match.
  for (std::size_t i = first; i < last; ++i) {
    const Entry entry = EntryAt(i);
    if (!Narrowed(query, meanings, entry.town)) continue;
    // The exact names come first, the most populous of them first.
    if (Text(entry.name) == query.name) return &PlaceOf(entry.town);
    // Otherwise the most populous prefix match wins; the strict > keeps the earlier entry on a
    // tie.
    if (!best || PopulationOf(entry.town) > PopulationOf(*best)) best = entry.town;
  }
  return best ? &PlaceOf(*best) : nullptr;
}

std::vector<std::string> PlaceIndex::NearestNames(std::string_view text,
                                                  std::size_t count) const {
  const Query query(text);
  // The name is right and the region or country wrong: the towns of that
  // name, each with the region that tells it apart.
  if (!query.qualifiers.empty() && !query.name.empty()) {
    std::vector<std::string> towns;
    // The name alone is searched, with its qualifiers dropped, returning at most count towns, most
    // populous first.
    for (const Place* town : Matches(text.substr(0, text.find(',')), count)) {
      towns.push_back(town->name + ", " + (town->region.empty() ? town->country : town->region));
    }
    if (!towns.empty()) return towns;
  }
  // Each name costs the product of the two lengths: no town's name is
  // longer than this.
  if (query.name.size() > kLongestNear) return {};
  // One edit is allowed, plus one for every five folded bytes: "tromso" (6 bytes) allows 2, and
  // "lodz" allows 1.
  const std::size_t allowed = 1 + query.name.size() / 5;
  struct Near {
    std::size_t distance;
    std::uint32_t town;
  };
  std::vector<Near> near;
  std::string_view previous;
  for (std::size_t i = 0; i < TownCount(); ++i) {
    const Entry entry = EntryAt(i);
    const std::string_view name = Text(entry.name);
    // A name's first entry is its most populous town: one line per name.
    if (i > 0 && name == previous) continue;
    // Equal names are adjacent because the entries are sorted by name.
    previous = name;
    // The distance is the lesser of the distance to the whole name and to its first query-length
    // bytes, so a name still being typed is near the longer names it begins.
    const std::size_t distance =
        std::min(platform::EditDistance(query.name, name),
                 platform::EditDistance(query.name, name.substr(0, query.name.size())));
    if (distance <= allowed) near.push_back({distance, entry.town});
  }
  std::sort(near.begin(), near.end(), [this](const Near& a, const Near& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return PopulationOf(a.town) > PopulationOf(b.town);
  });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < near.size() && names.size() < count; ++i) {
    // The name is returned as stored, not in its folded form.
    names.push_back(std::string(Text(TownRecord(near[i].town).name)));
  }
  return names;
}

const PlaceIndex& GazetteerIndex() {
  // Never destroyed: a program that has searched keeps it to its end.
  static const PlaceIndex& index = *new PlaceIndex(CachedGazetteerIndex());
  return index;
}

}  // namespace places
