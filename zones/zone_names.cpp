/*
 * Reads the zone and link names out of tzdata.zi's text, then sorts and deduplicates them so that
 * IsZoneName can use a binary search. ZoneNames reads the system's list only once and keeps the
 * result. ReversedGmtHours picks out the GMT±N names and gives their hours with the sign flipped.
 */
#include "zones/zone_names.h"

#include <algorithm>

#include "platform/whole_file.h"

namespace zones {
namespace {

// The word at `index` of a line, words separated by spaces or tabs.
std::string_view Word(std::string_view line, int index) {
  std::size_t start = 0;
  // Skips each run of spaces or tabs, then counts words. If the line has fewer words than `index`,
  // it returns an empty view.
  for (int i = 0;; ++i) {
    start = line.find_first_not_of(" \t", start);
    if (start == std::string_view::npos) return {};
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    if (i == index) return line.substr(start, end - start);
    start = end;
  }
}

}  // namespace

std::vector<std::string> ReadZoneNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    // On a last line with no newline, find gives npos, so the line runs to the end.
    const std::size_t end = std::min(list.find('\n'), list.size());
    const std::string_view line = list.substr(0, end);
    list.remove_prefix(std::min(end + 1, list.size()));
    // Most lines are rules and a zone's later lines: one look at the first
    // two letters passes them by.
    const bool zone = line.starts_with("Z ") || line.starts_with("Z\t");
    const bool link = line.starts_with("L ") || line.starts_with("L\t");
    if (!zone && !link) continue;
    // A zone's name is its second word. A link's own name is its third, after the target.
    const std::string_view name = Word(line, zone ? 1 : 2);
    if (!name.empty()) names.emplace_back(name);
  }
  // The sort is what lets the binary search in IsZoneName work. A name that appears twice is kept
  // once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

const std::vector<std::string>& ZoneNames() {
  static const std::vector<std::string> names = [] {
    const platform::WholeFile file = platform::ReadWholeFile(kZoneNameList);
    return ReadZoneNames(file.bytes);
  }();
  return names;
}

std::optional<int> ReversedGmtHours(std::string_view name) {
  if (name.starts_with("Etc/")) name.remove_prefix(4);
  if (!name.starts_with("GMT") || name.size() < 5 || (name[3] != '+' && name[3] != '-')) {
    return std::nullopt;
  }
  const std::string_view digits = name.substr(4);
  // Allows one or two digits, so stoi cannot overflow. For example, "Etc/GMT+5" gives the digits
  // "5" and returns -5.
  if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const int hours = std::stoi(std::string(digits));
  return name[3] == '+' ? -hours : hours;
}

bool IsZoneName(std::string_view name, const std::vector<std::string>& names) {
  return std::binary_search(names.begin(), names.end(), name);
}

}  // namespace zones
