#include "platform/rt/filetable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/rt/file_faults.h"
#include "platform/rt/filesys.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/owned_fd.h"
#include "platform/rt/paths.h"
#include "platform/rt/prefetch.h"

namespace rt {

namespace {
// The path of the file used last: an open file noting its use points at its
// own path (a run reads its files record by record, switching between them
// at every few records); the path is copied here when that file is closed,
// or when a use is noted by name.
std::string LastUsed;
const std::string* LastUsedOpen = nullptr;
// Counts the changes of the last file used: a file that noted itself at a
// count still current is the last one used.
unsigned long long LastUsedCount = 0;

const std::string& LastUsedPath() { return LastUsedOpen ? *LastUsedOpen : LastUsed; }
}

// Made after the last-used path, so that it is destroyed first: its files,
// closed at the program's end, may leave their paths there.
FileTable Files;

std::string LastFileUsed() { return LastUsedPath(); }

void NoteFileUse(std::string_view path) {
    LastUsed.assign(path);
    LastUsedOpen = nullptr;
    ++LastUsedCount;
}

std::string WithLastFileUsed(const std::string& description) {
    const std::string& last = LastUsedPath();
    if (last.empty() || description.find(NamePart(last)) != std::string::npos) return description;
    return description + ": " + last;
}

namespace {

constexpr int SlotCount = FileTable::MaxFileNumber + 1;

// The held files of rt::Files, by resolved path: the numbers that hold each
// (once per hold) and its copy once read.
struct HeldFile {
    std::string path;
    std::vector<int> numbers;
    bool loaded = false;
    std::vector<std::uint8_t> bytes;
    // Held writes: the holds that keep Puts in the copy, the copy's bytes not
    // yet in the file, the file's length on disk, and a descriptor of its own
    // to write them with (taken from the number of the first held Put).
    int writeHolds = 0;
    bool dirty = false;
    std::size_t dirtyFrom = 0;
    std::size_t dirtyTo = 0;
    std::size_t diskSize = 0;
    // Of the bytes within the file's length, the blocks (of HeldBlock bytes)
    // that a Put changed since the last write-back: the others are as on disk.
    std::vector<bool> changedBlocks;
    OwnedFd writeFd;
    // This hold among all made, and the Puts made to the file while held.
    unsigned long long hold = 0;
    unsigned long long puts = 0;

