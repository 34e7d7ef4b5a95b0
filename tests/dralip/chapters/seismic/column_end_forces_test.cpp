// A column's seismic moments in plan axes on the demo's column records: the
// Y moments of a chained column under the project's flags bit and the value
// of the three-dimensional run, the chain of a polygon column at a wall
// panel's end cut at the first column of another plan node, and the system
// check option taken from the settings store under TBDY2018.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "dralip/chapters/seismic/column_end_forces.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/startup/project_values.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

class ColumnEndForcesTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
        ASSERT_GE(model::ColumnRecordCount(), 2);
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }

    static void Set(VM& r, rt::LoadCaseField f, float x, float y) { r.Set(f, 9, x), r.Set(f, 11, y); }

    // Column record 1 of plan node `kind`, unturned (angle 0), resting on
    // column record 2; column 1: top (2, 3), bottom (4, 1), shears (6, 8);
    // column 2: top (1, 2), bottom (1, 3) as (X case along the first axis,
    // Y case along the second).
    void WriteChain(int kind) {
        const auto node = static_cast<std::int32_t>(model::Model.ColumnTable[1].Number % divisor);
        model::Model.NodeTable[node].Kind = kind;
        model::Model.NodeTable[node].Angle = 0;
        VM a, b;
        Set(a, VM::TopMomentX, 2, 0), Set(a, VM::TopMomentY, 0, 3);
        Set(a, VM::BottomMomentX, 4, 0), Set(a, VM::BottomMomentY, 0, 1);
        Set(a, VM::ShearX, 6, 0), Set(a, VM::ShearY, 0, 8);
        a.Set(VM::MemberAbove, std::int16_t{2});
        Set(b, VM::TopMomentX, 1, 0), Set(b, VM::TopMomentY, 0, 2);
        Set(b, VM::BottomMomentX, 1, 0), Set(b, VM::BottomMomentY, 0, 3);
        rt::Put(model::ColumnFileNo, 1, a);
        rt::Put(model::ColumnFileNo, 2, b);
        seismic::ColumnForceMarks.Reset(model::ColumnRecordCount());
    }

    struct Sums {
        double X = 0, Y = 0, OwnX = 0, OwnY = 0;
    };
    static Sums Column1() {
        Sums s;
        seismic::ColumnEndForcesXY(1, s.X, s.Y, s.OwnX, s.OwnY);
        return s;
    }

    long divisor = 100;
};

// With the angle 0, X(V) = V1.x and Y(V) = V2.y. Column 1 gives X(A + B) =
// 2 + 4 = 6 and Y(A + B) = 3 + 1 = 4; column 2 gives X = 1 + 1 = 2 and
// Y = 2 + 3 = 5 (positive). Sums: X = 6 + 2 = 8; Y = 4 + 5 = 9, or 4 when
// the flags bit times the run's value is not 0 (a positive Y stays out).
// Bounds: hX = 4, hY = 1, both below the sums.
TEST_F(ColumnEndForcesTest, PositiveChainedYMomentsStayOutOnlyUnderTheFlagsBitOfAThreeDimensionalRun) {
    const struct {
        int fea;          // the finite-element option (Setting10_4)
        int flagsBit0;    // bit 0 of the flags value beside it
        float runValue;   // record 50 of ".3dBackup"
        double sumY;
    } cases[] = {
        {0, 0, 0, 9}, {1, 0, 1, 9}, {0, 1, 0, 9}, {0, 1, 1, 4}, {1, 1, 1, 4},
    };
    for (const auto& c : cases) {
        WriteChain(1);
        model::Model.Setting10_4 = c.fea;
        model::Model.OptionFlag2A = c.flagsBit0;
        model::ResultFiles.FeaResultsFlag = c.runValue;
        const Sums s = Column1();
        const std::string what = std::to_string(c.fea) + "/" + std::to_string(c.flagsBit0) + "/" + std::to_string(c.runValue);
        EXPECT_NEAR(s.X, 8, 1e-6) << what;
        EXPECT_NEAR(s.Y, c.sumY, 1e-6) << what;
        EXPECT_NEAR(s.OwnX, 6, 1e-6) << what;
        EXPECT_NEAR(s.OwnY, 8, 1e-6) << what;
    }
}

