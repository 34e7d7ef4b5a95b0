#pragma once
// A program folder of the test's own with empty library files only: the
// isolator library, the options and the code table, which the viewer's
// start-up reads before the current-project file. A main window shown on
// this folder finds no current project and stops there, as before a
// project is known.

#include <string>

#include "support/temp_folder.h"

namespace testing_support {

inline std::string ProgramFolderWithoutProject(const TempFolder& dir) {
    const std::string folder = dir.SubFolder("exe");
    for (const char* name : {"ISOLATOR.DAT", "ZOVCARD.OPS", "ZOV4.COD"}) WriteFile(folder + "/" + name, "");
    return folder;
}

}  // namespace testing_support
