// The printed column shear check on the demo with window piers
// (--window-piers): the storey-3 column beside the window of the infill on
// the beam at its foot and the first-storey column beside the ground wall's
// window, each 40 cm from the column's face, are short over the window's
// 1.20 m, in the wall's direction, and counted. The storey-3 column beside
// the window of the wall-table wall is not: the printed chapters take the
// walls of the wall table, like the foundations and the ground slabs, only
// at the foot of a member without one below. With the windows not counted
// (the option's ten-thousands part 0) no column is short.

#include <algorithm>
#include <string>
#include <vector>

#include "dralip/chapters/joints/column_shear_check.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/print_paths.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/joints/column_clear_heights.h"
#include "engineering/joints/joint_index.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class PrintedWindowPiers : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.windowPiers = true;
        return s;
    }
    void SetUp() override {
        JointsFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        RegisterChapter("PrintColumnShearCheck", [](double) { joints::PrintColumnShearCheck(); });
        StartFlags.HighDuctilityChecks = 1;
        const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
        c1 = b.ColumnIndex(3, b.NodeIndex(b.spec.baysX, 0));
        c2 = b.ColumnIndex(3, b.NodeIndex(0, b.spec.baysY));
        c4 = b.ColumnIndex(1, b.NodeIndex(0, 0));
    }
    void TearDown() override {
        joints::StrongColumns = joints::StrongColumnState{};
        JointsFixture::TearDown();
    }
    std::int32_t c1 = 0, c2 = 0, c4 = 0;
};

TEST_F(PrintedWindowPiers, TheColumnsBesideTheWindowsAreShortAndCounted) {
    EXPECT_EQ(joints::JointSettings.InfillWallOption, 11010);
    struct Case {
        std::int32_t column;
        double hx, hy;
    };
    for (const Case& c : {Case{c1, 0, 1.2}, Case{c4, 1.2, 0}}) {
        const joints::ColumnShearRow row = joints::ColumnShearCheckRow(c.column);
        ASSERT_TRUE(row.Printed) << c.column;
        EXPECT_TRUE(row.Short) << c.column;
        EXPECT_NEAR(row.hx, c.hx, 1e-5) << c.column;
        EXPECT_NEAR(row.hy, c.hy, 1e-5) << c.column;
        EXPECT_NEAR(c.hx > 0 ? row.LnX : row.LnY, 1.2, 1e-5) << c.column;
        EXPECT_NE(row.Lines[0].find("Kisa kolon"), std::string::npos) << row.Lines[0];
    }
    const joints::ColumnShearRow above = joints::ColumnShearCheckRow(c2);
    ASSERT_TRUE(above.Printed);
    EXPECT_FALSE(above.Short);
    EXPECT_EQ(above.hx, 0);
    EXPECT_EQ(above.hy, 0);
    common::Language.EnglishFlag = 1;
    const std::string text = testing_support::ReadFile(PrintMemberTab(dir, "WP.PRN"));
    EXPECT_NE(text.find(" 2 number of short columns were found."), std::string::npos) << text;
    EXPECT_NE(text.find(" 10cm enlarged brick wall takes into column shear check."), std::string::npos);
}

TEST_F(PrintedWindowPiers, WithTheWindowsNotCountedNoColumnIsShort) {
    model::Options.Value[24][3] = 1010;
    joints::LoadJointSettings();
    engineering::ResetJointIndex();
    EXPECT_FALSE(joints::ColumnShearCheckRow(c1).Short);
    EXPECT_FALSE(joints::ColumnShearCheckRow(c4).Short);
    common::Language.EnglishFlag = 1;
    const std::string text = testing_support::ReadFile(PrintMemberTab(dir, "NONE.PRN"));
    EXPECT_NE(text.find(" No short columns found"), std::string::npos) << text;
}

