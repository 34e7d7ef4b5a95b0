#pragma once
// The system calls of the runtime's file code that change files, and faults a
// test can make them meet: a disk that fills up, renames that fail, a folder in
// which nothing may be created, changed or removed (a read-only data folder).
//
// Every open for writing, write, rename, removal and folder creation in platform/rt goes through rt::sys, so a test sees what the
// program does when the operating system refuses. Without a plan in force the
// calls are the plain system calls. Root ignores file modes, so a read-only
// folder or an unreadable file cannot be made with chmod in tests that run as
// root; the plan stands in for them.

#include <sys/types.h>

#include <string>

namespace rt {

struct FileFaultPlan {
    // Bytes by which files may still grow; -1: no limit. Overwriting a
    // file's present bytes needs no room; a write that does not fit writes
    // what fits and the next one fails with ENOSPC, as on a full disk.
    long long WriteBytesLeft = -1;
    // Every rename fails with EIO.
    bool RenameFails = false;
    // An absolute path: opening a file below it for writing, creating a
    // file or folder there, renaming into or out of it or removing there
    // fails with EROFS. Empty: none.
    std::string ReadOnlyFolder;
    // An absolute path: every open of this file fails with EACCES (a file
    // that may not be read). Empty: none.
    std::string UnreadableFile;
};

// Puts a plan in force (replacing the one before) and takes it away again.
void SetFileFaults(const FileFaultPlan& plan);
void ClearFileFaults();

// A plan in force for one scope.
class ScopedFileFaults {
public:
    explicit ScopedFileFaults(const FileFaultPlan& plan) { SetFileFaults(plan); }
    ~ScopedFileFaults() { ClearFileFaults(); }
    ScopedFileFaults(const ScopedFileFaults&) = delete;
    ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;
};

namespace sys {
// As open(2), write(2), pwrite(2), rename(2), unlink(2) and mkdir(2), with
// the plan's faults.
int Open(const char* path, int flags, mode_t mode = 0);
ssize_t Write(int fd, const void* data, size_t size);
ssize_t Pwrite(int fd, const void* data, size_t size, off_t offset);
int Rename(const char* from, const char* to);
int Unlink(const char* path);
int Mkdir(const char* path, mode_t mode);
}  // namespace sys

}  // namespace rt