// A polygon column (kind 3, angle 0) whose record carries the wall-column
// mark: column 1 is counted (X 6, Y 4), then the chain's first column of
// another plan node takes its top moment back out (X 6 − 2 = 4, Y 4 − 3 = 1),
// is marked counted, and the routine ends: no bounds, not reported, so a
// second call is not zeroed. Without the mark, or with column 2 at the same
// plan node, the chain goes on: X 8, Y 9.
TEST_F(ColumnEndForcesTest, APolygonWallColumnStopsItsChainAtAnotherPlanNode) {
    const long node1 = model::Model.ColumnTable[1].Number % divisor;
    const long storey2 = model::Model.ColumnTable[2].Number / divisor;
    const long otherNode = node1 == 1 ? 2 : 1;
    const struct {
        int mark;        // wall-column mark of column 1 (bit 1 X, bit 2 Y)
        bool sameNode;   // column 2 stands at column 1's plan node
        double x, y;
        bool cut;
    } cases[] = {
        {1, false, 4, 1, true}, {2, false, 4, 1, true}, {0, false, 8, 9, false}, {1, true, 8, 9, false},
    };
    for (const auto& c : cases) {
        WriteChain(3);
        model::Model.ColumnTable[2].Number = static_cast<std::int32_t>(storey2 * divisor + (c.sameNode ? node1 : otherNode));
        model::PreparedMembers.Columns[1].PanelDirections = static_cast<std::uint8_t>(c.mark);
        const Sums s = Column1();
        const std::string what = std::to_string(c.mark) + (c.sameNode ? " same node" : " other node");
        EXPECT_NEAR(s.X, c.x, 1e-6) << what;
        EXPECT_NEAR(s.Y, c.y, 1e-6) << what;
        EXPECT_NEAR(s.OwnX, 6, 1e-6) << what;
        EXPECT_NEAR(s.OwnY, 8, 1e-6) << what;
        EXPECT_EQ(seismic::ColumnForceMarks.Counted[2], 1) << what;
        EXPECT_EQ(seismic::ColumnForceMarks.Reported[1], c.cut ? 0 : 1) << what;
    }
}

// Under TBDY2018 the stored option 1 makes the sums the column's own bottom
// moments: X = hX = 4, Y = hY = 1. Nothing stored (2), a stored 0 (taken as
// 2) and any other code keep the chained sums X 8, Y 9.
TEST_F(ColumnEndForcesTest, TheStoredSystemCheckOptionTakesTheOwnBottomMomentsUnderTbdy2018) {
    const struct {
        const char* stored;  // nullptr: no key in the store
        int code;
        int option;          // as the start-up keeps it
        double x, y;
    } cases[] = {
        {nullptr, 6, 2, 8, 9}, {"0", 6, 2, 8, 9}, {"1", 6, 1, 4, 1}, {"1", 5, 1, 8, 9}, {"3", 6, 3, 8, 9},
    };
    for (const auto& c : cases) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SystemCheckOption", c.stored);
        model::LoadNamedSettingsFromStore();
        LoadSeismicChapterValues();
        const std::string what = std::string(c.stored ? c.stored : "none") + " code " + std::to_string(c.code);
        EXPECT_EQ(seismic::ReportInputs.SystemCheckOption, c.option) << what;
        SetCode(c.code, 5, 1);
        WriteChain(1);
        const Sums s = Column1();
        EXPECT_NEAR(s.X, c.x, 1e-6) << what;
        EXPECT_NEAR(s.Y, c.y, 1e-6) << what;
    }
}

}  // namespace
}  // namespace dralip::test
