// The slab form of the thickness and cost chart: the letter D beside the row
// and "D=" with the present thickness under it, no width/depth line; an
// insufficient trial gets its grey box.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../sheets/sheet_fixture.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"

namespace {

class SlabCostChartTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        virmon::SizeTrials = virmon::SizeTrialState{};
        virmon::SizeCells = virmon::SizeCellState{};
        tool3.Resize(300, 200);
        sheettest::PreparePicture(tool3, gui::RGB(0, 0, 0));
        virmon::SheetHost.Tool3Surface = &tool3;
        tool3.AttachRecorder(&rec);
    }
    void TearDown() override {
        tool3.AttachRecorder(nullptr);
        virmon::SheetHost.Tool3Surface = nullptr;
        sheettest::SheetTest::TearDown();
    }
    gui::Picture tool3;
    gui::DrawRecorder rec;
};

TEST_F(SlabCostChartTest, ThicknessLettersAndAGreyInsufficientTrial) {
    // Trials 9..15 around 12; the first is insufficient (cost 0).
    for (int i = 1; i <= 7; ++i) {
        virmon::SizeTrials.Size[i][1] = 8 + i;
        virmon::SizeTrials.Cost[i][1] = i == 1 ? 0 : 1000 + 10 * i;
    }
    virmon::DrawSlabCostChart(12);
    const std::vector<std::string> texts = rec.Texts();
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    // Str of 12 keeps its sign blank: "D= 12".
    EXPECT_TRUE(has("D")) << rec.Dump();
    EXPECT_TRUE(has("D= 12")) << rec.Dump();
    EXPECT_FALSE(has("B")) << rec.Dump();
    for (const std::string& t : texts) EXPECT_EQ(t.find("B/D"), std::string::npos) << t;
    // "D" at (45 - 25, 33 + 15) and "D= 12" at (45, 33 + 45): the text cell's
    // left edge is the x given.
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
        if (r.text == "D") {
            EXPECT_EQ(r.coords[0], 20);
        }
        if (r.text == "D= 12") {
            EXPECT_EQ(r.coords[0], 45);
        }
    }
    // The first trial's bar x is 45 + 8 = 53: a box (48, 57)-(68, 37) in
    // colour 10 and again in colour 8.
    int grey = 0, green = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox)) {
        if (r.coords == std::vector<double>{48, 57, 68, 37}) {
            if (r.colour == gui::QBColor(10)) ++green;
            if (r.colour == gui::QBColor(8)) ++grey;
        }
    }
    EXPECT_EQ(green, 1);
    EXPECT_EQ(grey, 1);
    EXPECT_EQ(virmon::SizeCells.CellCount, 7);
}

}  // namespace

namespace {

// Seven equal costs: max - min = 0, so the scale is 0 and each bar
// (bx, 57)-(bx + 10, 57 - (v - min)·0) has no height; bx = 45 + 8 + 31(i - 1).
TEST_F(SlabCostChartTest, SevenEqualCostsGiveBarsOfNoHeight) {
    for (int i = 1; i <= 7; ++i) {
        virmon::SizeTrials.Size[i][1] = 8 + i;
        virmon::SizeTrials.Cost[i][1] = 1500;
    }
    virmon::DrawSlabCostChart(12);
    int bars = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox)) {
        if (r.colour != gui::QBColor(12)) continue;
        // The legend's box (5, 100)-(25, 110) is drawn by the sheet, not here.
        const double bx = 53 + 31.0 * bars;
        ASSERT_LT(bars, 7) << rec.Dump();
        EXPECT_EQ(r.coords, (std::vector<double>{bx, 57, bx + 10, 57})) << bars;
        ++bars;
    }
    EXPECT_EQ(bars, 7) << rec.Dump();
}

}  // namespace
