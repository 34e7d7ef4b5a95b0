/*
 * Sums the capacity moments of columns, walls and beam chains per joint and storey, and stages
 * them as a framed text table in the main window's List1. The input builders turn the member
 * records of CapacityRun and the results in Capacity into plain one-based lists,
 * JointAndStoreySums writes their sums into JointMoments and JointReport, and StageJointTable
 * prints from those two. ReportJointMomentCapacity drives this and then hands the storey loads to
 * PlasticCapacities and the result to ReportBalancedCapacity. The capacity run has to fill
 * CapacityRun and Capacity first, since the builders index them by member number.
 */
#include "virmon/capacity/joint_moment_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/capacity/joint_moment_sums.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "virmon/capacity/balanced_capacity_report.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

JointReportState JointReport;

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;
using model::CapacityValue;

// A number outside ColumnTable reads as material 0 instead of raising, so WallInputs can pass a
// beam's end column links unchecked.
std::int32_t ColumnMaterial(std::int32_t c) {
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].MaterialNumber : 0;
}
std::int32_t BeamMaterial(std::int32_t b) {
    return model::Model.BeamTable.InRange(b) ? model::Model.BeamTable[b].MaterialNumber : 0;
}

// "Ä" repeated n times.
std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

// One direction's loading as PlasticCapacities takes it: Vt holds the Load, Mot the Moment and
// lowest the First of the BaseStoreyLoads.
struct StoreyLoading {
    double Vt = 0, Mot = 0;
    std::int32_t lowest = 0;
};

// Each direction starts above its own basement top level, so the X and Y loadings may begin at
// different storeys.
StoreyLoading Loading(bool x) {
    const engineering::BaseStoreyLoads l = engineering::StoreyLoadsAbove(
        model::SeismicResults, x, x ? CapacityRun.In.BasementTopLevelX : CapacityRun.In.BasementTopLevelY);
    return {l.Load, l.Moment, l.First};
}

// Element c of the list is column c and element 0 stays at its defaults. The max keeps a negative
// count from turning into a huge size.
std::vector<engineering::JointMomentColumn> ColumnInputs() {
    const double n = AssessmentLiveLoadShare();
    std::vector<engineering::JointMomentColumn> in(static_cast<std::size_t>(std::max(CapacityRun.In.ColumnCount, 0)) + 1);
    for (std::int32_t c = 1; c <= CapacityRun.In.ColumnCount; ++c) {
        const V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
        engineering::JointMomentColumn& e = in[static_cast<std::size_t>(c)];
        e.Number = model::Model.ColumnTable[c].Number;
        e.Material = ColumnMaterial(c);
        // Columns of a kind other than 1 go in with angle 0.
        e.Angle = ColumnKindOf(c) == 1 ? ColumnAngleOf(c) : 0;
        e.TopJoint = rec.Get(V::TopJoint), e.BottomJoint = rec.Get(V::BottomJoint);
        e.Row = rec.Get(V::DiaphragmRow);
        e.Height = rec.Get(V::Height);
        // Load case 1 in full plus the live-load share of case 2: with 400, 100 and a share of 0.3
        // this gives 430.
        const double Ng = rec.Get(V::AxialForce, 1) + n * rec.Get(V::AxialForce, 2);
        const model::MemberCapacityRecord& cap = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
        for (int k = 1; k <= 4; ++k) {
            // Each direction case adds its own capacity axial force to the gravity force, so the
            // curves are read at up to four different axial forces. Both curves are read for every
            // case; the choice between them is left to SumJointMoments.
            const double N = Ng + cap.Get(CapacityValue(CR::CapacityAxial, k));
            e.Curve1[static_cast<std::size_t>(k)] = CurveMoment(c, 1, N);
            e.Curve2[static_cast<std::size_t>(k)] = CurveMoment(c, 2, N);
        }
    }
    return in;
}

