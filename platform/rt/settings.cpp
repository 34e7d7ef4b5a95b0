/*
 * Keeps settings as an INI text file and answers reads from a parsed copy held in memory. A read
 * checks the file's identity first and parses again only when it differs. A change goes through
 * Modify, which takes the mutex and then the file lock, reads the file afresh, applies the change
 * and renames a new file into place. Lookups use case-folded names, while the spelling to be
 * written is stored beside them. Failures to create, lock or write are swallowed, so callers get
 * no sign of them.
 */
#include "platform/rt/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/rt/file_faults.h"
#include "platform/rt/paths.h"

namespace rt {

namespace {

constexpr const char* FileName = "settings.ini";
constexpr const char* LockName = "settings.lock";

// ---- Escaping ---------------------------------------------------------------

// "%XX" for the bytes that would break the line structure; in names also the
// separators of the file ("=", "[", "]", "\").
std::string Escape(std::string_view s, bool name) {
    // The high four bits pick the first digit and the low four the second: '=' is 0x3D and becomes
    // "%3D". '%' is escaped too, so that Unescape can tell a literal percent sign from an escape.
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        const bool special = c == '%' || c == '\r' || c == '\n' || c == '\0' ||
                             (name && (c == '=' || c == '[' || c == ']' || c == '\\'));
        if (special) {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A '%' without two hex digits after it is kept as it stands, so a hand-written "100%"
        // survives. "%3D" gives 3 * 16 + 13 = 61, which is '='.
        if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// ---- The store in memory ----------------------------------------------------

// Names are compared without regard to case; the spelling first stored is kept.
struct Section {
    std::string app, section;
    // The folded key finds the entry; the pair keeps the spelling that Serialize writes out.
    std::map<std::string, std::pair<std::string, std::string>> keys;  // folded key -> (key, value)
};
using Store = std::map<std::string, Section>;  // folded "app\section" -> section

// Both parts are escaped before they are joined, so a backslash inside a name cannot pass for the
// separator: application "a\b" with section "c" gets another id than "a" with "b\c".
std::string SectionId(std::string_view app, std::string_view section) {
    std::string id = FoldCase(Escape(app, true));
    id.push_back('\\');
    id += FoldCase(Escape(section, true));
    return id;
}

Store Parse(std::string_view text) {
    Store store;
    // May point into the map while further sections are added, because std::map does not move its
    // elements.
    Section* current = nullptr;
    while (!text.empty()) {
        const std::size_t k = text.find('\n');
        std::string_view line = text.substr(0, k);
        text.remove_prefix(k == std::string_view::npos ? text.size() : k + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            const std::string_view inner = line.substr(1, line.size() - 2);
            const std::size_t sep = inner.find('\\');
            // A header without a backslash is not one of ours; clearing `current` makes the lines
            // below it be skipped instead of landing in the section before.
            if (sep == std::string_view::npos) { current = nullptr; continue; }
            const std::string app = Unescape(inner.substr(0, sep));
            const std::string section = Unescape(inner.substr(sep + 1));
            Section& s = store[SectionId(app, section)];
            // A header that occurs twice adds to the same section, and the first spelling stays.
            if (s.app.empty() && s.section.empty()) { s.app = app; s.section = section; }
            current = &s;
            continue;
        }
        // The first '=' separates, since names carry theirs as "%3D". Values keep theirs raw:
        // "a=b=c" is key "a" with value "b=c".
        const std::size_t eq = line.find('=');
        if (!current || eq == std::string_view::npos) continue;
        const std::string key = Unescape(line.substr(0, eq));
        current->keys[FoldCase(key)] = {key, Unescape(line.substr(eq + 1))};
    }
    return store;
}

std::string Serialize(const Store& store) {
    std::string out;
    for (const auto& [id, s] : store) {
        // A section whose last key was deleted is still in the store; leaving it out here removes
        // it from the file.
        if (s.keys.empty()) continue;
        out += '[';
        out += Escape(s.app, true);
        out += '\\';
        out += Escape(s.section, true);
        out += "]\n";
        for (const auto& [folded, kv] : s.keys) {
            out += Escape(kv.first, true);
            out += '=';
            out += Escape(kv.second, false);
            out += '\n';
        }
        out += '\n';
    }
    return out;
}

// ---- Files ------------------------------------------------------------------

struct Identity {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime {};
    bool operator==(const Identity& o) const {
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size &&
               mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

Identity IdentityOf(const std::string& osPath) {
    Identity id;
    struct stat st;
    if (::stat(osPath.c_str(), &st) == 0) {
        id.exists = true;
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.size = st.st_size;
        id.mtime = st.st_mtim;
    }
    return id;
}

// Returns false on an open or read error, and `text` may then hold only a part. An interrupted
// read is tried again.
bool ReadWhole(const std::string& osPath, std::string& text) {
    text.clear();
    const int fd = sys::Open(osPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// Creates missing parents first by calling itself on the part before the last slash: with only
// "/a" there, "/a/b/c" makes "/a/b" and then "/a/b/c". The test k > 0 keeps it from asking for an
// empty path above "/a".
bool MakeFolders(const std::string& osFolder) {
    struct stat st;
    if (::stat(osFolder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const std::size_t k = osFolder.find_last_of('/');
    if (k != std::string::npos && k > 0 && !MakeFolders(osFolder.substr(0, k))) return false;
    // EEXIST counts as success because another program may have created the folder since the stat.
    return sys::Mkdir(osFolder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteFileAtomically(const std::string& osPath, const std::string& text) {
    // The temporary file lies in the same folder, as rename works only within one file system. The
    // process id keeps programs apart; threads of one program are kept apart by the cache mutex
    // that Modify holds.
    const std::string tmp = osPath + ".tmp." + std::to_string(::getpid());
    const int fd = sys::Open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const char* p = text.data();
    std::size_t n = text.size();
    bool ok = true;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (n > 0) {
        const ssize_t w = sys::Write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    // The data is forced to disk before the rename, so that after a crash the final name does not
    // stand for a file whose contents were never written. Any failure up to the rename leaves the
    // old file untouched.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && sys::Rename(tmp.c_str(), osPath.c_str()) != 0) ok = false;
    if (!ok) sys::Unlink(tmp.c_str());
    return ok;
}

// ---- Cache ------------------------------------------------------------------

struct Cache {
    std::mutex mutex;
    // Part of the validity test, since the environment variables that choose the folder can change
    // while the program runs.
    std::string osPath;
    Identity identity;
    bool valid = false;
    Store store;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Brings the cache up to date with the file (caller holds the mutex).
void Refresh(Cache& c, const std::string& osPath) {
    // The identity is taken before the read. If the file is replaced in between, the stored
    // identity is the older one, and the next call sees a difference and reads again.
    const Identity now = IdentityOf(osPath);
    if (c.valid && c.osPath == osPath && c.identity == now) return;
    std::string text;
    c.store = (now.exists && ReadWhole(osPath, text)) ? Parse(text) : Store{};
    c.osPath = osPath;
    c.identity = now;
    c.valid = true;
}

// Runs `change` on the store read afresh under the file lock and writes the
// result back when it reports a change.
template <typename F>
void Modify(F change) {
    const std::string osFolder = ToOsPath(SettingsFolder());
    const std::string osPath = osFolder + "/" + FileName;
    Cache& c = TheCache();
    std::lock_guard<std::mutex> guard(c.mutex);
    if (!MakeFolders(osFolder)) return;
    // The lock sits on a file of its own because settings.ini is replaced by each write: a lock on
    // it would stay with the old inode and not hold back a program opening the new one.
    const std::string lockPath = osFolder + "/" + LockName;
    const int lockFd = sys::Open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0) return;
    while (::flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Forces a real read under the lock, so the change is applied to what other programs have
    // written by now.
    c.valid = false;
    Refresh(c, osPath);
    if (change(c.store) && WriteFileAtomically(osPath, Serialize(c.store))) {
        // Taking over the new file's identity spares the next read a parse of what is already in
        // memory.
        c.identity = IdentityOf(osPath);
    } else {
        // The store may hold a change that did not reach the disk; dropping it makes the next
        // access read the file again.
        c.valid = false;
    }
    ::flock(lockFd, LOCK_UN);
    ::close(lockFd);
}

}  // namespace

std::string SettingsFolder() {
    // A variable that is set but empty counts as not set. With no HOME either, the folder is
    // ".config/zov" under the current directory.
    if (const char* d = std::getenv("ZOV_SETTINGS_DIR"); d && *d) return FromOsName(d);
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return JoinPath(FromOsName(x), "zov");
    const char* home = std::getenv("HOME");
    return JoinPath(JoinPath(FromOsName(home && *home ? home : "."), ".config"), "zov");
}

std::string SettingsFilePath() { return JoinPath(SettingsFolder(), FileName); }

// Takes no file lock: the rename lets a reader open either the old or the new file as a whole. The
// value is returned as a copy, so it stays good once the mutex is released.
std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    const std::string osPath = ToOsPath(SettingsFilePath());
    Cache& c = TheCache();
    std::lock_guard<std::mutex> guard(c.mutex);
    Refresh(c, osPath);
    const auto s = c.store.find(SectionId(app, section));
    if (s == c.store.end()) return std::string(defaultValue);
    const auto k = s->second.keys.find(FoldCase(key));
    if (k == s->second.keys.end()) return std::string(defaultValue);
    return k->second.second;
}

void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value) {
    Modify([&](Store& store) {
        Section& s = store[SectionId(app, section)];
        if (s.keys.empty()) { s.app = app; s.section = section; }
        auto& slot = s.keys[FoldCase(key)];
        // Storing the value already there reports no change, which saves rewriting the file. A key
        // given in another case finds the same slot and keeps its first spelling.
        if (!slot.first.empty() && slot.second == value) return false;
        if (slot.first.empty()) slot.first = key;
        slot.second = value;
        return true;
    });
}

void DeleteSetting(std::string_view app, std::string_view section, std::string_view key) {
    Modify([&](Store& store) {
        const auto s = store.find(SectionId(app, section));
        // Deleting something that is not there reports no change, so nothing is written.
        if (s == store.end()) return false;
        return s->second.keys.erase(FoldCase(key)) > 0;
    });
}

void DeleteSetting(std::string_view app, std::string_view section) {
    Modify([&](Store& store) { return store.erase(SectionId(app, section)) > 0; });
}

}  // namespace rt
