#include "virmon/checks/strong_column_joint.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "engineering/joints/joint_index.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/check_values.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/seismic/section_capacity.h"
#include "virmon/sheets/arc_centre.h"

namespace virmon {

StrongColumnJointState JointData;

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

constexpr double DegreesPerRadian = 57.2957795;

struct Pair {
    model::I16 count, diameter;
};
constexpr Pair TopThrough{KR::TopHangerCount, KR::TopHangerDiameter};
constexpr Pair Straight{KR::BottomStraightCount, KR::BottomStraightDiameter};
constexpr Pair Bent1{KR::BentUpCount, KR::BentUpDiameter};
constexpr Pair Bent2{KR::SecondBentUpCount, KR::SecondBentUpDiameter};
constexpr Pair StartTop{KR::StartExtraTopCount, KR::StartExtraTopDiameter};
constexpr Pair StartBottom{KR::StartExtraBottomCount, KR::StartExtraBottomDiameter};
constexpr Pair EndTop{KR::EndExtraTopCount, KR::EndExtraTopDiameter};
constexpr Pair EndBottom{KR::EndExtraBottomCount, KR::EndExtraBottomDiameter};

bool IsStrip(std::int32_t beam) { return beam > model::Model.BeamCount; }

// The area of a bar pair (cm²): count x d²/127.3 of an ordinary beam; a slab
// strip's pair is a spacing and gives the area over the width b.
double PairArea(const KR& k, const Pair& p, bool strip, double b) {
    const double n = k.Get(p.count), d = k.Get(p.diameter);
    if (!strip) return BarArea(n, d);
    return n > 0 ? d * d / 127.3 * b / n : 0.0;
}

// Direction of the beam's line (radians), its curve for a curved beam.
double BeamDirection(std::int32_t i) {
    const model::BeamEntry& e = model::Model.BeamTable[i];
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    if (e.V16 != 0) {
        double v = e.V16 / 1000.0;
        if (e.LineAxis < 2000) v = -v;
        double tx = 0, ty = 0;
        return ArcCentrePoints(x1, y1, x2, y2, v, tx, ty);
    }
    if (x2 == x1) return 2 * std::atan(1.0);
    return std::atan((y2 - y1) / (x2 - x1));
}

// The top continuous bars of a neighbour that count for the beam: the
// larger of the two when they meet level at a support the neighbour's bars
// do not run through.
void NeighbourTopBars(std::int32_t neighbour, std::uint8_t sharedBit, double ownOffset, double neighbourOffset, double& A1) {
    if (neighbour < 1 || IsStrip(neighbour) || model::NamedSettingWhole("JointBarOption") != 0) return;
    KR n;
    ReadJointBeamRebar(neighbour, n);
    if (std::fabs(ownOffset - neighbourOffset) >= 10 || (n.Get(KR::TopContinuation) & sharedBit) != 0) return;
    const double a = PairArea(n, TopThrough, false, 0);
    if (a > A1) A1 = a;
}

// What the neighbour beyond the joint adds: its bent bars and its additions
// at the shared support, with its running-through bars where they continue.
void BeyondJoint(std::int32_t neighbour, bool atItsEnd, double b, double& Nbent, double& Ntop, double& Nbot) {
    Nbent = Ntop = Nbot = 0;
    if (neighbour < 1) return;
    KR n;
    ReadJointBeamRebar(neighbour, n);
    const std::uint8_t bit = atItsEnd ? 2 : 1;
    const Pair& top = atItsEnd ? EndTop : StartTop;
    const Pair& bottom = atItsEnd ? EndBottom : StartBottom;
    if (!IsStrip(neighbour)) {
        Nbent = PairArea(n, Bent1, false, 0) + PairArea(n, Bent2, false, 0);
        Ntop = PairArea(n, top, false, 0);
        if ((n.Get(KR::TopContinuation) & bit) != 0) Ntop += PairArea(n, TopThrough, false, 0);
        Nbot = PairArea(n, bottom, false, 0);
        if ((n.Get(KR::BottomContinuation) & bit) != 0) Nbot += PairArea(n, Straight, false, 0);
    } else {
        Nbent = PairArea(n, Bent1, true, b);
        Ntop = PairArea(n, top, true, b);
        Nbot = PairArea(n, bottom, true, b);
        const double s = n.Get(Straight.count);
        if ((n.Get(KR::BottomContinuation) & bit) != 0 && s >= 1) {
            const double d = n.Get(Straight.diameter);
            Nbot += d * d / 127.3 * b / s;
        }
    }
}

void ReadBeam(std::int32_t i, BR& r) {
    auto& d = JointData;
    if (!d.IndexKept || i < 1 || static_cast<std::size_t>(i) >= d.Beams.size()) {
        rt::Get(model::BeamFileNo, i, r);
        return;
    }
    const std::size_t k = static_cast<std::size_t>(i);
    if (!d.BeamRead[k]) {
        rt::Get(model::BeamFileNo, i, d.Beams[k]);
        d.BeamRead[k] = 1;
    }
    r = d.Beams[k];
}

// The beams of joint J, in table order.
void BeamsOf(std::int32_t J, std::int32_t& first, std::int32_t& last) {
    first = 0;
    last = -1;
    const auto& s = engineering::JointIndex.JointStart;
    if (J < 0 || static_cast<std::size_t>(J) + 1 >= s.size()) return;
    first = s[static_cast<std::size_t>(J)];
    last = s[static_cast<std::size_t>(J) + 1] - 1;
}

// The capacities of member m by JointColumnCapacities, kept for the run
// (a run asks for each member twice: as the member and as the one above).
void MemberCapacities(std::int32_t m, std::int32_t basis, double (&out)[4], double& ratioX, double& ratioY,
                      double& extentX, double& extentY) {
    auto& d = JointData;
    auto& kept = basis == 0 ? d.Capacities : d.ClassCapacities;
    const bool keep = d.IndexKept && (basis == 0 || basis == 1) && m >= 1 && static_cast<std::size_t>(m) < kept.size();
    if (keep && kept[static_cast<std::size_t>(m)].Ready) {
        const auto& c = kept[static_cast<std::size_t>(m)];
        for (int k = 0; k < 4; ++k) out[k] = c.Values[k];
        ratioX = c.RatioX;
        ratioY = c.RatioY;
        extentX = c.ExtentX;
        extentY = c.ExtentY;
        return;
    }
    JointColumnCapacities(m, out[0], out[1], out[2], out[3], ratioX, ratioY, basis);
    const auto& wp = common::WorkPolygon;
    extentX = wp.PolygonMaxX - wp.PolygonMinX;
    extentY = wp.PolygonMaxY - wp.PolygonMinY;
    if (keep) {
        auto& c = kept[static_cast<std::size_t>(m)];
        for (int k = 0; k < 4; ++k) c.Values[k] = out[k];
        c.RatioX = ratioX;
        c.RatioY = ratioY;
        c.ExtentX = extentX;
        c.ExtentY = extentY;
        c.Ready = true;
    }
}

}  // namespace

