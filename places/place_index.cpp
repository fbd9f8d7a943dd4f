#include "places/place_index.h"

#include <algorithm>
#include <map>

#include "places/gazetteer.h"
#include "places/search_fold.h"
#include "platform/edit_distance.h"

namespace places {

// A query split at its commas, each part folded.
struct PlaceIndex::Query {
  explicit Query(std::string_view text) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = text.find(',', start);
      std::string part = SearchFold(text.substr(start, comma - start));
      if (start == 0) {
        name = std::move(part);
      } else if (!part.empty()) {
        qualifiers.push_back(" " + part);
      }
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  std::string name;
  std::vector<std::string> qualifiers;
};

namespace {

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

bool MorePopulous(const Place& a, const Place& b) { return a.population > b.population; }

}  // namespace

PlaceIndex::PlaceIndex(std::vector<Place> towns) : towns_(std::move(towns)) {
  FoldedOnce fold;
  byName_.reserve(towns_.size());
  surroundings_.reserve(towns_.size());
  for (std::uint32_t i = 0; i < towns_.size(); ++i) {
    const Place& town = towns_[i];
    byName_.push_back({SearchFold(town.name), i});
    std::string around = " " + fold(town.region) + " " + fold(town.country);
    surroundings_.push_back(std::move(around));
  }
  std::sort(byName_.begin(), byName_.end(), [this](const Entry& a, const Entry& b) {
    if (a.name != b.name) return a.name < b.name;
    if (towns_[a.town].population != towns_[b.town].population) {
      return MorePopulous(towns_[a.town], towns_[b.town]);
    }
    return a.town < b.town;
  });
}

std::pair<const PlaceIndex::Entry*, const PlaceIndex::Entry*> PlaceIndex::Range(
    const std::string& name) const {
  const auto first = std::lower_bound(
      byName_.begin(), byName_.end(), name,
      [](const Entry& entry, const std::string& key) { return entry.name < key; });
  auto last = first;
  while (last != byName_.end() && last->name.starts_with(name)) ++last;
  return {byName_.data() + (first - byName_.begin()), byName_.data() + (last - byName_.begin())};
}

bool PlaceIndex::Narrowed(const Query& query, std::uint32_t town) const {
  return std::all_of(query.qualifiers.begin(), query.qualifiers.end(),
                     [&](const std::string& words) {
                       return surroundings_[town].find(words) != std::string::npos;
                     });
}

std::vector<const Place*> PlaceIndex::Matches(std::string_view text, std::size_t limit) const {
  const Query query(text);
  std::vector<const Place*> found;
  if (query.name.empty()) return found;
  const auto [first, last] = Range(query.name);
  for (const Entry* entry = first; entry != last; ++entry) {
    if (Narrowed(query, entry->town)) found.push_back(&towns_[entry->town]);
  }
  const auto order = [](const Place* a, const Place* b) {
    if (a->population != b->population) return MorePopulous(*a, *b);
    return a < b;
  };
  const std::size_t kept = std::min(limit, found.size());
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                    order);
  found.resize(kept);
  return found;
}

const Place* PlaceIndex::Best(std::string_view text) const {
  const Query query(text);
  if (query.name.empty()) return nullptr;
  const auto [first, last] = Range(query.name);
  const Place* best = nullptr;
  for (const Entry* entry = first; entry != last; ++entry) {
    if (!Narrowed(query, entry->town)) continue;
    const Place& town = towns_[entry->town];
    // The exact names come first, the most populous of them first.
    if (entry->name == query.name) return &town;
    if (best == nullptr || MorePopulous(town, *best)) best = &town;
  }
  return best;
}

std::vector<std::string> PlaceIndex::NearestNames(std::string_view text,
                                                  std::size_t count) const {
  const Query query(text);
  // The name is right and the region or country wrong: the towns of that
  // name, each with the region that tells it apart.
  if (!query.qualifiers.empty() && !query.name.empty()) {
    std::vector<std::string> towns;
    for (const Place* town : Matches(text.substr(0, text.find(',')), count)) {
      towns.push_back(town->name + ", " + (town->region.empty() ? town->country : town->region));
    }
    if (!towns.empty()) return towns;
  }
  // Each name costs the product of the two lengths: no town's name is
  // longer than this.
  if (query.name.size() > kLongestNear) return {};
  const std::size_t allowed = 1 + query.name.size() / 5;
  struct Near {
    std::size_t distance;
    const Place* town;
  };
  std::vector<Near> near;
  for (std::size_t i = 0; i < byName_.size(); ++i) {
    // A name's first entry is its most populous town: one line per name.
    if (i > 0 && byName_[i].name == byName_[i - 1].name) continue;
    const std::string& name = byName_[i].name;
    const std::size_t distance =
        std::min(platform::EditDistance(query.name, name),
                 platform::EditDistance(query.name, std::string_view(name).substr(0, query.name.size())));
    if (distance <= allowed) near.push_back({distance, &towns_[byName_[i].town]});
  }
  std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return MorePopulous(*a.town, *b.town);
  });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < near.size() && names.size() < count; ++i) {
    names.push_back(near[i].town->name);
  }
  return names;
}

const PlaceIndex& GazetteerIndex() {
  static const PlaceIndex index(ReadGazetteer());
  return index;
}

}  // namespace places