    explicit HeldFile(std::string p, unsigned long long n) : path(std::move(p)), hold(n) {}
};
std::vector<HeldFile> Held;
// The block of bytes by which held writes are written back.
constexpr std::size_t HeldBlock = 4096;
unsigned long long HoldsMade = 0;
// Counts the changes of Held (a file held, released, the holds ended), so
// that an open file finds its held copy again only after one.
unsigned long long HeldChanges = 0;

HeldFile* HeldOf(const std::string& path) {
    for (HeldFile& h : Held)
        if (h.path == path) return &h;
    return nullptr;
}

[[noreturn]] void RaiseWriteError(int err);

// Writes the copy's bytes not yet in the file; errno of a failure, else 0.
// The bytes within the file's length go first (overwriting needs no room),
// then those beyond it; when these do not all fit, the file is cut back to
// its length, so that no record stands in it half written.
int WriteBack(HeldFile& h) {
    if (!h.dirty || h.writeFd.Get() < 0) return 0;
    const auto writeRange = [&](std::size_t from, std::size_t to) -> int {
        while (from < to) {
            const ssize_t n = sys::Pwrite(h.writeFd.Get(), h.bytes.data() + from, to - from, static_cast<off_t>(from));
            if (n < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            from += static_cast<std::size_t>(n);
        }
        return 0;
    };
    // Within the file's length, the runs of changed blocks.
    const std::size_t inside = std::min(h.dirtyTo, h.diskSize);
    const std::vector<bool>& changed = h.changedBlocks;
    for (std::size_t b = h.dirtyFrom / HeldBlock; b < changed.size() && b * HeldBlock < inside;) {
        if (!changed[b]) {
            ++b;
            continue;
        }
        std::size_t e = b + 1;
        while (e < changed.size() && changed[e] && e * HeldBlock < inside) ++e;
        if (const int err = writeRange(std::max(h.dirtyFrom, b * HeldBlock), std::min(inside, e * HeldBlock))) return err;
        b = e;
    }
    if (h.dirtyTo > h.diskSize) {
        if (const int err = writeRange(std::max(h.dirtyFrom, h.diskSize), h.dirtyTo)) {
            // Best effort: the error returned is the write's, whatever this finds.
            const bool cut = ::ftruncate(h.writeFd.Get(), static_cast<off_t>(h.diskSize)) == 0;
            static_cast<void>(cut);
            h.dirtyFrom = std::max(h.dirtyFrom, h.diskSize);
            return err;
        }
        h.diskSize = h.dirtyTo;
    }
    h.dirty = false;
    std::fill(h.changedBlocks.begin(), h.changedBlocks.end(), false);
    return 0;
}

void WriteBackOrRaise(HeldFile& h) {
    if (const int err = WriteBack(h)) RaiseWriteError(err);
}

// Ends every hold of `number` on `path` (the number is being closed).
void DropHolds(const std::string& path, int number) {
    HeldFile* h = HeldOf(path);
    if (!h) return;
    std::erase(h->numbers, number);
    if (h->numbers.empty()) {
        std::erase_if(Held, [&](const HeldFile& e) { return e.path == path; });
        ++HeldChanges;
    }
}

// The whole content of the file open on `fd` into `bytes`; false on a
// failure. Touches nothing but its arguments (any thread may call it).
bool ReadWholeInto(int fd, std::vector<std::uint8_t>& bytes) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

// The whole content of the file open on `fd`.
std::vector<std::uint8_t> ReadWhole(int fd) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeInto(fd, bytes)) Raise(ErrDeviceIO);
    return bytes;
}

// The held file read whole, once, from `fd`.
void Load(HeldFile& h, int fd) {
    if (h.loaded) return;
    h.bytes = ReadWhole(fd);
    h.loaded = true;
    h.diskSize = h.bytes.size();
}

// Output is handed to the operating system once this much is buffered.
constexpr std::size_t FlushThreshold = 64 * 1024;

bool IsTextOutput(OpenMode m) { return m == OpenMode::Output || m == OpenMode::Append; }
bool IsRecordMode(OpenMode m) { return m == OpenMode::Random || m == OpenMode::Binary; }

[[noreturn]] void RaiseWriteError(int err) { Raise(err == ENOSPC ? 61 : ErrDeviceIO); }

bool WriteAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = sys::Write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

struct FileTable::OpenFile {
    OpenMode mode = OpenMode::Input;
    std::string path;
    int fd = -1;
    int recordLength = 0;
    long long pos = 0;       // byte offset of the next Get/Put
    bool pastEnd = false;    // the last Get read past the end
    bool readOnly = false;
    dev_t dev = 0;
    ino_t ino = 0;
    TextReader reader;
    TextWriter writer;
    // The LastUsed count at this file's last note of its use, and its held
    // copy as found at a count of Held's changes.
    unsigned long long notedAt = ~0ull;
    unsigned long long heldAt = ~0ull;
    HeldFile* held = nullptr;

    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // A file closed while it stands as the last one used leaves its path.
    ~OpenFile() {
        if (LastUsedOpen == &path) {
            LastUsed = path;
            LastUsedOpen = nullptr;
        }
    }
    // Notes this file as the last one used, unless it is already.
    void NoteUse() {
        if (notedAt == LastUsedCount) return;
        LastUsedOpen = &path;
        notedAt = ++LastUsedCount;
    }
    // The held copy of this file in rt::Files, or nullptr.
    HeldFile* HeldCopy() {
        if (Held.empty()) return nullptr;
        if (heldAt != HeldChanges) {
            held = HeldOf(path);
            heldAt = HeldChanges;
        }
        return held;
    }

