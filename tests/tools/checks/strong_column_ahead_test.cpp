// The strong-column run with the beams of its joints worked out side by side
// ahead of its walk leaves what the walk that gathers each joint's beams at
// its turn leaves: the column, column bar and beam bar records, the marks
// and sums, the last joint's beam list and the records, materials, section
// values and arc points left in work; and a joint whose beam bars changed
// after the threads read them is worked out afresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <ostream>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/helpers/materials_state.h"
#include "engineering/joints/joint_index.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/neighbour_bar_option.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tests/support/records_on_file.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/strong_column_ahead.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/seismic/section_capacity.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using KR = model::BeamRebarRecord;
using BR = model::BeamRecord;

using Variant = testing_support::DemoVariant;

struct RunOutcome {
    std::vector<std::vector<std::uint8_t>> columns, columnBars, beamBars;
    std::int32_t result = 0;
    std::vector<std::int32_t> fails;
    std::vector<double> sums;
    // The last joint's list, the records, materials, section values and arc points in work.
    std::vector<double> list;
    std::vector<std::uint8_t> beamInWork, columnInWork;
    std::vector<double> work;
};

RunOutcome Outcome() {
    RunOutcome o;
    const std::int32_t columns = model::Model.ColumnTotal;
    o.columns = testing_support::RecordsOnFile<VM>(model::ColumnFileNo, columns);
    o.columnBars = testing_support::RecordsOnFile<VR>(model::VerticalRebarFileNo, columns);
    o.beamBars = testing_support::RecordsOnFile<KR>(model::BeamRebarFileNo, model::Model.BeamTotal);
    o.result = CheckRuns.StrongColumnResult;
    for (std::int32_t i = 1; i <= columns; ++i) o.fails.push_back(CheckRuns.StrongColumnFail[i]);
    const StrongColumnSums& s = CheckRuns.Sums;
    for (const auto* v : {&s.Vsx, &s.Vkx, &s.Vsy, &s.Vky}) o.sums.insert(o.sums.end(), v->begin(), v->end());
    const StrongColumnJointState& d = JointData;
    for (long n = 1; n <= MaxJointBeams; ++n)
        o.list.insert(o.list.end(), {double(d.JointBeams[n]), d.JointBeamAngle[n], d.JointBeamEnd[n],
                                     double(d.JointBeamDir[n]), d.JointBeamCapA[n], d.JointBeamCapB[n]});
    const auto& beam = model::WorkBuffers.Beam[0];
    const auto& col = model::WorkBuffers.Vertical[0];
    o.beamInWork.assign(beam.data(), beam.data() + BR::Size);
    o.columnInWork.assign(col.data(), col.data() + VM::Size);
    const common::MaterialState& m = common::Materials;
    o.work = {double(m.CurrentConcreteClass), double(m.CurrentSteelClass), double(m.CurrentStirrupClass),
              m.CurrentConcreteFactor, m.CurrentSteelFactor, SectionCapacity.MemberConcreteStrength,
              SectionCapacity.MemberSteelStrength, SectionCapacity.MemberFcd, SectionCapacity.MemberFyd};
    for (long k = 0; k <= 10; ++k) o.work.push_back(m.SteelClassStrength[k]);
    for (long k = 0; k <= 200; ++k) o.work.insert(o.work.end(), {common::ArcLists.ArcX[k], common::ArcLists.ArcY[k]});
    return o;
}

// The first record (1..) of `a` that differs from `b`'s, 0 when none.
std::size_t FirstDifferent(const std::vector<std::vector<std::uint8_t>>& a, const std::vector<std::vector<std::uint8_t>>& b) {
    if (a.size() != b.size()) return std::min(a.size(), b.size()) + 1;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return i + 1;
    return 0;
}

