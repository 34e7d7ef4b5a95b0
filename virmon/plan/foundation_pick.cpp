/*
 * Finds the foundation member under a plan point given in metres. PickFoundationMember tries the
 * member types in a fixed order and stops at the first hit, so a type tried earlier wins where
 * members overlap. The helpers for footings, strips and tie beams return a table index, which
 * FoundationRecordOf then turns into a record number of the result file. Without such a record
 * these three types count as not found, while piles and mats report their table index directly.
 */
#include <array>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/plan/foundation_fields.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_geometry.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/footing_outline.h"

using namespace model;

namespace virmon {

using namespace planfields;
using namespace foundationfields;

namespace {

constexpr std::int32_t TableLimit = 1000;

// The ".THE" record of member j of `kind` (7 strip, 8 footing, 9 tie beam):
// the record of the segment under Q, else the member's first; 0 none. The
// records are read as the file holds them now (the analysis writes the file
// again while the viewer runs), from the first until the member's run ends.
std::int32_t FoundationRecordOf(std::int32_t kind, std::int32_t j, double qx, double qy) {
    // Half the member's width in metres: a base of 120 cm gives 0.6. Footings need no width, as
    // their first record is taken.
    const double w = kind == 7 ? StripBaseWidth(j) / 200.0 : kind == 9 ? TieWidth(j) / 200.0 : 0;
    std::int32_t number = 0;
    // A closed result file gives 0, which makes the whole pick fail for footings, strips and tie
    // beams.
    if (!rt::Files.IsOpen(FoundationFileNo)) return 0;
    FoundationRecord s;
    for (std::int32_t r = 1; r <= ResultFiles.FoundationRecordCount; ++r) {
        rt::Get(FoundationFileNo, r, s);
        // The file numbers the kinds from 1, so 7, 8 and 9 are stored as 1, 2 and 3.
        if (s.Get(FoundationRecord::FoundationKind) == kind - 6 && s.Get(FoundationRecord::FoundationNumber) == j) {
            // Kept as the answer in case no segment of the member lies under the point.
            if (number == 0) number = r;
            if (kind == 8) break;
            const BandMeasure m = BandTest(s.Get(FoundationRecord::X1), s.Get(FoundationRecord::Y1),
                                           s.Get(FoundationRecord::X2), s.Get(FoundationRecord::Y2), qx, qy);
            if (m.Along() && m.d < w) {
                number = r;
                break;
            }
        } else if (number > 0) {
            break;
        }
    }
    return number;
}

bool PickPile(double qx, double qy, std::int32_t& kind, std::int32_t& number, std::string& text) {
    for (std::int32_t i = 1; i <= PileCount && i <= 5002; ++i) {
        // The diameter in cm divided by 200 is the radius in metres: 60 cm gives 0.3. A point
        // exactly on the rim misses.
        if (common::Hypot(qx - PileX(i), qy - PileY(i)) < PileDiameter(i) / 200) {
            kind = 15;
            number = i;
            text = common::ElementLetter("PILE") + " " + std::to_string(i);
            return true;
        }
    }
    return false;
}

// Returns the table index of the first footing hit, or 0. Each footing is reduced to a centre line
// along its longer side and a half width, so that the same band test as for strips can be used.
std::int32_t PickSingleFooting(double qx, double qy) {
    for (std::int32_t i = 1; i <= TableLimit && FootingColumn(i) != 0; ++i) {
        const std::int32_t n = NodeOfColumnNumber(FootingColumn(i));
        if (n < 1 || n > 10001 || !AxisIdsValid({NodeAxis1(n), NodeAxis2(n)})) continue;
        const double xc = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)) + NodeOffsetX(n) / 1000.0;
        const double yc = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n)) + NodeOffsetY(n) / 1000.0;
        const double sx = FootingSizeX(i), sy = FootingSizeY(i);
        // A cheap test before the costly layout. The box reaches the full size to each side, so a
        // 200 cm footing is looked at within 2 m of its node.
        if (!(xc - sx / 100 <= qx && qx <= xc + sx / 100 && yc - sy / 100 <= qy && qy <= yc + sy / 100)) continue;
        // Laid out afresh on each search, from the model as it stands now.
        const FootingOutline o = BuildFootingOutline(i);
        double c = o.C, s = o.S;
        double u1, u2, t1, t2;
        FootingExtents(sx, FootingOffsetModeX(i), o.ExtentNegX, o.ExtentPosX, u1, u2);
        FootingExtents(sy, FootingOffsetModeY(i), o.ExtentNegY, o.ExtentPosY, t1, t2);
        double w;
        // The extents across the longer side are replaced by their middle, which moves both line
        // ends to the centre. With t1 = 30 and t2 = 90 the middle is 30, so t2 becomes 30 and t1
        // becomes -30.
        if (sx >= sy) {
            w = sy / 200;
            t2 = (t2 - t1) / 2;
            t1 = -t2;
        } else {
            w = sx / 200;
            u2 = (u2 - u1) / 2;
            u1 = -u2;
            s = -s;
        }
        const double x1 = xc + (-u1 * c - t1 * s) / 100, y1 = yc + (-u1 * s - t1 * c) / 100;
        const double x2 = xc + (u2 * c + t2 * s) / 100, y2 = yc + (u2 * s + t2 * c) / 100;
        // Keeps the target at least 5 pixels to each side of the line: at 10 px/m that is half a
        // metre, however narrow the footing is.
        if (w < 5 / PlanScale()) w = 5 / PlanScale();
        const BandMeasure m = BandTest(x1, y1, x2, y2, qx, qy);
        if (m.Along() && m.d <= w) return i;
    }
    return 0;
}