    // Hands buffered output to the system; errno on failure, else 0.
    int FlushOutput() {
        std::string& b = writer.Buffer();
        if (b.empty() || fd < 0) return 0;
        const bool ok = WriteAll(fd, b.data(), b.size());
        const int err = ok ? 0 : errno;
        b.clear();
        return err;
    }
    // Flushes and closes; errno of a failure, else 0. Never throws.
    int Shut() {
        int err = FlushOutput();
        if (fd >= 0 && ::close(fd) != 0 && err == 0 && IsTextOutput(mode)) err = errno;
        fd = -1;
        return err;
    }
};

FileTable::FileTable() : slots_(new std::unique_ptr<OpenFile>[SlotCount]) {}

FileTable::~FileTable() { CloseAll(); }

FileTable::FileTable(FileTable&& o) noexcept : slots_(std::move(o.slots_)) {
    o.slots_.reset(new std::unique_ptr<OpenFile>[SlotCount]);
}

FileTable& FileTable::operator=(FileTable&& o) noexcept {
    if (this != &o) {
        if (this == &Files)
            for (HeldFile& h : Held) static_cast<void>(WriteBack(h));
        for (int i = 0; slots_ && i < SlotCount; ++i)
            if (slots_[i]) slots_[i]->Shut();
        slots_ = std::move(o.slots_);
        o.slots_.reset(new std::unique_ptr<OpenFile>[SlotCount]);
        if (this == &Files) Held.clear(), ++HeldChanges;
    }
    return *this;
}

FileTable::OpenFile& FileTable::At(int number) const {
    if (number < 1 || number > MaxFileNumber || !slots_[number]) Raise(ErrBadFileNumber);
    return *slots_[number];
}

FileTable::OpenFile& FileTable::Bin(int number) const {
    OpenFile& f = At(number);
    if (!IsRecordMode(f.mode)) Raise(ErrBadFileMode);
    return f;
}

void FileTable::Open(int number, const std::string& path, OpenMode mode, int recordLength) {
    if (number < 1 || number > MaxFileNumber) Raise(ErrBadFileNumber);
    if (slots_[number]) Raise(ErrFileAlreadyOpen);
    if (path.empty()) Raise(ErrPathFileAccess);
    if (recordLength < 0 || recordLength > 32767) Raise(ErrBadRecordLength);
    if (mode == OpenMode::Random && recordLength == 0) recordLength = DefaultRecordLength;
    if (mode == OpenMode::Binary) recordLength = 1;

    auto f = std::make_unique<OpenFile>();
    f->mode = mode;
    f->path = ResolvePath(path);
    NoteFileUse(f->path);
    // A file whose held writes are not yet in it gets them first.
    if (this == &Files && !Held.empty()) {
        if (HeldFile* h = HeldOf(f->path)) WriteBackOrRaise(*h);
    }
    f->recordLength = recordLength;
    const std::string os = ToOsPath(f->path);

    // A file may not be opened for Output or Append while it is open on any
    // number. Opened otherwise, it first gets the text still buffered for it.
    struct stat st;
    if (::stat(os.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) Raise(ErrPathFileAccess);
        for (int i = 1; i < SlotCount; ++i) {
            OpenFile* o = slots_[i].get();
            if (!o || o->dev != st.st_dev || o->ino != st.st_ino) continue;
            if (IsTextOutput(mode)) Raise(ErrFileAlreadyOpen);
            if (const int err = o->FlushOutput()) RaiseWriteError(err);
        }
    }

    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::Input: flags |= O_RDONLY; break;
    case OpenMode::Output: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case OpenMode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
    case OpenMode::Random:
    case OpenMode::Binary: flags |= O_RDWR | O_CREAT; break;
    }
    int fd = sys::Open(os.c_str(), flags, 0666);
    if (fd < 0 && IsRecordMode(mode) && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A file that may only be read (a read-only program folder) is still
        // readable; writing to it raises 75.
        fd = sys::Open(os.c_str(), O_RDONLY | O_CLOEXEC);
        f->readOnly = fd >= 0;
    }
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) {
            const std::string folder = FolderPart(f->path);
            if (mode == OpenMode::Input && (folder.empty() || FolderExists(folder))) Raise(ErrFileNotFound);
            Raise(ErrPathNotFound);
        }
        if (err == ENOTDIR) Raise(ErrPathNotFound);
        if (err == EMFILE || err == ENFILE) Raise(ErrTooManyFiles);
        Raise(ErrPathFileAccess);
    }
    f->fd = fd;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        f->Shut();
        Raise(ErrPathFileAccess);
    }
    f->dev = st.st_dev;
    f->ino = st.st_ino;

    if (mode == OpenMode::Input) {
        // The whole text is read at once; the descriptor is not kept.
        // One byte more than the file's length, so that the end is found
        // without growing the buffer.
        std::string text;
        text.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t got = 0;
        for (;;) {
            if (got == text.size()) text.resize(text.size() * 2);
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                f->Shut();
                Raise(ErrDeviceIO);
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
        f->reader.Assign(std::move(text));
        ::close(fd);
        f->fd = -1;
    } else if (mode == OpenMode::Append) {
        // The column of Print zones counts from the start of the line.
        f->writer.SetColumn(0);
    }
    slots_[number] = std::move(f);
}

