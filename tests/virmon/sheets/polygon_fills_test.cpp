#include "virmon/sheets/polygon_fills.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"
#include "sheet_fixture.h"

namespace {

using gui::RGB;
using sheettest::SheetTest;
using virmon::SheetHost;
using virmon::Sheets;

constexpr gui::Color Back = RGB(0, 0, 64);

class PolygonFillsTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        sheettest::PreparePicture(plan, RGB(0, 0, 64));
        const gui::PointApi sq[5] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {20, 20}};
        for (int i = 0; i < 5; ++i) Sheets.ScreenPoints[i] = sq[i];
    }
    // Fill at the centre, colour on the outline, colour just outside it.
    void Probe(gui::Picture& p, gui::Color centre, gui::Color edge, gui::Color outside) {
        EXPECT_EQ(p.GetPixel(50, 50), centre);
        EXPECT_EQ(p.GetPixel(20, 50), edge);
        EXPECT_EQ(p.GetPixel(19, 50), outside);
    }
    void ExpectLeftBlack(gui::Picture& p) {
        EXPECT_EQ(p.FillStyle(), gui::vbFSTransparent);
        EXPECT_EQ(p.DrawStyle(), gui::vbSolid);
        EXPECT_EQ(p.FillColor(), 0);
        EXPECT_EQ(p.ForeColor(), 0);
    }
};

struct PlanCase {
    const char* name;
    int fore, fill;
    double scale;
    gui::Color centre, edge, outside;
};

class PlanFillTable : public PolygonFillsTest, public testing::WithParamInterface<PlanCase> {};

TEST_P(PlanFillTable, ColoursAndOutlines) {
    const PlanCase& c = GetParam();
    SheetHost.PlanScale = c.scale;
    virmon::FillPlanPolygon(4, c.fore, c.fill);
    Probe(plan, c.centre, c.edge, c.outside);
    ExpectLeftBlack(plan);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PlanFillTable,
    testing::Values(
        // Double outline: 3-pixel black line with a 1-pixel line of the second colour on it.
        PlanCase{"code4", 0, 4, 2, RGB(146, 50, 3), RGB(221, 74, 4), 0},
        PlanCase{"code13_below30", 0, 13, 29.9, RGB(242, 142, 200), RGB(255, 255, 255), Back},
        PlanCase{"code13_at30", 0, 13, 30, RGB(242, 142, 200), RGB(255, 206, 232), 0},
        PlanCase{"code8_same", 8, 8, 12, RGB(128, 128, 128), RGB(128, 128, 128), Back},
        PlanCase{"code8_black", 0, 8, 12, RGB(128, 128, 128), RGB(176, 176, 176), 0},
        PlanCase{"code8_zoomed_out", 0, 8, 4, RGB(128, 128, 128), RGB(128, 128, 128), Back},
        PlanCase{"code12_small", 0, 12, 15, RGB(250, 95, 20), RGB(187, 64, 4), Back},
        PlanCase{"code19_same_large", 19, 19, 30, RGB(137, 156, 171), RGB(137, 156, 171), 0},
        PlanCase{"code24", 0, 24, 40, RGB(161, 255, 255), RGB(255, 255, 255), 0},
        PlanCase{"stored_colours", RGB(1, 2, 3), RGB(200, 10, 10), 20, RGB(200, 10, 10), RGB(1, 2, 3),
                 Back},
        PlanCase{"small_scale_hides_outline", 0, 2, 9, RGB(0, 128, 0), RGB(0, 128, 0), Back}),
    [](const testing::TestParamInfo<PlanCase>& i) { return std::string(i.param.name); });

TEST_F(PolygonFillsTest, FirstStoreyEntrySkipsTheCodeColours) {
    SheetHost.StoreySelection = -1;
    SheetHost.PlanScale = 12;
    virmon::FillPlanPolygon(4, 1, 12);
    Probe(plan, gui::QBColor(12), RGB(0, 0, 192), Back);
    SheetHost.PlanScale = 8;
    virmon::FillPlanPolygon(4, 1, 12);
    EXPECT_EQ(plan.GetPixel(20, 50), gui::QBColor(12));
}

TEST_F(PolygonFillsTest, Fore11DrawsADottedLightOutline) {
    SheetHost.PlanScale = 50;
    virmon::FillPlanPolygon(4, 11, 9);  // code 9, not the same: double outline
    // The 3-pixel line is light grey; the dotted second line lies on it.
    EXPECT_EQ(plan.GetPixel(19, 50), RGB(208, 208, 208));
    ExpectLeftBlack(plan);
}

TEST_F(PolygonFillsTest, ResultFillSpecialPairs) {
    sheettest::PreparePicture(result, Back);
    virmon::FillResultPolygon(4, 9, 1);
    Probe(result, RGB(48, 48, 48), RGB(128, 64, 64), Back);
    ExpectLeftBlack(result);
    virmon::FillResultPolygon(4, 12, 12);
    Probe(result, gui::QBColor(12), RGB(255, 128, 128), Back);
    virmon::FillResultPolygon(4, 3, RGB(10, 20, 30));
    Probe(result, RGB(10, 20, 30), gui::QBColor(3), Back);
}

TEST_F(PolygonFillsTest, CountBeyondThePointListIsRefused) {
    try {
        virmon::FillPlanPolygon(5002, 0, 2);
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, 9);
    }
}

}  // namespace
