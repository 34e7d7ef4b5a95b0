/*
 * Derives per-member data and building-wide flags from the project model and its result files, in
 * a fixed series of passes started by PrepareElementRecords. Each pass writes to PreparedMembers,
 * BuildingClass or PrepWork, and later passes read what earlier ones left there. End nodes and the
 * highest node number come first, because the beam outlines and joint arrays depend on them. Joint
 * positions are summed over members and then averaged, while the system bits gather findings from
 * several passes. The final beam pass also changes the model itself, so its place in the series
 * matters.
 */
#include "model/passes/member_preparation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/blank_state.h"
#include "platform/rt/filetable.h"
#include "model/passes/member_preparation_work.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/option_flags.h"

namespace model {

PreparedMemberState PreparedMembers;
BuildingClassState BuildingClass;
PreparationWork PrepWork;

namespace {

constexpr double DegPerRad = 57.29577951308230;

// The bits are held in a double, so they pass through an integer to be combined. Setting a bit
// twice is harmless, and earlier ones stay: 4 followed by 8 gives 12.
void SetSystemBit(int bit) {
    const auto v = static_cast<long long>(BuildingClass.SystemBits);
    BuildingClass.SystemBits = static_cast<double>(v | bit);
}

int OptionBits(int line, int k) { return static_cast<int>(Options.Value[line][k]); }

// Step 1: columns standing on footings: continuous footings and single
// footings carry columns; tie beams only name the columns they tie.
void MarkFoundationBeams() {
    const long n20 = ResultFiles.FoundationRecordCount;
    if (n20 < 1) return;
    FoundationRecord r;
    for (long k = 1; k <= n20; ++k) {
        rt::Get(FoundationFileNo, k, r);
        const int kind = r.Get(FoundationRecord::FoundationKind);
        if (kind != ContinuousFootingKind && kind != SingleFootingKind) continue;
        // Either column may be absent, shown by a number below 1. The flag below is raised for the
        // footing even if both are.
        for (const long c : {long(r.Get(FoundationRecord::ColumnA)), long(r.Get(FoundationRecord::ColumnB))})
            if (c >= 1) PreparedMembers.Columns[c].OnFoundationBeam = 1;
        BuildingClass.FoundationBeamFlags = 1;
    }
    // A first slab foundation with both values set overrides the building flag, but the marks on
    // individual columns remain.
    const SlabFoundationEntry& raft = Model.SlabFoundationTable[1];
    if (raft.V1 >= 1 && raft.V2 >= 1) BuildingClass.FoundationBeamFlags = 0;
}

// Step 2: corner spans of the floor slabs.
void FloorSpans() {
    for (long f = 1; f <= Model.FloorCount; ++f) {
        const FloorEntry& e = Model.FloorTable[f];
        const auto cross = [](int32_t a, int32_t b, double& x, double& y) {
            x = common::AxisCrossX(a, b);
            y = common::AxisCrossY(a, b);
        };
        double x1, y1, x2, y2, x3, y3, x4, y4;
        // The corners run round the floor, so 1-2 faces 3-4 and 2-3 faces 1-4.
        cross(e.V9, e.V11, x1, y1);
        cross(e.V10, e.V11, x2, y2);
        cross(e.V10, e.V12, x3, y3);
        cross(e.V9, e.V12, x4, y4);
        const float l12 = common::Hypot(x2 - x1, y2 - y1);
        const float l34 = common::Hypot(x3 - x4, y3 - y4);
        const float l14 = common::Hypot(x4 - x1, y4 - y1);
        const float l23 = common::Hypot(x3 - x2, y3 - y2);
        FloorDerived& d = PreparedMembers.Floors[f];
        // Each span is the mean of two opposite edges, so a tapering floor with edges of 6.0 and
        // 5.0 gets 5.5. The separate edges are stored as well.
        d.SpanA = static_cast<float>((static_cast<double>(l12) + l34) / 2);
        d.SpanB = static_cast<float>((static_cast<double>(l23) + l14) / 2);
        d.Edge14 = l14;
        d.Edge12 = l12;
        d.Edge23 = l23;
        d.Edge34 = l34;
    }
}

// Step 4: beams on which a column-less end of another beam rests.
void BeamsCarryingBeams() {
    BeamRecord r;
    for (long c = 1; c <= Model.BeamCount; ++c) {
        rt::Get(BeamFileNo, c, r);
        if (r.Get(BeamRecord::PanelRecord) != 0) continue;
        // An end counts only if it has no column and names two cross beams, the first with V15
        // zero; then both are marked. One cross beam alone marks neither.
        const auto end = [&](I16 column, I16 cross1, I16 cross2) {
            const long b1 = r.Get(cross1), b2 = r.Get(cross2);
            if (r.Get(column) == 0 && b1 >= 1 && Model.BeamTable[b1].V15 == 0 && b2 >= 1) {
                PreparedMembers.Beams[b1].CarriesBeam = 1;
                PreparedMembers.Beams[b2].CarriesBeam = 1;
            }
        };
        end(BeamRecord::StartColumn, BeamRecord::StartCrossBeam1, BeamRecord::StartCrossBeam2);
        end(BeamRecord::EndColumn, BeamRecord::EndCrossBeam1, BeamRecord::EndCrossBeam2);
    }
}

// Step 5: end nodes, the spans of each continuous beam (the run of
// consecutive beams with one Number) and whether stored outlines are used.
void ContinuousBeams() {
    const ProjectModel& m = Model;
    PreparationWork& w = PrepWork;
    w.NodeMax = 0;
    long stored = 0;
    BeamRecord r, first, last;
    for (long n = 1; n <= m.BeamTotal;) {
        long j = n;
        while (j < m.BeamTotal && m.BeamTable[j + 1].Number == m.BeamTable[n].Number) ++j;
        rt::Get(BeamFileNo, n, first);
        rt::Get(BeamFileNo, j, last);
        for (long d = n; d <= j; ++d) {
            rt::Get(BeamFileNo, d, r);
            BeamDerived& b = PreparedMembers.Beams[d];
            b.StartNode = r.Get(BeamRecord::StartNode);
            b.EndNode = r.Get(BeamRecord::EndNode);
            // The highest node at any beam end; it later sizes the trimming index and the joint
            // arrays.
            w.NodeMax = std::max({w.NodeMax, int32_t(b.StartNode), int32_t(b.EndNode)});
            if (r.HasStoredOutline()) ++stored;
            b.FirstSpan = static_cast<int16_t>(n);
            b.LastSpan = static_cast<int16_t>(j);
            // The neighbours beyond the run come from its first and last records, so each beam in
            // the run gets the same two values.
            b.SpanBefore = first.Get(BeamRecord::PreviousSpan);
            b.SpanAfter = last.Get(BeamRecord::NextSpan);
        }
        n = j + 1;
    }
    // One choice for the whole model: of 10 beams, 6 with stored outlines switch to them, 5 do
    // not.
    w.UseStoredOutlines = stored > m.BeamTotal * 0.5;
}

// Step 8: set-up of the later passes.
void SetUpLaterPasses() {
    BuildingClassState& bc = BuildingClass;
    PreparationWork& w = PrepWork;
    // Leaves room for 100 nodes above the highest beam node; valid indices run from 0 to NodeMax +
    // 100.
    const long columns = static_cast<long>(w.NodeMax) + 101;
    bc.JointColumns = static_cast<int32_t>(columns);
    bc.JointCount.assign(static_cast<std::size_t>(columns), 0.0f);
    bc.JointX.assign(static_cast<std::size_t>(columns), 0.0f);
    bc.JointY.assign(static_cast<std::size_t>(columns), 0.0f);
    bc.WallDirections = 0;
    // Starts one above the top storey, a value no real storey has. It is held in a byte.
    for (long k = 1; k <= Model.NodeCount; ++k) bc.LowestStoreyOfNode[k] = static_cast<uint8_t>(Model.StoreyCount + 1);
    bc.BasementStoreysX = 0;
    bc.BasementStoreysY = 0;
    // Clears the system bits, so bits set before this pass would be lost.
    bc.SystemBits = 0;
    w.MasonryMembers = 0;
    w.MasonryPanelCount = 0;
    // The last row that passes gives the count, as later rows overwrite earlier ones. With a load
    // level of 3, rows at 3 and 6 are tested as 2.5 and 5.5, so the result is 1.
    for (long f = 1; f <= common::NumberText.SeismicStoreyCount; ++f) {
        const double level = SeismicResults.SeismicRowLevel[f] - 0.5;
        if (level < Model.SeismicLoadLevel) bc.BasementStoreysX = static_cast<double>(f);
        if (level < Model.Setting7_6) bc.BasementStoreysY = static_cast<double>(f);
    }
    bc.SkewFlag = OrthogonalEffectOnEveryMember(OptionBits(25, 7)) ? 1 : 0;
}

// Adds one member end to its node's sums; JointPositions divides them later. A node below 1 is
// ignored, while one past the arrays raises a subscript error instead of writing outside them.
void AddJoint(long node, double x, double y) {
    BuildingClassState& bc = BuildingClass;
    if (node < 1) return;
    if (node >= bc.JointColumns) rt::Raise(rt::ErrSubscript);
    const auto n = static_cast<std::size_t>(node);
    bc.JointCount[n] += 1;
    bc.JointX[n] = static_cast<float>(bc.JointX[n] + x);
    bc.JointY[n] = static_cast<float>(bc.JointY[n] + y);
}

// Step 9: beams, second pass.
void SecondBeamPass() {
    const ProjectModel& m = Model;
    BuildingClassState& bc = BuildingClass;
    const int skewOptions = OptionBits(25, 7);
    BeamRecord r;
    for (long g = 1; g <= m.BeamTotal; ++g) {
        rt::Get(BeamFileNo, g, r);
        const BeamEntry& e = m.BeamTable[g];
        BeamDerived& d = PreparedMembers.Beams[g];
        const long s = MemberStorey(e.Number, m.BeamDivisor);
        const int16_t rowA = r.Get(BeamRecord::DiaphragmRowA);
        // The row is copied only when both ends of the record agree, and just its low byte is
        // kept; otherwise the entry stays as it was.
        if (rowA == r.Get(BeamRecord::DiaphragmRowB))
            Model.BeamTable[g].DiaphragmCopy = static_cast<uint8_t>(rowA & 0xFF);

        const float slope = e.LineAxis <= 2000 ? common::Axes.XAxisTable[e.LineAxis - 1000].Coefficient1
                                               : common::Axes.YAxisTable[e.LineAxis - 2000].Coefficient1;
        // The axis slope becomes an angle without sign: 0.1 is about 5.7 degrees and counts as
        // skewed, 0.08 is about 4.6 and does not.
        double a = std::fabs(std::atan(static_cast<double>(slope))) * DegPerRad;
        // Any value above 5 would do: it sends each beam numbered up to BeamCount through the skew
        // branch, whatever its direction.
        if (OrthogonalEffectOnEveryMember(skewOptions)) a = 30;
        if (a > 5 && g <= m.BeamCount) {
            for (const long c : {long(r.Get(BeamRecord::StartColumn)), long(r.Get(BeamRecord::EndColumn))})
                if (c >= 1) PreparedMembers.Columns[c].Skew = 1;
            if (OrthogonalEffectOnSkewedBeams(skewOptions)) bc.SkewFlag = 1;
        }
        // Compares the storey with both basement counts, so SetUpLaterPasses must have run.
        if (s > bc.BasementStoreysX && s > bc.BasementStoreysY && g <= m.BeamCount && e.Depth < 40) SetSystemBit(4);
        d.LinkedBeam = r.Get(BeamRecord::LinkedBeam);
        // Uses the plain axis crossings, not the trimmed outline, so beams meeting at a node
        // contribute their axis points.
        AddJoint(r.Get(BeamRecord::StartNode), common::AxisCrossX(e.LineAxis, e.StartAxis),
                 common::AxisCrossY(e.LineAxis, e.StartAxis));
        AddJoint(r.Get(BeamRecord::EndNode), common::AxisCrossX(e.LineAxis, e.EndAxis),
                 common::AxisCrossY(e.LineAxis, e.EndAxis));
    }
    // Step 10: many slab beams.
    if (m.BeamTotal > 1.3 * m.BeamCount) SetSystemBit(8);
}

// Step 12: mean positions of the joints.
void JointPositions() {
    BuildingClassState& bc = BuildingClass;
    for (long j = 1; j <= PrepWork.NodeMax; ++j) {
        const auto n = static_cast<std::size_t>(j);
        if (bc.JointCount[n] > 0) {
            bc.JointX[n] /= bc.JointCount[n];
            bc.JointY[n] /= bc.JointCount[n];
        }
    }
}

// Step 13: the lowest member of each node.
void LowestMembers() {
    for (long k = 1; k <= Model.NodeCount; ++k) {
        // Nodes without a recorded member hold a value below 1 and are passed over.
        const int32_t member = PrepWork.LowestMember[k];
        if (member >= 1) PreparedMembers.Columns[member].LowestOfNode = -1;
    }
}

// Step 15: a floor with fillers above both basements.
void FloorsAboveBasement() {
    const ProjectModel& m = Model;
    for (long f = 1; f <= m.FloorCount; ++f) {
        const FloorEntry& e = m.FloorTable[f];
        const long s = MemberStorey(e.Number, m.SlabDivisor);
        if (s > BuildingClass.BasementStoreysX && s > BuildingClass.BasementStoreysY && e.V13 >= 1) {
            // One such floor settles the bit, so the search ends here.
            SetSystemBit(4);
            return;
        }
    }
}

// Step 16: beams, third pass.
void ThirdBeamPass() {
    BeamRecord r;
    for (long g = 1; g <= Model.BeamTotal; ++g) {
        rt::Get(BeamFileNo, g, r);
        BeamDerived& d = PreparedMembers.Beams[g];
        d.StartNode = r.Get(BeamRecord::StartNode);
        d.EndNode = r.Get(BeamRecord::EndNode);
        BeamEntry& e = Model.BeamTable[g];
        // Clears V15 in the model for beams whose record names no panel. BeamOutline has already
        // chosen its corner method from the earlier value, so running this pass sooner would
        // change the outlines.
        if (e.V15 != 0 && r.Get(BeamRecord::PanelRecord) == 0) e.V15 = 0;
    }
}

}  // namespace

// A row without a group of its own, marked by zero, falls back to the block number.
int32_t DiaphragmGroupOf(int32_t diaphragmRow, int32_t blockNumber) {
    const int32_t group = SeismicResults.SeismicRowGroup[diaphragmRow];
    return group != 0 ? group : blockNumber;
}

// Node 0 yields a shared empty entry, so callers can read fields without testing first. Other
// numbers go to the table unchecked.
const NodeEntry& NodeOf(int32_t node) {
    static const NodeEntry none{};
    return node == 0 ? none : Model.NodeTable[node];
}

void SetSystemBits(int bits) { SetSystemBit(bits); }

// Each side is compared separately, so a single point can widen several. BeamOutline passes both
// axis ends of each beam, including those that get no face corners.
void WidenStoreyExtents(long storey, double x, double y) {
    StoreyBox& b = BuildingClass.StoreyExtents[storey];
    if (x < b.MinX) b.MinX = static_cast<float>(x);
    if (x > b.MaxX) b.MaxX = static_cast<float>(x);
    if (y < b.MinY) b.MinY = static_cast<float>(y);
    if (y > b.MaxY) b.MaxY = static_cast<float>(y);
}

void PrepareElementRecords() {
    // This value is an input set before the call, so it is carried across the blanking of its
    // structure.
    const int32_t majority = BuildingClass.MasonryColumnMajority;
    rt::MakeBlank(PreparedMembers);
    rt::MakeBlank(BuildingClass);
    BuildingClass.MasonryColumnMajority = majority;
    rt::MakeBlank(PrepWork);

    MarkFoundationBeams();
    FloorSpans();
    BeamsCarryingBeams();
    // Must come before the outlines, which need its end nodes, NodeMax and the stored-outline
    // choice.
    ContinuousBeams();
    PrepareBeamOutlines();
    FirstVerticalPass();
    // Resets the joint sums, basement counts and system bits, so it must come before
    // SecondBeamPass, which adds to the first and last and reads the counts.
    SetUpLaterPasses();
    SecondBeamPass();
    SecondVerticalPass();
    JointPositions();
    LowestMembers();
    ThirdVerticalPass();
    FloorsAboveBasement();
    ThirdBeamPass();
    PrepareWallPanels();
}

}  // namespace model
