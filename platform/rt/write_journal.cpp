/*
 * Copies files before their first change and uses the copies to undo a run. The state sits in
 * file-level variables shared by the WriteJournal object, which arms and disarms recording, and
 * the journal functions, which add entries. RollBack restores from those entries, while
 * destruction without it only drops them.
 */
#include "platform/rt/write_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "platform/rt/free_beside.h"
#include "platform/rt/settings.h"

namespace rt {

namespace {

struct Kept {
    std::string path;
    bool existed = false;
    std::string bytes;
};

// Atomic so that the journal functions can leave early without the lock; it is set only while
// JournalMutex is held.
std::atomic<bool> Recording{false};
std::mutex JournalMutex;
std::vector<Kept> KeptFiles;
// Also holds paths that were looked at but not kept, so it can outnumber KeptFiles.
std::set<std::string> KeptPaths;
std::vector<std::string> MadeFolders;
std::string SettingsPrefix;

// The whole file at `path` by the plain system calls; false when it is not a
// readable regular file.
bool ReadWhole(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
    // Opened without truncation: old bytes are overwritten in place and ftruncate cuts the length
    // afterwards.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        // The file keeps its longer tail; nothing more can be done here.
    }
    ::close(fd);
}

}  // namespace

WriteJournal::WriteJournal() {
    std::lock_guard<std::mutex> lock(JournalMutex);
    KeptFiles.clear();
    KeptPaths.clear();
    MadeFolders.clear();
    SettingsPrefix = SettingsFolder();
    // The slash keeps a folder "/a/set" from also matching "/a/settings/x".
    if (!SettingsPrefix.empty() && SettingsPrefix.back() != '/') SettingsPrefix += '/';
    Recording = true;
}

WriteJournal::~WriteJournal() {
    std::vector<Kept> kept;
    {
        std::lock_guard<std::mutex> lock(JournalMutex);
        Recording = false;
        // Swapping under the lock lets the copies be freed after it is released.
        kept.swap(KeptFiles);
        KeptPaths.clear();
        MadeFolders.clear();
    }
    // The copies of a large project's files take milliseconds to hand back
    // to the system: that is done beside the caller, who goes on at once.
    std::size_t bytes = 0;
    for (const Kept& k : kept) bytes += k.bytes.size();
    // Below 1048576 bytes the copies are simply freed on return.
    if (bytes < (std::size_t{1} << 20)) return;
    FreeBeside(std::move(kept));
}

void WriteJournal::RollBack() {
    std::lock_guard<std::mutex> lock(JournalMutex);
    Recording = false;
    // Newest first, so if one file was kept under two spellings of its path, the oldest copy is
    // written last and wins.
    for (auto it = KeptFiles.rbegin(); it != KeptFiles.rend(); ++it) {
        std::string now;
        const bool there = ReadWhole(it->path, now);
        if (!it->existed) {
            if (there) ::unlink(it->path.c_str());
        } else if (!there || now != it->bytes) {
            WriteWhole(it->path, it->bytes);
        }
    }
    // Runs after the files are removed, and newest first, so "/p/a/b" goes before "/p/a"; rmdir
    // refuses a folder that still has entries.
    for (auto it = MadeFolders.rbegin(); it != MadeFolders.rend(); ++it) ::rmdir(it->c_str());
    KeptFiles.clear();
    KeptPaths.clear();
    MadeFolders.clear();
}

namespace journal {

void BeforeChange(const char* path) {
    if (!Recording || !path) return;
    std::lock_guard<std::mutex> lock(JournalMutex);
    // Tested again because recording may have stopped while this call waited for the lock.
    if (!Recording) return;
    const std::string p(path);
    if (!SettingsPrefix.empty() && p.compare(0, SettingsPrefix.size(), SettingsPrefix) == 0) return;
    // Only the first call for a path counts; a later copy would hold the run's own changes.
    if (!KeptPaths.insert(p).second) return;
    Kept k;
    k.path = p;
    struct stat st;
    if (::stat(path, &st) == 0) {
        // Folders and other kinds of files are not kept.
        if (!S_ISREG(st.st_mode)) return;
        k.existed = ReadWhole(p, k.bytes);
        // An unreadable file is left out, since an entry with existed false would make RollBack
        // delete it.
        if (!k.existed) return;
    }
    KeptFiles.push_back(std::move(k));
}

void FolderMade(const char* path) {
    if (!Recording || !path) return;
    std::lock_guard<std::mutex> lock(JournalMutex);
    if (Recording) MadeFolders.emplace_back(path);
}

}  // namespace journal

}  // namespace rt
