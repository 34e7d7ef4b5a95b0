#pragma once
// One viewer per project: a lock file in the data folder, named after the
// project (without regard to case), held with an exclusive advisory lock for
// the whole run. The operating system drops the lock when the process ends,
// however it ends, so a crashed viewer never keeps a project locked.

#include <string>

namespace model {

enum class ProjectLockStatus {
    Acquired,     // this run holds the project
    HeldElsewhere,// another viewer holds it: this run must end
    Unavailable,  // the lock file cannot be made (read-only or missing data folder): the run goes on unlocked
};

// The lock file of a project of a data folder.
std::string ProjectLockPath(const std::string& dataFolder, const std::string& projectName);

// Takes the lock of the project (releasing one held before).
ProjectLockStatus AcquireProjectLock(const std::string& dataFolder, const std::string& projectName);

// Releases the lock and removes its file; nothing when none is held.
void ReleaseProjectLock();

// Whether this run holds a project lock.
bool HoldsProjectLock();

}  // namespace model
