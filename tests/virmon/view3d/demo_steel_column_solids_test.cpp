// The demo's steel columns in the 3D view: the encasement of a steel
// profile in a concrete section takes its second tint once the column's
// checks left a mark, and the seat of the footing under a bare steel column
// widens by the hundreds of its profile code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/libraries/profile_lists.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "model/settings/viewer_settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class DemoSteelColumns : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        ColumnSheet = ColumnSheetState{};
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--steel-columns"}));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
    }
    void TearDown() override {
        ColumnSheet = ColumnSheetState{};
        rt::CloseAll();
    }
    // The first column row that the predicate picks, 0 none.
    template <typename P>
    static int Column(P pick) {
        const int d = model::Model.ColumnDivisor;
        for (int c = 1; c <= model::Model.ColumnCount; ++c)
            if (pick(model::Model.ColumnTable[c], model::Model.NodeTable[model::Model.ColumnTable[c].Number % d], d))
                return c;
        return 0;
    }
    // The colours of the faces drawn after the encasement's blending starts.
    static std::vector<std::array<double, 4>> EncasementColours(int row) {
        ScopedGlRecorder rec;
        std::int32_t counter = 20;
        BuildColumnList(counter, row);
        std::vector<std::array<double, 4>> colours;
        bool blended = false;
        for (const GlCall& c : rec.Recorder.Calls) {
            if (c.Name == "BlendFunc" && c.Ints[1] == glc::SrcColor) blended = true;
            if (blended && c.Name == "Color") colours.push_back({c.Reals[0], c.Reals[1], c.Reals[2], c.Reals[3]});
        }
        return colours;
    }
};

TEST_F(DemoSteelColumns, AMarkedEncasedColumnTakesTheSecondTint) {
    const int row = Column([](const model::ColumnEntry& e, const model::NodeEntry& n, int) {
        return e.ProfileNumber > 0 && n.Kind > 0;
    });
    ASSERT_GT(row, 0);
    // Sides: (0.8, 0.6, 0.4) shaded, so green / red = 0.75.
    auto plain = EncasementColours(row);
    ASSERT_FALSE(plain.empty());
    EXPECT_NEAR(plain[0][1] / plain[0][0], 0.75, 1e-5);
    EXPECT_NEAR(plain[0][2] / plain[0][0], 0.5, 1e-5);
    // The column's sheet found a failing check: (0.8, 0.4, 0.5).
    ColumnCheckStateOf(row) = 16;
    auto marked = EncasementColours(row);
    ASSERT_FALSE(marked.empty());
    EXPECT_NEAR(marked[0][1] / marked[0][0], 0.5, 1e-5);
    EXPECT_NEAR(marked[0][2] / marked[0][0], 0.625, 1e-5);
}

TEST_F(DemoSteelColumns, TheSeatUnderABareSteelColumnWidensByItsProfileCode) {
    const int row = Column([](const model::ColumnEntry& e, const model::NodeEntry& n, int d) {
        return e.ProfileNumber > 0 && n.Kind == 0 && e.Number / d == 1;
    });
    ASSERT_GT(row, 0);
    const auto& column = model::Model.ColumnTable[row];
    ASSERT_EQ(column.V14 / 100, 9);
    int footing = 0;
    for (int f = 1; f <= 1000 && model::Model.SingleFootingTable[f].V1 != 0; ++f)
        if (model::Model.SingleFootingTable[f].V1 == column.Number) footing = f;
    ASSERT_GT(footing, 0);
    ScopedGlRecorder rec;
    std::int32_t counter = 30;
    BuildSingleFootingList(counter, footing);
    const Blocks b = rec.Recorder.Blocks();
    ASSERT_FALSE(b.empty());
    ASSERT_GE(b[0].Vertices.size(), 4u);
    auto side = [&](int i, int j) {
        const auto& p = b[0].Vertices[static_cast<std::size_t>(i)];
        const auto& q = b[0].Vertices[static_cast<std::size_t>(j)];
        return 100 * std::hypot(p[0] - q[0], p[2] - q[2]);
    };
    double s1 = side(0, 1), s2 = side(1, 2);
    if (s1 > s2) std::swap(s1, s2);
    // The section's reach, 10 cm of seat margin and 20 cm for a steel
    // column; code 9xx: the other side 10 cm more, the longer (the second,
    // the sides being equal) 20 cm more.
    const double wx = column.SizeX + 10 + 20, wy = column.SizeY + 10 + 20;
    ASSERT_EQ(wx, wy);
    EXPECT_NEAR(s1, wx + 10, 0.05);
    EXPECT_NEAR(s2, wy + 20, 0.05);
    // Its outline is the steel column's grey.
    const auto lines = std::find_if(b.begin(), b.end(), [](const auto& k) { return k.Mode == glc::Lines; });
    ASSERT_NE(lines, b.end());
    EXPECT_NEAR(lines->Colours[0][0], 0.5, 1e-6);
}

