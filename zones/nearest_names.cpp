#include "zones/nearest_names.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "platform/edit_distance.h"

namespace zones {
namespace {

constexpr std::size_t kMostOffered = 3;

// The name in small letters: letter case counts for nothing between names.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

std::string_view LastPart(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::vector<std::string> NearestNames(std::string_view query,
                                      const std::vector<std::string>& names) {
  // A quarter of the query's letters, and at least one, may be wrong.
  const std::size_t allowed = std::max<std::size_t>(1, query.size() / 4);
  const std::string typed = Folded(query);
  std::vector<std::tuple<std::size_t, std::string_view>> near;
  for (const std::string& name : names) {
    const std::string known = Folded(name);
    const std::size_t distance = std::min(platform::EditDistance(typed, known),
                                          platform::EditDistance(LastPart(typed), LastPart(known)));
    if (distance <= allowed) near.emplace_back(distance, name);
  }
  std::sort(near.begin(), near.end());
  // Only the nearest: a name one edit away hides those two away.
  std::vector<std::string> nearest;
  for (const auto& [distance, name] : near) {
    if (nearest.size() == kMostOffered || distance > std::get<0>(near.front())) break;
    nearest.emplace_back(name);
  }
  return nearest;
}

}  // namespace zones
