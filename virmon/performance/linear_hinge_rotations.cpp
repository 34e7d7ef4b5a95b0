/*
 * Derives the plastic end rotations of columns and wall panels from the joint displacements of the
 * linear analysis. Single values are read from the scratch file, gathered into the motion of each
 * member end, and turned into chord rotations; these are then combined with the yield rotations.
 * The formulas sit in the engineering functions, while this code supplies records, project
 * globals, units and signs. ColumnLinearPlasticRotations runs the whole chain for four load
 * directions, and panels use the same steps through their own entry. The displacement file has to
 * be open beforehand, as every displacement otherwise reads as 0.
 */
#include "virmon/performance/linear_hinge_rotations.h"

#include <cmath>

#include "engineering/performance/column_stack_span.h"
#include "engineering/performance/member_end_rotations.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;

// Slot 0 is a filler so that k runs from 1 to 4, in the order top X, bottom X, top Y, bottom Y.
// The moment, yield and rotation arrays below share this order.
constexpr rt::LoadCaseField EndMoments[5] = {{0}, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};

float StoreyLevel(long storey) {
    return storey >= 0 && storey <= 99 ? model::Model.StoreyTable[static_cast<int>(storey)].Level : 0.0f;
}

// The storey is the whole part of the member number over the divisor: 312 with divisor 100 gives
// 3. A divisor that is not set counts as 100, and a column outside the table gives storey 0.
long ColumnStorey(std::int32_t c) {
    const long d = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].Number / d : 0;
}

}  // namespace

double LinearDisValue(long long record) {
    // Records count from 1. A lower number or a closed file yields 0, which callers cannot tell
    // from a joint that did not move.
    if (record < 1 || !rt::Files.IsOpen(model::ScratchFileNo)) return 0;
    float v = 0;
    rt::Get(model::ScratchFileNo, record, v);
    return v;
}

namespace {

// The motion, chord, yield and plastic steps all take this one rule set; using another in a single
// step would mix conventions within a rotation.
const engineering::EndRotationRules& Rules = engineering::HingeReportRotationRules;

engineering::EndMotion MotionOf(const LinearEndMotion& m) {
    engineering::EndMotion e;
    // Slot 0 is a filler. The order of the other seven has to match the unpacking in
    // LinearJointMotion, or components would be swapped without an error.
    e.C = {0, m.Rx, m.Ry, m.TX, m.TY, m.TZ, m.A, m.B};
    return e;
}

}  // namespace

LinearEndMotion LinearJointMotion(std::int32_t joint, std::int32_t row, bool storeyTerms, int J, double x, double y,
                                  double angle, double R) {
    LinearEndMotion m;
    // A member end without a joint returns the default motion and reads no record.
    if (joint < 1) return m;
    const model::SeismicResultsState& s = model::SeismicResults;
    // Rows outside 1 to 1111 are not looked up in the centre arrays; the centre is then taken as
    // the origin.
    const bool known = row >= 1 && row <= 1111;
    const double cx = known ? s.CentreX[row] : 0, cy = known ? s.CentreY[row] : 0;
    // The storey terms count only on a storey row of 1 or more, at either end.
    const engineering::EndPlace end{joint, storeyTerms ? row : 0, false};
    const engineering::EndMotion e = engineering::EndMotionOf(
        LinearDisValue, {s.CaseStride, s.JointRecords, s.DiaphragmCount}, end, J, R, x, y, cx, cy, angle, Rules);
    m.Rx = e.C[1];
    m.Ry = e.C[2];
    m.TX = e.C[3];
    m.TY = e.C[4];
    m.TZ = e.C[5];
    m.A = e.C[6];
    m.B = e.C[7];
    return m;
}

void LinearChordRotations(const LinearEndMotion& top, const LinearEndMotion& bottom, double x, double y, double zTop,
                          double zBottom, double hb, double Lc, double theta, double& chordX, double& chordY) {
    // The axes have no vertical part, so the levels drop out.
    (void)zTop;
    (void)zBottom;
    const engineering::ChordRotations c = engineering::ChordRotationsOf(MotionOf(top), MotionOf(bottom), x, y, hb, Lc, theta, Rules);
    chordX = c.X;
    chordY = c.Y;
}

std::array<double, 5> LinearYieldRotations(double Lc, const std::array<double, 5>& M, double EIx, double EIy,
                                           std::int32_t wallMark, double H) {
    return engineering::YieldRotationsOf(Lc, M, EIx, EIy, wallMark, H, Rules);
}

std::array<double, 5> SectionPlasticRotations(double chordX, double chordY, const LinearEndMotion& top,
                                              const LinearEndMotion& bottom, const std::array<double, 5>& yield) {
    return engineering::PlasticRotationsOf({chordX, chordY}, MotionOf(top), MotionOf(bottom), yield, Rules);
}

std::array<double, 5> PanelLinearPlasticRotations(double chordX, double chordY, const LinearEndMotion& top,
                                                  const LinearEndMotion& bottom, const std::array<double, 5>& Mc,
                                                  double Lw, double Hs, double EIx, double EIy, bool secondFamily) {
    // The mark is 1 or 2 and never 0, so a panel is always passed on as a wall, with Hs as its
    // height argument.
    return SectionPlasticRotations(chordX, chordY, top, bottom, LinearYieldRotations(Lw, Mc, EIx, EIy, secondFamily ? 1 : 2, Hs));
}