TEST_F(DemoSteelColumns, AFootingWithoutAnEdgeHeightTakesTheNamedDefault) {
    // The demo's footings have no edge height of their own.
    ASSERT_EQ(model::Model.SingleFootingTable[1].V9, 0);
    const double h = model::NamedSettingValue("DefaultFootingHeight");
    ScopedGlRecorder rec;
    std::int32_t counter = 30;
    BuildSingleFootingList(counter, 1);
    // The fourth block holds the top, the bottom and the sides, and the
    // sloped faces only when the default edge height is below the depth.
    const Blocks b = rec.Recorder.Blocks();
    ASSERT_EQ(b.size(), 4u);
    const bool sloped = h > 0 && model::Model.SingleFootingTable[1].V6 > h;
    EXPECT_EQ(b[3].Vertices.size(), 4u * (sloped ? 10 : 6));
}

TEST_F(DemoSteelColumns, ProfileCodeEightWidensOnlyTheLongerSeatSide) {
    const int row = Column([](const model::ColumnEntry& e, const model::NodeEntry& n, int d) {
        return e.ProfileNumber > 0 && n.Kind == 0 && e.Number / d == 1;
    });
    ASSERT_GT(row, 0);
    model::ColumnEntry& column = model::Model.ColumnTable[row];
    int footing = 0;
    for (int f = 1; f <= 1000 && model::Model.SingleFootingTable[f].V1 != 0; ++f)
        if (model::Model.SingleFootingTable[f].V1 == column.Number) footing = f;
    ASSERT_GT(footing, 0);
    // Code 800 on equal sides: the second 10 cm more, the first as it was;
    // 7xx widens nothing.
    struct Case {
        std::int16_t code;
        double addX, addY;
    };
    for (const Case c : {Case{800, 0, 10}, Case{899, 0, 10}, Case{799, 0, 0}}) {
        SCOPED_TRACE(c.code);
        column.V14 = c.code;
        ScopedGlRecorder rec;
        std::int32_t counter = 30;
        BuildSingleFootingList(counter, footing);
        const Blocks b = rec.Recorder.Blocks();
        ASSERT_FALSE(b.empty());
        ASSERT_GE(b[0].Vertices.size(), 4u);
        auto side = [&](int i, int j) {
            const auto& p = b[0].Vertices[static_cast<std::size_t>(i)];
            const auto& q = b[0].Vertices[static_cast<std::size_t>(j)];
            return 100 * std::hypot(p[0] - q[0], p[2] - q[2]);
        };
        const double wx = column.SizeX + 10 + 20, wy = column.SizeY + 10 + 20;
        ASSERT_EQ(wx, wy);
        // Corners 1-2 run along the footing's x, 2-3 along its y.
        EXPECT_NEAR(side(0, 1), wx + c.addX, 0.05);
        EXPECT_NEAR(side(1, 2), wy + c.addY, 0.05);
    }
}

// The edge height a footing without its own takes from the settings store:
// 30 cm under a deeper footing slopes it, its body sides ending 0.30 m above
// its bottom, with four sloped faces.
TEST_F(DemoSteelColumns, AStoredDefaultFootingHeightSlopesAFootingWithoutItsOwn) {
    testing_support::TempFolder store;
    const char* kept = std::getenv("ZOV_SETTINGS_DIR");
    const std::string keptDir = kept ? kept : "";
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "DefaultFootingHeight", "30");
    model::LoadNamedSettingsFromStore();
    const model::SingleFootingEntry& f = model::Model.SingleFootingTable[1];
    ASSERT_EQ(f.V9, 0);
    ASSERT_GT(f.V6, 30);
    ScopedGlRecorder rec;
    std::int32_t counter = 30;
    BuildSingleFootingList(counter, 1);
    const Blocks b = rec.Recorder.Blocks();
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    if (kept) testing_support::SetEnvironment("ZOV_SETTINGS_DIR", keptDir.c_str());
    else testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    model::LoadNamedSettingsFromStore();
    ASSERT_EQ(b.size(), 4u);
    ASSERT_EQ(b[3].Vertices.size(), 4u * 10);  // top, bottom, four sides, four sloped faces
    // The sides (quads 3 to 6 of the block) reach from the bottom to the edge.
    for (std::size_t k = 8; k < 24; ++k) {
        const double level = b[3].Vertices[k][1];
        EXPECT_TRUE(std::fabs(level - f.V7) < 1e-5 || std::fabs(level - (f.V7 + 0.30)) < 1e-5) << k << " " << level;
    }
}

}  // namespace
