#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one way the programs write a file. A name is followed through its
// symbolic links to the final target (a dangling link gets its target made
// when the target's folder exists); the link itself is never replaced. A
// link in a sticky folder anyone may write (/tmp) is followed only when it
// is this process's own or the folder owner's, as the kernel's
// fs.protected_symlinks rule has it; another user's is refused (EACCES).
// Then:
//  - A name that leads to a descriptor this process has open (/dev/stdout,
//    /dev/fd/N, /proc/self/fd/N) is written through that descriptor, at its
//    position and in its mode: a log opened to append keeps its lines.
//  - A device, pipe or socket is written as it is; a pipe nothing reads is
//    refused ("nothing reads this pipe").
//  - A new file is written unnamed (O_TMPFILE), or under a hidden name where
//    the file system has no unnamed files, and then given its name.
//  - An existing regular file is replaced: the new content is written
//    beside it, flushed to the disk, given the old file's owner and group
//    (where this process may), extended attributes and permission bits
//    (less setuid, setgid, sticky and file capabilities), and renamed over
//    it; the folder is flushed after. Readers and a power cut see the old
//    file or the new one, whole. Another hard link of the file keeps the old
//    content.
//  - A file that may be written in a folder that takes no new files is
//    rewritten in place, its new length reserved first so that a full disk
//    leaves it as it was; only this case is not atomic.
// A file that may not be written is refused, not replaced, and so is one
// this process may not rename over (another user's, in a sticky folder),
// before anything is written. Saves into the same folder wait for each
// other, a bounded time (platform/save_folder.h). Throws FileError with the
// path and the system's reason; on any failure every target is left as it
// was and no temporary file remains.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);

struct FileContent {
  std::string path;
  std::string bytes;
};

// Saves several files as one: every new content is written first, the old
// content of each file changed before another kept (a hidden hard link, or
// a copy where no link may be made; a file rewritten in place is read), then
// descriptors and devices take theirs, then files are rewritten, then
// renamed into place. When one fails, those already changed are put back;
// a file whose old content cannot be kept is refused before anything
// changes. A save that renames more than one file keeps a journal in each
// folder meanwhile (platform/save_folder_journal.h), so that the next save
// into the folder makes a set killed half-way whole again. Two names of one
// file (platform/same_file.h) are refused before anything is written.
// Returns what a save that has been made left untidy, as texts to show the
// user ("PATH: the old file stays as BACKUP: REASON"); usually nothing.
std::vector<std::string> ReplaceFilesAtomically(const std::vector<FileContent>& files);

}  // namespace platform