// One-based like ColumnInputs. The joints at the panel's ends and the materials come from the beam
// that the wall's PanelLink names, the rest from the wall's own record and its capacity record.
std::vector<engineering::JointMomentWall> WallInputs() {
    std::vector<engineering::JointMomentWall> in(static_cast<std::size_t>(std::max(CapacityRun.In.WallCount, 0)) + 1);
    for (std::int32_t w = 1; w <= CapacityRun.In.WallCount; ++w) {
        const V& rec = CapacityRun.Walls[static_cast<std::size_t>(w)];
        engineering::JointMomentWall& e = in[static_cast<std::size_t>(w)];
        const std::int32_t p = rec.Get(V::PanelLink);
        // Stands in for the beam when the link is outside 1..BeamCount, so the joint and column
        // links below are read from an empty record instead of past the table.
        static const B none{};
        const B& beam = p >= 1 && p <= CapacityRun.In.BeamCount ? CapacityRun.Beams[static_cast<std::size_t>(p)] : none;
        e.Row = rec.Get(V::DiaphragmRow);
        // Rounded to the nearest whole number, because a plain conversion would cut a stored
        // 16.9999 to joint 16 instead of 17.
        e.FirstAlternate = static_cast<std::int32_t>(std::lround(rec.Get(V::WallFirstJoint)));
        e.SecondAlternate = static_cast<std::int32_t>(std::lround(rec.Get(V::WallSecondJoint)));
        e.BeamStartJoint = beam.Get(B::StartNode), e.BeamEndJoint = beam.Get(B::EndNode);
        e.TopJoint = rec.Get(V::TopJoint), e.BottomJoint = rec.Get(V::BottomJoint);
        e.Material = BeamMaterial(p);
        e.StartColumnMaterial = ColumnMaterial(beam.Get(B::StartColumn));
        e.EndColumnMaterial = ColumnMaterial(beam.Get(B::EndColumn));
        e.Length = rec.Get(V::Height);
        const WR& cap = Capacity.WallCapacities[static_cast<std::size_t>(w)];
        for (int k = 1; k <= 4; ++k) e.Moment[static_cast<std::size_t>(k)] = cap.Get(CapacityValue(WR::CapacityMoment, k));
    }
    return in;
}

// One-based list of the beams, each with its chain end, end joints, end moments and direction
// shares.
std::vector<engineering::JointMomentBeam> BeamInputs() {
    const CapacityInputs& in = CapacityRun.In;
    std::vector<engineering::JointMomentBeam> beams(static_cast<std::size_t>(std::max(in.BeamCount, 0)) + 1);
    for (std::int32_t c = 1; c <= in.BeamCount; ++c) {
        const B& rec = CapacityRun.Beams[static_cast<std::size_t>(c)];
        engineering::JointMomentBeam& e = beams[static_cast<std::size_t>(c)];
        // A beam with a panel record hands over just this flag and keeps defaults elsewhere.
        // WallInputs reads the joints of such a beam through the wall's link.
        e.Panel = rec.Get(B::PanelRecord) >= 1;
        if (e.Panel) continue;
        const BR& cap = Capacity.BeamEndCapacities[static_cast<std::size_t>(c)];
        e.ChainLast = cap.Get(BR::ChainLastBeam);
        e.StartColumn = rec.Get(B::StartColumn), e.StartJoint = rec.Get(B::StartNode);
        e.EndColumn = rec.Get(B::EndColumn), e.EndJoint = rec.Get(B::EndNode);
        e.Material = BeamMaterial(c);
        const std::int32_t t = model::MemberStorey(model::Model.BeamTable[c].Number, in.BeamDivisor);
        // The storey is worked out from the member number; one outside StoreyTable gives level 0.
        e.Level = model::Model.StoreyTable.InRange(t) ? model::Model.StoreyTable[t].Level : 0.0f;
        e.ShareX = cap.Get(BR::ShareX), e.ShareY = cap.Get(BR::ShareY);
        for (int k = 1; k <= 4; ++k) {
            e.MomentI[static_cast<std::size_t>(k)] = cap.Get(CapacityValue(BR::CapacityMomentLeft, k));
            e.MomentJ[static_cast<std::size_t>(k)] = cap.Get(CapacityValue(BR::CapacityMomentRight, k));
        }
    }
    return beams;
}

