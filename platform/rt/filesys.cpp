/*
 * Lists, tests, copies, renames and removes files and reads or sets their times, taking paths in
 * the program's own form. Paths are resolved and turned into operating-system form before the
 * system calls, and names read back are converted the other way. Copying, removal, renaming and
 * the length query first call WriteBackHeldWrites. Failed operations throw VbError, while the
 * listings, the existence tests, CurDir and the calls that get or set a file's times answer with
 * an empty or false result.
 */
#include "platform/rt/filesys.h"
#include "platform/rt/file_time.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/rt/errors.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/owned_fd.h"
#include "platform/rt/paths.h"

namespace rt {

namespace {

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

std::string OsResolved(std::string_view path) { return ToOsPath(ResolvePath(path)); }

// Whether an entry passes the attribute filter of a listing.
bool PassesFilter(const std::string& name, const struct stat& st, int attributes) {
    // This test comes first, so a dotted folder needs both AttrHidden and AttrDirectory. Devices,
    // sockets and pipes never pass.
    if (!name.empty() && name.front() == '.' && !(attributes & AttrHidden)) return false;
    if (S_ISDIR(st.st_mode)) return (attributes & AttrDirectory) != 0;
    return S_ISREG(st.st_mode);
}

FileTime ToFileTime(const struct timespec& ts) { return FileTimeOfSeconds(ts.tv_sec, ts.tv_nsec); }

struct timespec ToTimespec(FileTime t) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(ns / 1000000000);
    ts.tv_nsec = static_cast<long>(ns % 1000000000);
    // Division truncates towards zero, so times before 1970 need this step: -1.5 s gives -1 and
    // -500000000, which becomes -2 and 500000000, as tv_nsec must not be negative.
    if (ts.tv_nsec < 0) { ts.tv_nsec += 1000000000; --ts.tv_sec; }
    return ts;
}

// Callers that create something pass ErrPathNotFound, since ENOENT then means a missing folder and
// not a missing file. An errno not listed here ends as error 75.
[[noreturn]] void RaiseErrno(int err, int notFound = ErrFileNotFound) {
    if (err == ENOENT) Raise(notFound);
    if (err == ENOTDIR) Raise(ErrPathNotFound);
    if (err == ENOSPC) Raise(61);
    Raise(ErrPathFileAccess);
}

}  // namespace

std::vector<std::string> DirList(std::string_view pattern, int attributes) {
    const std::string slashed = SlashPath(pattern);
    const std::string namePattern = NamePart(slashed);
    std::vector<std::string> out;
    struct stat st;
    if (!HasWildcard(namePattern)) {
        const std::string resolved = ResolvePath(slashed);
        if (namePattern.empty()) {
            // "folder/": the folder itself.
            if ((attributes & AttrDirectory) && ::stat(ToOsPath(resolved).c_str(), &st) == 0 &&
                S_ISDIR(st.st_mode))
                out.push_back(".");
            return out;
        }
        if (::stat(ToOsPath(resolved).c_str(), &st) == 0) {
            std::string name = NamePart(resolved);
            if (PassesFilter(name, st, attributes)) out.push_back(std::move(name));
        }
        return out;
    }
    const std::string folder = FolderPart(slashed);
    const std::string osFolder = folder.empty() ? std::string(".") : OsResolved(folder);
    DIR* d = ::opendir(osFolder.c_str());
    if (!d) return out;
    while (dirent* e = ::readdir(d)) {
        const std::string_view osName(e->d_name);
        if (osName == "." || osName == "..") continue;
        std::string name = FromOsName(osName);
        // The pattern is matched against the converted name, but stat below uses the entry's own
        // bytes, so the lookup does not depend on the conversion being reversible.
        if (!MatchPattern(name, namePattern)) continue;
        const std::string full = osFolder + "/" + std::string(osName);
        // Fails for a link whose target is gone or an entry removed meanwhile; such names are left
        // out.
        if (::stat(full.c_str(), &st) != 0) continue;
        if (PassesFilter(name, st, attributes)) out.push_back(std::move(name));
    }
    ::closedir(d);
    // readdir gives no fixed order, and Dir returns the first name, so sorting makes its answer
    // repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::string Dir(std::string_view pattern, int attributes) {
    std::vector<std::string> all = DirList(pattern, attributes);
    return all.empty() ? std::string() : std::move(all.front());
}

