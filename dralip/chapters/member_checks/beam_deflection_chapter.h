#pragma once
// The chapter "BEAMS DEFLECTION AND CRACK CONTROL": one row per run of beam
// segments with its end shears and moments, its span moment, the crack
// width, the allowed deflection, the three deflections and the verdict.

#include <cstdint>
#include <string>

namespace dralip::member_checks {

// Chapter index entries of the chapter on the member and on the combined tab.
inline constexpr int DeflectionChapter = 27;
inline constexpr int DeflectionOtherTabChapter = 48;

void PrintBeamDeflectionCrack();

// The printed deflections (mm) of a run from its computed ones (m) and the
// allowed deflection fmax: an upward elastic or immediate deflection shows
// by its size, or as 0.8 (0.9) fmax when it exceeds fmax; the long-term one
// by its size.
struct PrintedDeflections {
    double Elastic = 0, Immediate = 0, LongTerm = 0;
    bool Exceeded = false;  // the immediate deflection exceeds fmax
};
PrintedDeflections PrintableDeflections(double elastic, double immediate, double longTerm, double allowed);

}  // namespace dralip::member_checks
