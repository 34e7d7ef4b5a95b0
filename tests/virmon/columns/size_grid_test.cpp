// The size grid of a column on the member-size tool window: cost bars,
// marks and the highlighted current size, by recorder and by pixel probes.

#include "virmon/columns/size_grid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

class SizeGridTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        common::Materials = common::MaterialState{};
        common::Materials.ConcreteClassStrength[0] = 250;
        ColumnSizeTool = ColumnSizeToolState{};
        SizeCells = SizeCellState{};
        SheetHost = SheetHostState{};
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnTable[1].Number = 101;
        model::Model.ColumnTable[1].SizeX = 40;
        model::Model.ColumnTable[1].SizeY = 60;
        model::Model.NodeTable[1].Kind = 1;
        model::Options.Value[12][11] = 7;
        for (auto& row : ColumnSizeTool.Cost) row.fill(150);
        ColumnSizeTool.Cost[1][1] = 120;
        ColumnSizeTool.Cost[1][3] = 180;
        surface.SetScaleMode(gui::vbPixels);
        surface.SetBackColor(gui::QBColor(7));
        surface.AttachRecorder(&rec);
        SheetHost.Tool3Surface = &surface;
    }
    void TearDown() override {
        surface.AttachRecorder(nullptr);
        SheetHost = SheetHostState{};
    }
    // Heights of the cost bars (light red filled boxes), in drawing order.
    std::vector<double> BarHeights() const {
        std::vector<double> h;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox))
            if (r.colour == gui::QBColor(12)) h.push_back(r.coords[1] - r.coords[3]);
        return h;
    }
    gui::Picture surface{400, 320};
    gui::DrawRecorder rec;
    VM member;
};

TEST_F(SizeGridTest, CostBarsGrowFromTheCheapest) {
    ColumnSizeGrid(2, 30, 50, 1, member);
    const std::vector<double> h = BarHeights();
    ASSERT_EQ(h.size(), 49u);
    EXPECT_DOUBLE_EQ(h[0], 0);    // 120: i = 1, j = 1
    EXPECT_DOUBLE_EQ(h[1], 10);   // 150
    EXPECT_DOUBLE_EQ(h[14], 20);  // 180: i = 3, j = 1
    EXPECT_EQ(SizeCells.CellCount, 49);
    EXPECT_EQ(ColumnSizeTool.FirstSizes[3], 40);
    EXPECT_EQ(ColumnSizeTool.SecondSizes[7], 80);
    // The current size (40 x 60, i = 3, j = 3) is sunken: white inside.
    const auto& c = SizeCells.Cells[2 * 7 + 3];
    EXPECT_EQ(surface.Point(c.Left + 3, c.Top + 3), gui::QBColor(15));
    // ZOV_SIZE_GRID_SNAPSHOT=<file.png> keeps the grid to look at.
    if (const char* file = std::getenv("ZOV_SIZE_GRID_SNAPSHOT")) surface.Image().save(file);
}

TEST_F(SizeGridTest, MarksOfAxialLoadAndFailedChecks) {
    // A dead load far above the largest candidate's 250 x 80 x 60 / 1000 = 1200 t: every cell marked.
    member.Set(VM::AxialForce, 1, 2000.0f);
    ColumnSizeTool.Cost[2][1] = -150;  // i = 1, j = 2 failed the further checks: both marks
    ColumnSizeGrid(2, 30, 50, 1, member);
    const gui::Color axial = gui::RGB(0, 0x8D, 0xCA), check = gui::RGB(0, 0xCE, 0x10);
    const auto& both = SizeCells.Cells[2];  // i = 1, j = 2
    const int E = both.Left + 8, G = both.Top + 24;
    EXPECT_EQ(surface.Point(E - 3, G - 18), axial);
    EXPECT_EQ(surface.Point(E + 13, G - 18), check);
    const auto& one = SizeCells.Cells[1];
    EXPECT_EQ(surface.Point(one.Left + 8 + 13, one.Top + 24 - 18), axial);
}

