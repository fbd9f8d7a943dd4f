/*
 * Splits settings text into classified lines and holds the parsing rules that ini_text.cpp also
 * uses: trimming, case-blind name comparison, section headers and key=value entries.
 * ForEachIniLine walks the text line by line, and LineOf classifies each line by trying a section
 * header first, then an entry, then blank, comment or other. IniLines only collects those results.
 * Every returned view points into the caller's text, which must outlive them.
 */
#include "platform/ini/ini_lines.h"

#include <cstddef>

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A header is tried before an entry, so "[a=b]" is a section named "a=b". "[abc" with no "]" is
// refused by both tests and becomes kOther.
IniLine LineOf(std::string_view text, int number) {
  if (std::optional<std::string_view> name = IniSectionName(text)) {
    return {number, IniLine::Kind::kSection, text, *name, {}};
  }
  if (std::optional<IniEntry> entry = IniEntryOf(text)) {
    return {number, IniLine::Kind::kEntry, text, entry->key, entry->value};
  }
  const std::string_view trimmed = TrimIniBlanks(text);
  const IniLine::Kind kind = trimmed.empty()            ? IniLine::Kind::kBlank
                             : trimmed.starts_with(';') ? IniLine::Kind::kComment
                                                        : IniLine::Kind::kOther;
  return {number, kind, text, {}, {}};
}

// Only A to Z are folded; the bytes of UTF-8 letters compare as they are.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameIniName(std::string_view a, std::string_view b) {
  // Folding never changes length, so names of different lengths can never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::string_view TrimIniBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  // An all-blank line trims to empty instead of reaching substr with npos.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  // For " \tab c ", first is 2 and last is 5, so the result is the four characters "ab c".
  return text.substr(first, last - first + 1);
}

std::optional<std::string_view> IniSectionName(std::string_view line) {
  const std::string_view trimmed = TrimIniBlanks(line);
  if (!trimmed.starts_with('[')) return std::nullopt;
  const std::size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Text after the first "]" is ignored: "[ Main ] x" gives "Main", and "[]" gives an empty name.
  return TrimIniBlanks(trimmed.substr(1, close - 1));
}

std::optional<IniEntry> IniEntryOf(std::string_view line) {
  const std::string_view trimmed = TrimIniBlanks(line);
  if (trimmed.starts_with('[') || trimmed.starts_with(';')) return std::nullopt;
  // The line is split at the first "=", so the value may hold more: "a = b=c" gives key "a" and
  // value "b=c".
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return IniEntry{TrimIniBlanks(trimmed.substr(0, equals)),
                  TrimIniBlanks(trimmed.substr(equals + 1))};
}

std::vector<IniLine> IniLines(std::string_view text) {
  std::vector<IniLine> lines;
  ForEachIniLine(text, [&lines](const IniLine& line) { lines.push_back(line); });
  return lines;
}

void ForEachIniLine(std::string_view text, const std::function<void(const IniLine&)>& visit) {
  // The mark is dropped only at the very start, so it never sticks to the first name.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    // The last line needs no LF. A trailing LF adds no empty line, because the loop ends once the
    // text is empty.
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    // CRs before the LF belong to the line break, as in ini_text.h.
    while (line.ends_with('\r')) line.remove_suffix(1);
    visit(LineOf(line, ++number));
  }
}

}  // namespace platform
