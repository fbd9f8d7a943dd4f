#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The lines of a settings file one by one, for a reader that must say
// which line it refuses. The layout rules are those of ini_text.h: this is
// where they live.

// A line without its blanks (spaces and tabs) at either end.
std::string_view TrimIniBlanks(std::string_view text);

// Whether two section or key names are the same, ASCII letter case aside.
bool SameIniName(std::string_view a, std::string_view b);

// The name between "[" and "]" of a section header, trimmed; nothing for
// any other line.
std::optional<std::string_view> IniSectionName(std::string_view line);

struct IniEntry {
  std::string_view key;
  std::string_view value;
};

// The key and value of a "key=value" line, each trimmed; nothing for a
// line that starts with "[" or ";" or holds no "=".
std::optional<IniEntry> IniEntryOf(std::string_view line);

struct IniLine {
  enum class Kind { kBlank, kComment, kSection, kEntry, kOther };
  // Counted from 1.
  int number;
  Kind kind;
  // The whole line, without its line break.
  std::string_view text;
  // A section's name, or an entry's key.
  std::string_view name;
  // An entry's value.
  std::string_view value;
};

// Every line of `text`, a leading byte order mark left out. A line holding
// only blanks is blank, one whose first non-blank character is ";" a
// comment; "[" without "]", or text without "=", is other.
std::vector<IniLine> IniLines(std::string_view text);

// IniLines one at a time, so that a reader holds no more than the text:
// `visit` sees each line in order.
void ForEachIniLine(std::string_view text, const std::function<void(const IniLine&)>& visit);

}  // namespace platform
