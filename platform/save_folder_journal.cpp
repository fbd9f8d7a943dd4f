/*
 * Keeps a per-user journal in a save folder, so that a save which renames several files can be
 * completed or undone after it is killed. WriteJournal encodes the entries and writes them under a
 * new exclusive name, flushing both the journal and the folder, before the save's first rename.
 * RemoveJournal deletes the journal after the last rename. RecoverInterruptedSave reads a journal
 * left behind, compares each target's inode with the recorded one, and then either drops the
 * backups or restores the old files, and finally deletes the journal.
 */
#include "platform/save_folder_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/descriptor_io.h"
#include "platform/errors.h"
#include "platform/temporary_file.h"

namespace platform {
namespace {

// The journal starts with this header. A different header or version makes Decode refuse the text.
constexpr std::string_view kHeader = "zrd-save-journal 1\n";
// Written last: a journal without it was cut short.
constexpr std::string_view kEnd = "end\n";

// The journal is named after the effective user, so that users sharing a folder never read each
// other's journals: euid 1000 gives ".zrd-save-journal-1000".
std::string JournalName() { return ".zrd-save-journal-" + std::to_string(::geteuid()); }

// Each entry becomes three fields, each ended by '\0': name, backup, inode in decimal. For
// example, {"a.txt", "", 42} encodes as "a.txt\0\0" followed by "42\0". A file name cannot hold
// '\0', so the separator cannot be mistaken for part of a name.
std::string Encode(const std::vector<JournalEntry>& entries) {
  std::string text(kHeader);
  for (const JournalEntry& entry : entries) {
    text.append(entry.name).append(1, '\0');
    text.append(entry.backup).append(1, '\0');
    text.append(std::to_string(entry.made)).append(1, '\0');
  }
  return text.append(kEnd);
}

// The next field up to its '\0', taken off `text`.
std::optional<std::string> TakeField(std::string_view& text) {
  const std::size_t end = text.find('\0');
  if (end == std::string_view::npos) return std::nullopt;
  std::string field(text.substr(0, end));
  text.remove_prefix(end + 1);
  return field;
}

// This refuses anything that would reach outside the folder, such as "..", "a/b" or an empty name.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The entries of a whole journal; nothing for one cut short. Names that
// are not plain names in the folder, or backups that are not hidden names
// of their files, make the journal no journal of this program's.
std::optional<std::vector<JournalEntry>> Decode(std::string_view text) {
  if (!text.starts_with(kHeader) || !text.ends_with(kEnd)) return std::nullopt;
  text.remove_prefix(kHeader.size());
  text.remove_suffix(kEnd.size());
  std::vector<JournalEntry> entries;
  while (!text.empty()) {
    std::optional<std::string> name = TakeField(text);
    std::optional<std::string> backup = TakeField(text);
    std::optional<std::string> made = TakeField(text);
    // A failed take leaves the text as it was, so a missing name or backup also leaves `made`
    // missing. Checking `made` therefore covers all three fields.
    if (!made || !IsPlainName(*name)) return std::nullopt;
    if (!backup->empty() && !IsSpareNameOf(*backup, *name)) return std::nullopt;
    JournalEntry& entry = entries.emplace_back();
    entry.name = std::move(*name);
    entry.backup = std::move(*backup);
    const char* end = made->data() + made->size();
    // The inode field is rejected when characters follow its number.
    if (std::from_chars(made->data(), end, entry.made).ptr != end) return std::nullopt;
  }
  return entries;
}

// The rename has happened when the name, without following a symlink, is the file with the
// recorded inode. A missing name counts as not renamed.
bool IsNew(const SaveFolder& folder, const JournalEntry& entry) {
  struct stat info {};
  return ::fstatat(folder.fd.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         info.st_ino == entry.made;
}

// Removes `name` where it is: 0, or the errno value of the failure.
int Unlink(const SaveFolder& folder, const std::string& name) {
  if (name.empty()) return 0;
  return ::unlinkat(folder.fd.get(), name.c_str(), 0) == 0 || errno == ENOENT ? 0 : errno;
}

// Takes the file's new content away again: 0, or the errno value of the
// failure.
int PutBack(const SaveFolder& folder, const JournalEntry& entry) {
  const int fd = folder.fd.get();
  // When the new file never took the name, the old file is still there, so only the backup name
  // goes. An empty backup makes Unlink return 0.
  if (!IsNew(folder, entry)) return Unlink(folder, entry.backup);
  // When there was no file before, removing the new file restores that state.
  if (entry.backup.empty()) return Unlink(folder, entry.name);
  if (::renameat(fd, entry.backup.c_str(), fd, entry.name.c_str()) != 0) return errno;
  return 0;
}

}  // namespace

void WriteJournal(const SaveFolder& folder, const std::vector<JournalEntry>& entries) {
  const std::string name = JournalName();
  FileDescriptor journal(::openat(folder.fd.get(), name.c_str(),
                                  O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600));
  // Each step runs only if every earlier step succeeded, and `error` keeps the first failure.
  int error = journal.IsOpen() ? 0 : errno;
  if (error == 0) error = WriteAll(journal.get(), Encode(entries));
  if (error == 0 && ::fsync(journal.get()) != 0) error = errno;
  // Close can report a write error that surfaces only at close time, so it is checked before the
  // journal counts as written.
  if (error == 0) error = journal.Close();
  if (error == 0) {
    ::fsync(folder.fd.get());
    return;
  }
  // EEXIST means a journal of this user is already there. That journal is left in place so it can
  // still be recovered.
  if (error != EEXIST) ::unlinkat(folder.fd.get(), name.c_str(), 0);
  throw FileError(folder.path, "cannot write the save's journal " + folder.name + "/" + name +
                                   ": " + std::strerror(error));
}

void RemoveJournal(const SaveFolder& folder) {
  ::unlinkat(folder.fd.get(), JournalName().c_str(), 0);
}

void RecoverInterruptedSave(const SaveFolder& folder) {
  const std::string name = JournalName();
  FileDescriptor journal(
      ::openat(folder.fd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  // With no journal present, there is nothing to recover.
  if (!journal.IsOpen()) return;
  struct stat info {};
  std::string text;
  // Only this user's own journal, a file, is acted on.
  if (::fstat(journal.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
      ReadAll(journal.get(), text) != 0) {
    // A journal that cannot be read is left in place, untouched.
    return;
  }
  if (const std::optional<std::vector<JournalEntry>> entries = Decode(text)) {
    bool done = true;
    // `done` holds only if every entry's name already has its new inode. An empty list also counts
    // as done.
    for (const JournalEntry& entry : *entries) done &= IsNew(folder, entry);
    for (const JournalEntry& entry : *entries) {
      const int error = done ? Unlink(folder, entry.backup) : PutBack(folder, entry);
      // Throwing here skips the unlink below, so the journal stays for a later attempt.
      if (error != 0) {
        throw FileError(folder.path, "cannot put back " + folder.name + "/" + entry.name +
                                         " after a save that was interrupted: " +
                                         std::strerror(error));
      }
    }
    ::fsync(folder.fd.get());
  }
  ::unlinkat(folder.fd.get(), name.c_str(), 0);
}

}  // namespace platform
