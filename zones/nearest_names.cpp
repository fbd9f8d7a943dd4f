#include "zones/nearest_names.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace zones {
namespace {

constexpr std::size_t kMostOffered = 3;

char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits (a letter added, left out or changed) from `a` to `b`, letter case
// ignored.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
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
  std::vector<std::tuple<std::size_t, std::string_view>> near;
  for (const std::string& name : names) {
    const std::size_t distance =
        std::min(EditDistance(query, name), EditDistance(LastPart(query), LastPart(name)));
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