namespace {

// The beams-by-joint lists alone: the shared joint index, built afresh.
void BuildJointLists() {
    engineering::BuildJointIndex();
    JointData.ListsReady = true;
}

}  // namespace

void EnsureJointBeamLists() {
    if (!JointData.ListsReady || !engineering::JointIndex.Ready) BuildJointLists();
}

void BuildJointBeamIndex() {
    BuildJointLists();
    const std::int32_t n = std::min<std::int32_t>(model::Model.BeamTotal, 30001);
    const std::size_t beams = static_cast<std::size_t>(n) + 1;
    JointData.Beams.assign(beams, BR{});
    JointData.BeamRebars.assign(beams, KR{});
    JointData.BeamRead.assign(beams, 0);
    JointData.BeamRebarRead.assign(beams, 0);
    JointData.Capacities.assign(static_cast<std::size_t>(std::max<std::int32_t>(model::Model.ColumnTotal, 0)) + 1,
                                StrongColumnJointState::KeptCapacities{});
    JointData.ClassCapacities = JointData.Capacities;
}

void ReadJointBeamRebar(std::int32_t i, KR& r) {
    auto& d = JointData;
    if (!d.IndexKept || i < 1 || static_cast<std::size_t>(i) >= d.BeamRebars.size()) {
        rt::Get(model::BeamRebarFileNo, i, r);
        return;
    }
    const std::size_t k = static_cast<std::size_t>(i);
    if (!d.BeamRebarRead[k]) {
        rt::Get(model::BeamRebarFileNo, i, d.BeamRebars[k]);
        d.BeamRebarRead[k] = 1;
    }
    r = d.BeamRebars[k];
}

void WriteJointBeamRebar(std::int32_t i, const KR& r) {
    rt::Put(model::BeamRebarFileNo, i, r);
    auto& d = JointData;
    if (d.IndexKept && i >= 1 && static_cast<std::size_t>(i) < d.BeamRebars.size()) {
        d.BeamRebars[static_cast<std::size_t>(i)] = r;
        d.BeamRebarRead[static_cast<std::size_t>(i)] = 1;
    }
}

