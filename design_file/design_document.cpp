/*
 * Reads and writes a design file. ReadDesignText passes each INI line to a Reader, which refuses
 * anything but one [design] header, one format=1 and known keys each given once, and turns each
 * Refusal into a DesignFileError naming the file and line. Only after every line are the section
 * and format checked for, and then the values are checked together through the vocabulary.
 * OpenDesignFile adds the size limit and keeps the file's bytes. DesignText(design, earlier)
 * rewrites those bytes in place when they hold comments, and SaveDesign then replaces the file.
 */
#include "design_file/design_document.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include "platform/atomic_file.h"
#include "platform/ini/ini_file.h"
#include "platform/ini/ini_lines.h"
#include "platform/whole_file.h"

namespace design_file {
namespace {

using platform::IniLine;

// The reason a line is refused; the reader adds the file and the line.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A linear search with names compared regardless of case. The pointer points into vocabulary.keys,
// so it stays good only while the vocabulary does; of two keys with one name, the first wins.
const DesignKey* KeyNamed(const Vocabulary& vocabulary, std::string_view name) {
  const auto found =
      std::find_if(vocabulary.keys.begin(), vocabulary.keys.end(),
                   [name](const DesignKey& key) { return platform::SameIniName(key.name, name); });
  return found == vocabulary.keys.end() ? nullptr : &*found;
}

std::string Option(std::string_view name) { return "--" + std::string(name); }

class Reader {
 public:
  explicit Reader(const Vocabulary& vocabulary) : vocabulary_(vocabulary) {}

  // Blank lines and comments pass anywhere, even before [design], while a kOther line is refused
  // at once.
  void Read(const IniLine& line) {
    switch (line.kind) {
      case IniLine::Kind::kBlank:
      case IniLine::Kind::kComment:
        return;
      case IniLine::Kind::kSection:
        return Section(line);
      case IniLine::Kind::kEntry:
        return Entry(line);
      case IniLine::Kind::kOther:
        throw Refusal(Quote(line.text) + " is no [design] header, key=value line or comment");
    }
  }

  // Throws for a section or a format that never came.
  void CheckComplete() const {
    // The section is asked for before the format, so a text lacking both is refused for its
    // section; either refusal is placed at SectionLine.
    if (sectionLine_ == 0) throw Refusal("no [design] section");
    if (formatLine_ == 0) throw Refusal("no format=1 in [design]");
  }
  // Where the section or its format is missing: the header, or the top.
  int SectionLine() const { return sectionLine_ != 0 ? sectionLine_ : 1; }

  // The line of the value that a check of the whole design refused.
  int LineOf(const KeyRefusal& refusal) const {
    // design_ and lines_ run in step, so index i gives the line of the i-th value. The key must
    // match the stored name exactly, which is the vocabulary's spelling; a key the file never gave
    // falls back to the section's line.
    for (std::size_t i = 0; i < design_.size(); ++i) {
      if (design_[i].key == refusal.key()) return lines_[i];
    }
    return SectionLine();
  }

  void CheckTogether() const {
    if (vocabulary_.checkTogether) vocabulary_.checkTogether(design_);
  }

  // Rvalue-qualified: the values are moved out, so the reader is called through std::move and its
  // design is not read again.
  Design Values() && { return std::move(design_); }

 private:
  std::string Quote(std::string_view text) const { return "'" + vocabulary_.echo(text) + "'"; }

  void Section(const IniLine& line) {
    if (!platform::SameIniName(line.name, kSection)) {
      throw Refusal("unknown section " + Quote("[" + std::string(line.name) + "]") +
                    ": a design has one section, [design]");
    }
    const std::string_view header = platform::TrimIniBlanks(line.text);
    // After trimming, the first ']' must end the line: "[design]" passes (7 + 1 = 8, its size) and
    // "[design] x" is refused. With no ']' at all, npos + 1 wraps to 0 and the line is refused
    // too.
    if (header.find(']') + 1 != header.size()) {
      throw Refusal(Quote(line.text) + " holds more than the [design] header");
    }
    // Checked after the name, so an unknown section is refused as unknown even after [design] has
    // been seen.
    if (sectionLine_ != 0) {
      throw Refusal("a second [design] section (the first is on line " +
                    std::to_string(sectionLine_) + ")");
    }
    sectionLine_ = line.number;
  }

