/*
 * Keeps the dial maker's window habits in an INI file: up to kMostRecentFiles recent designs as
 * File1, File2 and so on under "Recent Files", and the geometry and last folder under "Window".
 * Reading skips recent entries that are empty, so the list has no gaps. Writing sets every slot,
 * blanking those past the list, so a shorter list clears older entries. AddRecentFile orders the
 * list in memory and writes nothing itself.
 */
#include "maker/maker_settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/ini/ini_file.h"
#include "platform/paths.h"

namespace maker {
namespace {

constexpr char kRecentSection[] = "Recent Files";
constexpr char kWindowSection[] = "Window";
constexpr char kGeometryKey[] = "Geometry";
constexpr char kLastFolderKey[] = "Last Folder";

// Keys are one-based: index 0 gives "File1", index 7 gives "File8".
std::string RecentKey(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

std::string DefaultMakerSettingsFile() {
  return platform::ProgramConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")) +
         "DialMaker.ini";
}

MakerSettings ReadMakerSettings(const std::string& fileName) {
  const platform::IniValues values = platform::IniFile(fileName).ReadAll();
  MakerSettings settings;
  for (std::size_t i = 0; i < kMostRecentFiles; ++i) {
    std::string file = values.ReadString(kRecentSection, RecentKey(i), "");
    if (!file.empty()) settings.recentFiles.push_back(std::move(file));
  }
  settings.geometry = values.ReadString(kWindowSection, kGeometryKey, "");
  settings.lastFolder = values.ReadString(kWindowSection, kLastFolderKey, "");
  return settings;
}

void WriteMakerSettings(const std::string& fileName, const MakerSettings& settings) {
  // The configuration folder may not exist yet; when it cannot be made, the
  // write reports the file.
  std::error_code ignored;
  std::filesystem::create_directories(platform::ExtractFilePath(fileName), ignored);
  platform::IniWrites writes;
  for (std::size_t i = 0; i < kMostRecentFiles; ++i) {
    const bool held = i < settings.recentFiles.size();
    // Slots past the list are written empty, so a design dropped from the list does not come back
    // on the next read.
    writes.WriteString(kRecentSection, RecentKey(i), held ? settings.recentFiles[i] : "");
  }
  writes.WriteString(kWindowSection, kGeometryKey, settings.geometry);
  writes.WriteString(kWindowSection, kLastFolderKey, settings.lastFolder);
  platform::IniFile(fileName).Write(writes);
}

void AddRecentFile(MakerSettings& settings, const std::string& fileName) {
  // Erasing first keeps each name once: with [a, b, c], adding b gives [b, a, c]. With eight held,
  // a ninth new name pushes the oldest off the end.
  std::erase(settings.recentFiles, fileName);
  settings.recentFiles.insert(settings.recentFiles.begin(), fileName);
  if (settings.recentFiles.size() > kMostRecentFiles) settings.recentFiles.resize(kMostRecentFiles);
}

}  // namespace maker