void ExpectSame(const RunOutcome& a, const RunOutcome& b) {
    EXPECT_EQ(FirstDifferent(a.columns, b.columns), 0u) << "column record";
    EXPECT_EQ(FirstDifferent(a.columnBars, b.columnBars), 0u) << "column bar record";
    EXPECT_EQ(FirstDifferent(a.beamBars, b.beamBars), 0u) << "beam bar record";
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.fails, b.fails);
    EXPECT_EQ(a.sums, b.sums);
    EXPECT_EQ(a.list, b.list);
    EXPECT_EQ(a.beamInWork, b.beamInWork);
    EXPECT_EQ(a.columnInWork, b.columnInWork);
    EXPECT_EQ(a.work, b.work);
}

class StrongJointsAheadTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // What the work globals hold before a run (the run must leave its own).
    static void Scramble() {
        model::WorkBuffers.Beam[0] = BR{};
        model::WorkBuffers.Vertical[0] = VM{};
        SectionCapacity = SectionCapacityState{};
        common::ArcLists = common::ArcListState{};
    }

    // The run; side by side with the threads through every joint before its
    // walk starts (the run takes the beams of the ahead made here), so every
    // joint the threads can do is taken from them. `meanwhile` runs after
    // the threads and before the walk.
    RunOutcome Run(bool sideBySide, const std::function<void()>& meanwhile = {}) {
        CheckRuns.StrongJointsSideBySide = sideBySide;
        Scramble();
        {
            std::optional<KeptJointIndex> index;
            std::optional<StrongJointsAhead> ahead;
            if (sideBySide) {
                index.emplace();
                ahead.emplace(model::Model.ColumnTotal);
                EXPECT_TRUE(ahead->WaitForTheThreads(60));
            }
            if (meanwhile) meanwhile();
            RunStrongColumnCheck();
        }
        CheckRuns.StrongJointsSideBySide = true;
        return Outcome();
    }
};

TEST_P(StrongJointsAheadTest, LeavesTheRecordsTheListsAndTheWorkOfTheSerialRun) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    const RunOutcome serial = Run(false);
    EXPECT_EQ(CheckRuns.StrongJointsTakenAhead, 0);
    // The run reached joints with beams.
    EXPECT_GT(serial.list.front(), 0);
    const RunOutcome ahead = Run(true);
    // Every joint is taken from the threads but those of a curved beam,
    // whose direction is worked out on the shared arc lists at their turn.
    std::int32_t curved = 0;
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) {
        VM col;
        rt::Get(model::ColumnFileNo, i, col);
        for (const std::int32_t b : engineering::BeamsAtJoint(col.Get(VM::TopJoint))) {
            if (model::Model.BeamTable[b].V16 == 0) continue;
            ++curved;
            break;
        }
    }
    EXPECT_EQ(CheckRuns.StrongJointsTakenAhead, model::Model.ColumnTotal - curved) << curved << " joints of curved beams";
    if (std::string(GetParam().name) == "BeamDetailsDemo") {
        EXPECT_GT(curved, 0);
    }
    ExpectSame(serial, ahead);
    // And the serial run again, after the one made ahead.
    ExpectSame(Run(false), ahead);
}

// The bars of one beam at a checked joint changed after the threads summed
// them: the joints that read that beam's bars gather their beams afresh,
// and the run leaves what the serial run on the changed bars leaves.
TEST_P(StrongJointsAheadTest, AJointWhoseBarsChangedAfterTheThreadsReadThemIsWorkedOutAfresh) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    const RunOutcome before = Run(true);
    const std::int32_t takenBefore = CheckRuns.StrongJointsTakenAhead;
    // A beam at the joint of a column the rule applies to in both directions.
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= columns && beam == 0; ++i) {
        StrongColumnJoint j;
        StrongColumnJointCheck(i, 0, j);
        if (j.Complete && j.CodeX == 0 && j.CodeY == 0 && j.BeamCount > 0) beam = JointData.JointBeams[1];
    }
    ASSERT_GE(beam, 1) << "no column that the rule applies to";
    // Heavy top continuous bars: the beam's capacity, and so the joint's
    // sums, grow.
    const auto heavier = [beam] {
        KR r;
        rt::Get(model::BeamRebarFileNo, beam, r);
        r.Set(model::BeamBars::Montage.Count, static_cast<std::int16_t>(r.Get(model::BeamBars::Montage.Count) + 12));
        r.Set(model::BeamBars::Montage.Diameter, static_cast<std::int16_t>(32));
        rt::Put(model::BeamRebarFileNo, beam, r);
    };
    const RunOutcome changed = Run(true, heavier);
    EXPECT_GT(CheckRuns.StrongJointsTakenAhead, 0);
    EXPECT_LT(CheckRuns.StrongJointsTakenAhead, takenBefore);
    // The change shows in what the run writes.
    EXPECT_NE(FirstDifferent(changed.columns, before.columns), 0u);
    ExpectSame(Run(false), changed);
}

