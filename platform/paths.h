#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder part of a path: everything up to and including the last "/",
// empty when there is none.
std::string ExtractFilePath(std::string_view path);

// The user's home folder, `home`, with its trailing "/"; "/" when it is
// unset or not absolute.
std::string HomeFolder(const char* home);

// The folder of the programs' own files in this user's configuration
// folder, with its trailing "/": "ziradadozo-rezudor/" in $XDG_CONFIG_HOME
// (`configHome`), or in HomeFolder(home)'s .config when that is unset or
// not absolute.
std::string ProgramConfigFolder(const char* configHome, const char* home);

// The folder of the programs' cached files, which may be lost at any time
// and made again, with its trailing "/": "ziradadozo-rezudor/" in
// $XDG_CACHE_HOME (`cacheHome`), or in HomeFolder(home)'s .cache when that is
// unset or not absolute.
std::string ProgramCacheFolder(const char* cacheHome, const char* home);

// Makes `folder` and every folder above it that is missing, each readable
// by its owner alone; whether the folder is there now.
bool MakeFolders(const std::string& folder);

// The full path of the running executable; empty when it cannot be told.
std::string ExecutablePath();

}  // namespace platform
