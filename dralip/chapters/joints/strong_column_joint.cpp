/*
 * Checks the strong-column rule at the top joint of a column and sums the shear of the columns
 * that pass it. StrongColumnJointCheck gathers the beams at the joint with their bars, lets the
 * engineering core work out moments and exemptions, and leaves the result partly in its argument
 * and partly in the beam arrays of StrongColumns. StrongColumnStoreyRatios calls it for each
 * column and sorts the shears into the storey sums. Callers must load the column's record into the
 * first vertical buffer beforehand, and the beam arrays last only until the next check.
 */
#include "dralip/chapters/joints/strong_column_joint.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_column_capacities.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "engineering/joints/beam_plan_direction.h"
#include "engineering/joints/joint_capacity_kept.h"
#include "engineering/joints/strong_column_joint_core.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/plan/arc_tangent.h"
#include "dralip/plan/column_shear_section.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

StrongColumnState StrongColumns;

namespace {

using VM = model::VerticalMemberRecord;

// Falls back to 1000, so the divisions by it cannot be by zero. A member number holds the storey
// and the number within it: 3012 with divisor 1000 is storey 3, column 12.
std::int32_t ColumnDivisor() { return model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 1000; }

// A storey outside the table gives level 0 instead of a range error.
double StoreyElevation(std::int32_t s) {
    using Storeys = decltype(model::Model.StoreyTable);
    return Storeys::InRange(s) ? model::Model.StoreyTable[s].Level : 0.0;
}

// A limit of 1 or more can lower the top storey but not raise it: with 8 storeys a limit of 6
// gives 6, a limit of 10 gives 8.
std::int32_t TopStorey() {
    const std::int32_t n = model::Model.StoreyCount, limit = model::Model.Setting4_7;
    return limit >= 1 ? std::min(limit, n) : n;
}

// Grows the array to hold index k, which must not be negative, and never shrinks it. Entries past
// the current beam count are left from earlier joints, so readers must stop at BeamCount. The
// reference holds only until the array grows again.
template <class V>
auto& Slot(V& v, std::int32_t k) {
    if (static_cast<std::size_t>(k) >= v.size()) v.resize(static_cast<std::size_t>(k) + 1);
    return v[static_cast<std::size_t>(k)];
}

// Earthquake shears of a member along the plan axes, its section turned by `angle`.
void PlanShears(const VM& r, double angle, double& vx, double& vy) {
    // The angle is in radians; callers convert a column's degrees first. The results keep their
    // signs, so opposite shears cancel in the storey sums.
    const double c = std::cos(angle), s = std::sin(angle);
    vx = s * r.Get(VM::ShearY, 9) + c * r.Get(VM::ShearX, 9);
    vy = -s * r.Get(VM::ShearX, 11) + c * r.Get(VM::ShearY, 11);
}

// The capacities and ratios of column m by JointColumnCapacities, with the
// extents of its section; kept for the chapter's run when asked so (a
// negative m, the column with its existing bars, is worked out each time).
void Capacities(std::int32_t m, std::int32_t characteristic, double (&cap)[4], double& ratioX, double& ratioY,
                double& extentX, double& extentY) {
    const engineering::KeptJointCapacity k = engineering::KeptOrWorkedJointCapacity(
        StrongColumns.Capacities, m, characteristic, [&](engineering::KeptJointCapacity& c) {
            JointColumnCapacities(m, c.Values[0], c.Values[1], c.Values[2], c.Values[3], c.RatioX, c.RatioY, characteristic);
        });
    engineering::SpreadJointCapacity(k, cap, ratioX, ratioY, extentX, extentY);
}

}  // namespace

// Values kept here do not follow later changes of sections or bars, so each Begin needs its End
// before the project can change.
void BeginKeptCapacities() { StrongColumns.Capacities.Begin(model::Model.ColumnTotal); }

void EndKeptCapacities() { StrongColumns.Capacities.End(); }