// A joint's beams made ahead are taken while the bars they were summed from
// are those the threads read: a write of a beam's bars during the walk that
// changes only its strong-column flags leaves the joint at the beam's other
// end taken from the threads; one that changes its bars does not, even
// after the beam's bars were found unchanged at the first joint, or, once
// the walk has begun (the bars then not compared at a take), with the
// beam's kept copy never read before the write.
TEST_P(StrongJointsAheadTest, BarsWrittenDuringTheWalkAreComparedAgainUnlessOnlyTheirFlagsChanged) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    const bool cantileversOut = model::Options.BeamYieldOption() == 0;
    const bool neighbourTopBars = model::NeighbourBarOption() == 0;
    std::vector<std::int32_t> top(static_cast<std::size_t>(columns) + 1, 0);
    for (std::int32_t i = 1; i <= columns; ++i) {
        VM col;
        rt::Get(model::ColumnFileNo, i, col);
        top[static_cast<std::size_t>(i)] = col.Get(VM::TopJoint);
    }
    const auto curved = [](std::int32_t J) {
        for (const std::int32_t b : engineering::BeamsAtJoint(J))
            if (model::Model.BeamTable[b].V16 != 0) return true;
        return false;
    };
    const auto columnAt = [&](std::int32_t J) {
        for (std::int32_t k = 1; k <= columns; ++k)
            if (top[static_cast<std::size_t>(k)] == J) return k;
        return 0;
    };
    struct Case {
        const char* name;
        bool walkBegun;
        bool flagsOnly;
        bool otherEndTaken;
    };
    for (const Case c : {Case{"flags only", false, true, true}, Case{"bars changed", false, false, false},
                         Case{"walk begun, flags only", true, true, true},
                         Case{"walk begun, bars changed", true, false, false}}) {
        SCOPED_TRACE(c.name);
        // The walk begins as the run's does: the member files held.
        const rt::HeldReads held = c.walkBegun ? model::HoldMemberRecordFiles() : rt::HeldReads({});
        const KeptJointIndex index;
        StrongJointsAhead ahead(columns);
        ASSERT_TRUE(ahead.WaitForTheThreads(60));
        if (c.walkBegun) ahead.WalkBegins();
        // A column whose joint is taken from the threads, with a beam whose
        // other end is the top joint of another column doing the same.
        std::int32_t beam = 0, other = 0, otherJoint = 0;
        for (std::int32_t i = 1; i <= columns && beam == 0; ++i) {
            const std::int32_t J = top[static_cast<std::size_t>(i)];
            if (J < 1 || curved(J)) continue;
            const StrongJointBeamsAhead* a = StrongJointBeamsAheadFor(i, J, false, cantileversOut, neighbourTopBars);
            if (!a) continue;
            for (const engineering::StrongJointBeamFaces& f : a->Faces) {
                const auto& p = model::PreparedMembers.Beams[f.Row];
                const std::int32_t far = p.StartNode == J ? p.EndNode : p.StartNode;
                const std::int32_t k = columnAt(far);
                if (k <= i || curved(far)) continue;
                beam = f.Row, other = k, otherJoint = far;
                break;
            }
        }
        ASSERT_GE(beam, 1) << "no beam between two columns' top joints";
        KR r;
        if (c.walkBegun) {
            // The take compared nothing: the kept copy is not read yet.
            ASSERT_EQ(JointData.BeamRebarRead[static_cast<std::size_t>(beam)], 0);
            rt::Get(model::BeamRebarFileNo, beam, r);
        } else {
            ReadJointBeamRebar(beam, r);
        }
        r.Set(KR::RedistributionFlagsLeft, static_cast<std::uint8_t>(r.Get(KR::RedistributionFlagsLeft) ^ 4));
        if (!c.flagsOnly)
            r.Set(model::BeamBars::Montage.Count, static_cast<std::int16_t>(r.Get(model::BeamBars::Montage.Count) + 12));
        WriteJointBeamRebar(beam, r);
        const StrongJointBeamsAhead* a = StrongJointBeamsAheadFor(other, otherJoint, false, cantileversOut, neighbourTopBars);
        EXPECT_EQ(a != nullptr, c.otherEndTaken) << "beam " << beam << ", column " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, StrongJointsAheadTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(),
                                           testing_support::ColumnVarietyDemo(),
                                           testing_support::PolygonColumnsDemo(),
                                           testing_support::BeamDetailsDemo()),
                         testing_support::DemoVariantName);

