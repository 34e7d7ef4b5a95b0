/*
 * Splits size texts at their marker characters and reads the number between each pair of markers.
 * Both parsers set their outputs to defaults first, so an early return on a missing marker leaves
 * usable values.
 */
#include "common/helpers/size_texts.h"

#include <utility>

#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace common {

namespace {

// The number in the characters between positions `after` and `before`
// (both excluded, positions from 1); before = 0 reads to the end.
double Between(std::string_view text, long after, long before = 0) {
    if (before == 0) return rt::Val(rt::Mid(text, after + 1));
    return rt::Val(rt::Mid(text, after + 1, before - after - 1));
}

}  // namespace

void ParsePlateOrTube(std::string_view text, double& a, double& b, double& c) {
    a = b = c = 0;
    const long L = rt::Len(text);
    long p = rt::InStr(text, "#");
    if (p > 0) {
        const long q = rt::InStr(p + 1, text, "x");
        if (q == 0) return;
        // For "#200x10-8" the markers stand at 1, 5 and 8, giving b = 200, a = 10 and c = 8; a
        // then drops to 8.
        b = Between(text, p, q);
        const long r = rt::InStr(q + 1, text, "-");
        if (r > 0) {
            a = Between(text, q, r);
            // A trailing "-" has no second thickness; going on would read c as 0 and pull a down
            // to 0 as well.
            if (r == L) return;
            c = Between(text, r);
            if (a > c) a = c;
        } else {
            a = Between(text, q);
        }
        return;
    }
    p = rt::InStr(text, "Ø");
    if (p > 0) {
        const long q = rt::InStr(p, text, "x");
        if (q == 0) return;
        a = Between(text, p, q);
        if (q == L) return;
        b = Between(text, q);
    }
}

void ParseCountDiameter(std::string_view text, double& count, double& s1, double& s2, double& s3) {
    count = 1;
    s1 = s2 = s3 = 0;
    const long L = rt::Len(text);
    const long p = rt::InStr(text, "#");
    long x = rt::InStr(text, "x");
    if (x > 0) {
        // Steps on at most three times from the first "x", so s3 is read after the fourth at the
        // latest.
        for (int k = 0; k < 3; ++k) {
            const long next = rt::InStr(x + 1, text, "x");
            if (next == 0) break;
            x = next;
        }
        s3 = Between(text, x);
    }
    if (p == 0) return;
    // Drops the value read above, which only counts for a text without "#".
    s3 = 0;
    if (p > 1) count = rt::Val(rt::Left(text, p - 1));
    const long q = rt::InStr(p, text, "x");
    if (q == 0) return;
    s1 = Between(text, p, q);
    const long r = rt::InStr(q + 1, text, "x");
    if (r > 0) {
        s2 = Between(text, q, r);
        if (r != L) s3 = Between(text, r);
    } else {
        s2 = Between(text, q);
    }
    // Three exchanges sort any order: 10, 200, 12 becomes 200, 10, 12 and then 200, 12, 10.
    if (s1 < s2) std::swap(s1, s2);
    if (s1 < s3) std::swap(s1, s3);
    if (s2 < s3) std::swap(s2, s3);
}

}  // namespace common