  void Entry(const IniLine& line) {
    if (sectionLine_ == 0) throw Refusal(Quote(line.text) + " stands before [design]");
    // format is handled before the vocabulary is asked, so it needs no DesignKey, and it is never
    // stored in design_.
    if (platform::SameIniName(line.name, kFormatKey)) return Format(line);
    const DesignKey* key = KeyNamed(vocabulary_, line.name);
    if (key == nullptr) throw Refusal("unknown key " + Quote(line.name));
    if (key->form == DesignKey::Form::kNotInDesign) {
      throw Refusal(Option(key->name) + " is no part of a design: give it on the command line");
    }
    // Duplicates compare the vocabulary's spelling, so lat and LAT count as one key. The earlier
    // value's index, taken from its address in design_, finds its line in lines_.
    for (const DesignValue& earlier : design_) {
      if (earlier.key == key->name) {
        throw Refusal(Quote(line.name) + " is given twice (first on line " +
                      std::to_string(lines_[&earlier - design_.data()]) + ")");
      }
    }
    const std::string value(line.value);
    // A flag must read exactly true or false, letter case included, unlike the key names.
    if (key->form == DesignKey::Form::kFlag && value != kTrue && value != kFalse) {
      throw Refusal(Option(key->name) + " takes true or false, not " + Quote(value));
    }
    if (key->form == DesignKey::Form::kValue) Check(*key, value);
    // The key is stored under the vocabulary's name, not as the file spelled it, so a save writes
    // it in that spelling.
    design_.push_back({std::string(key->name), value});
    lines_.push_back(line.number);
  }

  // Any std::exception from the vocabulary's check becomes a Refusal, keeping what() as the
  // reason, so ReadDesignText's handler can add the file and line.
  static void Check(const DesignKey& key, const std::string& value) {
    try {
      key.check(value);
    } catch (const std::exception& error) {
      throw Refusal(error.what());
    }
  }

  void Format(const IniLine& line) {
    if (formatLine_ != 0) {
      throw Refusal("format is given twice (first on line " + std::to_string(formatLine_) + ")");
    }
    if (line.value != kFormat) {
      throw Refusal("format " + Quote(line.value) +
                    " is not one this program reads: it reads format=1");
    }
    formatLine_ = line.number;
  }

