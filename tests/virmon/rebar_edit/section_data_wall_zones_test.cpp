// The wall layout of the column editor's section picture within the
// critical wall height (the larger end zone) and with a welded-mesh web
// (the web count from the mesh spacing and its wires per position).

#include <gtest/gtest.h>

#include "common/helpers/rebar_rules_state.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_data.h"

namespace virmon {
namespace {

class SectionDataWallZonesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColumnEditor = ColumnEditorState{};
        ColumnBars = ColumnBarState{};
        ColumnEditorOptions& o = ColumnEditor.Options;
        o.ColumnCover = 2.5;
        o.MinClearSpacing = 2.5;
        o.WallAspectLimit = 6;
        o.EndZoneMinLength = 20;
        o.EndZoneThicknessFactorAbove = 1.0;
        o.EndZoneLengthFactorAbove = 0.1;
        o.EndZoneThicknessFactor = 2.0;
        o.EndZoneLengthFactor = 0.2;
        o.TieSpacingFactor = 20;
        ColumnEditor.EditTieDia = 8;
        ColumnEditor.EditMainCount = 6, ColumnEditor.EditMainDia = 16;
        ColumnEditor.EditWebCount = 8, ColumnEditor.EditWebDia = 10;
        savedMesh = common::RebarRules.MeshLibrary[3];
    }
    void TearDown() override { common::RebarRules.MeshLibrary[3] = savedMesh; }
    common::MeshEntry savedMesh;
};

// Wall 25 x 300 along Y, end zone at least 20, 1.0·t and 0.1·L above the
// critical height, 2.0·t and 0.2·L within it:
//   above:  Lez = max(20, 25, 30) = 30, web 300 − 60 = 240, hoop 30 − 2 = 28;
//   within: Lez = max(20, 25, 30, 50, 60) = 60, web 300 − 120 = 180, hoop 58.
// Within, 6 main bars (ti = 20 is not above the tie limit 20): p = (2·58 +
// 20)/6 = 22.67, c = 0, e = 0, f = 3 rows at a step of 60/2 = 30 from
// x = −147.5; 8 web pairs at (300 − 5 − 120)/9 = 19.444 from x = −147.5 + 60.
TEST_F(SectionDataWallZonesTest, WithinTheCriticalHeightTheEndZoneGrows) {
    struct Case {
        bool within;
        int code;
        float lez, web, hoop, rowStep, webStep, webStart;
    };
    for (const Case c : {Case{false, 1, 30, 240, 28, 15, 26.1111f, -117.5f},
                         Case{true, 2, 60, 180, 58, 30, 19.4444f, -87.5f}}) {
        ColumnEditorState& e = ColumnEditor;
        SectionDataInput in{25, 300};
        in.StoredWallDirection = 2;
        in.WithinCriticalHeight = c.within;
        LayOutSectionData(in, e);
        EXPECT_EQ(e.CriticalZoneCode, c.code) << c.within;
        EXPECT_FLOAT_EQ(e.WallEndZoneLength, c.lez) << c.within;
        EXPECT_NEAR(e.WebLength, c.web, 1e-4) << c.within;
        EXPECT_FLOAT_EQ(e.SectionView[20], c.hoop) << c.within;
        ASSERT_EQ(ColumnBars.BarCount(), 28) << c.within;
        for (int row = 0; row < 3; ++row) {
            EXPECT_NEAR(ColumnBars.Bars[static_cast<std::size_t>(4 * row + 1)].X, -147.5 + c.rowStep * row, 1e-3)
                << c.within << " row " << row;
            EXPECT_NEAR(ColumnBars.Bars[static_cast<std::size_t>(4 * row + 2)].X, 147.5 - c.rowStep * row, 1e-3)
                << c.within << " row " << row;
        }
        for (int i = 1; i <= 8; ++i) {
            const ColumnBar& a = ColumnBars.Bars[static_cast<std::size_t>(12 + 2 * i - 1)];
            EXPECT_NEAR(a.X, c.webStep * i + c.webStart, 2e-3) << c.within << " web " << i;
            EXPECT_FLOAT_EQ(a.Y, -10);
        }
    }
}

// The same wall with web code 10003: mesh row 3 holds 2 wires of 6 mm per
// position at 150 mm, so the spacing is 15 cm.
//   above:  web 240 holds 16 positions, 32 bars per face, 12 + 64 in all,
//           spread at (300 − 5 − 60)/33 = 7.1212 from x = −147.5 + 30;
//   within: web 180 holds 12 positions, 24 bars per face, 12 + 48 in all,
//           spread at (300 − 5 − 120)/25 = 7 from x = −147.5 + 60.
TEST_F(SectionDataWallZonesTest, AMeshWebCountsTheWiresOfItsPositions) {
    common::MeshEntry& row = common::RebarRules.MeshLibrary[3];
    row = common::MeshEntry{};
    row.MeshSpacing1 = 150, row.BarsPerPlace1 = 2, row.MeshDiameter1 = 6;
    row.MeshSpacing2 = 200, row.BarsPerPlace2 = 1, row.MeshDiameter2 = 5;
    struct Case {
        bool within;
        float positions;
        int perFace;
        double step, start;
    };
    for (const Case c : {Case{false, 16, 32, 235.0 / 33, -117.5}, Case{true, 12, 24, 7, -87.5}}) {
        ColumnEditorState& e = ColumnEditor;
        e.EditWebCount = 8;
        e.EditWebDia = 10003;
        SectionDataInput in{25, 300};
        in.StoredWallDirection = 2;
        in.WithinCriticalHeight = c.within;
        LayOutSectionData(in, e);
        EXPECT_FLOAT_EQ(e.MeshSpacing1, 15);
        EXPECT_FLOAT_EQ(e.MeshWires1, 2);
        EXPECT_FLOAT_EQ(e.MeshSpacing2[0], 20);
        EXPECT_FLOAT_EQ(e.EditWebCount, c.positions) << c.within;
        ASSERT_EQ(ColumnBars.BarCount(), 12 + 2 * c.perFace) << c.within;
        for (int i = 1; i <= c.perFace; ++i) {
            const ColumnBar& a = ColumnBars.Bars[static_cast<std::size_t>(12 + 2 * i - 1)];
            const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(12 + 2 * i)];
            EXPECT_NEAR(a.X, c.step * i + c.start, 2e-3) << c.within << " " << i;
            EXPECT_FLOAT_EQ(a.Y, -10);
            EXPECT_FLOAT_EQ(b.Y, 10);
            EXPECT_EQ(a.Diameter, 6) << i;
            EXPECT_EQ(b.Diameter, 6) << i;
        }
    }
}

}  // namespace
}  // namespace virmon
