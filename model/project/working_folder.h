#pragma once
// The program folder, the data folder, the current project and the paths
// every per-project file is built from. Every per-project file is
// ProjectBasePath followed directly by its extension (".ZO4", ".OPS", ...).
//
// Files:
//  - "WORKING.DIR" in the program folder: its first value names the data
//    folder (a full path).
//  - "WORKING" in the data folder: its first value names the current project
//    file. Only a plain file name is accepted, so every project file stays
//    inside the data folder.

#include <string>

namespace model {

struct ProjectPaths {
    std::string ProgramFolder;    // folder of the executable, no closing "/"
    std::string DataFolder;       // folder of the projects
    std::string ProjectName;      // project file name with its extension
    std::string ProjectPath;      // DataFolder + "/" + ProjectName
    std::string ProjectBasePath;  // ProjectPath cut at the first point of its file name
    std::string RejectedProjectName;  // a "WORKING" value that was not a plain file name
};

extern ProjectPaths Paths;

// Sets DataFolder from "WORKING.DIR"; falls back to ProgramFolder + "/ZOV4DATA"
// when the file is missing or empty or names a folder that does not exist.
void ReadWorkingDir();

enum class CurrentProjectStatus {
    Read,      // ProjectName set (or left as it was: empty file)
    Missing,   // no "WORKING" file: the caller closes every file and ends the program silently
    Rejected,  // the first value is not a plain file name: ProjectName left as it was, logged
};

// The current-project step: reads ProjectName from DataFolder + "/WORKING".
CurrentProjectStatus ReadCurrentProject();

// Forms ProjectPath and ProjectBasePath from DataFolder and ProjectName.
// A project name without a point raises error 5; so does an empty name
// after "WORKING" was rejected, with a description (in the current
// language) that names the rejected value and why it was rejected.
void FormProjectPaths();

// The base-path rule applied to a full path: the path cut at the first point
// of its file name; false (base untouched) when the file name has no point.
bool BasePathOf(const std::string& path, std::string& base);

}  // namespace model
