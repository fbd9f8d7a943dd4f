/*
 * Reads and writes INI settings files using the text functions FindIniValue and WithIniValue.
 * IniWrites only queues changes, and AppliedTo replays them on a string in the order given.
 * IniFile::Write reads the whole file once, applies the queued changes, replaces the file
 * atomically, and turns every failure into a FileError with one message. Reads go through
 * IniValues, which holds a single snapshot of the bytes, or none. Each of IniFile's one-value
 * readers therefore takes a fresh snapshot through ReadAll.
 */
#include "platform/ini/ini_file.h"

#include <string>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/ini/ini_integer.h"
#include "platform/ini/ini_text.h"
#include "platform/ini/utf8_prefix.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// The limit handed to Utf8Prefix for ReadString; only strings are cut, never integers.
constexpr std::size_t kMaxTextLength = 2047;

// Keeps the cause's path and reason but replaces its message, so every write failure reads alike
// whichever step failed.
FileError WriteError(const FileError& cause) {
  return FileError(cause.path(), cause.reason(), "Unable to write to " + cause.path());
}

}  // namespace

IniWrites& IniWrites::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
  // Names are not checked here but later, when AppliedTo calls WithIniValue, so a bad name
  // surfaces only at Write.
  changes_.push_back({std::string(section), std::string(key), std::string(value)});
  return *this;
}

IniWrites& IniWrites::WriteInteger(std::string_view section, std::string_view key,
                                   std::int32_t value) {
  // A negative number keeps its sign, so -42 is stored as "-42".
  return WriteString(section, key, std::to_string(value));
}

IniWrites& IniWrites::WriteBool(std::string_view section, std::string_view key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

std::string IniWrites::AppliedTo(std::string_view text) const {
  std::string result(text);
  for (const Change& change : changes_) {
    // Each change sees the result of those before it. So a later write of the same key wins, and a
    // section created by one change takes the next change's key rather than being created twice.
    result = WithIniValue(result, change.section, change.key, change.value);
  }
  return result;
}

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

IniValues::IniValues(std::optional<std::string> bytes) : bytes_(std::move(bytes)) {}

std::optional<std::string_view> IniValues::Stored(std::string_view section,
                                                  std::string_view key) const {
  // No bytes means the file was missing or unreadable; every read then falls back to its default.
  if (!bytes_) return std::nullopt;
  return FindIniValue(*bytes_, section, key);
}

std::string IniValues::ReadString(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const {
  const std::optional<std::string_view> value = Stored(section, key);
  if (!value) return std::string(defaultValue);
  return std::string(Utf8Prefix(*value, kMaxTextLength));
}

// The whole stored value is parsed, uncut: a number is never changed into
// another one by losing its last digits.
std::int32_t IniValues::ReadInteger(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue) const {
  const std::optional<std::string_view> value = Stored(section, key);
  if (!value) return defaultValue;
  // A value that ParseIniInteger rejects gives the default, exactly as a missing key does.
  return ParseIniInteger(*value).value_or(defaultValue);
}

bool IniValues::ReadBool(std::string_view section, std::string_view key,
                         bool defaultValue) const {
  // The default goes in as 1 or 0, so a missing or malformed value returns it unchanged; a stored
  // "2" or "-1" reads as true.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

IniValues IniFile::ReadAll() const {
  WholeFile file = ReadWholeFile(fileName_);
  // Missing and unreadable files both read as empty here; only Write tells them apart.
  if (file.status != WholeFile::Status::kRead) return IniValues(std::nullopt);
  return IniValues(std::move(file.bytes));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  // Each call reads the whole file again, so ReadAll suits reading several values.
  return ReadAll().ReadString(section, key, defaultValue);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
  return ReadAll().ReadInteger(section, key, defaultValue);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadAll().ReadBool(section, key, defaultValue);
}

void IniFile::Write(const IniWrites& writes) {
  WholeFile file = ReadWholeFile(fileName_);
  // A file that exists but cannot be read is not replaced: its other lines
  // would be lost.
  if (file.status == WholeFile::Status::kUnreadable) {
    throw WriteError(FileError(fileName_, "the file cannot be read"));
  }
  // Every change is made on the text before anything is written, so an invalid_argument from a bad
  // name leaves the file untouched.
  const std::string text = writes.AppliedTo(file.bytes);
  try {
    ReplaceFileAtomically(fileName_, text);
  } catch (const FileError& error) {
    // Errors from the replacement are rewrapped so they match the unreadable-file case.
    throw WriteError(error);
  }
}

}  // namespace platform
