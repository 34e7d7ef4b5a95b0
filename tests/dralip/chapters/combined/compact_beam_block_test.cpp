// The combined beam chapter's pieces: the Ck text, the block's line
// numbers, the grouping and layering of the loads of the load picture, the
// load and opening index, and no picture for a beam without length.

#include "dralip/chapters/combined/compact_beams.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/beam_load_picture.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::combined {
namespace {

class CompactBeamBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        model::Model = model::ProjectModel{};
        model::Model.BeamCount = 10;
        model::Model.BeamTable[1].Number = 1101;
        model::Model.BeamTable[1].Width = 30;
        model::Model.BeamTable[1].Depth = 50;
        common::Materials = common::MaterialState{};
        CombinedSettings = CombinedSettingValues{};
    }
};

TEST_F(CompactBeamBlockTest, CkText) {
    ColumnBlockOptions o;
    o.ColumnOnBeamFactor = 1.5;
    EXPECT_EQ(BeamCkText(1, o), "Ck=1.25");
    EXPECT_EQ(BeamCkText(2, o), "Ck=1.5");
    EXPECT_EQ(BeamCkText(0, o), "");
    o.SdsCode = true, o.VerticalSeismicMode = 1;
    EXPECT_EQ(BeamCkText(2, o), "");
    o = ColumnBlockOptions{};
    EXPECT_EQ(BeamCkText(2, o), "");  // a factor of 1
}

TEST_F(CompactBeamBlockTest, BlockLinesAndTheMaterialLine) {
    struct Case {
        const char* name;
        bool soil, thermal, history;
        std::size_t lines, material;
    } cases[] = {
        // Seismic and wind rows on lines 10..15, line 16 empty, material on 17,
        // the bar line is line 25.
        {"smallest block", false, false, false, 25, 17},
        // Soil, thermal and both time-history rows: the table ends on line 19,
        // the material line follows on 20 with no empty line.
        {"every optional row", true, true, true, 28, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnBlockOptions o;
        o.SoilLoads = c.soil;
        o.Thermal = c.thermal ? 20 : 0;
        o.TimeHistory = c.history;
        model::BeamRecord r;
        model::BeamRebarRecord k;
        const ColumnBlock b = BeamBlock(1, r, k, o);
        ASSERT_EQ(b.Lines.size(), c.lines);
        EXPECT_EQ(b.Lines[c.material - 1].Text.substr(0, 11), "MATERIAL:E1");
        EXPECT_EQ(b.Lines[c.lines - 2].Text.substr(0, 8), "REINF  :");
        EXPECT_TRUE(b.Lines[c.lines - 1].Bold);
    }
}

TEST_F(CompactBeamBlockTest, DrawingDirectionExchangesTheEndsByTheCombinedTabsBox) {
    // Only the combined tab's box counts here; the member tab's box is for the
    // detailed chapters. Stored -3 left and -5 right, As 2 left and 4 right.
    struct Case {
        int member, combined;
        const char* moments;
        const char* bars;
    };
    const Case cases[] = {
        {0, 1, "1.(G+G+G+G)    5.00      3.00        0.00      0.00", "   4.00     0.00     0.00     2.00"},
        {1, 0, "1.(G+G+G+G)   -3.00     -5.00        0.00      0.00", "   2.00     0.00     0.00     4.00"},
    };
    model::Model.BeamTable[1].LineAxis = 1002;  // first family
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combined);
        Choices.DrawingCompatibleRebar = c.member;
        Choices.CombinedDrawingCompatibleRebar = c.combined;
        model::BeamRecord r;
        model::BeamRebarRecord k;
        r.Set(model::BeamRecord::LeftMoment, 1, -3.0f);
        r.Set(model::BeamRecord::RightMoment, 1, -5.0f);
        k.Set(model::BeamRebarRecord::AsTopLeft, 2.0f);
        k.Set(model::BeamRebarRecord::AsTopRight, 4.0f);
        const ColumnBlock b = BeamBlock(1, r, k, ColumnBlockOptions{});
        // Read from the far end, the end moments change sign as they change ends.
        EXPECT_EQ(b.Lines[2].Text, c.moments);
        EXPECT_NE(b.Lines[22].Text.find(c.bars), std::string::npos) << b.Lines[22].Text;
    }
    Choices.DrawingCompatibleRebar = 1;
    Choices.CombinedDrawingCompatibleRebar = 1;
}