// The joint and storey sums of the columns, walls and beam chains; a joint
// past the tables or a row past the storey rows raises error 9.
void JointAndStoreySums() {
    JointReportState& J = JointReport;
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    const std::vector<engineering::JointMomentColumn> columns = ColumnInputs();
    const std::vector<engineering::JointMomentWall> walls = WallInputs();
    const std::vector<engineering::JointMomentBeam> beams = BeamInputs();
    engineering::JointMomentInputs in;
    in.Columns = columns, in.Walls = walls, in.Beams = beams;
    // Both tables are written for every joint below, so the shorter one sets the count. With their
    // starting sizes of 20001 and 30001 rows the last joint is 20000.
    in.JointCount = static_cast<std::int32_t>(std::min(jc.LastJoint(), jb.LastJoint()));
    in.Basement = model::LowerBasementLevel();
    in.BaseLevelX = static_cast<float>(CapacityRun.In.BasementTopLevelX);
    in.BaseLevelY = static_cast<float>(CapacityRun.In.BasementTopLevelY);
    const engineering::JointMomentSums s = engineering::SumJointMoments(
        in, {J.StoreyColumnMoments, J.StoreyExistingColumnMoments, J.SoftStoreyCapacityX, J.SoftStoreyCapacityY},
        engineering::ScreenJointMomentRules);
    // Raised before the copy below, so on an error the joint tables still hold the zeros set by
    // ReportJointMomentCapacity instead of partial sums.
    if (s.LeftOut > 0) rt::Raise(rt::ErrSubscript);
    for (long j = 1; j <= in.JointCount; ++j)
        for (std::size_t k = 0; k <= 4; ++k) {
            // Slot 0 is copied with the four direction sums, as the table below finds its rows by
            // that label. Slots 5 to 8 of the beam table are left alone.
            jc[j][k] = s.Column[static_cast<std::size_t>(j)][k];
            jb[j][k] = s.Beam[static_cast<std::size_t>(j)][k];
        }
    J.FramedBeamCount = s.FramedChains;
    J.LabelledJointCount = s.LabelledJoints;
    J.BeamCapacityTotalX = static_cast<float>(s.BeamTotalX);
    J.BeamCapacityTotalY = static_cast<float>(s.BeamTotalY);
    for (std::size_t k = 0; k <= 4; ++k) J.ArrangedBeamSums[k] = s.JointBeamSums[k];
}

// Prints one row per labelled joint, with the four direction cases side by side. Any reportFlag
// except -1 gives the table; the closing line of beam sums needs 0.
void StageJointTable(ZovMain* w, std::int32_t reportFlag) {
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    const float F = common::NumberText.MomentUnitFactor;
    if (reportFlag != -1 && w != nullptr) {
        gui::ListBox& l = w->List1;
        l.AddItem(common::LangText("KOLON UÇLARINDA KİRİŞ-KOLON MOMENT KAPASİTE KONTROLU", "COLUMN-BEAM JOINTS MOMENT CAPACITY CHECK"));
        std::string top = "\xDA" + Rule(6);
        // A direction cell is 27 wide: 18 for the two compared sums, 1 for the divider and 8 for
        // the last sum. The frame lines and the rows must keep to these widths or the columns
        // drift apart.
        for (int k = 0; k < 4; ++k) top += "\xC2" + Rule(27);
        l.AddItem(top + "\xBF");
        l.AddItem(common::LangText(
            "\xA1 KOLON\xA1           (-X)            \xA1           (+X)            \xA1           (-Y)            \xA1           (+Y)            \xA1",
            "\xA1" "COLUMN\xA1           (-X)            \xA1           (+X)            \xA1           (-Y)            \xA1           (+Y)            \xA1"));
        l.AddItem("\xA1   NO \xA1   \xE4Mc      \xE4Mb   >    \xE4Mb \xA1   \xE4Mc      \xE4Mb   >    \xE4Mb \xA1   \xE4Mc      \xE4Mb   >    \xE4Mb \xA1   \xE4Mc      \xE4Mb   >    \xE4Mb \xA1");
        std::string sep = "\xC3" + Rule(6);
        for (int k = 0; k < 4; ++k) sep += "\xC5" + Rule(18) + "\xC2" + Rule(8);
        l.AddItem(sep + "\xB4");
        for (long j = 1; j <= jc.LastJoint(); ++j) {
            // A label of 0 means the joint got no column, so it has no row.
            if (!(jc[j][0] > 0)) continue;
            // The letter, then the label padded and cut to five characters:
            // six under the "COLUMN" heading.
            const std::string name =
                common::ElementName(static_cast<std::int32_t>(jc[j][0]), model::Model.ColumnDivisor) + "   ";
            std::string line = "\xA1" + common::ElementLetter("S") + name.substr(0, 5) + "\xA1";
            for (std::size_t k = 1; k <= 4; ++k) {
                // Slot k + 4 holds the beam sum before the joint balancing and slot k the one
                // after; for case 2 these are slots 6 and 2. A joint past the beam table counts as
                // 0.
                const float mc = jc[j][k], before = j <= jb.LastJoint() ? jb[j][k + 4] : 0.0f;
                const float after = j <= jb.LastJoint() ? jb[j][k] : 0.0f;
                // The mark compares the unscaled, unrounded sums, and equal sums get " >". At a
                // unit factor of 1, 100.001 against 100.004 therefore shows " <" between two
                // figures that both print as 100.00. The widths add up as 8 + 2 + 8 = 18.
                line += common::FieldNum(static_cast<float>(F * mc), 8, 2) + (mc >= before ? " >" : " <") +
                        common::FieldNum(static_cast<float>(F * before), 8, 2) + "\xA1" +
                        common::FieldNum(static_cast<float>(F * after), 8, 2) + "\xA1";
            }
            l.AddItem(line);
        }
        std::string bottom = "\xC0" + Rule(6);
        for (int k = 0; k < 4; ++k) bottom += "\xC1" + Rule(18) + "\xC1" + Rule(8);
        l.AddItem(bottom + "\xD9");
    }
    const JointReportState& J = JointReport;
    if (reportFlag == 0 && w != nullptr) {
        // Lines the sums up with the table. The first cell covers positions 8 to 34, and 21 blanks
        // plus a 14-character field end there; 14 more blanks give the 28-character step from one
        // cell to the next.
        std::string line(21, ' ');
        for (std::size_t k = 1; k <= 4; ++k) {
            if (k > 1) line += std::string(14, ' ');
            line += "\xE4Mb=" + common::FieldNum(static_cast<double>(F) * J.ArrangedBeamSums[k], 10, 2);
        }
        w->List1.AddItem(line);
    }
}

}  // namespace