std::int32_t PickStrip(double qx, double qy) {
    for (std::int32_t i = 1; i <= TableLimit && StripAxis(i) != 0; ++i) {
        // A strip with an invalid axis is skipped but does not end the search, unlike an axis of
        // 0.
        if (!StripAxesValid(i)) continue;
        const double e = CentreLineOffset(StripWebOffset(i), StripWebWidth(i));
        PlanPointD p1 = ShiftedAxisCross(StripAxis(i), e, StripStartAxis(i));
        PlanPointD p2 = ShiftedAxisCross(StripAxis(i), e, StripEndAxis(i));
        const double l0 = common::Hypot(p2.x - p1.x, p2.y - p1.y);
        // The overhangs lengthen the line along its own direction, 50 cm as 0.5 m. Coinciding
        // crossings have no direction, and the test avoids a division by zero.
        if (l0 > 0) {
            const double ux = (p2.x - p1.x) / l0, uy = (p2.y - p1.y) / l0;
            p1 = {p1.x - StripStartOverhang(i) / 100.0 * ux, p1.y - StripStartOverhang(i) / 100.0 * uy};
            p2 = {p2.x + StripEndOverhang(i) / 100.0 * ux, p2.y + StripEndOverhang(i) / 100.0 * uy};
        }
        const BandMeasure m = BandTest(p1.x, p1.y, p2.x, p2.y, qx, qy);
        // The band is as wide as the base, although the line it surrounds is the centre line of
        // the web.
        if (m.d <= StripBaseWidth(i) / 200.0 && m.Along()) return i;
    }
    return 0;
}

// Works like the strip search, but a tie beam ends at its axis crossings and has no overhang.
std::int32_t PickTieBeam(double qx, double qy) {
    for (std::int32_t i = 1; i <= TableLimit && TieAxis(i) != 0; ++i) {
        if (!TieAxesValid(i)) continue;
        const double e = CentreLineOffset(TieOffset(i), TieWidth(i));
        const PlanPointD p1 = ShiftedAxisCross(TieAxis(i), e, TieStartAxis(i));
        const PlanPointD p2 = ShiftedAxisCross(TieAxis(i), e, TieEndAxis(i));
        const BandMeasure m = BandTest(p1.x, p1.y, p2.x, p2.y, qx, qy);
        if (m.d <= TieWidth(i) / 200.0 && m.Along()) return i;
    }
    return 0;
}

std::int32_t PickMat(double qx, double qy) {
    // Mats can be picked only when there are raft results, though no single record is looked up
    // for them.
    if (ResultFiles.RaftRecordCount == 0) return 0;
    for (std::int32_t i = 1; i <= TableLimit && MatAxis1(i) != 0 && MatAxis3(i) != 0; ++i) {
        if (!MatAxesValid(i)) continue;
        // The crossings go round the mat, and the first is repeated at the end to close the
        // outline.
        const std::int32_t pairs[5][2] = {{MatAxis1(i), MatAxis3(i)}, {MatAxis2(i), MatAxis3(i)}, {MatAxis2(i), MatAxis4(i)},
                                          {MatAxis1(i), MatAxis4(i)}, {MatAxis1(i), MatAxis3(i)}};
        std::array<PlanPointD, 5> o;
        for (int k = 0; k < 5; ++k)
            o[static_cast<std::size_t>(k)] = {common::AxisCrossX(pairs[k][0], pairs[k][1]),
                                              common::AxisCrossY(pairs[k][0], pairs[k][1])};
        if (TwoCrossingInside(o, qx, qy)) return i;
    }
    return 0;
}

}  // namespace

// Records are read from the file on each search, so the footing layouts are the only thing kept
// that needs dropping.
void ForgetFoundationRecords() {
    ForgetFootingLayouts();
}

bool PickFoundationMember(double qx, double qy, std::int32_t& kind, std::int32_t& number, std::string& text) {
    kind = number = 0;
    if (PickPile(qx, qy, kind, number, text)) return true;
    if (PickPlanWall(0, qx, qy, kind, number, text)) return true;
    // Clears anything the wall search may have put in the outputs before it returned false.
    kind = number = 0;
    std::int32_t j = 0;
    std::string name;
    if ((j = PickSingleFooting(qx, qy)) != 0) {
        kind = 8;
        name = TrimmedName(Footing(j).Label);
    } else if ((j = PickStrip(qx, qy)) != 0) {
        kind = 7;
        name = TrimmedName(Strip(j).Label);
    } else if ((j = PickTieBeam(qx, qy)) != 0) {
        kind = 9;
        name = TrimmedName(Tie(j).Label);
    } else if ((j = PickMat(qx, qy)) != 0) {
        kind = 10;
        number = j;
        text = TrimmedName(Mat(j).Label);
        return true;
    } else {
        return false;
    }
    // From here number is a record number, no longer the table index j.
    number = FoundationRecordOf(kind, j, qx, qy);
    if (number == 0) {
        // Without a record both kind and number are 0 on return, and text is left as it was.
        kind = 0;
        return false;
    }
    text = name;
    return true;
}

}  // namespace virmon