// Fills joint for the four senses +X, -X, +Y, -Y. BeamCount and ExistingBars are read as inputs;
// all other fields are overwritten.
void StrongColumnJointCheck(std::int32_t column, std::int32_t characteristic, StrongColumnJointResult& joint) {
    StrongColumnState& st = StrongColumns;
    const model::ProjectModel& m = model::Model;
    // A reference to the shared buffer, not a copy. The joint, the member above and the wall mark
    // are therefore read at once, before later calls can load another record there.
    const VM& col = model::WorkBuffers.Vertical[0];
    const std::int32_t topJoint = col.Get(VM::TopJoint), above = col.Get(VM::MemberAbove);
    // The record's wall mark as stored: 1 a wall in X, 2 in Y, 3 in both;
    // only a wall of one direction has a weak direction to exempt.
    const int wallMark = col.Get(VM::WallDirection);
    // Both inputs are fields of the result itself, so they are saved before the reset on the next
    // line wipes them.
    const bool panelFilter = joint.BeamCount > 0, existing = joint.ExistingBars;
    joint = StrongColumnJointResult{};
    joint.ExistingBars = existing;
    const std::int32_t number = m.ColumnTable[column].Number;
    const std::int32_t n = number % ColumnDivisor(), s = number / ColumnDivisor();
    const std::int32_t kind = ColumnSectionKind(column);
    // Stays 0 for sections other than rectangles, which also keep the angle 0: no weak wall
    // direction is passed on for them.
    int w = 0;
    if (kind == 1) {
        // A number outside the node table's range leaves the section unturned.
        joint.ColumnAngle = n >= 1 && n <= 10001 ? m.NodeTable[n].Angle : 0;
        w = wallMark;
    }

    // The beams at the joint with their bars and their neighbours' bars.
    std::vector<engineering::StrongJointBeamInput> beams;
    // A beam's bars: its design record, or the bars found in it.
    const auto bars = [existing](std::int32_t row, model::BeamRebarRecord& r) {
        rt::Get(model::BeamRebarFileNo, row, r);
        if (!existing) return;
        // UseExistingRebar is given no record of its own and works on the shared buffer. The
        // design record is put there for the call, the result taken out, and the former contents
        // restored for whoever else is using the buffer.
        model::BeamRebarRecord& work = model::WorkBuffers.BeamRebar[0];
        const model::BeamRebarRecord kept = work;
        work = r;
        int kind = 0;
        model::UseExistingRebar(kind, row, 0);
        r = work;
        work = kept;
    };
    for (const std::int32_t L : BeamsAtJoint(topJoint)) {
        const JointBeamFields& f = JointBeam(L);
        if (!engineering::StrongJointBeamTaken(f.SupportCase, f.KindCode2, f.PanelMark, JointSettings.CantileverOption == 0,
                                               panelFilter))
            continue;
        // The end of the beam that lies on this joint; a beam whose second node is elsewhere is
        // taken to meet it with its first.
        const int e = f.EndNode2 == topJoint ? 2 : 1;
        // The segments before and after the beam go along with the bar reader, so that the
        // neighbours' bars can be counted at the support.
        beams.push_back(engineering::StrongJointBeamOf(L, e, f.PreviousSegment, f.NextSegment, m.BeamCount, bars));
        beams.back().Angle = engineering::BeamPlanDirection(m.BeamTable[L], ArcTangentPoint);
    }
    const auto capacity = [characteristic](const engineering::StrongJointBeamInput& b, double width, double depth, double steel) {
        // RectMomentCapacity is not told the material, so the beam's own has to be made current
        // before each call; otherwise the one set last would be used.
        common::SetElementMaterial(b.Material);
        double M = 0;
        shear_punching::RectMomentCapacity(width, depth, steel, M, characteristic);
        return M;
    };
    engineering::StrongJoint core = engineering::StrongJointBeams(beams, JointSettings.NeighbourBarOption == 0, w,
                                                                  engineering::PrinterStrongJointRules, capacity);
    joint.Complete = core.Complete;
    // Leaves with no beams, zero moments and an empty upper label. The beam arrays of
    // StrongColumns still hold the joint before.
    if (!core.Complete) return;

    engineering::StrongJointMember member;
    double extentX = 0, extentY = 0;
    // Without a column above, its moments stay 0 and its label empty, so the column below stands
    // alone against the beams. The extents got here are not used: the member takes those of the
    // column itself.
    if (above > 0) {
        Capacities(existing ? -above : above, characteristic, joint.UpCap, member.RatioAboveX, member.RatioAboveY, extentX, extentY);
        joint.UpperLabel = common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[above].Number, ColumnDivisor());
    }
    Capacities(existing ? -column : column, characteristic, joint.Cap, member.RatioX, member.RatioY, member.ExtentX, member.ExtentY);

    member.AngleDegrees = joint.ColumnAngle;
    member.SectionKind = kind;
    member.WallMarker = w;
    member.WallSideRatio = JointSettings.WallAspectRatio;
    member.PanelEnd = model::PanelEndCountOf(column) > 0;
    member.StoreyLevel = StoreyElevation(s);
    member.BasementLevelX = m.SeismicLoadLevel;
    member.BasementLevelY = m.Setting7_6;
    member.Storey = s;
    member.TopStorey = TopStorey();
    member.HasAbove = above > 0;
    member.Tdy97 = common::Materials.SeismicCodeIndex == 1;
    // A row from 1 to 10 adds this joint's beam moments to that row of the table; any other value,
    // such as the 0 set by the storey pass, passes none.
    const std::int32_t r = st.JointTableRow;
    engineering::StrongJointFinish(core, member, r > 0 && r <= 10 ? &st.JointMomentTable[r] : nullptr,
                                   engineering::PrinterStrongJointRules);

    // Copied only after StrongJointFinish has worked on the core. The core counts beams from 0 and
    // the arrays of StrongColumns from 1, so entry 0 there is unused.
    const auto k = static_cast<std::int32_t>(core.Beams.size());
    joint.BeamCount = k;
    for (std::int32_t i = 1; i <= k; ++i) {
        const engineering::StrongJointBeam& b = core.Beams[static_cast<std::size_t>(i - 1)];
        Slot(st.JointBeamRow, i) = b.Row;
        Slot(st.JointBeamAngle, i) = b.Angle;
        Slot(st.JointBeamEnd, i) = b.End;
        Slot(st.JointBeamMomentPos, i) = b.CapA;
        Slot(st.JointBeamMomentNeg, i) = b.CapB;
        Slot(st.JointBeamDirection, i) = b.Direction;
    }
    joint.BeamXPos = core.Sums[0];
    joint.BeamXNeg = core.Sums[1];
    joint.BeamYPos = core.Sums[2];
    joint.BeamYNeg = core.Sums[3];
    joint.CodeX = core.CodeX;
    joint.CodeY = core.CodeY;
    joint.SmallAxialX = core.LowAxialX;
    joint.SmallAxialY = core.LowAxialY;
    joint.BeamDepth = core.DeepestBeam;
}

