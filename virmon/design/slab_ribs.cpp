// Bars of ribbed slabs, per rib: rib bars in one or two groups, montage
// bars, rib stirrups, rib support extras and the distribution bars of the
// top slab.

#include <algorithm>
#include <cmath>

#include "engineering/design/mesh_choice.h"
#include "engineering/design/slab_ribs.h"
#include "model/libraries/libraries.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "virmon/design/slab_design.h"

namespace virmon {

namespace {

// The clamp keeps each loop over the sizes between 0 and 13 entries. An empty group gives 0, so
// callers check for it before they read the last size.
std::int32_t Count() { return std::clamp(model::BarLibraries.BarGroupCount[1], 0, 13); }
double Bar(std::int32_t k) { return model::BarLibraries.BarTable[1][k]; }
// Takes millimetres and gives square centimetres: a 12 mm bar is 144 / 127.3 = 1.13.
double Area(double d) { return d * d / 127.3; }

}  // namespace

std::int32_t IsRibbedSlab(std::int32_t slab) { return IsRibbedSlab(SlabValues(slab)); }

std::int32_t IsRibbedSlab(const SlabTableValues& v) {
    return engineering::SlabHasRibs({v.SlabKind, v.RibWidth, v.RibSpacing, v.CatalogueCode, v.TypeCode},
                                    engineering::ViewerSlabRibRules)
               ? 1
               : 0;
}

// Tries table sizes in order and, for each size, rising bar counts, and stops at the first pair of
// groups whose joint area reaches A. A zero or negative A therefore takes the first two-bar layout
// tried.
void ChooseRibBars(double A, std::int32_t typeCode, double clearSpan, double thickness, double& d1, std::int32_t& c1,
                   double& d2, std::int32_t& c2) {
    const SlabDesignOptions& o = SlabDesign.Options;
    d1 = o.MinRibBarDiameter;
    d2 = o.MinRibSecondDiameter;
    if (A < 0) A = 0;
    // The integer division groups type codes by hundreds, so 499 still counts as 4 and may split,
    // while 500 may not.
    const bool split = typeCode / 100 <= 4 && !model::RibBarsOfOneDiameter(o.SlabBarOptions);
    const std::int32_t n = Count();
    bool accepted = false;
    for (std::int32_t j = 1; j <= n && !accepted; ++j) {
        const double dj = Bar(j);
        // A size is passed over only when it is below both minimums. With minimums of 10 and 8,
        // size 8 is tried as d1 = 10 and d2 = 8.
        if (dj < o.MinRibBarDiameter && dj < o.MinRibSecondDiameter) continue;
        d1 = std::max(dj, o.MinRibBarDiameter);
        d2 = std::max(dj, o.MinRibSecondDiameter);
        // Size 8 gives Int(8 / 2.8) = 2, which the last branch lifts to 3. The last size in the
        // table may go up to 20, as no larger one follows.
        std::int32_t kmax = static_cast<std::int32_t>(rt::Int(8 / (dj / 10 + 2)));
        if (j == n) {
            kmax = 20;
        } else if (kmax >= 3) {
            kmax = std::min(kmax, static_cast<std::int32_t>(rt::RoundEven((dj - 6) / 2)));
        } else {
            kmax = 3;
        }
        for (std::int32_t k = 2; k <= kmax; ++k) {
            if (split) {
                if (k == 2) {
                    c1 = 2;
                    c2 = 0;
                } else if (k == 3) {
                    c1 = 2;
                    c2 = 1;
                } else if (k <= 12) {
                    // An odd count puts the extra bar in the second group: 5 becomes 2 + 3.
                    c1 = k / 2;
                    c2 = k - k / 2;
                } else {
                    c1 = 2;
                    c2 = 0;
                }
            } else {
                c1 = k;
                c2 = 0;
            }
            if ((d1 * d1 * c1 + d2 * d2 * c2) / 127.3 >= A) {
                accepted = true;
                break;
            }
        }
    }
    // No layout reached A, so both groups take the last size and the count comes from A itself,
    // rounded to the nearest whole bar. With an empty table the diameters stay at their minimums.
    if (!accepted) {
        d1 = d2 = n > 0 ? Bar(n) : d1;
        const std::int32_t k = static_cast<std::int32_t>(rt::RoundEven(A / Area(d1)));
        c1 = k / 2;
        c2 = k - c1;
    }
    // On a span shorter than eight thicknesses the second group's bars are counted with the first
    // and so take d1. A thickness of 30 gives a limit of 2.4.
    if (8 * thickness / 100 > clearSpan && c2 >= 1) {
        c1 += c2;
        c2 = 0;
    }
}

// Takes the first size that meets the montage minimum and at least one of the two rib minimums. If
// none does, the first size in the table is used, and an empty table gives 0.
void ChooseRibMontage(std::int32_t typeCode, double& d, std::int32_t& count) {
    const SlabDesignOptions& o = SlabDesign.Options;
    std::int32_t mi = 0;
    for (std::int32_t j = 1; j <= Count(); ++j) {
        const double dj = Bar(j);
        if ((dj >= o.MinRibBarDiameter || dj >= o.MinRibSecondDiameter) && dj >= o.MinRibMontageDiameter) {
            mi = j;
            break;
        }
    }
    d = Count() > 0 ? Bar(mi == 0 ? 1 : mi) : 0;
    count = o.RibMontageOption != 1.0 && typeCode / 100 <= 4 ? 2 : 1;
}

// Widens the search by spacing first and diameter second: a size is tried from 20 downwards in
// steps of 5 before the next size is looked at. For a requirement of 3, size 8 gives 2.51 at 20
// and 3.35 at 15, so 8 at 15 is taken.
void ChooseRibStirrups(double requirement, double largestSpacing, double& d, double& s) {
    const SlabDesignOptions& o = SlabDesign.Options;
    const std::int32_t n = Count();
    for (std::int32_t j = 1; j <= n; ++j) {
        const double ds = Bar(j);
        // The last size is tried even when it is below the minimum, and it alone may close up to a
        // spacing of 10.
        if (ds < o.MinRibMontageDiameter && j != n) continue;
        const double smin = j == n ? 10 : std::min(largestSpacing, 15.0);
        for (double t = 20; t >= smin; t -= 5) {
            double sp = std::min(t, largestSpacing);
            // A largest spacing of 0 would divide by zero below, so 10 stands in for it.
            if (sp == 0) sp = 10;
            if (Area(ds) * 100 / sp > requirement) {
                d = ds;
                s = sp;
                return;
            }
        }
    }
    d = n > 0 ? Bar(n) : 0;
    s = 10;
}

// The count is the outer loop, so one thicker bar wins over two thinner ones. For v = 1.0 with
// sizes 10 and 12, one 10 gives 0.79 and fails, and one 12 gives 1.13 and is taken.
void ChooseRibExtras(double v, double& d, std::int32_t& n) {
    const SlabDesignOptions& o = SlabDesign.Options;
    if (v < 0) v = 0;
    for (std::int32_t count = 1; count <= 10; ++count) {
        for (std::int32_t j = 1; j <= Count(); ++j) {
            if (Bar(j) < o.MinRibExtraDiameter) continue;
            if (count * Area(Bar(j)) > v) {
                d = Bar(j);
                n = count;
                return;
            }
        }
    }
    d = Count() > 0 ? Bar(Count()) : 0;
    n = d > 0 ? static_cast<std::int32_t>(rt::RoundEven(v / Area(d))) : 0;
}

void ChooseFlangeBars(double requirement, std::int32_t spanMode, double& code, double& s) {
    const SlabDesignOptions& o = SlabDesign.Options;
    const auto& bars = model::BarLibraries;
    const std::int32_t g = std::clamp(o.FlangeBarGroup, 1, 4);
    code = std::max(static_cast<double>(bars.BarTable[g][1]), o.MinFlangeDiameter);
    // Spacing that yields the required area per 100 of width: size 8 and a requirement of 2.5 give
    // 20.1, rounded to 20. Without a requirement the largest spacing applies.
    s = requirement > 0 ? rt::RoundEven(code * code / 127.3 * 100 / requirement) : o.MaxSlabBarSpacing;
    s = std::min(s, o.MaxSlabBarSpacing);
    if (o.MeshInUse > 0) {
        std::int32_t cx = 0, cy = 0, row = 0;
        double dx = 0, sx = 0, dy = 0, sy = 0;
        engineering::ChooseMesh(requirement, spanMode < 1 ? requirement : 0, cx, dx, sx, cy, dy, sy, row, 3, 0);
        if (row >= 1) {
            // A mesh replaces the bar result, and code then holds diameter and table row together:
            // diameter 5 in row 12 becomes 5012. When no row is found, the bar diameter and
            // spacing above stand.
            code = rt::RoundEven(1000 * dx + row);
            s = rt::RoundEven(sx);
        }
    }
}

}  // namespace virmon
