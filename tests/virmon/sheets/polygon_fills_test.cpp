/*
 * Fills a polygon on the plan or result picture and reads single pixels back to check fill,
 * outline and the strip just outside it. The corners are not arguments: a test puts them in
 * Sheets.ScreenPoints and passes only the number of sides. SheetHost.PlanScale and
 * SheetHost.StoreySelection steer which colours and outline the plan fill uses. Tests also check
 * that the picture's pen and fill settings are left in a known state, because later drawing starts
 * from them.
 */
#include "virmon/sheets/polygon_fills.h"

#include <gtest/gtest.h>

#include <QImage>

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
    // The base set-up has to run first, because it resets Sheets and would wipe the points. The
    // background is dark blue rather than black, so that a black outline can be told from
    // untouched picture.
    void SetUp() override {
        SheetTest::SetUp();
        sheettest::PreparePicture(plan, RGB(0, 0, 64));
        const gui::PointApi sq[5] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {20, 20}};
        for (int i = 0; i < 5; ++i) Sheets.ScreenPoints[i] = sq[i];
    }
    // Fill at the centre, colour on the outline, colour just outside it.
    void Probe(gui::Picture& p, gui::Color centre, gui::Color edge, gui::Color outside) {
        // The left side runs along x = 20. A 3-pixel outline centred on it also covers x = 19, so
        // the third pixel tells a wide outline from a single one.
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

// Inherits the prepared square and adds the parameter, so that a row of the table runs as a test
// of its own.
class PlanFillTable : public PolygonFillsTest, public testing::WithParamInterface<PlanCase> {};

TEST_P(PlanFillTable, ColoursAndOutlines) {
    const PlanCase& c = GetParam();
    SheetHost.PlanScale = c.scale;
    virmon::FillPlanPolygon(4, c.fore, c.fill);
    Probe(plan, c.centre, c.edge, c.outside);
    ExpectLeftBlack(plan);
}

// The row names become part of the test names, for which GoogleTest takes only letters, digits and
// underscores, without duplicates. The rows at 29.9 and 30 pin the limit where code 13 gains its
// wide outline; code 8 shows that both the scale and a fore code equal to the fill decide it. In
// the last row, at scale 9, the outline takes the fill colour.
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

TEST_F(PolygonFillsTest, WideOutlinesAloneThenTheFullFillsGiveTheTwoFullPasses) {
    // Two overlapping bands drawn in two passes, as the plan's beams are:
    // a first pass of full fills and a second pass of full fills looks the
    // same as a first pass of the wide outlines alone, for every colour
    // code and pen, at large and small scales, starting with a wide pen.
    const gui::PointApi bands[2][5] = {{{10, 30}, {90, 30}, {90, 42}, {10, 42}, {10, 30}},
                                       {{50, 5}, {62, 5}, {62, 95}, {50, 95}, {50, 5}}};
    // The second pass uses a fore code equal to the fill code, while the first uses another one,
    // so the outlines of the two passes differ.
    const struct {
        int fore1, fore2, fill;
    } codes[] = {{0, 9, 9}, {0, 6, 6}, {0, 8, 8}, {7, 23, 23}, {0, 14, 14}, {0, 4, 4},
                 {0, 12, 12}, {0, 24, 24}, {0, 27, 27}, {0, 19, 19}, {11, 9, 9}, {0, 2, 2}};
    auto draw = [&](int fore, int fill, int band, bool wideOnly) {
        // The corners must be copied before every call, since both bands share the one point list.
        for (int i = 0; i < 5; ++i) Sheets.ScreenPoints[i] = bands[band][i];
        if (wideOnly)
            virmon::DrawPlanPolygonWideOutlines(4, fore, fill);
        else
            virmon::FillPlanPolygon(4, fore, fill);
    };
    for (double scale : {40.0, 25.0, 8.0, 3.0}) {
        for (const auto& c : codes) {
            QImage image[2];
            int width[2] = {0, 0};
            for (int wideOnly = 0; wideOnly <= 1; ++wideOnly) {
                SheetHost.PlanScale = scale;
                plan.Cls();
                plan.SetDrawWidth(3);
                for (int band = 0; band < 2; ++band) draw(c.fore1, c.fill, band, wideOnly == 1);
                // The width is read before it is set back to 1; comparing it shows that the short
                // first pass also leaves the same pen behind as the full one.
                width[wideOnly] = plan.DrawWidth();
                plan.SetDrawWidth(1);
                for (int band = 0; band < 2; ++band) draw(c.fore2, c.fill, band, false);
                // A deep copy is needed, because the next round clears and redraws the same
                // picture.
                image[wideOnly] = plan.Image().copy();
                ExpectLeftBlack(plan);
            }
            EXPECT_EQ(width[0], width[1]) << c.fill << " at " << scale;
            EXPECT_TRUE(image[0] == image[1]) << c.fill << " at " << scale;
        }
    }
}

TEST_F(PolygonFillsTest, FirstStoreyEntrySkipsTheCodeColours) {
    SheetHost.StoreySelection = -1;
    SheetHost.PlanScale = 12;
    virmon::FillPlanPolygon(4, 1, 12);
    // With StoreySelection at -1 code 12 fills in the plain QBColor(12), not in the RGB(250, 95,
    // 20) of the table above. At scale 12 the outline still has its own colour; at scale 8 it
    // takes the fill.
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
    // The picture is not cleared between the calls, since a new fill covers the old one. The pixel
    // at x = 19 keeps the background throughout, so the result outline is never a wide one here.
    virmon::FillResultPolygon(4, 12, 12);
    Probe(result, gui::QBColor(12), RGB(255, 128, 128), Back);
    virmon::FillResultPolygon(4, 3, RGB(10, 20, 30));
    Probe(result, RGB(10, 20, 30), gui::QBColor(3), Back);
}

TEST_F(PolygonFillsTest, CountBeyondThePointListIsRefused) {
    try {
        virmon::FillPlanPolygon(5002, 0, 2);
        // Reached only if the call returns normally, which must count as a failure.
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, 9);
    }
}

}  // namespace