void FileTable::Close(int number) {
    if (number < 1 || number > MaxFileNumber || !slots_[number]) return;
    std::unique_ptr<OpenFile> f = std::move(slots_[number]);
    int heldErr = 0;
    if (this == &Files && !Held.empty()) {
        if (HeldFile* h = HeldOf(f->path)) heldErr = WriteBack(*h);
        DropHolds(f->path, number);
    }
    const int err = f->Shut();
    if (heldErr) RaiseWriteError(heldErr);
    if (err) RaiseWriteError(err);
}

void FileTable::CloseAll() {
    if (!slots_) return;
    if (this == &Files) {
        // Best effort: closing everything never raises.
        for (HeldFile& h : Held) static_cast<void>(WriteBack(h));
    }
    for (int i = 1; i < SlotCount; ++i) {
        if (slots_[i]) {
            slots_[i]->Shut();
            slots_[i].reset();
        }
    }
    if (this == &Files) Held.clear(), ++HeldChanges;
}

int FileTable::FreeFile() const {
    for (int i = 1; i <= 255; ++i)
        if (!slots_[i]) return i;
    Raise(ErrTooManyFiles);
}

bool FileTable::IsOpen(int number) const {
    return number >= 1 && number <= MaxFileNumber && slots_[number] != nullptr;
}

OpenMode FileTable::Mode(int number) const { return At(number).mode; }
const std::string& FileTable::Path(int number) const { return At(number).path; }
int FileTable::RecordLength(int number) const { return At(number).recordLength; }

long long FileTable::LOF(int number) {
    OpenFile& f = At(number);
    if (f.mode == OpenMode::Input) return static_cast<long long>(f.reader.Length());
    if (IsRecordMode(f.mode) && this == &Files && !Held.empty()) {
        // A held file's copy is the file with the Puts made since.
        if (const HeldFile* h = f.HeldCopy(); h && h->loaded) return static_cast<long long>(h->bytes.size());
    }
    if (const int err = f.FlushOutput()) RaiseWriteError(err);
    struct stat st;
    if (::fstat(f.fd, &st) != 0) Raise(ErrDeviceIO);
    return static_cast<long long>(st.st_size);
}

bool FileTable::Eof(int number) {
    OpenFile& f = At(number);
    switch (f.mode) {
    case OpenMode::Input: return f.reader.AtEnd();
    case OpenMode::Random:
    case OpenMode::Binary: return f.pastEnd;
    default: return true;
    }
}

long long FileTable::Seek(int number) {
    OpenFile& f = At(number);
    switch (f.mode) {
    case OpenMode::Input: return static_cast<long long>(f.reader.Position()) + 1;
    case OpenMode::Random: return f.pos / f.recordLength + 1;
    case OpenMode::Binary: return f.pos + 1;
    default: return LOF(number) + 1;
    }
}

void FileTable::Seek(int number, long long position) {
    OpenFile& f = Bin(number);
    if (position < 1) Raise(ErrBadRecordNumber);
    f.pos = (position - 1) * f.recordLength;
}

TextReader& FileTable::Reader(int number) {
    OpenFile& f = At(number);
    NoteFileUse(f.path);
    if (f.mode != OpenMode::Input) Raise(ErrBadFileMode);
    return f.reader;
}

TextWriter& FileTable::Writer(int number) {
    OpenFile& f = At(number);
    if (!IsTextOutput(f.mode)) Raise(ErrBadFileMode);
    if (f.writer.Buffer().size() >= FlushThreshold) {
        if (const int err = f.FlushOutput()) RaiseWriteError(err);
    }
    return f.writer;
}

