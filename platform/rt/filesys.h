#pragma once
// File-system operations on code-page paths. Every path given here is
// resolved without regard to case (paths.h) before it is used.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Attribute filter of directory listings (the values of the classic Dir call).
enum DirAttributes : int {
    AttrNormal = 0,      // ordinary files only
    AttrReadOnly = 1,
    AttrHidden = 2,      // names starting with "." count as hidden
    AttrSystem = 4,
    AttrDirectory = 16,  // folders as well
    AttrArchive = 32,
};

// The names (without folder) of the entries that match `pattern` (a path whose
// last part may hold "*" and "?"; matched without regard to case) and pass the
// attribute filter; "." and ".." are never listed. Sorted by name.
std::vector<std::string> DirList(std::string_view pattern, int attributes = AttrNormal);
// The first name DirList would give, or an empty text.
std::string Dir(std::string_view pattern, int attributes = AttrNormal);

// An ordinary file exists at `path` (not a folder, not hidden).
bool FileExists(std::string_view path);
// A folder exists at `path`.
bool FolderExists(std::string_view path);

// Copies `from` over `to` (replacing it; a copy onto itself does nothing).
// A missing source raises 53, a missing target folder 76, other failures 75.
void FileCopy(std::string_view from, std::string_view to);
// Deletes a file; a missing file raises 53, a failure 75.
void Kill(std::string_view path);
// Renames or moves a file in one step, replacing the target (a new file
// written beside the old one and renamed over it); failures raise 53 or 75.
void RenameFile(std::string_view from, std::string_view to);
// Writes the file at `path` whole: `write` writes a new file at the path it is
// given, on file number `fileNumber`, and the new file then replaces the old
// one. When the write or the rename fails, the file number is closed, the new
// file removed and the error raised again: the old file stays as it was.
void ReplaceFileWith(const std::string& path, int fileNumber, const std::function<void(const std::string& fresh)>& write);
// Creates one folder; an existing one or a failure raises 75.
void MkDir(std::string_view path);
// Length in bytes; a missing file raises 53.
long long FileLen(std::string_view path);

using FileClock = std::chrono::system_clock;
using FileTime = FileClock::time_point;

// The times of a file. Linux keeps no settable creation time: `creation` is
// read as the birth time where the file system reports one (else the last
// status change) and is never written back.
struct FileTimes {
    FileTime creation{};
    FileTime lastAccess{};
    FileTime lastWrite{};
};

// Last-write time; a missing file raises 53.
FileTime FileDateTime(std::string_view path);
// Reads the times; false when the file cannot be read.
bool GetFileTimes(std::string_view path, FileTimes& times);
// Sets the last-access and last-write times (the creation time cannot be set on
// Linux and is ignored); false on failure.
bool SetFileTimes(std::string_view path, const FileTimes& times);

// The current directory (code-page text) and changing it (76 when missing).
std::string CurDir();
void ChDir(std::string_view path);

}  // namespace rt