TEST_F(SizeGridTest, UnpricedCellIsGreyAndFullHeight) {
    ColumnSizeTool.Cost[1][2] = 0;  // i = 2, j = 1
    ColumnSizeGrid(2, 30, 50, 1, member);
    const auto& c = SizeCells.Cells[8];  // i = 2, j = 1
    EXPECT_EQ(surface.Point(c.Left + 8 - 3, c.Top + 24 - 18), gui::QBColor(8));
    EXPECT_DOUBLE_EQ(BarHeights()[7], 20);
}

TEST_F(SizeGridTest, CircularOneColumnAndCaption) {
    ColumnSizeGrid(1, 30, 0, 1, member);
    EXPECT_EQ(SizeCells.CellCount, 7);
    bool caption = false;
    for (const std::string& t : rec.Texts()) caption = caption || t == "R: 40";
    EXPECT_TRUE(caption);
}

TEST_F(SizeGridTest, EqualCostsDrawFlatBars) {
    for (auto& row : ColumnSizeTool.Cost) row.fill(150);
    ColumnSizeGrid(2, 30, 50, 1, member);
    for (double h : BarHeights()) EXPECT_DOUBLE_EQ(h, 0);
}

// The seismic combination's force of the axial mark: the project's vertical
// seismic option (header value 10.9) and Sds of the DD-2 level, not the
// seismic results' mode nor the seismic zone coefficient.
TEST_F(SizeGridTest, AxialMarksFollowTheVerticalSeismicTerm) {
    // G = 100 t, Q = 0, no lateral force: Nd1 = 1.4 x 100 = 140, Nd1 / 0.6 = 233.3.
    // Option 1, Sds 1.5: Nd2 = 100 + 0.3 x (2/3 x 1.5 x 100) = 130; option 2, N20 = 50: 100 + 15 = 115.
    // Candidates 20..50 x 20..50 at 250 kg/cm2 carry B1 B2 / 4 t; a cell is marked when R > that:
    //   R = 250 (100 / 0.4): B1 B2 < 1000, 17 cells (the four products of exactly 1000 carry R);
    //   R = 325 (130 / 0.4): < 1300, 17 + 4 (= 1000) + 9 (25x45, 25x50, 30x35, 30x40, 35x35, ...) = 30;
    //   R = 287.5 (115 / 0.4) or 285.7 (100 / 0.35, a wall): < 1150, 17 + 4 + 4 (25x45, 30x35 both ways) = 25;
    //   code 5, a = 0.5: R = max(233.3, 200) = 233.3 (< 933, 17) and with option 1 260 (< 1040, 17 + 4 = 21).
    struct Case {
        int code, option, wall, marks;
    };
    const Case cases[] = {{6, 0, 0, 17}, {6, 1, 0, 30}, {6, 2, 0, 25}, {6, 0, 1, 25}, {5, 0, 0, 17}, {5, 1, 0, 21}};
    const gui::Color axial = gui::RGB(0, 0x8D, 0xCA);
    for (const Case& c : cases) {
        rec.Clear();
        model::CodeTables.DesignDeadFactor = 1.4f;
        model::CodeTables.DesignLiveFactor = 1.6f;
        model::Options.Value[7][1] = 1;
        model::Options.Value[22][3] = static_cast<float>(c.code);
        // Values the term must not take: the seismic results' mode and the zone coefficient.
        model::Options.SeismicModeValue = 0;
        model::Model.ZoneCoefficient = 0.4f;
        model::Model.Setting10_9 = c.option;
        model::Model.SpectralAccelerationS = 1.5f;
        member = VM{};
        member.Set(VM::AxialForce, 1, 100.0f);
        member.Set(VM::AxialForce, 20, 50.0f);
        member.Set(VM::WallDirection, static_cast<std::int16_t>(c.wall));
        ColumnSizeGrid(2, 20, 20, 1, member);
        int marks = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox)) marks += r.colour == axial ? 1 : 0;
        EXPECT_EQ(marks, c.marks) << "code " << c.code << " option " << c.option << " wall " << c.wall;
    }
}

}  // namespace
}  // namespace virmon
