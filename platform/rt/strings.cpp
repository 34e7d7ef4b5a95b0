/*
 * Implements the classic text functions on top of std::string_view, returning new strings and
 * leaving the arguments alone. Arguments are checked first, since a negative count or position
 * would turn into a huge unsigned number in the casts that follow. Positions are 1-based outside
 * and 0-based inside, hence the start - 1 on the way in and the + 1 on the way out.
 */
#include "platform/rt/strings.h"

#include "platform/rt/errors.h"

namespace rt {

namespace {

void CheckCount(long n) {
    if (n < 0) Raise(ErrInvalidCall);
}

}  // namespace

long Len(std::string_view s) { return static_cast<long>(s.size()); }

std::string Left(std::string_view s, long n) {
    CheckCount(n);
    // substr cuts the count to what is there, so an n beyond the end gives the whole text.
    return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, long n) {
    CheckCount(n);
    const std::size_t k = static_cast<std::size_t>(n);
    // The comparison comes first because s.size() - k would wrap around for a larger k.
    // Right("abcde", 2) takes substr(3), "de".
    return k >= s.size() ? std::string(s) : std::string(s.substr(s.size() - k));
}

std::string Mid(std::string_view s, long start) {
    if (start < 1) Raise(ErrInvalidCall);
    const std::size_t from = static_cast<std::size_t>(start - 1);
    // Needed because substr throws std::out_of_range for a position beyond the end.
    return from >= s.size() ? std::string() : std::string(s.substr(from));
}

std::string Mid(std::string_view s, long start, long len) {
    if (start < 1) Raise(ErrInvalidCall);
    CheckCount(len);
    const std::size_t from = static_cast<std::size_t>(start - 1);
    if (from >= s.size()) return {};
    return std::string(s.substr(from, static_cast<std::size_t>(len)));
}

long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

long InStr(long start, std::string_view s, std::string_view find) {
    if (start < 1) Raise(ErrInvalidCall);
    // Tested before the empty `find`, so an empty `s` gives 0 even when both are empty.
    if (s.empty() || start > Len(s)) return 0;
    if (find.empty()) return start;
    const std::size_t at = s.find(find, static_cast<std::size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

long InStrRev(std::string_view s, std::string_view find, long start) {
    if (start == 0 || start < -1) Raise(ErrInvalidCall);
    if (start == -1) start = Len(s);
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    // Cutting the text first makes rfind accept only matches that end by `start`:
    // InStrRev("abcabc", "bc", 5) searches "abcab" and returns 2, not 5.
    const std::string_view head = s.substr(0, static_cast<std::size_t>(start));
    const std::size_t at = head.rfind(find);
    return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

std::string LTrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Cannot fail here, as a character other than a blank was found above.
    const std::size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

std::string UCase(std::string_view s) {
    std::string out(s);
    // Plain range tests instead of toupper keep the result independent of the locale.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Space(long n) {
    CheckCount(n);
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string String(long n, int code) {
    if (code < 0 || code > 255) Raise(ErrInvalidCall);
    // The cast to char selects the overload below; an int would call this one again without end.
    return String(n, static_cast<char>(static_cast<unsigned char>(code)));
}

std::string String(long n, char ch) {
    CheckCount(n);
    return std::string(static_cast<std::size_t>(n), ch);
}

std::string String(long n, std::string_view firstCharOf) {
    if (firstCharOf.empty()) Raise(ErrInvalidCall);
    return String(n, firstCharOf.front());
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    // An empty `find` would match at every position without moving `pos`, and the loop would not
    // end.
    if (find.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t at = s.find(find, pos);
        if (at == std::string_view::npos) break;
        out.append(s.substr(pos, at - pos));
        out.append(with);
        // Continues after the match in `s`, so inserted text is not searched: Replace("aaa", "aa",
        // "b") gives "ba".
        pos = at + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string Chr(int code) {
    if (code < 0 || code > 255) Raise(ErrInvalidCall);
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

int Asc(std::string_view s) {
    if (s.empty()) Raise(ErrInvalidCall);
    // Through unsigned char, because a signed char would make codes above 127 negative: byte 0xE7
    // gives 231, not -25.
    return static_cast<unsigned char>(s.front());
}

}  // namespace rt
