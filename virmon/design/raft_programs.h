#pragma once
// The outside raft programs the foundation check window starts: TUMBEL
// with the raft analysis base path, or PIRDO with the project base path
// (or "#VIRMON" when the project has no ".RAD" file). Started from the
// program folder by an argument list, never through a shell, hidden and
// not waited for.

#include <string>
#include <vector>

namespace virmon {

struct RaftProgramCall {
    std::string Program;              // "TUMBEL.EXE" or "PIRDO.EXE"
    std::vector<std::string> Args;
};

// The call for the raft analysis base path `raftBase` (the Tag of the
// reinforcement tool window; empty when the raft results were not found),
// the project file name and the data folder.
RaftProgramCall RaftProgramFor(const std::string& raftBase, const std::string& projectName,
                               const std::string& dataFolder);

// Starts the call of the project in work; a program missing from the
// program folder (or failing to start) is named to the user as not
// available. True when it started.
bool StartRaftProgram(const std::string& raftBase);

}  // namespace virmon