bool FileExists(std::string_view path) {
    if (path.empty() || HasWildcard(NamePart(path))) return false;
    return !DirList(path, AttrNormal).empty();
}

bool FolderExists(std::string_view path) {
    if (path.empty()) return false;
    struct stat st;
    return ::stat(OsResolved(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void FileCopy(std::string_view from, std::string_view to) {
    WriteBackHeldWrites();
    const std::string src = OsResolved(from);
    const std::string dst = OsResolved(to);
    NoteFileUse(from);
    // The source is opened before the target, so a missing source raises without creating or
    // emptying the target.
    const OwnedFd in(sys::Open(src.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) RaiseErrno(errno);
    struct stat sst;
    if (::fstat(in.Get(), &sst) != 0 || S_ISDIR(sst.st_mode)) Raise(ErrPathFileAccess);
    // Device and inode identify the file even through links or another spelling of the path. The
    // test must stay ahead of the O_TRUNC open.
    struct stat dst_st;
    if (::stat(dst.c_str(), &dst_st) == 0 && dst_st.st_dev == sst.st_dev && dst_st.st_ino == sst.st_ino)
        return;  // copying a file onto itself would empty it
    NoteFileUse(to);
    OwnedFd out(sys::Open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, sst.st_mode & 0777));
    if (out.Get() < 0) RaiseErrno(errno, ErrPathNotFound);
    constexpr std::size_t Chunk = 1 << 20;
    std::unique_ptr<char[]> buf(new char[Chunk]);
    for (;;) {
        const ssize_t n = ::read(in.Get(), buf.get(), Chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            Raise(ErrDeviceIO);
        }
        if (n == 0) break;
        ssize_t done = 0;
        // A write may take fewer bytes than asked, as when a disk fills up; the loop sends the
        // rest and meets the error on the next call.
        while (done < n) {
            const ssize_t w = sys::Write(out.Get(), buf.get() + done, static_cast<std::size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                RaiseErrno(errno);
            }
            done += w;
        }
    }
    // Closed by hand to see the result, as some file systems deliver a late write error only here.
    if (::close(out.Release()) != 0) Raise(ErrDeviceIO);
}

void Kill(std::string_view path) {
    WriteBackHeldWrites();
    const std::string slashed = SlashPath(path);
    if (HasWildcard(NamePart(slashed))) {
        // The names are gathered before the first removal. If one removal fails, the error ends
        // the loop, with the earlier files gone and the later ones in place.
        const std::vector<std::string> names = DirList(slashed, AttrNormal);
        if (names.empty()) Raise(ErrFileNotFound);
        const std::string folder = FolderPart(slashed);
        for (const std::string& n : names) Kill(folder.empty() ? n : JoinPath(folder, n));
        return;
    }
    const std::string p = OsResolved(slashed);
    NoteFileUse(slashed);
    struct stat st;
    // lstat looks at a link itself, so a link is removed even when its target is missing or a
    // folder.
    if (::lstat(p.c_str(), &st) != 0) RaiseErrno(errno);
    if (S_ISDIR(st.st_mode)) Raise(ErrPathFileAccess);
    if (sys::Unlink(p.c_str()) != 0) RaiseErrno(errno);
}

void RenameFile(std::string_view from, std::string_view to) {
    WriteBackHeldWrites();
    const std::string src = OsResolved(from);
    const std::string dst = OsResolved(to);
    NoteFileUse(to);
    if (sys::Rename(src.c_str(), dst.c_str()) != 0) RaiseErrno(errno);
}

// Writes a complete new file beside the old one and swaps it in by renaming, so path keeps its old
// contents until the last step. fileNumber is closed before the rename and again when something
// fails, so after a failed rename Close has run twice for it.
void ReplaceFileWith(const std::string& path, int fileNumber, const std::function<void(const std::string& fresh)>& write) {
    const std::string fresh = path + ".new";
    try {
        if (FileExists(fresh)) Kill(fresh);
        write(fresh);
        Close(fileNumber);
        RenameFile(fresh, path);
    } catch (...) {
        Close(fileNumber);
        try {
            // A failed clean-up is dropped here so that the rethrow below passes on the error that
            // came first.
            if (FileExists(fresh)) Kill(fresh);
        } catch (const VbError&) {
        }
        throw;
    }
}

void MkDir(std::string_view path) {
    if (sys::Mkdir(OsResolved(path).c_str(), 0777) != 0) RaiseErrno(errno, ErrPathNotFound);
}

long long FileLen(std::string_view path) {
    WriteBackHeldWrites();
    struct stat st;
    if (::stat(OsResolved(path).c_str(), &st) != 0) RaiseErrno(errno);
    return static_cast<long long>(st.st_size);
}

FileTime FileTimeOfSeconds(std::int64_t seconds, long nanoseconds) {
    using Ticks = FileClock::duration;
    constexpr std::int64_t perSecond = Ticks::period::den / Ticks::period::num;
    static_assert(Ticks::period::num == 1 && perSecond >= 1);
    // One whole second is kept free at each end so that adding a fraction of a second cannot
    // overflow. With nanosecond ticks the maximum holds 9223372036 whole seconds, so lastSecond is
    // 9223372035.
    constexpr std::int64_t lastSecond = Ticks::max().count() / perSecond - 1;
    constexpr std::int64_t firstSecond = Ticks::min().count() / perSecond + 1;
    if (seconds > lastSecond) return FileTime::max();
    if (seconds < firstSecond) return FileTime::min();
    return FileTime(Ticks(seconds * perSecond) +
                    std::chrono::duration_cast<Ticks>(std::chrono::nanoseconds(nanoseconds)));
}

FileTime FileDateTime(std::string_view path) {
    struct stat st;
    if (::stat(OsResolved(path).c_str(), &st) != 0) RaiseErrno(errno);
    return ToFileTime(st.st_mtim);
}

bool GetFileTimes(std::string_view path, FileTimes& times) {
    const std::string p = OsResolved(path);
    struct statx sx;
    if (::statx(AT_FDCWD, p.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return false;
    auto conv = [](const struct statx_timestamp& t) {
        struct timespec ts;
        ts.tv_sec = static_cast<time_t>(t.tv_sec);
        ts.tv_nsec = static_cast<long>(t.tv_nsec);
        return ToFileTime(ts);
    };
    times.lastAccess = conv(sx.stx_atime);
    times.lastWrite = conv(sx.stx_mtime);
    // Not every file system records a birth time; without it the time of the last status change
    // stands in, which can be later than the real creation.
    times.creation = (sx.stx_mask & STATX_BTIME) ? conv(sx.stx_btime) : conv(sx.stx_ctime);
    return true;
}

bool SetFileTimes(std::string_view path, const FileTimes& times) {
    // Linux has no call that sets a file's creation (birth) time; only the
    // last-access and last-write times are written.
    const struct timespec ts[2] = {ToTimespec(times.lastAccess), ToTimespec(times.lastWrite)};
    return ::utimensat(AT_FDCWD, OsResolved(path).c_str(), ts, 0) == 0;
}

std::string CurDir() {
    std::string buf(4096, '\0');
    if (!::getcwd(buf.data(), buf.size())) return {};
    // Cuts the buffer at the terminator getcwd wrote; otherwise the name would carry the unused
    // zero bytes along.
    buf.resize(std::char_traits<char>::length(buf.c_str()));
    return FromOsName(buf);
}

void ChDir(std::string_view path) {
    if (::chdir(OsResolved(path).c_str()) != 0) Raise(ErrPathNotFound);
}

}  // namespace rt
