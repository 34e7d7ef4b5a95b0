/*
 * Picks the output folder, creating it if needed, and formats numbers for the text models; the two
 * functions share no state.
 */
#include "virmon/infill/wall_output.h"

#include "model/project/working_folder.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"

namespace virmon {

std::string WallOutputFolderFor(const std::string& folder) {
    std::string f = folder;
    if (f.empty()) {
        std::string projectFolder = rt::FolderPart(model::Paths.ProjectPath);
        if (projectFolder.empty()) projectFolder = model::Paths.DataFolder;
        f = rt::JoinPath(projectFolder, "SapS2k");
    }
    if (!rt::FolderExists(f)) rt::MkDir(f);
    return f;
}

std::string WallNumberText(double v) {
    std::string s = rt::Str(v);
    // The blank must go first, as the next test looks at the first character: " .5" becomes ".5",
    // then "0.5".
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    if (!s.empty() && s[0] == '.') s.insert(0, "0");
    if (s.size() > 1 && s[0] == '-' && s[1] == '.') s.insert(1, "0");
    return s;
}

}  // namespace virmon
