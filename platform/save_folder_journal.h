#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/save_folder.h"

namespace platform {

// One file of a save that renames several, as its folder's journal lists
// it: how to put it back should the save be killed half-way.
struct JournalEntry {
  std::string name;
  // The hidden name that keeps the old file; empty for a file the save
  // makes where there was none.
  std::string backup;
  // The inode of the new file, which tells whether it has been renamed.
  ino_t made = 0;
};

// A save that renames more than one file cannot do so in one step: a kill
// between the renames would leave some files new and some old. Before its
// first rename it writes a journal into each folder it changes, listing
// that folder's files and their backups, and removes it after its last
// rename. The journal ".zrd-save-journal-UID" belongs to one user, and only
// that user's next save into the folder acts on it.

// Writes the journal of this save into `folder` and flushes it and the
// folder to the disk. Throws FileError naming folder.path.
void WriteJournal(const SaveFolder& folder, const std::vector<JournalEntry>& entries);

// Removes this save's journal from `folder`: the set is whole.
void RemoveJournal(const SaveFolder& folder);

// Finding a journal, makes the set it lists whole again and removes it.
// Where every file of the set is the new one, the save was done: only the
// backups go. Otherwise each new file is taken away again, by its backup
// renamed over it, or removed where there was no file before. A journal
// cut short was being written when its save stopped, before anything
// changed, and is only removed. Throws FileError naming folder.path when a
// file cannot be put back; the journal stays for the next save to try
// again.
void RecoverInterruptedSave(const SaveFolder& folder);

}  // namespace platform
