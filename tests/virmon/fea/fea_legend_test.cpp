/*
 * Checks which unit text, conversion factor and number format the band legend uses for a
 * component, and which boxes it draws in which colours. The tests steer the code through global
 * state (options, result flags, project model, display state), which the fixture resets before
 * each test. The drawing test must call Viewport first, because the legend is drawn for a picture
 * box and the Ogl object initialised on it. What was drawn is then read from the recorder's
 * blocks, not from pixels.
 */
#include "virmon/fea/fea_legend.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/ogl/ogl.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {
namespace {

class FeaLegendTest : public ::testing::Test {
protected:
    void SetUp() override {
        FeaDisplay = FeaDisplayState{};
        model::Options = model::OptionsState{};
        model::ResultFiles = model::ResultFileState{};
        model::ResetProjectModel();
    }
    void Viewport(int width) {
        form.SetClientSize(width * 15, 120 * 15);
        box = std::make_unique<gui::PictureBox>(form);
        box->SetScaleMode(3);
        box->SetAutoRedraw(true);
        box->SetBorderStyle(0);
        box->Move(0, 0, width * 15, 120 * 15);
        ogl.Init(*box, true);
    }
    // The order of these three members matters: they are destroyed in reverse, so ogl goes before
    // the box it was initialised on, and the box before its form.
    gui::Form form;
    std::unique_ptr<gui::PictureBox> box;
    common::Ogl ogl;
};

TEST_F(FeaLegendTest, UnitsByComponentModelAndForceUnit) {
    struct Case {
        int component;
        double momentKn, forceKn;
        float wholeModel;
        const char* unit;
        float factor;
    };
    const Case cases[] = {
        {1, 0, 0, 1, "tm/m", 1},  {4, 0, 0, 1, "t/m", 1},   {4, 0, 1, 1, "kN/m", 9.81f}, {6, 1, 0, 1, "kNm/m", 9.81f},
        {4, 1, 0, 0, "kNm/m", 9.81f},  // the stair model labels every quantity as a moment
        {8, 1, 0, 1, "kNm", 1},   {9, 0, 1, 1, "tm", 1},    {10, 0, 1, 1, "kN", 1},      {12, 0, 0, 1, "t", 1},
    };
    // This is the factor expected in the kN rows per metre; the rows for components 8 to 12 expect
    // 1 even when their unit is kN or kNm.
    model::Options.Value[28][2] = 9.81;
    for (const Case& c : cases) {
        model::Options.Value[3][1] = c.momentKn;
        model::Options.Value[3][2] = c.forceKn;
        model::ResultFiles.FeaResultsFlag = c.wholeModel;
        float factor = 0;
        EXPECT_EQ(FeaLegendUnit(c.component, factor), c.unit) << c.component;
        EXPECT_FLOAT_EQ(factor, c.factor) << c.component;
    }
    // A masonry wall panel's in-plane forces as stresses.
    FeaDisplay.FeaToolViewState = 1;
    FeaDisplay.FeaMainViewKind = 3;
    float factor = 0;
    // Not for a concrete building under the risky-building assessment.
    model::Model.OptionBit2 = 1;
    model::BuildingClass.MasonryClass = 0;
    EXPECT_NE(FeaLegendUnit(5, factor), "kg/cm²");
    model::BuildingClass.MasonryClass = 2;
    EXPECT_EQ(FeaLegendUnit(5, factor), "kg/cm²");
    // The format changes just above 600: 600 itself still has at most two decimals, 601 has up to
    // three.
    EXPECT_STREQ(FeaLegendNumberFormat(600), "####0.0#");
    EXPECT_STREQ(FeaLegendNumberFormat(601), "####0.0##");
    model::BuildingClass = model::BuildingClassState{};
    model::Model.OptionBit2 = 0;
}

TEST_F(FeaLegendTest, TenBoxesInTheBandColoursWithoutText) {
    Viewport(640);
    SetStandardBandColours();
    FeaDisplay.FeaLegendComponent = 1;
    ScopedGlRecorder rec;
    DrawFeaUnitsAndLegend(*box, ogl);
    const auto blocks = rec.Recorder.Blocks();
    // Even indices are fills and odd ones outlines, so blocks[18] is the tenth box. Box k runs
    // from 60(k - 1) + 5 to 60k, which gives 545 to 600 for k = 10.
    ASSERT_EQ(blocks.size(), 20u);  // a filled box and its outline each
    // a = 600: box 1 from 5 to 60, box 10 from 545 to 600.
    EXPECT_EQ(blocks[0].Mode, glc::Quads);
    EXPECT_DOUBLE_EQ(blocks[0].Vertices[0][0], 5);
    EXPECT_DOUBLE_EQ(blocks[0].Vertices[1][0], 60);
    EXPECT_DOUBLE_EQ(blocks[18].Vertices[1][0], 600);
    EXPECT_DOUBLE_EQ(blocks[18].Vertices[0][0], 545);
    EXPECT_DOUBLE_EQ(blocks[18].Vertices[2][1], 19);
    EXPECT_NEAR(blocks[0].Colours[0][0], 40 / 256.0, 1e-6);  // colour 0 for the first box
    EXPECT_NEAR(blocks[1].Colours[0][0], 0.5, 1e-6);         // the grey outline
    // N22 takes colours 1..10.
    FeaDisplay.FeaLegendComponent = 5;
    // The recorder keeps adding calls, so without this clear Blocks()[0] would still be the first
    // picture's box.
    rec.Recorder.Calls.clear();
    DrawFeaUnitsAndLegend(*box, ogl);
    EXPECT_NEAR(rec.Recorder.Blocks()[0].Colours[0][0], 90 / 256.0, 1e-6);
    // No component, no legend; frame forces without a font draw nothing.
    for (int component : {0, 9}) {
        FeaDisplay.FeaLegendComponent = component;
        rec.Recorder.Calls.clear();
        DrawFeaUnitsAndLegend(*box, ogl);
        EXPECT_TRUE(rec.Recorder.Blocks().empty()) << component;
    }
}

}  // namespace
}  // namespace virmon
