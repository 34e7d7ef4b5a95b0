/*
 * Turns the stored bar lines of a member into single bar positions, then into counts per diameter
 * and a bar text. Results gather in the shared MemberBars, which the next call overwrites. Loading
 * finishes before the expansion starts, because one line with a code above 100 changes how the
 * lines before it are treated. The outline must already be in the work polygon; its extents are
 * set on each call, its area and centroid only when the member number is not negative.
 */
#include "dralip/plan/member_bar_lines.h"

#include <cmath>
#include <cstdlib>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "model/passes/member_preparation.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/column_bar_lines.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

MemberBarState MemberBars;

namespace {

std::string Plain(double v) { return rt::Trim(rt::Str(v)); }

}  // namespace

void ReadMemberRecords35(std::int32_t member, std::string& barText, std::int32_t directionMask, std::int32_t medCode) {
    MemberBarState& s = MemberBars;
    const std::int32_t M = std::abs(member);
    std::int32_t F = directionMask;
    s.BarLines = {};
    s.BarLineCount = 0;
    for (const model::StoredBarLine& stored : model::ReadStoredBarLines(M)) {
        // Lines past the 99th are dropped without notice.
        if (s.BarLineCount >= 99) break;
        BarLine& l = s.BarLines[++s.BarLineCount];
        l.Group = stored.Tag;
        l.Code = stored.Code;
        l.Diameter = stored.Diameter;
        l.Count = stored.Bars;
        l.AX = stored.X1;
        l.AY = stored.Y1;
        l.BX = stored.X2;
        l.BY = stored.Y2;
        l.Record = stored.Record;
        if (l.Code > 100) F = 1;
    }

    s.BarCount = 0;
    for (std::int32_t k = 1; k <= s.BarLineCount; ++k) {
        BarLine& l = s.BarLines[k];
        if (l.Diameter == 0) continue;
        const std::int32_t n = l.Count;
        // Steps run from end B to end A: BX = 10, AX = 70 and 4 bars give dx = 20 and bars at 10,
        // 30, 50 and 70. The placeholder step for one bar keeps n - 1 = 0 out of the division.
        const double dx = n < 2 ? 1.0 : (l.AX - l.BX) / (n - 1), dy = n < 2 ? 1.0 : (l.AY - l.BY) / (n - 1);
        // Zeroing Count also takes the line out of the diameter counts further down.
        if (n == 1 && F > 0) {
            l.Count = 0;
            continue;
        }
        // Code 213 gives 13, carried by the first and last bar of the line.
        const double end = l.Code - 100 * std::floor(l.Code / 100.0);
        for (std::int32_t j = 1; j <= n && s.BarCount < decltype(s.Bars)::Upper; ++j) {
            SingleBar& b = s.Bars[++s.BarCount];
            b = {};
            b.X = l.BX + (j - 1) * dx;
            b.Y = l.BY + (j - 1) * dy;
            b.Diameter = l.Diameter;
            b.Line = k;
            b.EndCode = j == 1 || j == n ? end : 0;
        }
    }
    common::PolygonExtents();
    if (member < 0) return;

    for (int k = 1; k <= 13; ++k) s.BarCountsByDiameter[k] = 0;
    for (std::int32_t k = 1; k <= s.BarLineCount; ++k) {
        BarLine& l = s.BarLines[k];
        // Set only after the expansion, so a line without a diameter is counted as 12 but has no
        // single bars.
        if (l.Diameter == 0) l.Diameter = 12;
        if (l.Count <= 0) continue;
        // The first listed diameter not below the bar's own wins: with 14 followed by 16 in the
        // list, a 15 counts as 16. Entry 14 is never written to the text.
        int entry = 14;
        for (int d = 1; d <= 13; ++d) {
            if (model::Options.BarDiameters[d] >= l.Diameter) {
                entry = d;
                break;
            }
        }
        // With F and medCode both nonzero, a line counts only if its code is above 100 and medCode
        // above 10000; F = 1 with medCode 250 leaves the text empty.
        if ((l.Code > 100 && medCode > 10000) || F == 0 || medCode == 0) s.BarCountsByDiameter[entry] += l.Count;
    }
    barText.clear();
    for (int k = 1; k <= 13; ++k) {
        if (s.BarCountsByDiameter[k] <= 0) continue;
        if (!barText.empty()) barText += "+";
        barText += Plain(s.BarCountsByDiameter[k]);
        barText += static_cast<char>(248);
        barText += Plain(model::Options.BarDiameters[k]);
    }

    MeasureMemberOutline();
}

void MeasureMemberOutline() {
    MemberBarState& s = MemberBars;
    const model::OutlineArea o = model::WorkPolygonAreaCentre();
    s.OutlineCentroidX = static_cast<float>(o.CentreX);
    s.OutlineCentroidY = static_cast<float>(o.CentreY);
    s.OutlineArea = static_cast<float>(o.Area);
    common::PolygonSections.SectionCentroidX = s.OutlineCentroidX;
    common::PolygonSections.SectionCentroidY = s.OutlineCentroidY;
}

// A number outside the prepared table gets mask 0. The sign of `member` is passed on, so a
// negative one still skips the counts and the text.
void ReadMemberRecords35(std::int32_t member, std::string& barText) {
    const std::int32_t M = std::abs(member);
    using Columns = decltype(model::PreparedMembers.Columns);
    const std::int32_t mask = Columns::InRange(M) ? model::PreparedMembers.Columns[M].WallDirection : 0;
    ReadMemberRecords35(member, barText, mask, model::ExistingMemberKey(1, M));
}

}  // namespace dralip
