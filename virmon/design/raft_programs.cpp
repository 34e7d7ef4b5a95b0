/*
 * Picks the program and its single argument from the paths, then finds and starts it.
 * RaftProgramFor reads only its arguments and whether one file exists, while StartRaftProgram
 * supplies the project paths and handles failure.
 */
#include "virmon/design/raft_programs.h"

#include "common/ui/run_program.h"
#include "model/project/working_folder.h"
#include "platform/rt/filesys.h"
#include "platform/rt/process.h"
#include "platform/rt/strings.h"

namespace virmon {

RaftProgramCall RaftProgramFor(const std::string& raftBase, const std::string& projectName,
                               const std::string& dataFolder) {
    RaftProgramCall call;
    if (!raftBase.empty()) {
        call.Program = "TUMBEL.EXE";
        call.Args = {rt::RTrim(raftBase) + "^1"};
        return call;
    }
    std::string name = projectName;
    // The cut is at the first dot, so "a.b.prj" becomes "a".
    if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    const std::string base = dataFolder + "/" + name;
    call.Program = "PIRDO.EXE";
    if (rt::FileExists(base + ".RAD")) call.Args = {base};
    else call.Args = {"#VIRMON"};
    return call;
}

bool StartRaftProgram(const std::string& raftBase) {
    const auto& p = model::Paths;
    const RaftProgramCall call = RaftProgramFor(raftBase, p.ProjectName, p.DataFolder);
    const std::string shown = call.Program.substr(0, call.Program.find('.'));
    const std::string path = rt::FindProgram(call.Program, p.ProgramFolder);
    // An empty path ends the test before StartProgram runs; both failures share one message and
    // return false.
    if (path.empty() || !rt::StartProgram(path, call.Args, rt::WindowStyle::Hidden).Started()) {
        common::ShowProgramNotAvailable(shown);
        return false;
    }
    return true;
}

}  // namespace virmon
