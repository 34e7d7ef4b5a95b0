#include "dralip/chapters/joints/strong_column_joint.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_column_capacities.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/plan/arc_tangent.h"
#include "dralip/plan/column_shear_section.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

StrongColumnState StrongColumns;

namespace {

using VM = model::VerticalMemberRecord;
using KR = model::BeamRebarRecord;

constexpr double DegreesPerRadian = 57.2957795130823;

struct Pair {
    model::I16 count, diameter;
};
constexpr Pair T108{KR::TopHangerCount, KR::TopHangerDiameter};
constexpr Pair B112{KR::BottomStraightCount, KR::BottomStraightDiameter};
constexpr Pair S116{KR::BentUpCount, KR::BentUpDiameter};
constexpr Pair S120{KR::SecondBentUpCount, KR::SecondBentUpDiameter};
constexpr Pair T128{KR::StartExtraTopCount, KR::StartExtraTopDiameter};
constexpr Pair B132{KR::StartExtraBottomCount, KR::StartExtraBottomDiameter};
constexpr Pair T136{KR::EndExtraTopCount, KR::EndExtraTopDiameter};
constexpr Pair B140{KR::EndExtraBottomCount, KR::EndExtraBottomDiameter};

bool IsStrip(std::int32_t beam) { return beam > model::Model.BeamCount; }

// The area of a bar pair (cm²): count x d²/127.3; a strip member's pair is a
// spacing and gives the area over the width b (none without a spacing).
double PairArea(const KR& k, const Pair& p, bool strip, double b) {
    const double n = k.Get(p.count), d = k.Get(p.diameter);
    if (!strip) return n * d * d / 127.3;
    return n > 0 ? d * d / 127.3 * b / n : 0.0;
}

double S116Area(const KR& k, bool strip, double b) {
    return PairArea(k, S116, strip, b) + (strip ? 0.0 : PairArea(k, S120, false, b));
}

// Plan direction of beam row L (radians); a curved beam's angle from its chord.
double BeamAngle(std::int32_t L) {
    const model::BeamEntry& e = model::Model.BeamTable[L];
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    if (e.V16 != 0) {
        double rise = e.V16 / 1000.0;
        if (e.LineAxis < 2000) rise = -rise;
        double bx = 0, by = 0;
        return ArcTangentPoint(x1, y1, x2, y2, rise, bx, by);
    }
    if (x2 == x1) return 2 * std::atan(1.0);
    return std::atan((y2 - y1) / (x2 - x1));
}

// What neighbour q (beyond the first end of L when f is 2, beyond its
// second end when f is 1) adds at the joint, and the larger top bars
// running through of two continuous beams.
void Neighbour(std::int32_t L, std::int32_t q, int f, bool atJoint, double b, double& t108, double& TN, double& TNe,
               double& BN) {
    if (q <= 0) return;
    KR n;
    rt::Get(model::BeamRebarFileNo, q, n);
    const int top = n.Get(KR::TopContinuation), bottom = n.Get(KR::BottomContinuation);
    const model::BeamEntry& own = model::Model.BeamTable[L];
    const model::BeamEntry& other = model::Model.BeamTable[q];
    const bool strip = IsStrip(q);
    if (!strip) {
        const double levels = f == 2 ? own.StartLevel - other.EndLevel : own.EndLevel - other.StartLevel;
        const bool continuous = std::fabs(levels) < 10 && (top & f) == 0;
        if (continuous && JointSettings.NeighbourBarOption == 0) t108 = std::max(t108, PairArea(n, T108, false, 0));
    }
    if (!atJoint) return;
    TN = S116Area(n, strip, b);
    TNe = PairArea(n, f == 2 ? T136 : T128, strip, b);
    BN = PairArea(n, f == 2 ? B140 : B132, strip, b);
    if (!strip) {
        if ((bottom & f) != 0) BN += PairArea(n, B112, false, 0);
        if ((top & f) != 0) TNe += PairArea(n, T108, false, 0);
    } else {
        const double s = n.Get(B112.count);
        if ((bottom & f) != 0 && s > 0) {
            const double d = n.Get(B112.diameter);
            BN += b * d * d / 127.3 / s;
        }
    }
}

std::int32_t ColumnDivisor() { return model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 1000; }

double StoreyElevation(std::int32_t s) {
    using Storeys = decltype(model::Model.StoreyTable);
    return Storeys::InRange(s) ? model::Model.StoreyTable[s].Level : 0.0;
}

std::int32_t TopStorey() {
    const std::int32_t n = model::Model.StoreyCount, limit = model::Model.Setting4_7;
    return limit >= 1 ? std::min(limit, n) : n;
}

template <class V>
auto& Slot(V& v, std::int32_t k) {
    if (static_cast<std::size_t>(k) >= v.size()) v.resize(static_cast<std::size_t>(k) + 1);
    return v[static_cast<std::size_t>(k)];
}

// Earthquake shears of a member along the plan axes, its section turned by `angle`.
void PlanShears(const VM& r, double angle, double& vx, double& vy) {
    const double c = std::cos(angle), s = std::sin(angle);
    vx = s * r.Get(VM::ShearY, 9) + c * r.Get(VM::ShearX, 9);
    vy = -s * r.Get(VM::ShearX, 11) + c * r.Get(VM::ShearY, 11);
}

// The capacities and ratios of column m by JointColumnCapacities, with the
// extents of its section; kept for the chapter's run when asked so.
void Capacities(std::int32_t m, std::int32_t characteristic, double (&cap)[4], double& ratioX, double& ratioY,
                double& extentX, double& extentY) {
    StrongColumnState& st = StrongColumns;
    const bool keep = st.KeepCapacities && characteristic == 0 && m >= 1 && static_cast<std::size_t>(m) < st.Kept.size();
    if (keep && st.Kept[static_cast<std::size_t>(m)].Ready) {
        const StrongColumnState::KeptCapacities& k = st.Kept[static_cast<std::size_t>(m)];
        for (int i = 0; i < 4; ++i) cap[i] = k.Cap[i];
        ratioX = k.RatioX;
        ratioY = k.RatioY;
        extentX = k.ExtentX;
        extentY = k.ExtentY;
        return;
    }
    JointColumnCapacities(m, cap[0], cap[1], cap[2], cap[3], ratioX, ratioY, characteristic);
    const common::WorkPolygonState& wp = common::WorkPolygon;
    extentX = wp.PolygonMaxX - wp.PolygonMinX;
    extentY = wp.PolygonMaxY - wp.PolygonMinY;
    if (keep) {
        StrongColumnState::KeptCapacities& k = st.Kept[static_cast<std::size_t>(m)];
        for (int i = 0; i < 4; ++i) k.Cap[i] = cap[i];
        k.RatioX = ratioX;
        k.RatioY = ratioY;
        k.ExtentX = extentX;
        k.ExtentY = extentY;
        k.Ready = true;
    }
}

}  // namespace

