#include "app/settings_paths.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/paths.h"

namespace app {
namespace {

constexpr char kSettingsName[] = "Sundial.ini";

// Whether `folder`, an executable's folder with its trailing "/", is that
// of an installed program. Every installation puts the program in a folder
// named "bin": /usr/bin, /usr/local/bin, ~/.local/bin, /opt/<name>/bin, and
// so does a user who copies it into ~/bin. Such a folder holds other
// programs and lies on the PATH, so settings and drawings do not belong
// there even where the user may write (as under ~/.local). The name alone
// decides, not whether our data files lie beside it, so that a program
// copied into a bin folder by hand counts too. The build puts the program
// in the build folder's app/, and a portable copy lives in a folder of its
// own, so neither is ever taken for an installed one.
bool IsInstalledProgramFolder(std::string_view folder) {
  if (!folder.ends_with('/')) return false;
  folder.remove_suffix(1);
  return folder == "bin" || folder.ends_with("/bin");
}

SettingsFileFacts FactsOnDisk(const std::string& file) {
  return {::access(file.c_str(), F_OK) == 0, SettingsMayBeWritten(file)};
}

}  // namespace

bool SettingsMayBeWritten(const std::string& file) {
  // A file that exists is saved in place when its folder is closed, so the
  // file's own permission decides; a new one needs the folder.
  if (::access(file.c_str(), F_OK) == 0) return ::access(file.c_str(), W_OK) == 0;
  const std::string folder = platform::ExtractFilePath(file);
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

ProgramFolders ChooseProgramFolders(std::string_view executablePath, const char* configHome,
                                    const char* home, const AskAboutFile& askAboutFile) {
  const std::string homeFolder = platform::HomeFolder(home);
  const std::string executableFolder = platform::ExtractFilePath(executablePath);
  if (!executableFolder.empty()) {
    const std::string besideProgram = executableFolder + kSettingsName;
    const SettingsFileFacts beside = askAboutFile(besideProgram);
    if (beside.mayBeWritten) {
      if (!IsInstalledProgramFolder(executableFolder)) return {besideProgram, executableFolder};
      if (beside.exists) return {besideProgram, homeFolder};
    }
  }
  return {platform::ProgramConfigFolder(configHome, home) + kSettingsName, homeFolder};
}

const ProgramFolders& CurrentProgramFolders() {
  static const ProgramFolders folders =
      ChooseProgramFolders(platform::ExecutablePath(), std::getenv("XDG_CONFIG_HOME"),
                           std::getenv("HOME"), FactsOnDisk);
  return folders;
}

std::string DefaultSettingsFileName() { return CurrentProgramFolders().settingsFile; }

}  // namespace app
