#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app {

// Where this user's settings file lies, and the folder the drawing goes to
// until the user names another.
struct ProgramFolders {
  std::string settingsFile;
  // With its trailing "/".
  std::string outputFolder;
};

// What the choice needs to know of a settings file on the disk.
struct SettingsFileFacts {
  bool exists = false;
  // Whether it may be created or replaced (SettingsMayBeWritten).
  bool mayBeWritten = false;
};
using AskAboutFile = std::function<SettingsFileFacts(const std::string& path)>;

// A program run from its build folder or copied into a folder of its own
// keeps "Sundial.ini" beside the executable, with drawings beside it too,
// whenever that file may be written there. An installed program keeps its
// settings in the user's configuration folder ($XDG_CONFIG_HOME, or
// ~/.config when that is unset or not absolute), under
// "ziradadozo-rezudor/", and offers the home folder for drawings; so does a
// program of the first kind that may not write beside itself. A writable
// "Sundial.ini" that already lies beside an installed program stays in use,
// so that its stored settings are not lost.
ProgramFolders ChooseProgramFolders(std::string_view executablePath, const char* configHome,
                                    const char* home, const AskAboutFile& askAboutFile);

// Whether the settings file at `file` may be saved: an existing file when
// it is writable itself (in a closed folder it is rewritten in place), a new
// one when its folder takes new files.
bool SettingsMayBeWritten(const std::string& file);

// ChooseProgramFolders for this process, its environment and its rights;
// chosen once, on the first call.
const ProgramFolders& CurrentProgramFolders();

// The settings file of CurrentProgramFolders().
std::string DefaultSettingsFileName();

}  // namespace app