double PanelWallHalfHeight(const VM& wall, std::int32_t number, double heightCm, std::int32_t panels, long divisor) {
    const model::ProjectModel& m = model::Model;
    const auto level = [&](long storey) {
        return storey >= 0 && storey <= 99 ? static_cast<double>(m.StoreyTable[static_cast<int>(storey)].Level) : 0.0;
    };
    // Half the height from the foot of this panel to the top of its stack, in metres. For number
    // 205 and divisor 100 the storey is 2; if the stack ends in storey 4, with levels of 3 m and 9
    // m and a panel height of 300 cm, the result is ((9 − 3) + 3) / 2 = 4.5. The divisor must not
    // be 0.
    const long own = number / divisor;
    long top = own;
    VM cur = wall;
    // Follows the links upwards until one falls outside 1 to `panels`. The guard ends the walk
    // after 200 steps, so links that form a ring cannot hang the report.
    for (int guard = 0; guard < 200 && cur.Get(VM::MemberAbove) >= 1 && cur.Get(VM::MemberAbove) <= panels; ++guard) {
        rt::Get(model::PanelFileNo, cur.Get(VM::MemberAbove), cur);
        const std::int32_t above = cur.Get(VM::PanelLink);
        // A panel without a valid beam row leaves `top` at the last storey found, but the climb
        // goes on.
        if (above >= 1 && above <= m.BeamTotal) top = m.BeamTable[above].Number / divisor;
    }
    return ((level(top) - level(own)) + heightCm / 100.0) / 2;
}

double ColumnStackHalfHeight(std::int32_t c, const VM& first, const double* bottomLevel) {
    const auto level = [](std::int32_t column) { return static_cast<double>(StoreyLevel(ColumnStorey(column))); };
    // A null pointer means the level of the record's bottom storey is used; the column run passes
    // the column's own bottom level instead.
    const double bottom = bottomLevel != nullptr ? *bottomLevel : StoreyLevel(first.Get(VM::BottomStorey));
    return engineering::StackShearSpan(first, level(c), bottom, engineering::ColumnFileStackRecord, level);
}

void ColumnLinearPlasticRotations(std::int32_t c, const VM& first,
                                  const std::array<std::array<std::array<double, 5>, 4>, 5>& hinge, double E, double Ix,
                                  double Iy, double angle, LinearRotationTable& theta, std::array<bool, 5>& noMoment) {
    theta = {};
    noMoment = {};
    // A factor of 0 is replaced by 1, so that an unset value leaves the motions unscaled.
    const double R = model::Model.BehaviourFactorX != 0 ? model::Model.BehaviourFactorX : 1;
    const double x = first.Get(VM::PlanX), y = first.Get(VM::PlanY);
    // The column's own top and bottom levels, not those of its storeys.
    const model::ColumnEntry* entry = model::Model.ColumnTable.InRange(c) ? &model::Model.ColumnTable[c] : nullptr;
    const double zTop = entry != nullptr ? entry->V22 : 0.0, zBottom = entry != nullptr ? entry->V23 : 0.0;
    const std::int32_t wallMark = first.Get(VM::WallDirection);
    const bool endZone = first.Get(VM::PanelLink) >= 1;
    // The stack is walked only for columns marked as walls; the others pass a height of 0.
    const double H = wallMark >= 1 ? ColumnStackHalfHeight(c, first, &zBottom) : 0;
    const std::array<double, 5> sums = engineering::HingeEndMomentSums(first);
    // Decided once per end from the summed moments, not per direction, so an unloaded end is
    // blanked for all four.
    for (std::size_t k = 1; k <= 4; ++k) noMoment[k] = sums[k] < engineering::UnloadedEndMoment;
    for (int J = 1; J <= 4; ++J) {
        const LinearEndMotion top = LinearJointMotion(first.Get(VM::TopJoint), first.Get(VM::DiaphragmRow), true, J, x, y, angle, R);
        const LinearEndMotion bottom =
            LinearJointMotion(first.Get(VM::BottomJoint), first.Get(VM::SecondDiaphragmRow), true, J, x, y, angle, R);
        // Directions 1 and 2 take the X rigid zone, 3 and 4 the Y one. Centimetres become metres:
        // 60 gives 0.6. A member with a panel link gets no rigid zone, which changes its clear
        // length as well.
        double hb = (J <= 2 ? first.Get(VM::RigidZoneX) : first.Get(VM::RigidZoneY)) / 100.0;
        if (endZone) hb = 0;
        const double Lc = engineering::ClearLength(zTop - zBottom, hb, Rules);
        double chordX = 0, chordY = 0;
        LinearChordRotations(top, bottom, x, y, zTop, zBottom, hb, Lc, angle, chordX, chordY);
        std::array<double, 5> M{};
        for (int k = 1; k <= 4; ++k) {
            const double my = hinge[static_cast<std::size_t>(k)][3][static_cast<std::size_t>(J)];
            // The capacity takes the sign of the moment acting at that end, read from case 8 + J:
            // a value of 120 with an acting moment of −35 becomes −120. A moment of exactly 0
            // keeps it positive.
            M[static_cast<std::size_t>(k)] = first.Get(EndMoments[k], 8 + J) < 0 ? -my : my;
        }
        auto& t = theta[static_cast<std::size_t>(J)];
        t = SectionPlasticRotations(chordX, chordY, top, bottom, LinearYieldRotations(Lc, M, E * Ix, E * Iy, wallMark, H));
        for (int k = 1; k <= 4; ++k)
            if (noMoment[static_cast<std::size_t>(k)]) t[static_cast<std::size_t>(k)] = 0;
    }
}

}  // namespace virmon