// Sizes the four storey tables alike, with rows 0 to DiaphragmCount: 5 diaphragms give 6 rows, and
// a negative count still gives row 0.
void ResetJointStoreyTables() {
    const std::size_t rows = static_cast<std::size_t>(std::max(model::SeismicResults.DiaphragmCount, 0)) + 1;
    JointReportState& J = JointReport;
    J.StoreyColumnMoments.assign(rows, {});
    J.StoreyExistingColumnMoments.assign(rows, {});
    J.SoftStoreyCapacityX.assign(rows, 0.0f);
    J.SoftStoreyCapacityY.assign(rows, 0.0f);
}

// Runs the joint check in a fixed order: clear, sum, stage, then the balanced capacity. The early
// returns leave without a report, and the first two leave all state as it was.
void ReportJointMomentCapacity(std::int32_t mode, std::int32_t reportFlag) {
    const CapacityInputs& in = CapacityRun.In;
    if (mode == 1 && in.RetrofitProject == 0) return;
    // The member records of the capacity run that every caller makes first.
    if (CapacityRun.Columns.size() != static_cast<std::size_t>(in.ColumnCount) + 1 ||
        CapacityRun.Curves.size() != CapacityRun.Columns.size())
        return;
    JointReportState& J = JointReport;
    ++J.Runs;
    J.FramedBeamCount = 0;
    J.LabelledJointCount = 0;
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    // The column rows are cleared whole, but in the beam rows just slots 0 to 4, because slots 5
    // to 8 hold the sums from before the balancing that StageJointTable still prints.
    for (long j = 1; j <= jc.LastJoint(); ++j) jc[j] = {};
    for (long j = 1; j <= jb.LastJoint(); ++j)
        for (std::size_t k = 0; k <= 4; ++k) jb[j][k] = 0;
    const StoreyLoading x = Loading(true), y = Loading(false);
    // Without a storey moment in either direction there is nothing to compare. The joint tables
    // and counts are already zero by then, and the run has been counted.
    if (x.Mot == 0 || y.Mot == 0) return;
    // WriteCapacityFiles sizes these tables itself; this covers a call where they are still empty.
    if (J.StoreyColumnMoments.empty()) ResetJointStoreyTables();
    // The arranged beam sums stay 0 where no joint carries a label.
    JointAndStoreySums();
    ZovMain* w = MainWindow();
    // The list is emptied even when reportFlag is -1 and no table follows, so it can't keep lines
    // of an earlier run. Without a window the sums are still computed.
    if (w != nullptr) w->List1.Clear();
    if (J.LabelledJointCount > 0) StageJointTable(w, reportFlag);
    const BalancedCapacitySums sums = PlasticCapacities(x.Vt, x.Mot, x.lowest, y.Vt, y.Mot, y.lowest);
    // The seismic report keeps the ratios of a design-bar run, at least 1.4.
    if (mode == 0 && reportFlag == -1) {
        // Read after PlasticCapacities has run. A ratio of 1.25 is kept as 1.4, while 2.1 stays
        // 2.1.
        DesignRuns.JointCapacityRatioX = std::max(static_cast<double>(BalancedCapacity.LinearPerformanceRatioX), 1.4);
        DesignRuns.JointCapacityRatioY = std::max(static_cast<double>(BalancedCapacity.LinearPerformanceRatioY), 1.4);
    }
    ReportBalancedCapacity(mode, reportFlag, sums);
}

}  // namespace virmon