// The gate of the foundations, ground slabs and wall-table walls is the
// column's own record: the storey-3 column beside the wall-table window takes
// the wall once its record says nothing stands below it, and the walls it
// takes are those of the storey its record says it stands on; the viewer's
// checks take the wall for it as the demo gives it.
TEST_F(PrintedWindowPiers, TheWallTableCountsAtTheFootOfAMemberByItsRecord) {
    using VM = model::VerticalMemberRecord;
    const auto printed = [&] {
        rt::Get(model::ColumnFileNo, c2, model::WorkBuffers.Vertical[0]);
        return model::WorkBuffers.Vertical[0];
    };
    VM record = printed();
    const VM kept = record;
    ASSERT_GE(record.Get(VM::MemberBelow), 1);
    double lnX = 0, lnY = 0;
    float shortX = 0, shortY = 0;
    struct Case {
        const char* what;
        std::int16_t below, standsOn;
        float printedX, viewerX;
    };
    for (const Case& c : {Case{"as the demo", kept.Get(VM::MemberBelow), kept.Get(VM::BottomStorey), 0, 1.2f},
                          Case{"nothing below", 0, kept.Get(VM::BottomStorey), 1.2f, 1.2f},
                          Case{"nothing below, standing a storey lower", 0,
                               static_cast<std::int16_t>(kept.Get(VM::BottomStorey) - 1), 0, 1.2f}}) {
        record = kept;
        record.Set(VM::MemberBelow, c.below);
        record.Set(VM::BottomStorey, c.standsOn);
        rt::Put(model::ColumnFileNo, c2, record);
        engineering::ResetJointIndex();
        common::SetElementMaterial(model::Model.ColumnTable[c2].MaterialNumber);
        model::WorkBuffers.Vertical[0] = record;
        ASSERT_TRUE(engineering::PrintedColumnClearHeights(c2, joints::JointSettings.InfillWallOption, lnX, lnY, shortX, shortY));
        EXPECT_NEAR(shortX, c.printedX, 1e-5) << c.what;
        model::WorkBuffers.Vertical[0] = record;
        ASSERT_TRUE(engineering::ColumnClearHeights(c2, joints::JointSettings.InfillWallOption, lnX, lnY, shortX, shortY));
        EXPECT_NEAR(shortX, c.viewerX, 1e-5) << c.what;
    }
    rt::Put(model::ColumnFileNo, c2, kept);
}

// Each column's piers are weighed against its own concrete, not the class
// the row before left in force: c1 of a concrete of 30 kg/cm2 has Vc =
// 0.65 x 1.106 sqrt(30) / 1.5 x 900 = 2362 kg, below its 40 cm pier's
// 2400 kg.
TEST_F(PrintedWindowPiers, ThePierIsWeighedAgainstTheColumnsOwnConcrete) {
    auto& mat = common::Materials;
    mat.MaterialTable[1].SteelClass = mat.MaterialTable[0].SteelClass;
    mat.MaterialTable[1].MaterialConcreteStrength = 30;
    mat.ConcreteClassStrength[6] = 30;
    model::Model.ColumnTable[c1].MaterialNumber = 1;
    common::SetElementMaterial(0);  // as a row of the project's concrete leaves it
    const joints::ColumnShearRow weak = joints::ColumnShearCheckRow(c1);
    ASSERT_TRUE(weak.Printed);
    EXPECT_FALSE(weak.Short);
    EXPECT_EQ(weak.hy, 0);
    mat.ConcreteClassStrength[6] = 250;
    common::SetElementMaterial(0);
    EXPECT_NEAR(joints::ColumnShearCheckRow(c1).hy, 1.2, 1e-5);
}

// The one-fifth test of a window band: the printed chapters weigh the
// window's height against the band's own length (about 2.5 m over the
// storey-2 beam, so a window of 0.45 m leaves the column whole), the viewer
// against a band not yet worked out (so 0.45 m is still a short column).
// The columns: c1 beside the infill window on its foot beam, c4 beside the
// ground wall's window; in the viewer c2 beside the wall-table window too.
TEST_F(PrintedWindowPiers, TheOneFifthTestWeighsTheBandItself) {
    auto& openings = model::Model.OpeningTable;
    std::vector<std::int32_t> windows;
    for (std::int32_t k = 1; k <= decltype(model::Model.OpeningTable)::Upper; ++k)
        if (openings[k].V6 == 120) windows.push_back(k);
    ASSERT_EQ(windows.size(), 3u);
    struct Case {
        std::int16_t height;  // cm
        double printed, viewer;
    };
    for (const Case k : {Case{120, 1.2, 1.2}, Case{60, 0.6, 0.6}, Case{45, 0, 0.45}}) {
        for (const std::int32_t w : windows) openings[w].V6 = k.height;
        for (const std::int32_t c : {c1, c2, c4}) {
            if (c != c2) {
                const joints::ColumnShearRow row = joints::ColumnShearCheckRow(c);
                ASSERT_TRUE(row.Printed) << c;
                EXPECT_NEAR(std::max(row.hx, row.hy), k.printed, 1e-5) << c << " " << k.height;
            }
            rt::Get(model::ColumnFileNo, c, model::WorkBuffers.Vertical[0]);
            double lnX = 0, lnY = 0;
            float shortX = 0, shortY = 0;
            ASSERT_TRUE(engineering::ColumnClearHeights(c, joints::JointSettings.InfillWallOption, lnX, lnY, shortX, shortY));
            EXPECT_NEAR(std::max(shortX, shortY), k.viewer, 1e-5) << c << " " << k.height;
        }
    }
    for (const std::int32_t w : windows) openings[w].V6 = 120;
}

}  // namespace
}  // namespace dralip::test
