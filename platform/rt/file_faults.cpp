/*
 * Passes opens, writes, renames, removals and folder creation to the operating system, refusing or
 * shortening them when a fault plan is in force. The plan is one process-wide object behind a
 * mutex, with an atomic flag that lets calls skip the lock when there is none. Changing opens,
 * renames and removals tell the journal the path beforehand, whereas folder creation tells it
 * afterwards.
 */
#include "platform/rt/file_faults.h"

#include "platform/rt/write_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <string_view>

namespace rt {

namespace {

// Read without the mutex as a quick test. A caller that sees true just before ClearFileFaults then
// finds the default plan under the lock, which refuses nothing.
std::atomic<bool> PlanActive{false};
std::mutex PlanMutex;
FileFaultPlan Plan;

bool InReadOnlyFolder(std::string_view path) {
    const std::string& folder = Plan.ReadOnlyFolder;
    // A prefix counts only at a path boundary: for /data, both /data and /data/x match but
    // /database does not.
    if (folder.empty() || path.size() < folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
    return path.size() == folder.size() || path[folder.size()] == '/' || folder.back() == '/';
}

// The bytes of a write of `size` at byte `offset` of the open file `fd` that
// the disk takes: what overwrites the file's present bytes always, what makes
// it longer as long as the disk has room. Sets errno when it takes none.
ssize_t Allowance(int fd, off_t offset, size_t size) {
    if (Plan.WriteBytesLeft < 0 || size == 0) return static_cast<ssize_t>(size);
    struct stat st;
    if (::fstat(fd, &st) != 0) return static_cast<ssize_t>(size);
    const long long end = static_cast<long long>(offset) + static_cast<long long>(size);
    // Only bytes past the present end count. With a 100-byte file, 10 bytes left and a 50-byte
    // write at 80, end is 130, growth 30 and fits 30, so the file stops at 110.
    const long long growth = end - std::max<long long>(st.st_size, offset);
    if (growth <= Plan.WriteBytesLeft) return static_cast<ssize_t>(size);
    const long long fits = static_cast<long long>(size) - (growth - Plan.WriteBytesLeft);
    if (fits <= 0) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<ssize_t>(fits);
}

// Counts the bytes by which a write made the file longer.
void Spend(int fd, off_t sizeBefore) {
    // Measures the growth after the write, so a short or failed write costs only what it added.
    struct stat st;
    if (Plan.WriteBytesLeft >= 0 && ::fstat(fd, &st) == 0 && st.st_size > sizeBefore)
        Plan.WriteBytesLeft = std::max<long long>(0, Plan.WriteBytesLeft - (st.st_size - sizeBefore));
}

off_t SizeOf(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 ? st.st_size : 0;
}

}  // namespace

void SetFileFaults(const FileFaultPlan& plan) {
    std::lock_guard<std::mutex> lock(PlanMutex);
    Plan = plan;
    PlanActive = true;
}

void ClearFileFaults() {
    std::lock_guard<std::mutex> lock(PlanMutex);
    Plan = FileFaultPlan{};
    PlanActive = false;
}

namespace sys {

int Open(const char* path, int flags, mode_t mode) {
    // Comes before the plan is consulted, so an open that is then refused has been announced too.
    // Plain reads are not.
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0) journal::BeforeChange(path);
    if (PlanActive) {
        std::lock_guard<std::mutex> lock(PlanMutex);
        if (!Plan.UnreadableFile.empty() && Plan.UnreadableFile == path) {
            errno = EACCES;
            return -1;
        }
        const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
        if (writing && InReadOnlyFolder(path)) {
            errno = EROFS;
            return -1;
        }
    }
    return ::open(path, flags, mode);
}

ssize_t Write(int fd, const void* data, size_t size) {
    if (!PlanActive) return ::write(fd, data, size);
    // Held through the write so that measuring the size, writing and charging the growth stay one
    // step for other callers here.
    std::lock_guard<std::mutex> lock(PlanMutex);
    const off_t before = SizeOf(fd);
    const bool append = (::fcntl(fd, F_GETFL) & O_APPEND) != 0;
    // Append writes land at the end whatever the file position is. A descriptor that cannot seek
    // gives -1 and falls back to the size as well.
    const off_t at = append ? before : ::lseek(fd, 0, SEEK_CUR);
    const ssize_t allowed = Allowance(fd, at < 0 ? before : at, size);
    if (allowed < 0) return -1;
    const ssize_t n = ::write(fd, data, static_cast<size_t>(allowed));
    Spend(fd, before);
    return n;
}

ssize_t Pwrite(int fd, const void* data, size_t size, off_t offset) {
    if (!PlanActive) return ::pwrite(fd, data, size, offset);
    std::lock_guard<std::mutex> lock(PlanMutex);
    const off_t before = SizeOf(fd);
    const ssize_t allowed = Allowance(fd, offset, size);
    if (allowed < 0) return -1;
    const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(allowed), offset);
    Spend(fd, before);
    return n;
}

int Rename(const char* from, const char* to) {
    // Both names are affected: the source goes away and an existing target is replaced.
    journal::BeforeChange(from);
    journal::BeforeChange(to);
    if (PlanActive) {
        std::lock_guard<std::mutex> lock(PlanMutex);
        if (InReadOnlyFolder(from) || InReadOnlyFolder(to)) {
            errno = EROFS;
            return -1;
        }
        if (Plan.RenameFails) {
            errno = EIO;
            return -1;
        }
    }
    return ::rename(from, to);
}

int Unlink(const char* path) {
    journal::BeforeChange(path);
    if (PlanActive) {
        std::lock_guard<std::mutex> lock(PlanMutex);
        if (InReadOnlyFolder(path)) {
            errno = EROFS;
            return -1;
        }
    }
    return ::unlink(path);
}

int Mkdir(const char* path, mode_t mode) {
    if (PlanActive) {
        std::lock_guard<std::mutex> lock(PlanMutex);
        if (InReadOnlyFolder(path)) {
            errno = EROFS;
            return -1;
        }
    }
    const int made = ::mkdir(path, mode);
    // A folder that already exists makes mkdir fail, so it is not reported as made.
    if (made == 0) journal::FolderMade(path);
    return made;
}

}  // namespace sys

}  // namespace rt
