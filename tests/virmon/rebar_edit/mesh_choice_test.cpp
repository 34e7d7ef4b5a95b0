#include "virmon/rebar_edit/mesh_choice.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {
namespace {

// Meshes: 1 "Q188/188" 6 mm at 150 both ways, 2 "Q188/188X" (the same first
// eight characters), 3 "TR335" 8 mm at 150 / 6 mm at 250 with pairs of wires
// in its second direction, 4 "R257" 7 mm at 150 / 5 mm at 250.
class MeshChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::BarLibraries = model::BarLibraryState{};
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
        auto add = [](int row, const char* name, float d1, float s1, std::int16_t w1, float d2, float s2, std::int16_t w2) {
            model::MeshEntry& m = model::BarLibraries.MeshLibrary[row];
            m.MeshName = name;
            m.MeshDiameter1 = d1;
            m.MeshSpacing1 = s1;
            m.BarsPerPlace1 = w1;
            m.MeshDiameter2 = d2;
            m.MeshSpacing2 = s2;
            m.BarsPerPlace2 = w2;
        };
        add(1, "Q188/188", 6, 150, 1, 6, 150, 1);
        add(2, "Q188/188X", 7, 150, 1, 7, 150, 1);
        add(3, "TR335", 8, 150, 1, 6, 250, 2);
        add(4, "R257", 7, 150, 1, 5, 250, 1);
        model::BarLibraries.MeshCount = 4;
    }
};

TEST_F(MeshChoiceTest, ListEntryFindsTheFirstMeshOfItsFirstEightCharacters) {
    EXPECT_EQ(MeshRowOfListEntry("Q188/188X  5.00  2.15  1.88"), 1);
    EXPECT_EQ(MeshRowOfListEntry("R257      5.00"), 4);
    EXPECT_EQ(MeshRowOfListEntry("Q999/999"), 0);
    SlabMeshBars slab;
    slab.Additional[0] = {10, 20, 1};
    EXPECT_EQ(ApplyMeshToSlab(slab, 1, MeshRowOfListEntry("Q999/999")), MeshChoiceResult::Nothing);
    EXPECT_EQ(slab.Additional[0].Diameter, 10);
}

TEST_F(MeshChoiceTest, AdditionalBarsTakeTheSecondDirectionOfATrMesh) {
    struct Case {
        int line, row, group;
        float d, s, w, tr;
    } cases[] = {
        {1, 3, 0, 6, 25, 2, 1},   // TR: second direction
        {1, 4, 0, 7, 15, 1, 0},   // other meshes: first direction
        {16, 3, 3, 6, 25, 2, 1},
        {7, 1, 1, 6, 15, 1, 0},
        {21, 4, 0, 7, 15, 1, 0},  // any other line as line 1
    };
    for (const Case& c : cases) {
        SlabMeshBars slab;
        EXPECT_EQ(ApplyMeshToSlab(slab, c.line, c.row), MeshChoiceResult::Redraw) << c.line;
        const SlabSpacedBars& b = slab.Additional[static_cast<std::size_t>(c.group)];
        EXPECT_EQ(b.Diameter, c.d) << c.line << " " << c.row;
        EXPECT_EQ(b.Spacing, c.s) << c.line << " " << c.row;
        EXPECT_EQ(b.Wires, c.w) << c.line << " " << c.row;
        EXPECT_EQ(slab.TrFlag[static_cast<std::size_t>(c.group)], c.tr) << c.line << " " << c.row;
    }
}

