/*
 * Finds the data folder and the current project's name from two small text files and builds the
 * project's paths from them. The results live in the shared Paths, so order matters: ProgramFolder
 * must be set before ReadWorkingDir, the data folder must be known before ReadCurrentProject, and
 * FormProjectPaths comes last. A rejected name is only remembered when read; the error is raised
 * when the paths are formed.
 */
#include "model/project/working_folder.h"

#include "common/helpers/lang_text.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "platform/rt/strings.h"
#include "model/project/startup_log.h"

namespace model {

ProjectPaths Paths;

namespace {

constexpr int ScratchFile1 = 1;
constexpr int ScratchFile29 = 29;

// The first value of a small text file (up to the first comma or line end,
// quotes dropped); empty when the file is empty.
std::string FirstValue(const std::string& path, int number) {
    std::string value;
    rt::Open(number, path, rt::OpenMode::Input);
    // The file number is fixed by the caller, so it is closed on an error too; left open, it would
    // block the next use of that number.
    try {
        if (!rt::Eof(number)) rt::Input(number, value);
    } catch (...) {
        rt::Close(number);
        throw;
    }
    rt::Close(number);
    return value;
}

}  // namespace

void ReadWorkingDir() {
    Paths.DataFolder.clear();
    const std::string path = rt::JoinPath(Paths.ProgramFolder, "WORKING.DIR");
    if (rt::FileExists(path)) Paths.DataFolder = rt::SlashPath(FirstValue(path, ScratchFile1));
    // A missing or empty file and a folder that does not exist all end in the same default below
    // the program folder.
    if (Paths.DataFolder.empty() || !rt::FolderExists(Paths.DataFolder))
        Paths.DataFolder = rt::JoinPath(Paths.ProgramFolder, "ZOV4DATA");
}

CurrentProjectStatus ReadCurrentProject() {
    const std::string path = rt::JoinPath(Paths.DataFolder, "WORKING");
    if (!rt::FileExists(path)) return CurrentProjectStatus::Missing;
    const std::string name = FirstValue(path, ScratchFile29);
    // An empty name counts as read but leaves the project name and any rejected name as they were.
    if (name.empty()) return CurrentProjectStatus::Read;
    if (!rt::IsPlainFileName(name)) {
        LogStartupError("WORKING: NOT A PLAIN FILE NAME: " + name);
        // ProjectName keeps its earlier value here, and the rejected name is kept for the message
        // of FormProjectPaths.
        Paths.RejectedProjectName = name;
        return CurrentProjectStatus::Rejected;
    }
    Paths.RejectedProjectName.clear();
    Paths.ProjectName = name;
    return CurrentProjectStatus::Read;
}

void FormProjectPaths() {
    // A rejected name stops the start only when there is no project name to go on with.
    if (Paths.ProjectName.empty() && !Paths.RejectedProjectName.empty())
        rt::Raise(rt::ErrInvalidCall,
                  common::LangText("Geçerli proje dosyası \"WORKING\" (" + Paths.DataFolder + ") \"" +
                                       Paths.RejectedProjectName +
                                       "\" adını veriyor; bu yalın bir dosya adı değil (klasör bölümü "
                                       "içeremez), proje açılmadı.",
                                   "The current-project file \"WORKING\" (" + Paths.DataFolder + ") names \"" +
                                       Paths.RejectedProjectName +
                                       "\", which is not a plain file name (it may hold no folder part): no "
                                       "project was opened."));
    Paths.ProjectPath = rt::JoinPath(Paths.DataFolder, Paths.ProjectName);
    // The first point counts, not the last: "A.B.TXT" has the base name "A". InStr counts from 1
    // and gives 0 for no point, hence the `point - 1` below.
    const long point = rt::InStr(Paths.ProjectName, ".");
    if (point == 0)
        rt::Raise(rt::ErrInvalidCall, "Project file name without an extension: \"" + Paths.ProjectName + "\" (" +
                                          rt::JoinPath(Paths.DataFolder, "WORKING") + ")");
    Paths.ProjectBasePath = rt::JoinPath(Paths.DataFolder, rt::Left(Paths.ProjectName, point - 1));
}

bool BasePathOf(const std::string& path, std::string& base) {
    const std::string slashed = rt::SlashPath(path);
    const std::string name = rt::NamePart(slashed);
    const long point = rt::InStr(name, ".");
    if (point == 0) return false;
    // Only the name part is searched, so a point in a folder name does not cut the path:
    // "X.1/A.TXT" gives "X.1/A". When false is returned, `base` is untouched.
    base = slashed.substr(0, slashed.size() - name.size()) + rt::Left(name, point - 1);
    return true;
}

}  // namespace model
