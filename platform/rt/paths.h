#pragma once
// Path texts. Paths inside the program are code-page text (as read from the
// project files) written with "/" between the parts; a "\" in a path read
// from a file is turned into "/". Names are matched against what exists
// without regard to case, as the file system of the original platform did.
// The conversion between code-page text and the file system's UTF-8 names
// happens here and nowhere else (ToOsPath / FromOsName).

#include <string>
#include <string_view>

namespace rt {

// `folder` + "/" + `name`, with exactly one "/" between them; an empty folder
// gives `name`.
std::string JoinPath(std::string_view folder, std::string_view name);

// Turns every "\" into "/" (paths read from files).
std::string SlashPath(std::string_view path);

// The folder part (without the closing "/") and the name part of a path.
std::string FolderPart(std::string_view path);
std::string NamePart(std::string_view path);

// Upper case of a name for comparisons without regard to case (ASCII and the
// letters of the system code page; "i" becomes "I").
std::string FoldCase(std::string_view name);
bool SameName(std::string_view a, std::string_view b);

// Windows-style wildcard match without regard to case: "*" any run, "?" one byte.
bool MatchPattern(std::string_view name, std::string_view pattern);

// Resolves each part of `path` (after SlashPath) without regard to case
// against the entries that exist: an exact match wins, otherwise the first
// entry whose name differs only in case. Parts from the first one that finds
// nothing on are kept as written. The result is code-page text.
std::string ResolvePath(std::string_view path);

// A plain file name: not empty, no "/" or "\", not "." or "..", no drive
// colon, no NUL. Names read from files that must stay inside a folder are
// tested with this before they are joined to it.
bool IsPlainFileName(std::string_view name);

// The folder of the running executable (from /proc/self/exe), without a
// closing "/".
std::string ExeFolder();

// Code-page path -> the byte string handed to the operating system (UTF-8),
// and an operating-system name -> code-page text.
std::string ToOsPath(std::string_view path);
std::string FromOsName(std::string_view osName);

}  // namespace rt
