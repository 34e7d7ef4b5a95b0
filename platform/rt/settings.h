#pragma once
// The per-user settings store: text values addressed by application, section
// and key, kept in one INI file per user shared by the three programs.
//
// The file is `settings.ini` in the folder named by $ZOV_SETTINGS_DIR, else
// $XDG_CONFIG_HOME/zov, else ~/.config/zov. Its sections are
// "[application\section]" and its lines "key=value"; values are code-page text
// stored as they are, with "%" , CR and LF (and "=" , "[" , "]" in names)
// written as %XX. Writes take an exclusive lock on `settings.lock`, read the
// file again, change it and replace it by renaming a new file over it, so
// programs that write at the same time keep each other's keys. Reads use a
// cache that is refreshed when the file changes. A store that cannot be
// written is tolerated (the value is lost, nothing is raised).

#include <string>
#include <string_view>

namespace rt {

std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});
void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value);
// Removes one key.
void DeleteSetting(std::string_view app, std::string_view section, std::string_view key);
// Removes a whole section.
void DeleteSetting(std::string_view app, std::string_view section);

// The folder and file of the store for the current environment.
std::string SettingsFolder();
std::string SettingsFilePath();

}  // namespace rt