void StrongColumnJointCheck(std::int32_t member, std::int32_t basis, StrongColumnJoint& joint) {
    if (!JointData.IndexKept) EnsureJointBeamLists();
    VM& col = model::WorkBuffers.Vertical[0];
    rt::Get(model::ColumnFileNo, member, col);
    const double panelFilter = joint.BeamCount;
    joint = StrongColumnJoint{};
    const std::int32_t k = ColumnStoreyOf(member), j = ColumnPositionOf(member);
    const std::int32_t kind = ColumnSectionKindOf(member);
    std::int32_t w = 0;
    if (kind < 2) {
        joint.Angle = j >= 1 && j <= 10001 ? model::Model.NodeTable[j].Angle : 0;
        w = WallDirectionCode(col);
    }
    const std::int32_t J = col.Get(VM::TopJoint);
    const std::int32_t above = col.Get(VM::MemberAbove);
    const bool panelEnd = col.Get(VM::PanelLink) >= 1;
    const double yieldOption = model::Options.BeamYieldOption();

    // The beams at the joint.
    std::int32_t n = 0;
    std::int32_t first = 0, last = -1;
    if (J != 0) BeamsOf(J, first, last);
    BR& beam = model::WorkBuffers.Beam[0];
    KR kmx;
    for (std::int32_t q = first; q <= last; ++q) {
        const std::int32_t i = engineering::JointIndex.BeamsOfJoint[static_cast<std::size_t>(q)];
        const auto& joints = model::PreparedMembers.Beams[i];
        const int e = joints.StartNode == J ? 1 : 2;
        ReadBeam(i, beam);
        if (yieldOption == 0 && beam.Get(BR::EndCondition) > 2 && beam.Get(BR::ColumnOnBeam) < 2) continue;
        if (panelFilter > 0 && beam.Get(BR::PanelRecord) >= 1) continue;
        if (n == MaxJointBeams) {
            WriteCheckError(ColumnLabel(member) + common::LangText(" : birlesimde 100 den fazla kiris var, kontrol disi",
                                                                   " : more than 100 beams at the joint, not checked"));
            joint = StrongColumnJoint{};
            joint.Complete = false;
            return;
        }
        const model::BeamEntry& be = model::Model.BeamTable[i];
        const double theta = BeamDirection(i);
        const double h = be.Depth, b = be.Width;
        if (h < 150 && joint.DeepestBeam < h) joint.DeepestBeam = h;
        if (be.LineAxis >= 2000 && w == 2) joint.CodeX = ExemptWallWeakDirection;
        if (be.LineAxis < 2000 && w == 1) joint.CodeY = ExemptWallWeakDirection;
        ReadJointBeamRebar(i, kmx);
        double depth = h;
        if (be.V9 >= 1 && (e == 1 ? be.V10 : be.V11) >= 1) depth = h + be.V9;
        const bool strip = IsStrip(i);
        const double A1 = strip ? 0.0 : PairArea(kmx, TopThrough, false, b);
        const double A2 = PairArea(kmx, Straight, strip, b);
        const double A3 = PairArea(kmx, Bent1, strip, b) + (strip ? 0.0 : PairArea(kmx, Bent2, false, b));
        const double A4 = PairArea(kmx, StartTop, strip, b), A5 = PairArea(kmx, StartBottom, strip, b);
        const double A6 = PairArea(kmx, EndTop, strip, b), A7 = PairArea(kmx, EndBottom, strip, b);
        double top1 = A1;
        const std::int32_t before = beam.Get(BR::PreviousSpan), after = beam.Get(BR::NextSpan);
        NeighbourTopBars(before, 2, be.StartLevel, before >= 1 ? model::Model.BeamTable[before].EndLevel : 0, top1);
        NeighbourTopBars(after, 1, be.EndLevel, after >= 1 ? model::Model.BeamTable[after].StartLevel : 0, top1);
        double Nbent = 0, Ntop = 0, Nbot = 0;
        if (e == 1) BeyondJoint(before, true, b, Nbent, Ntop, Nbot);
        else BeyondJoint(after, false, b, Nbent, Ntop, Nbot);
        const double Ast = A3 + top1 + (e == 1 ? A4 : A6) + Ntop + Nbent;
        const double Asb = A2 + (e == 1 ? A5 : A7) + Nbot;
        const double topSign = e == 1 ? -1 : 1, bottomSign = -topSign;
        ++n;
        JointData.JointBeams[n] = i;
        JointData.JointBeamAngle[n] = static_cast<float>(theta);
        JointData.JointBeamEnd[n] = static_cast<float>(e);
        common::SetElementMaterial(be.MaterialNumber);
        double Mt = 0, Mb = 0;
        RectMomentCapacity(b, depth, Ast, Mt, basis);
        RectMomentCapacity(b, depth, Asb, Mb, basis);
        Mt *= topSign;
        Mb *= bottomSign;
        float capA = 0, capB = 0;
        for (double v : {Mt, Mb}) {
            if (v > 0) capA = static_cast<float>(v);
            if (v < 0) capB = static_cast<float>(v);
        }
        JointData.JointBeamCapA[n] = capA;
        JointData.JointBeamCapB[n] = capB;
    }
    joint.BeamCount = n;

    // The member above, then the member itself (whose outline stays in work).
    double ratioAboveX = 0, ratioAboveY = 0, ratioX = 0, ratioY = 0;
    double extentX = 0, extentY = 0;
    if (above >= 1) {
        MemberCapacities(above, basis, joint.Above, ratioAboveX, ratioAboveY, extentX, extentY);
        joint.AboveName = ColumnLabel(above);
    }
    MemberCapacities(member, basis, joint.Below, ratioX, ratioY, extentX, extentY);

    // The beam sums.
    const std::int32_t t = JointData.JointTableColumn;
    auto& line = JointData.JointMomentTable[t >= 0 && t <= 10 ? t : 0];
    int mask = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const double theta = std::fabs(joint.Angle / DegreesPerRadian + JointData.JointBeamAngle[i]);
        const std::int32_t dir = theta < 0.52 ? 1 : theta > 1.04 ? 2 : 4;
        JointData.JointBeamDir[i] = dir;
        double c = std::fabs(std::cos(theta)), s = std::fabs(std::sin(theta));
        if (c > 0.999) s = 0;
        else if (s > 0.999) c = 0;
        const double A = JointData.JointBeamCapA[i], B = JointData.JointBeamCapB[i];
        joint.Beams[0] += A * c;
        joint.Beams[1] += B * c;
        joint.Beams[2] += A * s;
        joint.Beams[3] += B * s;
        const int e = static_cast<int>(JointData.JointBeamEnd[i]);
        const int E = e == 2 ? 0 : 1;
        mask |= 1 << (dir == 1 ? E + 1 : dir == 2 ? E + 3 : 5);
        if (t >= 1 && e >= 1) {
            line[1] = JointData.JointBeams[i];
            line[e + 1] += A * c;
            line[e + 3] += B * c;
            line[e + 5] += A * s;
            line[e + 7] += B * s;
        }
    }
    if (t >= 1 && mask < 32) {
        auto clear = [&](int x) {
            if (std::fabs(line[x]) < 0.1) line[x] = 0;
        };
        if ((mask & 2) == 0) { clear(3); clear(5); }
        if ((mask & 4) == 0) { clear(2); clear(4); }
        if ((mask & 8) == 0) { clear(7); clear(9); }
        if ((mask & 16) == 0) { clear(6); clear(8); }
    }

    // Exemptions, a later rule over an earlier one.
    if (ratioAboveX <= 0.1 && ratioX <= 0.1) {
        joint.LowAxialX = 1;
        joint.CodeX = ExemptLowAxialForce;
    }
    if (ratioAboveY <= 0.1 && ratioY <= 0.1) {
        joint.LowAxialY = 1;
        joint.CodeY = ExemptLowAxialForce;
    }
    if (kind == 1) {
        if (w == 2) joint.CodeX = ExemptWallWeakDirection;
        if (w == 1) joint.CodeY = ExemptWallWeakDirection;
    } else if (kind == 3) {
        const double dX = extentX, dY = extentY;
        const double ratio = model::RiskyBuildingAssessment(model::Model) == 1 ? 5.0 : model::Options.Value[12][11];
        if (dY + 0.1 >= ratio * dX) joint.CodeX = ExemptWallWeakDirection;
        if (dX + 0.1 >= ratio * dY) joint.CodeY = ExemptWallWeakDirection;
    }
    if (panelEnd) joint.CodeX = joint.CodeY = ExemptPanelEndZone;
    const double level = StoreyLevelOf(k);
    if (model::Model.SeismicLoadLevel + 0.5 > level) joint.CodeX = ExemptBasement;
    if (model::Model.Setting7_6 + 0.5 > level) joint.CodeY = ExemptBasement;
    const std::int32_t topStorey = BuildingTopStorey();
    const bool top = common::Materials.SeismicCodeIndex == 1 ? k >= topStorey || (k == topStorey - 1 && above < 1)
                                                             : above < 1 || k >= topStorey;
    if (top) joint.CodeX = joint.CodeY = ExemptTopLevel;
}

}  // namespace virmon