TEST_F(MeshChoiceTest, StraightBarsPutTheFirstDirectionOnTheLargerRequirement) {
    struct Case {
        float reqX, reqY;
        int line;
        float xDiameter, yDiameter;
    } cases[] = {
        {5, 3, 4, 7, 5}, {5, 3, 13, 7, 5},  // X needs more: X takes the first direction
        {3, 5, 4, 5, 7}, {3, 5, 13, 5, 7},
        {4, 4, 4, 7, 5}, {4, 4, 13, 5, 7},  // equal: the selected line's direction
    };
    for (const Case& c : cases) {
        SlabMeshBars slab;
        slab.RequiredSpanX = c.reqX;
        slab.RequiredSpanY = c.reqY;
        slab.BentX = {10, 30, 1};
        slab.BentAreaY = 2;
        EXPECT_EQ(ApplyMeshToSlab(slab, c.line, 4), MeshChoiceResult::Redraw);
        EXPECT_EQ(slab.StraightX.Diameter, c.xDiameter) << c.reqX << " " << c.reqY << " " << c.line;
        EXPECT_EQ(slab.StraightY.Diameter, c.yDiameter) << c.reqX << " " << c.reqY << " " << c.line;
        // A mesh over the span takes the place of the bent bars of both directions.
        EXPECT_EQ(slab.BentX.Diameter, 0);
        EXPECT_EQ(slab.BentAreaY, 0);
    }
    SlabMeshBars slab;
    slab.RequiredSpanX = 5;
    ApplyMeshToSlab(slab, 4, 3);  // TR335 on X straight: Y gets two 6 mm wires at 25 cm
    EXPECT_NEAR(slab.SpanAreaY, 2 * 36 / 127.3 * 100 / 25, 1e-5);
}

TEST_F(MeshChoiceTest, BarsOfTheNeighbourSlabStayAndNameIt) {
    common::Language.EnglishFlag = 1;
    SlabMeshBars slab;
    slab.NeighbourOwns[0] = true;
    slab.NeighbourSlab[0] = 12;
    slab.Additional[0] = {10, 20, 1};
    EXPECT_EQ(ApplyMeshToSlab(slab, 1, 4), MeshChoiceResult::Redraw);
    EXPECT_EQ(slab.Message, "S 12 Slab");
    EXPECT_EQ(slab.Additional[0].Diameter, 10);
    EXPECT_EQ(ApplyMeshToSlab(slab, 3, 4), MeshChoiceResult::Message);
    EXPECT_EQ(ApplyMeshToSlab(slab, 9, 4), MeshChoiceResult::Nothing);  // no slab on the right
    EXPECT_EQ(ApplyMeshToSlab(slab, 5, 4), MeshChoiceResult::Nothing);
    EXPECT_EQ(ApplyMeshToSlab(slab, 20, 3), MeshChoiceResult::Redraw);
    EXPECT_EQ(slab.DistributionDiameter, 8);
    EXPECT_EQ(slab.DistributionSpacing, 15);
    EXPECT_EQ(slab.DistributionMeshRow, 3);
}

TEST_F(MeshChoiceTest, HeadingWidthByScreenWidth) {
    MainState.ScreenWidthPx = 999;
    EXPECT_EQ(MeshTableWidth(), 240);
    MainState.ScreenWidthPx = 1000;
    EXPECT_EQ(MeshTableWidth(), 280);
}

// The title and the column heads are written opaquely: the cells of their
// texts take the form's back colour over the band (48, 96, 184 on a form
// that is not button-face), the band shows left of them.
TEST_F(MeshChoiceTest, HeadingTextsAreWrittenOpaquely) {
    MainState.ScreenWidthPx = 1280;
    common::Language.EnglishFlag = 1;
    gui::Picture p(400, 200);
    p.SetBackColor(gui::RGB(0, 0, 64));
    p.Cls();
    MeshTable(p, "   ", 20, 100);
    const gui::Color band = gui::RGB(48, 96, 184), back = gui::RGB(0, 0, 64);
    EXPECT_EQ(p.Point(33, 72), back);  // the title's cell from (30, 70)
    EXPECT_EQ(p.Point(21, 72), band);  // the band left of it, from x = 20
    EXPECT_EQ(p.Point(28, 88), back);  // the heads' cell from (25, 86)
    EXPECT_EQ(p.Point(21, 90), band);
}

}  // namespace
}  // namespace virmon::test
