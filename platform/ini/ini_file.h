#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Changes to a settings file, gathered in memory and then saved together by
// IniFile::Write. Each sets one key in one section, creating the section or
// the key where it is missing and leaving every other line as it was.
// A value is one line: whatever follows a CR or LF in it is not stored.
class IniWrites {
 public:
  IniWrites& WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Decimal, with "-" when negative.
  IniWrites& WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // "1" or "0".
  IniWrites& WriteBool(std::string_view section, std::string_view key, bool value);

  // `text` with every change made, in the order they were given: the bytes
  // the same changes would leave if each were saved on its own. Throws
  // std::invalid_argument for a section name holding "]" or a line break,
  // or a key holding "=" or a line break or starting with "[" or ";".
  std::string AppliedTo(std::string_view text) const;

 private:
  struct Change {
    std::string section;
    std::string key;
    std::string value;
  };
  std::vector<Change> changes_;
};

// The values of a settings file as they were when it was read once: every
// read looks at the same bytes, so a file replaced meanwhile never gives
// some values from its old content and some from its new.
class IniValues {
 public:
  // `bytes`: the file's content, or nothing when it is missing or unreadable.
  explicit IniValues(std::optional<std::string> bytes);

  // The stored text, cut to its first 2047 characters; `defaultValue` when
  // the file, section or key is missing or the file cannot be read. A key
  // with an empty value reads as empty.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // The stored integer (see ParseIniInteger in ini_integer.h); `defaultValue` when missing,
  // empty or malformed.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;
  // Read as an integer with the default 1 or 0; anything but 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

 private:
  std::optional<std::string_view> Stored(std::string_view section, std::string_view key) const;

  std::optional<std::string> bytes_;
};

// A settings file in INI form: "[Section]" lines, then "key=value" lines,
// in UTF-8. Opening reads nothing; every read looks at the file as it is
// now, and a write makes all its changes in one atomic replacement of the
// file. Section and key names compare without regard to ASCII letter case;
// blanks around names and values are dropped on reading, so a value without
// leading or trailing blanks reads back exactly as written.
// platform/ini/ini_text.h gives the layout rules in full.
class IniFile {
 public:
  explicit IniFile(std::string fileName);

  // Reads the file once, for several values read alike.
  IniValues ReadAll() const;
  // One value, as IniValues reads it, from the file as it is now.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Reads the file once, makes every change of `writes` and replaces the
  // file once (creating it where missing): readers, and the file after a
  // crash, see it with all of the changes or none. Throws
  // FileError("Unable to write to " + the file's name), with the path and the
  // system's reason, when the file cannot be written, or exists but cannot
  // be read, and std::invalid_argument as IniWrites::AppliedTo does; the
  // file is then left as it was.
  void Write(const IniWrites& writes);

 private:
  std::string fileName_;
};

}  // namespace platform