  const Vocabulary& vocabulary_;
  // Lines count from 1: 0 is a line not seen yet.
  int sectionLine_ = 0;
  int formatLine_ = 0;
  Design design_;
  // The line of each value of design_.
  std::vector<int> lines_;
};

DesignFileError LineError(const std::string& fileName, int line, const std::string& reason,
                          const Vocabulary& vocabulary) {
  return DesignFileError(vocabulary.echo(fileName) + ":" + std::to_string(line) + ": " + reason);
}

}  // namespace

Design ReadDesignText(std::string_view text, const std::string& fileName,
                      const Vocabulary& vocabulary) {
  Reader reader(vocabulary);
  // Only Refusal is caught here; it becomes a DesignFileError carrying this line's number.
  platform::ForEachIniLine(text, [&](const IniLine& line) {
    try {
      reader.Read(line);
    } catch (const Refusal& refusal) {
      throw LineError(fileName, line.number, refusal.what(), vocabulary);
    }
  });
  try {
    reader.CheckComplete();
  } catch (const Refusal& refusal) {
    throw LineError(fileName, reader.SectionLine(), refusal.what(), vocabulary);
  }
  // Values meet together only once each has passed its own check. A KeyRefusal is placed at its
  // key's line; other exceptions pass through as they are.
  try {
    reader.CheckTogether();
  } catch (const KeyRefusal& refusal) {
    throw LineError(fileName, reader.LineOf(refusal), refusal.what(), vocabulary);
  }
  return std::move(reader).Values();
}

Design ReadDesignFile(const std::string& fileName, const Vocabulary& vocabulary) {
  return OpenDesignFile(fileName, vocabulary).design;
}

OpenedDesign OpenDesignFile(const std::string& fileName, const Vocabulary& vocabulary) {
  platform::WholeFile file = platform::ReadWholeFile(fileName, kLargestDesign);
  if (file.status == platform::WholeFile::Status::kTooLarge) {
    throw DesignFileError(vocabulary.echo(fileName) + ": a design is at most 1 MiB; this is " +
                          std::to_string(file.size) + " bytes");
  }
  // A missing file is reported with the system's text for ENOENT.
  if (file.status == platform::WholeFile::Status::kMissing) {
    throw DesignFileError(vocabulary.echo(fileName) + ": " + std::strerror(ENOENT));
  }
  if (file.status == platform::WholeFile::Status::kUnreadable) {
    throw DesignFileError(vocabulary.echo(fileName) + ": the file cannot be read");
  }
  Design design = ReadDesignText(file.bytes, fileName, vocabulary);
  // The bytes are kept with the design so that a later save can keep the file's comments.
  return {std::move(design), std::move(file.bytes)};
}

std::string DesignText(const Design& design) {
  platform::IniWrites writes;
  writes.WriteString(kSection, kFormatKey, kFormat);
  for (const DesignValue& value : design) writes.WriteString(kSection, value.key, value.value);
  return writes.AppliedTo("");
}

namespace {

// The line of one value, as DesignText writes it, without its line break.
std::string EntryLine(const DesignValue& value) {
  // The value's line is whatever follows the text of an empty design, whose header and format
  // lines it shares; pop_back drops the LF that ends it.
  std::string line = DesignText({value}).substr(DesignText({}).size());
  line.pop_back();
  return line;
}

// Blank lines alone do not count: only a comment line makes a save keep the earlier layout.
bool HoldsComment(std::string_view text) {
  bool commented = false;
  platform::ForEachIniLine(text, [&commented](const IniLine& line) {
    commented = commented || line.kind == IniLine::Kind::kComment;
  });
  return commented;
}

// `lines` with `added` standing before the line at `at` (at the end when
// `at` is their count), each ended by LF.
std::string JoinedLines(const std::vector<std::string>& lines,
                        const std::vector<std::string>& added, std::size_t at) {
  std::string text;
  // Runs to lines.size() inclusive, so an `at` equal to the count adds the lines at the end.
  for (std::size_t i = 0; i <= lines.size(); ++i) {
    if (i == at) {
      for (const std::string& line : added) text += line + "\n";
    }
    if (i < lines.size()) text += lines[i] + "\n";
  }
  return text;
}

}  // namespace

std::string DesignText(const Design& design, std::string_view earlier) {
  // Without a comment, the earlier layout, blank lines and order included, is not kept.
  if (!HoldsComment(earlier)) return DesignText(design);
  std::vector<std::string> lines;
  std::vector<bool> written(design.size(), false);
  // Where a key the earlier text lacks goes: after its last value.
  std::size_t newKeysAt = 0;
  platform::ForEachIniLine(earlier, [&](const IniLine& line) {
    // The format line, the header, comments and blank lines fall to the else branch and are copied
    // as they stood. An entry takes the design's current value, found without regard to case.
    if (line.kind == IniLine::Kind::kEntry && !platform::SameIniName(line.name, kFormatKey)) {
      const auto value = std::find_if(design.begin(), design.end(), [&line](const DesignValue& v) {
        return platform::SameIniName(v.key, line.name);
      });
      // A key gone from the design loses its line, and this returns before newKeysAt can move.
      if (value == design.end()) return;
      written[static_cast<std::size_t>(value - design.begin())] = true;
      lines.push_back(EntryLine(*value));
    } else {
      lines.emplace_back(line.text);
    }
    // newKeysAt follows the last header or key kept, so new keys go before trailing comments; with
    // neither, it stays 0, the top.
    if (line.kind == IniLine::Kind::kEntry || line.kind == IniLine::Kind::kSection) {
      newKeysAt = lines.size();
    }
  });
  std::vector<std::string> added;
  for (std::size_t i = 0; i < design.size(); ++i) {
    if (!written[i]) added.push_back(EntryLine(design[i]));
  }
  return JoinedLines(lines, added, newKeysAt);
}

std::vector<std::string> SaveDesign(const std::string& fileName, const Design& design,
                                    std::string_view earlier) {
  return platform::ReplaceFilesAtomically({{fileName, DesignText(design, earlier)}});
}

}  // namespace design_file
