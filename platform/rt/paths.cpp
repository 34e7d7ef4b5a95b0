/*
 * Handles paths as code-page text and compares names byte by byte through a fold table. Name
 * comparison, wildcard matching and the directory lookup share that table, so they agree on which
 * names are equal. ResolvePath builds on the rest: it unifies the separators, tries the path as
 * given, then walks it folder by folder while keeping a code-page copy and an OS copy in step.
 * Text is converted to an OS name for the system calls, and directory entries are converted back
 * before they are compared.
 */
#include "platform/rt/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "platform/rt/codepage.h"

namespace rt {

namespace {

bool IsSep(char c) { return c == '/' || c == '\\'; }

bool IsAscii(std::string_view s) {
    // Read as unsigned char because plain char can be signed; a byte such as 0xE7 would then be
    // negative and never reach 0x80.
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Upper-case table of one code page: ASCII letters, and for Windows-1254 the
// accented Latin letters, with dotless i folding to "I" as the Windows file
// system folds it.
std::array<unsigned char, 256> MakeFoldTable(CodePage cp) {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
    if (cp == CodePage::Turkish) {
        // Lower and upper case lie 0x20 apart here, so 0xE7 folds to 0xC7. 0xF7 is the division
        // sign and keeps its own value. The loop also sends 0xFD to 0xDD, so the line for dotless
        // i has to come after it.
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 0x20);
        t[0xFD] = 'I';   // dotless i
        t[0x9A] = 0x8A;  // s caron
        t[0x9C] = 0x8C;  // oe
        t[0xFF] = 0x9F;  // y diaeresis
    } else {
        t[0x9C] = 0x8C;  // oe
    }
    return t;
}

// Both tables are built once, on the first call, but the code page is asked for on every call.
const std::array<unsigned char, 256>& FoldTable() {
    static const std::array<unsigned char, 256> turkish = MakeFoldTable(CodePage::Turkish);
    static const std::array<unsigned char, 256> arabic = MakeFoldTable(CodePage::Arabic);
    return SystemCodePage() == CodePage::Arabic ? arabic : turkish;
}

// lstat looks at the entry itself, so a symbolic link counts as existing even when its target is
// gone.
bool ExistsOs(const std::string& osPath) {
    struct stat st;
    return ::lstat(osPath.c_str(), &st) == 0;
}

// The entry of `osFolder` that matches `part` without regard to case (exact
// spelling first, then the smallest name by bytes), as an OS name; empty when none.
std::string FindEntry(const std::string& osFolder, std::string_view part) {
    DIR* d = ::opendir(osFolder.empty() ? "." : osFolder.c_str());
    if (!d) return {};
    const std::string wanted = FoldCase(part);
    std::string best;
    while (dirent* e = ::readdir(d)) {
        const std::string_view osName(e->d_name);
        if (osName == "." || osName == "..") continue;
        const std::string name = FromOsName(osName);
        // Folding maps one byte to one byte, so names of different length cannot match.
        if (name.size() != part.size()) continue;
        if (name == part) { best.assign(osName); break; }
        // readdir promises no order; taking the smallest name keeps the result stable. For "a.txt"
        // with "a.TXT" and "A.txt" present, "A.txt" wins because 'A' sorts before 'a'.
        if (FoldCase(name) == wanted && (best.empty() || osName < best)) best.assign(osName);
    }
    ::closedir(d);
    return best;
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    while (!name.empty() && IsSep(name.front())) name.remove_prefix(1);
    std::string out(folder);
    if (!IsSep(out.back())) out.push_back('/');
    else if (out.size() > 1 && out.back() == '\\') out.back() = '/';
    out.append(name);
    return out;
}

std::string SlashPath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string FolderPart(std::string_view path) {
    const std::size_t k = path.find_last_of("/\\");
    if (k == std::string_view::npos) return {};
    // A separator at position 0 is the root itself: "/a" gives "/", whereas an empty result would
    // read as a relative path.
    if (k == 0) return "/";
    return std::string(path.substr(0, k));
}

std::string NamePart(std::string_view path) {
    const std::size_t k = path.find_last_of("/\\");
    return std::string(k == std::string_view::npos ? path : path.substr(k + 1));
}

std::string FoldCase(std::string_view name) {
    const auto& t = FoldTable();
    std::string out(name);
    for (char& c : out) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto& t = FoldTable();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (t[static_cast<unsigned char>(a[i])] != t[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

bool MatchPattern(std::string_view name, std::string_view pattern) {
    // "*.*" also matches names without a point, which the general loop would refuse.
    if (pattern == "*" || pattern == "*.*") return true;
    const auto& t = FoldTable();
    auto eq = [&](char a, char b) {
        return t[static_cast<unsigned char>(a)] == t[static_cast<unsigned char>(b)];
    };
    std::size_t n = 0, p = 0;
    // Only the last star is remembered. On a mismatch it takes one more byte and matching restarts
    // behind it: for "*bc" and "abcbc" the first "bc" leaves bytes over, so the star grows from
    // "a" to "abc" and the second "bc" ends both texts.
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || eq(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string ResolvePath(std::string_view path) {
    const std::string slashed = SlashPath(path);
    if (slashed.empty()) return slashed;
    const std::string osWhole = ToOsPath(slashed);
    if (ExistsOs(osWhole)) return slashed;

    // Walk the parts, resolving each against the entries of its folder.
    std::vector<std::string_view> parts;
    // The parts are views into slashed, which must stay unchanged until the walk is over.
    std::string_view rest(slashed);
    const bool absolute = rest.front() == '/';
    while (!rest.empty()) {
        const std::size_t k = rest.find('/');
        const std::string_view part = rest.substr(0, k);
        if (!part.empty()) parts.push_back(part);
        if (k == std::string_view::npos) break;
        rest.remove_prefix(k + 1);
    }
    std::string out = absolute ? "/" : "";      // code-page text
    std::string osOut = absolute ? "/" : "";    // the same, as an OS path
    bool found = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        std::string osPart;
        // "." and ".." are not looked up and are appended as written. Once a part has found
        // nothing, the folder for the later ones does not exist, so they skip the lookup too.
        if (found && part != "." && part != "..") {
            const std::string exact = ToOsPath(part);
            const bool joined = osOut.empty() || osOut.back() == '/';
            if (ExistsOs(joined ? osOut + exact : osOut + '/' + exact)) {
                osPart = exact;
            } else {
                osPart = FindEntry(osOut, part);
                if (osPart.empty()) found = false;
            }
        }
        // Both copies get the separator together, after the lookup, because FindEntry needs osOut
        // as the bare folder. An empty relative start and the root "/" get none.
        if (!out.empty() && out.back() != '/') { out.push_back('/'); osOut.push_back('/'); }
        if (!osPart.empty()) {
            out += FromOsName(osPart);
            osOut += osPart;
        } else {
            out.append(part);
            osOut += ToOsPath(part);
        }
    }
    // Splitting drops empty parts, so a closing "/" is put back here.
    if (slashed.size() > 1 && slashed.back() == '/' && out.back() != '/') out.push_back('/');
    return out;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

std::string ExeFolder() {
    std::string buf(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0) return {};
    // readlink writes no terminating NUL; the returned count alone marks the end of the path.
    buf.resize(static_cast<std::size_t>(n));
    return FolderPart(FromOsName(buf));
}

std::string ToOsPath(std::string_view path) {
    // ASCII bytes are the same in the code page and in UTF-8, so such text needs no conversion.
    if (IsAscii(path)) return std::string(path);
    return ToUtf8(path, SystemCodePage());
}

std::string FromOsName(std::string_view osName) {
    if (IsAscii(osName)) return std::string(osName);
    return FromUtf8(osName, SystemCodePage());
}

}  // namespace rt
