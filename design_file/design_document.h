#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A design kept to come back to: NAME.sundial, an INI file with one section
// [design] whose keys are the tool's long option names, and format=1:
//
//   [design]
//   format=1
//   lat=38.8833
//   zone=-5
//   dst=true
//   minutes=15
//
// Values are the texts the tool takes, numbers always with "."; a flag is
// true or false. Which keys a design may hold, and which values each takes,
// is the caller's vocabulary, so that they have one home: the tool's
// option table.
namespace design_file {

inline constexpr std::string_view kSection = "design";
inline constexpr std::string_view kFormatKey = "format";
inline constexpr std::string_view kFormat = "1";
inline constexpr std::string_view kTrue = "true";
inline constexpr std::string_view kFalse = "false";

// One value of a design: the option's long name and its value.
struct DesignValue {
  std::string key;
  std::string value;
  bool operator==(const DesignValue&) const = default;
};

// What one option may be in a design.
struct DesignKey {
  enum class Form { kValue, kFlag, kNotInDesign };
  std::string_view name;
  Form form;
  // For a kValue key: throws an exception whose what() is the reason, in
  // the tool's words, when the value is refused.
  std::function<void(const std::string& value)> check;
};

// A value refused beside the others of its design: `key` is the one whose
// line the refusal names.
class KeyRefusal : public std::runtime_error {
 public:
  KeyRefusal(std::string key, const std::string& reason)
      : std::runtime_error(reason), key_(std::move(key)) {}
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

// A design's values in the order of its file.
using Design = std::vector<DesignValue>;

struct Vocabulary {
  // Every option of the tool, so that one that cannot be part of a design
  // is told from a name that is no option.
  std::vector<DesignKey> keys;
  // A text of the file, or its name, made safe to print in a message.
  std::function<std::string(std::string_view text)> echo;
  // Throws KeyRefusal for values that cannot stand together, once each has
  // passed its own check.
  std::function<void(const Design& design)> checkTogether;
};

// A design that cannot be read: "FILE:LINE: reason", or "FILE: reason" for
// a file that cannot be read at all.
class DesignFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The design in `text`, the content of the file `fileName`. Blank lines and
// comments (";") may stand anywhere; every other line is the [design]
// header or one of its keys, each at most once. Section and key names
// compare without regard to ASCII letter case, as in every INI file of the
// programs. Throws DesignFileError for the first line refused, or, when
// the text has no [design] or no format=1, for the line where it belongs.
Design ReadDesignText(std::string_view text, const std::string& fileName,
                      const Vocabulary& vocabulary);

// A design is a few hundred bytes: a larger file is refused unread.
inline constexpr std::size_t kLargestDesign = 1024 * 1024;

// ReadDesignText on the file's content. Throws DesignFileError for a file
// that is missing, cannot be read or is larger than kLargestDesign.
Design ReadDesignFile(const std::string& fileName, const Vocabulary& vocabulary);

// A design file as it was read: its design and its text, whose comments a
// save keeps.
struct OpenedDesign {
  Design design;
  std::string text;
};
OpenedDesign OpenDesignFile(const std::string& fileName, const Vocabulary& vocabulary);

// The file's text for `design`: [design], format=1, then each value in its
// order, one a line, lines ending in LF; a value keeps only what comes
// before a line break. Throws std::invalid_argument for a key that would not
// read back as itself (one holding "=" or a line break).
std::string DesignText(const Design& design);

// The text for `design` in place of `earlier`, a design file's text: when
// `earlier` holds comments, each comment and blank line stays where it
// stood, each value on the line of its key, a key no longer in the design
// gone and a new one after the last; otherwise DesignText(design).
std::string DesignText(const Design& design, std::string_view earlier);

// Writes DesignText(design, earlier) to `fileName` through the one atomic
// save. Throws platform::FileError; returns the save's warnings.
std::vector<std::string> SaveDesign(const std::string& fileName, const Design& design,
                                    std::string_view earlier = {});

}  // namespace design_file