void FileTable::Flush(int number) {
    OpenFile& f = At(number);
    if (const int err = f.FlushOutput()) RaiseWriteError(err);
}

void FileTable::IoGet(OpenFile& f, long long offset, std::span<std::uint8_t> out, bool records) {
    f.NoteUse();
    if (!records && f.mode == OpenMode::Random && out.size() > static_cast<std::size_t>(f.recordLength))
        Raise(ErrBadRecordLength);
    // The position after the data: the next record, or the byte after it.
    const long long after =
        offset + (records || f.mode != OpenMode::Random ? static_cast<long long>(out.size()) : f.recordLength);
    if (HeldFile* h = this == &Files ? f.HeldCopy() : nullptr) {
        Load(*h, f.fd);
        const long long size = static_cast<long long>(h->bytes.size());
        const std::size_t got =
            offset >= size ? 0 : static_cast<std::size_t>(std::min<long long>(size - offset, static_cast<long long>(out.size())));
        if (got > 0) std::memcpy(out.data(), h->bytes.data() + offset, got);
        if (got < out.size()) std::memset(out.data() + got, 0, out.size() - got);
        f.pastEnd = got < out.size();
        f.pos = after;
        return;
    }
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(f.fd, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            Raise(ErrDeviceIO);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // Bytes beyond the end of the file read as zeros.
    if (got < out.size()) std::memset(out.data() + got, 0, out.size() - got);
    f.pastEnd = got < out.size();
    f.pos = after;
}

void FileTable::IoPut(OpenFile& f, long long offset, std::span<const std::uint8_t> data) {
    f.NoteUse();
    if (f.mode == OpenMode::Random && data.size() > static_cast<std::size_t>(f.recordLength))
        Raise(ErrBadRecordLength);
    if (f.readOnly) Raise(ErrPathFileAccess);
    const long long next = offset + (f.mode == OpenMode::Random ? f.recordLength : static_cast<long long>(data.size()));
    HeldFile* const copy = this == &Files ? f.HeldCopy() : nullptr;
    // Counted for a copy read meanwhile on another thread (HeldReadAhead).
    if (copy) ++copy->puts;
    if (HeldFile* h = copy; h && h->writeHolds > 0) {
        // Held writes: into the copy only (a short value written into a
        // record at the end still makes a whole record); the file gets them
        // when the hold ends.
        Load(*h, f.fd);
        if (h->writeFd.Get() < 0) {
            h->writeFd.Reset(::fcntl(f.fd, F_DUPFD_CLOEXEC, 0));
            if (h->writeFd.Get() < 0) Raise(ErrDeviceIO);
        }
        const std::size_t from = static_cast<std::size_t>(offset);
        const std::size_t end = static_cast<std::size_t>(
            std::max<long long>(offset + static_cast<long long>(data.size()), f.mode == OpenMode::Random ? next : 0));
        // Bytes within the file's length that a Put leaves as they are need
        // no write; the first Put since the last write-back is written all
        // the same, so that a file put to is written whenever it was.
        f.pos = next;
        if (h->dirty && end <= h->diskSize &&
            std::memcmp(h->bytes.data() + from, data.data(), data.size()) == 0)
            return;
        if (h->bytes.size() < end) h->bytes.resize(end, 0);
        std::memcpy(h->bytes.data() + from, data.data(), data.size());
        if (from < std::min(end, h->diskSize)) {
            const std::size_t last = (std::min(end, h->diskSize) - 1) / HeldBlock;
            if (h->changedBlocks.size() <= last) h->changedBlocks.resize(h->diskSize / HeldBlock + 1, false);
            for (std::size_t b = from / HeldBlock; b <= last; ++b) h->changedBlocks[b] = true;
        }
        h->dirtyFrom = h->dirty ? std::min(h->dirtyFrom, from) : from;
        h->dirtyTo = h->dirty ? std::max(h->dirtyTo, end) : end;
        h->dirty = true;
        return;
    }
    // A record is written whole or not at all: when the disk fills in the
    // middle of it, the file is cut back to its old length (bytes beyond it
    // are the only ones a full disk refuses), and the old bytes of a record
    // that reached past the old end are put back.
    struct stat st;
    const long long oldSize = ::fstat(f.fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
    std::string covered;
    if (oldSize > offset && oldSize < offset + static_cast<long long>(data.size())) {
        covered.resize(static_cast<std::size_t>(oldSize - offset));
        if (::pread(f.fd, covered.data(), covered.size(), static_cast<off_t>(offset)) !=
            static_cast<ssize_t>(covered.size()))
            Raise(ErrDeviceIO);
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = sys::Pwrite(f.fd, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            if (done > 0 && oldSize >= 0) {
                // Best effort: the error raised is the write's, whatever this finds.
                const bool undone =
                    (covered.empty() || sys::Pwrite(f.fd, covered.data(), covered.size(), static_cast<off_t>(offset)) ==
                                            static_cast<ssize_t>(covered.size())) &&
                    ::ftruncate(f.fd, static_cast<off_t>(oldSize)) == 0;
                static_cast<void>(undone);
            }
            RaiseWriteError(err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (f.mode == OpenMode::Random && data.size() < static_cast<std::size_t>(f.recordLength)) {
        // A short value written into a record at the end still makes a whole
        // record: the file grows with zeros to the record's end.
        if (::fstat(f.fd, &st) == 0 && st.st_size < next && ::ftruncate(f.fd, static_cast<off_t>(next)) != 0)
            RaiseWriteError(errno);
    }
    if (HeldFile* h = this == &Files ? f.HeldCopy() : nullptr; h && h->loaded) {
        // The bytes written, and the zeros of a record made whole, into the copy.
        const std::size_t end = static_cast<std::size_t>(
            std::max<long long>(offset + static_cast<long long>(data.size()), f.mode == OpenMode::Random ? next : 0));
        if (h->bytes.size() < end) h->bytes.resize(end, 0);
        std::memcpy(h->bytes.data() + offset, data.data(), data.size());
    }
    f.pos = next;
}

namespace {

HeldFile& Hold(int number) {
    if (!IsRecordMode(Files.Mode(number))) Raise(ErrBadFileMode);
    const std::string& path = Files.Path(number);
    HeldFile* h = HeldOf(path);
    if (!h) {
        Held.emplace_back(path, ++HoldsMade);
        ++HeldChanges;
        h = &Held.back();
    }
    h->numbers.push_back(number);
    return *h;
}

// Ends one hold of `number` (a write hold when `writes`); errno of writing
// back what the holds kept, else 0.
int Release(int number, bool writes) {
    if (!Files.IsOpen(number)) return 0;
    const std::string path = Files.Path(number);
    HeldFile* h = HeldOf(path);
    if (!h) return 0;
    const auto it = std::find(h->numbers.begin(), h->numbers.end(), number);
    if (it == h->numbers.end()) return 0;
    h->numbers.erase(it);
    if (writes && h->writeHolds > 0) --h->writeHolds;
    const int err = h->writeHolds == 0 || h->numbers.empty() ? WriteBack(*h) : 0;
    if (h->numbers.empty()) {
        std::erase_if(Held, [&](const HeldFile& e) { return e.path == path; });
        ++HeldChanges;
    }
    return err;
}

}  // namespace

std::span<const std::uint8_t> HeldBytes(int number) {
    // The copy the open file found last (found again after a change of the
    // held files), not a search of the held files by path at each call: the
    // walks ask for it member by member.
    HeldFile* h = Files.Bin(number).HeldCopy();
    if (!h) return {};
    if (!h->loaded) {
        // Not read yet, so no write is held in it: the file as it stands.
        OwnedFd fd(::open(h->path.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.Get() < 0) Raise(ErrDeviceIO);
        Load(*h, fd.Get());
    }
    return {h->bytes.data(), h->bytes.size()};
}

std::span<const std::uint8_t> HeldRecordBytes(int number, std::size_t size) {
    if (!Files.IsOpen(number) || !IsRecordMode(Files.Mode(number)) ||
        Files.RecordLength(number) != static_cast<int>(size))
        return {};
    return HeldBytes(number);
}

HeldReadAhead::HeldReadAhead(int number) {
    if (!Files.IsOpen(number) || !IsRecordMode(Files.Mode(number))) return;
    const HeldFile* h = HeldOf(Files.Path(number));
    if (!h || h->loaded) return;
    path_ = h->path;
    hold_ = h->hold;
    puts_ = h->puts;
}

void HeldReadAhead::Read() {
    if (path_.empty() || read_) return;
    OwnedFd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    read_ = fd.Get() >= 0 && ReadWholeInto(fd.Get(), bytes_);
    if (!read_) bytes_.clear();
}

bool HeldReadAhead::Adopt() {
    if (!read_) return false;
    HeldFile* h = HeldOf(path_);
    if (!h || h->hold != hold_ || h->puts != puts_ || h->loaded) return false;
    h->bytes = std::move(bytes_);
    h->loaded = true;
    h->diskSize = h->bytes.size();
    read_ = false;
    return true;
}

void HoldReads(int number) { Hold(number); }

void ReleaseReads(int number) {
    if (const int err = Release(number, false)) RaiseWriteError(err);
}

void WriteBackHeldWrites() {
    for (HeldFile& h : Held) WriteBackOrRaise(h);
}

HeldReads::HeldReads(std::initializer_list<int> numbers, HeldWrites writes) : writes_(writes == HeldWrites::Yes) {
    for (const int n : numbers) {
        if (count_ >= static_cast<int>(std::size(held_))) break;
        if (!Files.IsOpen(n) || !IsRecordMode(Files.Mode(n))) continue;
        HeldFile& h = Hold(n);
        if (writes_) ++h.writeHolds;
        held_[count_++] = n;
    }
}

void HeldReads::Commit() {
    for (int i = 0; i < count_; ++i) {
        if (!Files.IsOpen(held_[i])) continue;
        if (HeldFile* h = HeldOf(Files.Path(held_[i]))) WriteBackOrRaise(*h);
    }
}

HeldReads::~HeldReads() {
    // Best effort: a failure to write back is raised by Commit, and a run
    // that ends by an error leaves in the files what it wrote.
    for (int i = 0; i < count_; ++i) static_cast<void>(Release(held_[i], writes_));
}

void FileTable::Get(int number, long long position, std::span<std::uint8_t> out) {
    OpenFile& f = Bin(number);
    if (position < 1) Raise(ErrBadRecordNumber);
    IoGet(f, (position - 1) * f.recordLength, out);
}

void FileTable::Get(int number, std::span<std::uint8_t> out) {
    OpenFile& f = Bin(number);
    IoGet(f, f.pos, out);
}

void FileTable::PrefetchRecord(int number, long long position) const noexcept {
    if (this != &Files || number < 1 || number > MaxFileNumber || !slots_[number] || position < 1) return;
    const OpenFile& f = *slots_[number];
    // Only a copy found already: finding it is left to the Get.
    if (f.mode != OpenMode::Random || f.heldAt != HeldChanges || !f.held || !f.held->loaded) return;
    const std::vector<std::uint8_t>& bytes = f.held->bytes;
    const std::size_t from = static_cast<std::size_t>(position - 1) * static_cast<std::size_t>(f.recordLength);
    if (from >= bytes.size()) return;
    const std::size_t to = std::min(bytes.size(), from + static_cast<std::size_t>(f.recordLength));
    PrefetchLines(bytes.data() + from, to - from);
}

void FileTable::GetRecords(int number, long long first, std::span<std::uint8_t> out) {
    OpenFile& f = Bin(number);
    if (f.mode != OpenMode::Random) Raise(ErrBadFileMode);
    if (first < 1) Raise(ErrBadRecordNumber);
    IoGet(f, (first - 1) * f.recordLength, out, true);
}

void FileTable::Put(int number, long long position, std::span<const std::uint8_t> data) {
    OpenFile& f = Bin(number);
    if (position < 1) Raise(ErrBadRecordNumber);
    IoPut(f, (position - 1) * f.recordLength, data);
}

void FileTable::Put(int number, std::span<const std::uint8_t> data) {
    OpenFile& f = Bin(number);
    IoPut(f, f.pos, data);
}

std::string GetText(int number, std::size_t count) {
    std::string s(count, '\0');
    Files.Get(number, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(s.data()), count));
    return s;
}

}  // namespace rt
