/*
 * Looks for each library under its listed name in the program folder, then in the subfolder, and
 * copies it only when the first search is empty and the second is not.
 */
#include "dralip/office_export/word_libraries.h"

#include "model/project/working_folder.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"

namespace office_export {

void CopyWordLibraries() {
    const std::string& folder = model::Paths.ProgramFolder;
    const std::string libraries = rt::JoinPath(folder, "MORBEK");
    for (const char* name : {"Msword9.olb", "office.dll"}) {
        const int files = rt::AttrNormal | rt::AttrArchive;
        if (!rt::Dir(rt::JoinPath(folder, name), files).empty()) continue;
        const std::string source = rt::Dir(rt::JoinPath(libraries, name), files);
        if (source.empty()) continue;
        // The target takes the listed spelling, whatever spelling the search returned.
        rt::FileCopy(rt::JoinPath(libraries, source), rt::JoinPath(folder, name));
    }
}

}  // namespace office_export