// Leaves three results in StrongColumns: the four storey sums, the failure bits of each column and
// StrongColumnStoreyOk.
void StrongColumnStoreyRatios() {
    StrongColumnState& st = StrongColumns;
    const model::ProjectModel& m = model::Model;
    const std::int32_t rows = std::min<std::int32_t>(model::SeismicResults.DiaphragmCount, 1111);
    for (std::int32_t j = 0; j <= 1111; ++j) st.ColumnShearX[j] = st.ColumnShearY[j] = st.StrongColumnShearX[j] = st.StrongColumnShearY[j] = 0;
    // One entry more than there are columns, because it is indexed by the column number from 1.
    st.StrongColumnFailure.assign(static_cast<std::size_t>(std::max<std::int32_t>(m.ColumnTotal, 0)) + 1, 0);
    // Has to come before the first joint check, which looks its beams up by joint.
    ResetJointBeamIndex();
    const auto add = [&](rt::Table<double, 0, 1111>& t, std::int32_t j, double v) {
        // Error 9 is a subscript out of range. The catch below ends the whole pass on it, so
        // members not yet reached add nothing to the sums.
        if (j < 0 || j > 1111) throw rt::VbError(9);
        t[j] += v;
    };
    try {
        VM& rec = model::WorkBuffers.Vertical[0];
        // Panels have no joint check: their shear goes in full into both the total and the strong
        // sums, which raises the ratio of their storey.
        if (rt::Files.IsOpen(model::PanelFileNo)) {
            for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
                rt::Get(model::PanelFileNo, w, rec);
                const std::int32_t g = rec.Get(VM::PanelLink);
                const std::int32_t a = decltype(m.BeamTable)::InRange(g) ? m.BeamTable[g].LineAxis : 0;
                double angle = 0;
                // Axis 1003 is entry 3 of the X axes and 2005 entry 5 of the Y axes; the slope of
                // the axis gives the angle. Any other axis leaves the angle 0.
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
            // Keeps the joint checks of this pass from adding to the moment table.
            st.JointTableRow = 0;
            StrongColumnJointResult j;
            j.BeamCount = 0;
            StrongColumnJointCheck(v, 0, j);
            // A joint with too many beams keeps its column out of the total as well as the strong
            // sum, so it does not shift the ratio.
            if (!j.Complete) continue;
            std::int32_t& fail = st.StrongColumnFailure[static_cast<std::size_t>(v)];
            fail = 0;
            // One insufficient sense fails the direction, and an exempt direction cannot fail.
            // With beams of 10, columns of 11 and 13 fail, since 11 is below 12.
            if (j.CodeX == 0 && (j.Cap[0] + j.UpCap[0] < 1.2 * std::fabs(j.BeamXPos) || j.Cap[1] + j.UpCap[1] < 1.2 * std::fabs(j.BeamXNeg)))
                fail |= 1;
            if (j.CodeY == 0 && (j.Cap[2] + j.UpCap[2] < 1.2 * std::fabs(j.BeamYPos) || j.Cap[3] + j.UpCap[3] < 1.2 * std::fabs(j.BeamYNeg)))
                fail |= 2;
            // The check works through shared buffers, so the record is read again before its
            // shears are used.
            rt::Get(model::ColumnFileNo, v, rec);
            const std::int32_t row = rec.Get(VM::DiaphragmRow);
            const double angle = ColumnSectionKind(v) == 1 ? j.ColumnAngle / 57.295 : 0;
            double vx = 0, vy = 0;
            PlanShears(rec, angle, vx, vy);
            // The total takes each checked column, the strong sum only those passing in that
            // direction. Two columns with 60 and 40, the second failing, give 60 / 100 = 0.60,
            // below the limit of 0.70.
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
        // The 1.0 is written back into the sums, so it is also the value the storey table prints.
        if (st.StrongColumnShearX[j] == 0) st.StrongColumnShearX[j] = 1.0;
        if (st.StrongColumnShearY[j] == 0) st.StrongColumnShearY[j] = 1.0;
        const double level = StoreyElevation(model::SeismicResults.DiaphragmStorey[j]);
        // Storeys at or below the lower basement level have no say in the verdict.
        if (!(level > lower)) continue;
        // Each direction has its own basement level, and a storey without positive shear is passed
        // over, which also avoids a division by zero.
        if (st.ColumnShearX[j] > 0 && level > m.SeismicLoadLevel && st.StrongColumnShearX[j] / st.ColumnShearX[j] < 0.70)
            st.StrongColumnStoreyOk = 0;
        if (st.ColumnShearY[j] > 0 && level > m.Setting7_6 && st.StrongColumnShearY[j] / st.ColumnShearY[j] < 0.70)
            st.StrongColumnStoreyOk = 0;
    }
}

// The text is both input and output: the codes without a wording of their own leave the caller's
// text standing.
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
            // With amplified strong columns the wording replaces an insufficiency text, while the
            // plain mark of a satisfied joint is kept.
            if (JointSettings.StrongColumnAmplified > 0 && text != " \xF2")
                text = PrintableText(LangText("1/ài kosulu", "1/ài condt."));
            return;
    }
}

}  // namespace dralip::joints
