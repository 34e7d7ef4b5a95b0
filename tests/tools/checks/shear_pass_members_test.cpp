// The column shear pass of the design run on the demo with a wall-like
// column: the re-check after the friction question (mode 1) takes only the
// walls whose ".SMX" record carries the friction-failure value 8, never a
// column; a run from the report window takes only the marked members.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ShearPassMembers : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
    void TearDown() override {
        DesignRuns.ReportRedesignMarker = 0;
        for (std::int32_t i = 1; i <= 20; ++i) DesignRuns.ColumnRedesignMark[i] = 0;
        StartupFixture::TearDown();
    }
    std::int32_t WallColumn() const {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 && r.Get(VM::PanelLink) < 1) return i;
        }
        return 0;
    }
    // Sets or clears value 8 of every member's check flags.
    static void MarkAll(bool on) {
        VR r;
        for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) {
            rt::Get(model::VerticalRebarFileNo, i, r);
            const std::int16_t v = r.Get(VR::CheckFlags);
            r.Set(VR::CheckFlags, static_cast<std::int16_t>(on ? (v | 8) : (v & ~8)));
            rt::Put(model::VerticalRebarFileNo, i, r);
        }
    }
    // Marks left in the check states, so that a check that runs shows.
    static void ClearChecks() {
        ColumnShear = ColumnShearState{};
        ColumnShear.LnX = -7;
        WallShear = WallShearState{};
    }
};

TEST_F(ShearPassMembers, TheReCheckTakesOnlyTheFlaggedWalls) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    // Every member flagged: the wall is re-checked, no column is.
    MarkAll(true);
    ClearChecks();
    CheckColumnShear(1);
    EXPECT_EQ(WallShear.Member, w);
    EXPECT_EQ(ColumnShear.LnX, -7);
    // No member flagged: nothing is checked, the wall neither.
    MarkAll(false);
    ClearChecks();
    CheckColumnShear(1);
    EXPECT_EQ(WallShear.Member, 0);
    EXPECT_EQ(ColumnShear.LnX, -7);
    // Mode 0 checks the columns and the wall whatever their flags.
    ClearChecks();
    CheckColumnShear(0);
    EXPECT_EQ(WallShear.Member, w);
    EXPECT_NE(ColumnShear.LnX, -7);
}

TEST_F(ShearPassMembers, AReportWindowRunChecksOnlyTheMarkedMembers) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    DesignRuns.ReportRedesignMarker = 1;
    // Only the wall marked: the wall is checked, no column.
    DesignRuns.ColumnRedesignMark[w] = 1;
    ClearChecks();
    CheckColumnShear(0);
    EXPECT_EQ(WallShear.Member, w);
    EXPECT_EQ(ColumnShear.LnX, -7);
    // Only a column marked: that column, and not the wall.
    DesignRuns.ColumnRedesignMark[w] = 0;
    const std::int32_t c = w == 1 ? 2 : 1;
    DesignRuns.ColumnRedesignMark[c] = 1;
    ClearChecks();
    CheckColumnShear(0);
    EXPECT_EQ(WallShear.Member, 0);
    EXPECT_NE(ColumnShear.LnX, -7);
    DesignRuns.ColumnRedesignMark[c] = 0;
}

}  // namespace
}  // namespace virmon::test