TEST_F(CompactBeamBlockTest, LoadGroupsAndLayers) {
    const auto P = [](double a1, double a2, int source) {
        PictureLoad l;
        l.A1 = a1, l.A2 = a2, l.G1 = l.G2 = 1, l.Source = source;
        return l;
    };
    struct Case {
        const char* name;
        std::vector<PictureLoad> loads;
        int layers;
        std::vector<int> groups, layerOf;
    } cases[] = {
        {"side by side", {P(0, 2, 1), P(2, 3, 2)}, 1, {1, 2}, {1, 1}},
        {"two slabs over the same stretch", {P(0, 5, 1), P(0, 5, 2)}, 2, {1, 2}, {1, 2}},
        {"pieces of one slab continue its group", {P(0, 2, 1), P(2, 2, 1), P(4, 1, 1)}, 1, {1, 1, 1}, {1, 1, 1}},
        {"a piece starting before the middle of the last opens a group", {P(0, 4, 1), P(3, 2, 1), P(3.5, 1, 1)}, 2, {1, 1, 2}, {1, 1, 2}},
        {"a second piece starting at the first one's start opens a group", {P(2, 4, 1), P(2, 1, 1)}, 2, {1, 2}, {1, 2}},
        {"a third group fits in the first layer again", {P(0, 3, 1), P(1, 3, 2), P(3.5, 1, 3)}, 2, {1, 2, 3}, {1, 2, 1}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerBeamLoads(c.loads), c.layers);
        for (std::size_t i = 0; i < c.loads.size(); ++i) {
            EXPECT_EQ(c.loads[i].Group, c.groups[i]) << i;
            EXPECT_EQ(c.loads[i].Layer, c.layerOf[i]) << i;
        }
    }
}

// The loads and openings of each beam come from one pass over the load file
// and the openings table, not from a scan per beam.
TEST_F(CompactBeamBlockTest, LoadAndOpeningIndex) {
    std::vector<slab_beam::MemberLoad> loads(4);
    loads[0].Member = 3, loads[0].A1 = 1;
    loads[1].Member = 5, loads[1].A1 = 2;
    loads[2].Member = 3, loads[2].A1 = 3;
    loads[3].Member = 3, loads[3].Kind = 1;  // a horizontal panel load: not on the picture
    model::Model.OpeningTable[1] = {3, 1, 100, 80, 0, 150, 0};
    model::Model.OpeningTable[2] = {3, 4, 0, 0, 0, 0, 0};          // a slab opening
    model::Model.OpeningTable[3] = {27002, 1, 50, 60, 0, 100, 0};  // on line member 10 + 2
    const BeamLoadIndex index = BuildBeamLoadIndex(loads);
    ASSERT_EQ(index.LoadsOf(3).size(), 2u);
    EXPECT_EQ(index.LoadsOf(3)[1].A1, 3);
    EXPECT_EQ(index.LoadsOf(5).size(), 1u);
    EXPECT_TRUE(index.LoadsOf(4).empty());
    EXPECT_TRUE(index.LoadsOf(-1).empty());
    EXPECT_EQ(index.OpeningsOf(3), std::vector<std::int32_t>{1});
    EXPECT_EQ(index.OpeningsOf(12), std::vector<std::int32_t>{3});
}

// A beam whose two end axes cross its own axis at one point has no length:
// no picture, no division by it.
TEST_F(CompactBeamBlockTest, NoPictureForABeamWithoutLength) {
    model::Model.BeamTable[1].LineAxis = 1001;
    model::Model.BeamTable[1].StartAxis = 2001;
    model::Model.BeamTable[1].EndAxis = 2001;
    Engine.OutputMode = OutputGraphicFile;
    const auto before = Pages.LineRecordCount + Pages.TextRecordCount;
    PrintBeamLoads(1, model::BeamRecord{}, BeamLoadIndex{});
    EXPECT_EQ(Pages.LineRecordCount + Pages.TextRecordCount, before);
    Engine.OutputMode = OutputTextFile;
}

}  // namespace
}  // namespace dralip::combined