void BeginKeptCapacities() {
    StrongColumnState& st = StrongColumns;
    st.KeepCapacities = true;
    st.Kept.assign(static_cast<std::size_t>(std::max<std::int32_t>(model::Model.ColumnTotal, 0)) + 1, {});
}

void EndKeptCapacities() {
    StrongColumns.KeepCapacities = false;
    StrongColumns.Kept.clear();
}

void StrongColumnJointCheck(std::int32_t column, std::int32_t characteristic, StrongColumnJointResult& joint) {
    StrongColumnState& st = StrongColumns;
    const model::ProjectModel& m = model::Model;
    const VM& col = model::WorkBuffers.Vertical[0];
    const std::int32_t topJoint = col.Get(VM::TopJoint), above = col.Get(VM::MemberAbove);
    const int wallBits = col.Get(VM::WallDirection);
    const std::int32_t e0 = joint.BeamCount;
    joint = StrongColumnJointResult{};
    const std::int32_t number = m.ColumnTable[column].Number;
    const std::int32_t n = number % ColumnDivisor(), s = number / ColumnDivisor();
    const std::int32_t kind = ColumnSectionKind(column);
    int w = 0;
    if (kind == 1) {
        joint.ColumnAngle = n >= 1 && n <= 10001 ? m.NodeTable[n].Angle : 0;
        w = (wallBits & 1) != 0 ? 1 : (wallBits & 2) != 0 ? 2 : 0;
    }

    std::int32_t k = 0;
    for (const std::int32_t L : BeamsAtJoint(topJoint)) {
        const JointBeamFields& f = JointBeam(L);
        if (JointSettings.CantileverOption == 0 && f.SupportCase > 2 && f.KindCode2 < 2) continue;
        if (e0 > 0 && f.PanelMark > 0) continue;
        const int e = f.EndNode2 == topJoint ? 2 : 1;
        const model::BeamEntry& be = m.BeamTable[L];
        const double angle = BeamAngle(L);
        if (joint.BeamDepth < be.Depth && be.Depth < 150) joint.BeamDepth = be.Depth;
        if (be.LineAxis > 2000 && w == 2) joint.CodeX = ExemptWallWeakDirection;
        if (be.LineAxis < 2000 && w == 1) joint.CodeY = ExemptWallWeakDirection;
        KR kmx;
        rt::Get(model::BeamRebarFileNo, L, kmx);
        const double b = be.Width;
        const double h = be.Depth + (be.V9 > 0 && (e == 1 ? be.V10 : be.V11) > 0 ? be.V9 : 0);
        const bool strip = IsStrip(L);
        double t108 = strip ? 0.0 : PairArea(kmx, T108, false, b);
        const double b112 = PairArea(kmx, B112, strip, b), s116 = S116Area(kmx, strip, b);
        const double t128 = PairArea(kmx, T128, strip, b), b132 = PairArea(kmx, B132, strip, b);
        const double t136 = PairArea(kmx, T136, strip, b), b140 = PairArea(kmx, B140, strip, b);
        double TN = 0, TNe = 0, BN = 0;
        Neighbour(L, f.PreviousSegment, 2, e == 1, b, t108, TN, TNe, BN);
        Neighbour(L, f.NextSegment, 1, e == 2, b, t108, TN, TNe, BN);
        const double bottom = b112 + (e == 1 ? b132 : b140) + BN;
        const double top = s116 + t108 + (e == 1 ? t128 : t136) + TNe + TN;
        ++k;
        Slot(st.JointBeamRow, k) = L;
        Slot(st.JointBeamAngle, k) = angle;
        Slot(st.JointBeamEnd, k) = e;
        Slot(st.JointBeamMomentPos, k) = 0;
        Slot(st.JointBeamMomentNeg, k) = 0;
        common::SetElementMaterial(be.MaterialNumber);
        double Mt = 0, Mb = 0;
        shear_punching::RectMomentCapacity(b, h, top, Mt, characteristic);
        shear_punching::RectMomentCapacity(b, h, bottom, Mb, characteristic);
        // The top bars resist the negative sense at a first end and the
        // bottom bars the positive; the other way round at a second end.
        if (e == 1) {
            st.JointBeamMomentNeg[static_cast<std::size_t>(k)] = -Mt;
            st.JointBeamMomentPos[static_cast<std::size_t>(k)] = Mb;
        } else {
            st.JointBeamMomentPos[static_cast<std::size_t>(k)] = Mt;
            st.JointBeamMomentNeg[static_cast<std::size_t>(k)] = -Mb;
        }
    }
    joint.BeamCount = k;

    double uX = 0, uY = 0, rX = 0, rY = 0, extentX = 0, extentY = 0;
    if (above > 0) {
        Capacities(above, characteristic, joint.UpCap, uX, uY, extentX, extentY);
        joint.UpperLabel = common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[above].Number, ColumnDivisor());
    }
    Capacities(column, characteristic, joint.Cap, rX, rY, extentX, extentY);

    const std::int32_t r = st.JointTableRow;
    for (std::int32_t i = 1; i <= k; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const double J = std::fabs(st.JointBeamAngle[u] + joint.ColumnAngle / DegreesPerRadian);
        Slot(st.JointBeamDirection, i) = J < 0.52 ? 1 : J > 1.04 ? 2 : 4;
        double c = std::fabs(std::cos(J)), sn = std::fabs(std::sin(J));
        if (c > 0.999) sn = 0;
        else if (sn > 0.999) c = 0;
        const double pos = st.JointBeamMomentPos[u], neg = st.JointBeamMomentNeg[u];
        joint.BeamXPos += c * pos;
        joint.BeamXNeg += c * neg;
        joint.BeamYPos += sn * pos;
        joint.BeamYNeg += sn * neg;
        if (r > 0 && r <= 10) {
            const int e = st.JointBeamEnd[u];
            auto& row = st.JointMomentTable[r];
            row[1] = st.JointBeamRow[u];
            row[e + 1] += c * pos;
            row[e + 3] += c * neg;
            row[e + 5] += sn * pos;
            row[e + 7] += sn * neg;
        }
    }

    // Exemptions, a later rule over an earlier one.
    if (uX <= 0.10 && rX <= 0.10) {
        joint.SmallAxialX = 1;
        joint.CodeX = ExemptLowAxialForce;
    }
    if (uY <= 0.10 && rY <= 0.10) {
        joint.SmallAxialY = 1;
        joint.CodeY = ExemptLowAxialForce;
    }
    if (kind == 1) {
        if (w == 2) joint.CodeX = ExemptWallWeakDirection;
        if (w == 1) joint.CodeY = ExemptWallWeakDirection;
    } else if (kind == 3) {
        const double dx = extentX, dy = extentY;
        const double ratio = JointSettings.WallAspectRatio;
        if (dy + 0.1 >= ratio * dx) joint.CodeX = ExemptWallWeakDirection;
        if (dx + 0.1 >= ratio * dy) joint.CodeY = ExemptWallWeakDirection;
    }
    const double level = StoreyElevation(s);
    if (m.SeismicLoadLevel + 0.5 > level) joint.CodeX = ExemptBasement;
    if (m.Setting7_6 + 0.5 > level) joint.CodeY = ExemptBasement;
    if (decltype(model::PreparedMembers.Columns)::InRange(column) && model::PreparedMembers.Columns[column].PanelBeamCount > 0)
        joint.CodeX = joint.CodeY = ExemptPanelEndZone;
    const std::int32_t topStorey = TopStorey();
    const bool topLevel = common::Materials.SeismicCodeIndex == 1 ? s >= topStorey || (above == 0 && s == topStorey - 1)
                                                                  : s >= topStorey || above == 0;
    if (topLevel) joint.CodeX = joint.CodeY = ExemptTopLevel;
}

