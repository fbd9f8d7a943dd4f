// Feeds arbitrary bytes to the design reader as the content of a .sundial
// file, with the tool's vocabulary. Any text may be refused; none may
// crash. A refusal names the file and one of its lines, cannot drive a
// terminal and echoes no text past 200 characters; a design read holds no
// place name a drawing cannot hold, and is written out as a text that reads
// back as the same design. The text read from a file reads the same; the
// same file grown past 1 MiB is refused by its size alone.
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "design_file/design_document.h"
#include "options/design_options.h"
#include "platform/ini/ini_lines.h"

#include "drawable_text.h"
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

// Two echoes of at most 200 characters, each at most eight bytes escaped
// ("\xc2\x9b"), and the message's own words.
constexpr std::size_t kLongestMessage = 2 * 200 * 8 + 400;

std::optional<design_file::Design> Read(std::string_view text) {
  try {
    return design_file::ReadDesignText(text, std::string(kName), options::DesignVocabulary());
  } catch (const design_file::DesignFileError& error) {
    CheckSafeToPrint(error.what());
    CheckNamesALine(error.what(), text);
    Check(std::string_view(error.what()).size() <= kLongestMessage);
    return std::nullopt;
  }
}

// The file holding `text` in a folder of this process's own.
std::string FileOf(std::string_view text) {
  // Removed when the fuzzer exits.
  struct Folder {
    Folder() {
      path = std::filesystem::temp_directory_path() / "design-file-fuzz-XXXXXX";
      Check(::mkdtemp(path.data()) != nullptr);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path;
  };
  static const Folder folder;
  const std::string file = folder.path + "/" + std::string(kName);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
  return file;
}

// The file's outcome as the text's: the same design, or the same refusal
// under the file's name; then, grown sparse past 1 MiB, refused by its
// size.
void CheckTheFileReadsAsItsText(std::string_view text,
                                const std::optional<design_file::Design>& design) {
  const std::string file = FileOf(text);
  try {
    const design_file::Design read = design_file::ReadDesignFile(file, options::DesignVocabulary());
    Check(design && read == *design);
  } catch (const design_file::DesignFileError& error) {
    const std::string_view message = error.what();
    Check(!design && message.starts_with(file + ":"));
  }
  const std::uintmax_t size = design_file::kLargestDesign + 1 + text.size();
  std::filesystem::resize_file(file, size);
  try {
    design_file::ReadDesignFile(file, options::DesignVocabulary());
    Check(false);
  } catch (const design_file::DesignFileError& error) {
    Check(error.what() ==
          file + ": a design is at most 1 MiB; this is " + std::to_string(size) + " bytes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<design_file::Design> design = Read(text);
  CheckTheFileReadsAsItsText(text, design);
  if (!design) return 0;
  for (const design_file::DesignValue& value : *design) {
    if (value.key == "place") CheckDrawable(value.value);
  }
  // A refusal here is no design_file error to pass over: it escapes, and the
  // fuzzer stops on it.
  Check(design_file::ReadDesignText(design_file::DesignText(*design), std::string(kName),
                                    options::DesignVocabulary()) == *design);
  return 0;
}
