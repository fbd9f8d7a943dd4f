#pragma once

#include <string>
#include <vector>

namespace maker {

// What the dial maker keeps between runs. Designs are files of their own;
// these are only the window's habits.
struct MakerSettings {
  // Newest first, at most kMostRecentFiles.
  std::vector<std::string> recentFiles;
  // The window's geometry as QWidget::saveGeometry gives it, in base64.
  std::string geometry;
  // Where the last design was opened or saved, or a file exported.
  std::string lastFolder;
};

inline constexpr std::size_t kMostRecentFiles = 8;

// DialMaker.ini in the programs' configuration folder.
std::string DefaultMakerSettingsFile();

// The settings in `fileName`; empty ones when it is missing or unreadable.
MakerSettings ReadMakerSettings(const std::string& fileName);

// Saves every setting in one atomic replacement of `fileName`, making its
// folder first. Throws platform::FileError.
void WriteMakerSettings(const std::string& fileName, const MakerSettings& settings);

// Puts `fileName` first among the recent files, once.
void AddRecentFile(MakerSettings& settings, const std::string& fileName);

}  // namespace maker