void StrongColumnStoreyRatios() {
    StrongColumnState& st = StrongColumns;
    const model::ProjectModel& m = model::Model;
    const std::int32_t rows = std::min<std::int32_t>(model::SeismicResults.DiaphragmCount, 1111);
    for (std::int32_t j = 0; j <= 1111; ++j) st.ColumnShearX[j] = st.ColumnShearY[j] = st.StrongColumnShearX[j] = st.StrongColumnShearY[j] = 0;
    st.StrongColumnFailure.assign(static_cast<std::size_t>(std::max<std::int32_t>(m.ColumnTotal, 0)) + 1, 0);
    ResetJointBeamIndex();
    const auto add = [&](rt::Table<double, 0, 1111>& t, std::int32_t j, double v) {
        if (j < 0 || j > 1111) throw rt::VbError(9);
        t[j] += v;
    };
    try {
        VM& rec = model::WorkBuffers.Vertical[0];
        if (rt::Files.IsOpen(model::PanelFileNo)) {
            for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
                rt::Get(model::PanelFileNo, w, rec);
                const std::int32_t g = rec.Get(VM::PanelLink);
                const std::int32_t a = decltype(m.BeamTable)::InRange(g) ? m.BeamTable[g].LineAxis : 0;
                double angle = 0;
                if (a > 1000 && a < 2001) angle = std::atan(common::Axes.XAxisTable[a - 1000].Coefficient1);
                else if (a > 2000 && a <= 3000) angle = -std::atan(common::Axes.YAxisTable[a - 2000].Coefficient1);
                double vx = 0, vy = 0;
                PlanShears(rec, angle, vx, vy);
                const std::int32_t j = rec.Get(VM::DiaphragmRow);
                add(st.ColumnShearX, j, vx);
                add(st.StrongColumnShearX, j, vx);
                add(st.ColumnShearY, j, vy);
                add(st.StrongColumnShearY, j, vy);
            }
        }
        for (std::int32_t v = 1; v <= m.ColumnTotal; ++v) {
            rt::Get(model::ColumnFileNo, v, rec);
            rt::Get(model::VerticalRebarFileNo, v, model::WorkBuffers.Rebar[0]);
            st.JointTableRow = 0;
            StrongColumnJointResult j;
            j.BeamCount = 0;
            StrongColumnJointCheck(v, 0, j);
            std::int32_t& fail = st.StrongColumnFailure[static_cast<std::size_t>(v)];
            fail = 0;
            if (j.CodeX == 0 && (j.Cap[0] + j.UpCap[0] < 1.2 * std::fabs(j.BeamXPos) || j.Cap[1] + j.UpCap[1] < 1.2 * std::fabs(j.BeamXNeg)))
                fail |= 1;
            if (j.CodeY == 0 && (j.Cap[2] + j.UpCap[2] < 1.2 * std::fabs(j.BeamYPos) || j.Cap[3] + j.UpCap[3] < 1.2 * std::fabs(j.BeamYNeg)))
                fail |= 2;
            rt::Get(model::ColumnFileNo, v, rec);
            const std::int32_t row = rec.Get(VM::DiaphragmRow);
            const double angle = ColumnSectionKind(v) == 1 ? j.ColumnAngle / 57.295 : 0;
            double vx = 0, vy = 0;
            PlanShears(rec, angle, vx, vy);
            add(st.ColumnShearX, row, vx);
            if ((fail & 1) == 0) add(st.StrongColumnShearX, row, vx);
            add(st.ColumnShearY, row, vy);
            if ((fail & 2) == 0) add(st.StrongColumnShearY, row, vy);
        }
    } catch (const rt::VbError&) {
        // The sums gathered so far decide.
    }
    st.StrongColumnStoreyOk = 1;
    const double lower = model::LowerBasementLevel();
    for (std::int32_t j = 1; j <= rows; ++j) {
        if (st.StrongColumnShearX[j] == 0) st.StrongColumnShearX[j] = 1.0;
        if (st.StrongColumnShearY[j] == 0) st.StrongColumnShearY[j] = 1.0;
        const double level = StoreyElevation(model::SeismicResults.DiaphragmStorey[j]);
        if (!(level > lower)) continue;
        if (st.ColumnShearX[j] > 0 && level > m.SeismicLoadLevel && st.StrongColumnShearX[j] / st.ColumnShearX[j] < 0.70)
            st.StrongColumnStoreyOk = 0;
        if (st.ColumnShearY[j] > 0 && level > m.Setting7_6 && st.StrongColumnShearY[j] / st.ColumnShearY[j] < 0.70)
            st.StrongColumnStoreyOk = 0;
    }
}

void StrongColumnConditionText(std::string& text, std::int32_t code) {
    using common::LangText;
    switch (code) {
        case 1: text = PrintableText(LangText("Perde zayıf yönü koşulu", "Shearwall weak dir. condition")); return;
        case 2: return;
        case 3:
            text = common::Materials.SeismicCodeIndex == 1 ? PrintableText(LangText("Yapı üst kat koşulu", "Bldg. upper level cnd."))
                                                           : PrintableText(LangText("Kolon üst kat koşulu", "Column top level    "));
            return;
        case 4: text = PrintableText(LangText("Nd < 0,10.Ac.fck koşulu", "Nd < 0,10.Ac.fck condition")); return;
        case 5: text = PrintableText(LangText("Bodrum kat", "  Basement")); return;
        case 6: text = PrintableText(LangText("Panel başlığı", "Panel end zone")); return;
        default:
            if (JointSettings.StrongColumnAmplified > 0 && text != " \xF2")
                text = PrintableText(LangText("1/ài kosulu", "1/ài condt."));
            return;
    }
}

}  // namespace dralip::joints
