// The punching pass with the members at the columns' top joints found side
// by side ahead of its walk: every column's check finds what the check
// finding them itself finds, and writes the same record; a column whose top
// joint was changed after the threads read its record, and a flat-slab option
// changed after them, have their members found at their turn.

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "punching_demo.h"
#include "support/temp_folder.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/column_members_ahead.h"
#include "virmon/punching/slab_lookup.h"

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// What one column's check found and wrote.
struct Found {
    int mode = 0;
    std::vector<double> values;
    std::vector<std::int32_t> members;  // beam, side, start, real of each
    std::vector<std::int32_t> sides;    // the member, slab and beam mark of each side
    VR record;

    bool operator==(const Found& o) const {
        return mode == o.mode && values == o.values && members == o.members && sides == o.sides &&
               std::memcmp(record.data(), o.record.data(), VR::Size) == 0;
    }
};

Found FoundNow(int mode, std::int32_t column) {
    const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
    Found f;
    f.mode = mode;
    f.values = {static_cast<double>(st.Result), st.h, st.hs, st.d, st.Section.Up, st.Verdict.Vdx, st.Verdict.Vpx,
                st.Verdict.Vdy, st.Verdict.Vpy, static_cast<double>(st.Segments.size()),
                static_cast<double>(st.Note), static_cast<double>(st.PictureShown), static_cast<double>(st.NoteShown),
                static_cast<double>(st.Checked)};
    for (const virmon::PunchingMember& m : st.Members) f.members.insert(f.members.end(), {m.Beam, m.Side, m.AtStart, m.Real});
    for (std::size_t s = 1; s <= 4; ++s) f.sides.insert(f.sides.end(), {st.SideMember[s], st.SideSlab[s], st.SideBeamMark[s]});
    rt::Get(model::VerticalRebarFileNo, column, f.record);
    return f;
}

// What is changed after the threads read the records.
enum class Change { None, TopJoint, FlatSlabOption };

class PunchingMembersAheadTest : public testing::Test {
protected:
    testing_support::TempFolder dir;
    void TearDown() override { rt::Files.CloseAll(); }

    // The column whose top joint is changed, and the joint it is given: the
    // top joint of the column next to it.
    static constexpr std::int32_t Changed = 6, JointOf = 7;

    // Every column checked in turn as the pass checks it (the member files
    // held, the run's index), the members found ahead first when side by
    // side; `change` made after the threads.
    std::vector<Found> Walk(const std::vector<std::string>& variant, bool sideBySide, Change change,
                            std::int32_t& taken) {
        EXPECT_TRUE(testing_support::OpenPunchingDemo(dir, variant));
        virmon::LoadPunchingOptions();
        std::vector<Found> out;
        {
            const rt::HeldReads hold = model::HoldMemberRecordFiles();
            const virmon::PunchingRunIndexScope index;
            virmon::CheckRuns.PunchingSideBySide = sideBySide;
            std::optional<virmon::PunchingMembersAhead> ahead;
            ahead.emplace(std::min<std::int32_t>(model::Model.ColumnTotal, 15000));
            if (sideBySide) {
                EXPECT_TRUE(ahead->WaitForTheThreads(60));
            }
            if (change == Change::TopJoint) {
                VM col, next;
                rt::Get(model::ColumnFileNo, Changed, col);
                rt::Get(model::ColumnFileNo, JointOf, next);
                EXPECT_NE(col.Get(VM::TopJoint), next.Get(VM::TopJoint));
                col.Set(VM::TopJoint, next.Get(VM::TopJoint));
                rt::Put(model::ColumnFileNo, Changed, col);
            }
            if (change == Change::FlatSlabOption) virmon::PunchingOptions.FlatSlabFlag = 1 - virmon::PunchingOptions.FlatSlabFlag;
            for (std::int32_t i = 1; i <= 15000 && model::Model.ColumnTable[i].Number != 0; ++i) {
                std::int32_t mode = 1;
                virmon::ColumnPunchingCheck(i, mode);
                out.push_back(FoundNow(mode, i));
            }
            taken = virmon::CheckRuns.PunchingMembersTakenAhead;
            virmon::CheckRuns.PunchingSideBySide = true;
        }
        rt::Files.CloseAll();
        return out;
    }
};

TEST_F(PunchingMembersAheadTest, EveryCheckFindsWhatTheCheckAloneFinds) {
    const struct {
        const char* what;
        std::vector<std::string> variant;
        Change change;
    } cases[] = {
        {"flat slabs", {"--flat-slab-punching"}, Change::None},
        {"flat slabs, a top joint changed", {"--flat-slab-punching"}, Change::TopJoint},
        {"beams only", {}, Change::None},
        {"beams only, a top joint changed", {}, Change::TopJoint},
        {"flat slabs, the flat-slab option changed", {"--flat-slab-punching"}, Change::FlatSlabOption},
    };
    std::vector<Found> unchanged;  // of the case before, the same variant unchanged
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::int32_t takenSerial = 0, taken = 0;
        const std::vector<Found> serial = Walk(c.variant, false, c.change, takenSerial);
        const std::vector<Found> ahead = Walk(c.variant, true, c.change, taken);
        ASSERT_GT(serial.size(), 12u);
        ASSERT_EQ(serial.size(), ahead.size());
        EXPECT_EQ(takenSerial, 0);
        for (std::size_t i = 0; i < serial.size(); ++i) EXPECT_TRUE(serial[i] == ahead[i]) << "column " << i + 1;
        const auto columns = static_cast<std::int32_t>(serial.size());
        if (c.change == Change::None) {
            EXPECT_EQ(taken, columns);
            unchanged = serial;
        } else if (c.change == Change::TopJoint) {
            EXPECT_EQ(taken, columns - 1);
            // The changed column's check found the members of its new joint.
            EXPECT_NE(serial[Changed - 1].members, unchanged[Changed - 1].members);
        } else {
            EXPECT_EQ(taken, 0);
        }
    }
}

}  // namespace
