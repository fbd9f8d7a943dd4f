// Feeds arbitrary bytes to the design reader as the content of a .sundial
// file, with the tool's vocabulary. Any text may be refused; none may
// crash. A refusal names the file and one of its lines and cannot drive a
// terminal; a design read is written out as a text that reads back as the
// same design.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "design_file/design_document.h"
#include "options/design_options.h"
#include "platform/ini/ini_lines.h"
#include "safe_message.h"

namespace {

constexpr std::string_view kName = "fuzz.sundial";

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// "fuzz.sundial:LINE: reason", the line one of the text's, or 1 for an
// empty text.
void CheckNamesALine(std::string_view message, std::string_view text) {
  Check(message.starts_with(std::string(kName) + ":"));
  message.remove_prefix(kName.size() + 1);
  int line = 0;
  const auto [end, ec] = std::from_chars(message.data(), message.data() + message.size(), line);
  const std::string_view rest(end, message.data() + message.size() - end);
  Check(ec == std::errc() && rest.starts_with(": "));
  const int lines = static_cast<int>(platform::IniLines(text).size());
  Check(line >= 1 && line <= std::max(lines, 1));
}

std::optional<design_file::Design> Read(std::string_view text) {
  try {
    return design_file::ReadDesignText(text, std::string(kName), options::DesignVocabulary());
  } catch (const design_file::DesignFileError& error) {
    CheckSafeToPrint(error.what());
    CheckNamesALine(error.what(), text);
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<design_file::Design> design = Read(text);
  if (!design) return 0;
  // A refusal here is no design_file error to pass over: it escapes, and the
  // fuzzer stops on it.
  Check(design_file::ReadDesignText(design_file::DesignText(*design), std::string(kName),
                                    options::DesignVocabulary()) == *design);
  return 0;
}