// A demo with columns on plan nodes turned away from the axes.
class StrongJointsAheadTurnedTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec building;
        building.polygonColumns = true;
        building.skewedColumns = true;
        return testing_support::HighDuctility(building);
    }
};

// The joints' beams made ahead carry each beam's direction and shares on
// the column's axes at the column's angle: every joint's sums, codes and
// beam directions, a turned rectangle's among them, are those of the check
// that gathers its beams at its turn.
TEST_F(StrongJointsAheadTurnedTest, TurnedColumnsJointsAreThoseOfTheSerialCheck) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    std::int32_t turned = 0;
    for (std::int32_t i = 1; i <= columns; ++i)
        if (StrongJointMemberAngle(ColumnSectionKindOf(i), ColumnPositionOf(i)) != 0) ++turned;
    ASSERT_GT(turned, 0) << "no turned column";
    // Per column: the four sums, the codes and the list's beams with their
    // directions and capacities.
    const auto joints = [columns] {
        std::vector<std::vector<double>> out;
        for (std::int32_t i = 1; i <= columns; ++i) {
            StrongColumnJoint j;
            j.Names = false;
            StrongColumnJointCheck(i, 0, j);
            std::vector<double> v{j.Beams[0], j.Beams[1], j.Beams[2], j.Beams[3], double(j.CodeX), double(j.CodeY),
                                  j.Angle, j.BeamCount};
            for (long n = 1; n <= static_cast<long>(j.BeamCount); ++n)
                v.insert(v.end(), {double(JointData.JointBeams[n]), double(JointData.JointBeamDir[n]),
                                   JointData.JointBeamCapA[n], JointData.JointBeamCapB[n]});
            out.push_back(std::move(v));
        }
        return out;
    };
    std::vector<std::vector<double>> serial, ahead;
    {
        const KeptJointIndex index;
        serial = joints();
    }
    {
        const rt::HeldReads held = model::HoldMemberRecordFiles();
        const KeptJointIndex index;
        StrongJointsAhead made(columns);
        ASSERT_TRUE(made.WaitForTheThreads(60));
        made.WalkBegins();
        ahead = joints();
    }
    EXPECT_EQ(CheckRuns.StrongJointsTakenAhead, columns);
    ASSERT_EQ(serial.size(), ahead.size());
    for (std::size_t i = 0; i < serial.size(); ++i) EXPECT_EQ(serial[i], ahead[i]) << "column " << i + 1;
}

}  // namespace
}  // namespace virmon::test
