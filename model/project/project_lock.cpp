#include "model/project/project_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rt/paths.h"

namespace model {

namespace {

struct HeldLock {
    int fd = -1;
    std::string osPath;
};

HeldLock Held;

}  // namespace

std::string ProjectLockPath(const std::string& dataFolder, const std::string& projectName) {
    return rt::JoinPath(dataFolder, rt::FoldCase(projectName) + ".lock");
}

ProjectLockStatus AcquireProjectLock(const std::string& dataFolder, const std::string& projectName) {
    ReleaseProjectLock();
    const std::string osPath = rt::ToOsPath(ProjectLockPath(dataFolder, projectName));
    // A viewer that ends removes the file after taking it over; a lock taken
    // on a file removed meanwhile protects nothing, so it is taken again on
    // the file now at the path.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(osPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return ProjectLockStatus::Unavailable;
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? ProjectLockStatus::HeldElsewhere : ProjectLockStatus::Unavailable;
        }
        struct stat opened {};
        struct stat atPath {};
        if (::fstat(fd, &opened) == 0 && ::stat(osPath.c_str(), &atPath) == 0 && opened.st_dev == atPath.st_dev &&
            opened.st_ino == atPath.st_ino) {
            Held.fd = fd;
            Held.osPath = osPath;
            return ProjectLockStatus::Acquired;
        }
        ::close(fd);
    }
    return ProjectLockStatus::Unavailable;
}

void ReleaseProjectLock() {
    if (Held.fd < 0) return;
    // Removed while still locked, so no other viewer can lock the old file
    // after this one let it go.
    ::unlink(Held.osPath.c_str());
    ::close(Held.fd);
    Held = HeldLock{};
}

bool HoldsProjectLock() { return Held.fd >= 0; }

}  // namespace model
