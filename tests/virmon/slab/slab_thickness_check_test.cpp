// The least slab thickness of TS500, hand-worked from its rules: a panel of
// 4.25 x 5.25 m between axes, on 25 cm beams (faces 0.125 m from the axes),
// so that the clear spans are 4 and 5 m.

#include "virmon/slab/slab_thickness_check.h"

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_links.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_results_state.h"
#include "virmon/startup/project_values.h"

namespace {

using F = model::SlabResultRecord;
using virmon::SlabDesign;

class SlabThicknessTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        common::Axes = common::AxisState{};
        common::Materials = common::MaterialState{};
        SlabDesign = virmon::SlabDesignState{};
        virmon::SlabLinks = virmon::SlabLinkState{};
        virmon::SheetHost = virmon::SheetHostState{};
        virmon::SlabResults = virmon::SlabResultsState{};
        virmon::LoadSlabResultsValues();
        auto& A = common::Axes;
        A.XAxisTable[1].Coefficient2 = 0;
        A.XAxisTable[2].Coefficient2 = 4.25f;
        A.YAxisTable[1].Coefficient2 = 0;
        A.YAxisTable[2].Coefficient2 = 5.25f;
        auto& M = model::Model;
        M.SlabDivisor = 1000;
        M.FloorCount = 5;
        M.BeamCount = 10;
        M.BeamTotal = 20;
        for (int k = 1; k <= 10; ++k) M.BeamTable[k].Width = 25;
        for (int i = 1; i <= 5; ++i) {
            model::FloorEntry& e = M.FloorTable[i];
            e.Number = 1000 + i;
            e.V2 = 12;
            e.V9 = 1001;
            e.V10 = 1002;
            e.V11 = 2001;
            e.V12 = 2002;
        }
        F& r = SlabDesign.Work.Result;
        r.Set(F::SpanX, 4.25f);
        r.Set(F::SpanY, 5.25f);
        // Beams 1..4 on the edges X1, X2, Y1, Y2; neighbours 2..5 across them.
        for (int k = 1; k <= 4; ++k) {
            r.Set(F::EdgeSupportMember(k), k);
            r.Set(F::EdgeNeighbourSlab(k), static_cast<std::int16_t>(k + 1));
        }
    }
    void TearDown() override { rt::CloseAll(); }
    static void Edge(int k, int member, int neighbour) {
        SlabDesign.Work.Result.Set(F::EdgeSupportMember(k), member);
        SlabDesign.Work.Result.Set(F::EdgeNeighbourSlab(k), static_cast<std::int16_t>(neighbour));
    }
    static float Check(int drawFlag = 1) { return virmon::CheckSlabThickness(1, drawFlag); }
};

TEST_F(SlabThicknessTest, TwoWaySlabOfTheWorkedCase) {
    // 1000 x 4 / (15 + 20 / 1.25) x (1 - 1/4) = 96.77 mm, rounded 97: 9.7 cm.
    EXPECT_FLOAT_EQ(Check(), 9.7f);
    // 0.1 cm thinner than the least passes: the least is lowered by 0.2.
    model::Model.FloorTable[1].V2 = 9.6f;
    EXPECT_FLOAT_EQ(Check(), 9.5f);
    // No edge continuous (no neighbours, no shared edges): alpha 0, 1000 x 4 / 31 = 129.03.
    for (int k = 1; k <= 4; ++k) Edge(k, k, 0);
    model::Model.FloorTable[1].V2 = 12;
    EXPECT_FLOAT_EQ(Check(), 12.9f);
}

TEST_F(SlabThicknessTest, OneWaySlabDivisorsByItsXEnds) {
    model::Model.FloorTable[1].V5 = 1;
    struct Case {
        const char* what;
        int m1, n1, m2, n2, type;
        float h;
    } cases[] = {
        // Clear 4.25 - 0.125 = 4.125 m (no member, no face at the free end): 343.75 mm.
        {"free second end", 1, 0, 0, 0, 0, 34.4f},
        {"free second end, special slab", 1, 0, 0, 0, 1, 16.5f},
        // 4 m / 30 = 133.3 mm; 4 m / 25 = 160 mm.
        {"a neighbour at one end", 1, 2, 2, 0, 0, 13.3f},
        {"members at both ends", 1, 0, 2, 0, 0, 16.0f},
    };
    for (const Case& c : cases) {
        Edge(1, c.m1, c.n1);
        Edge(2, c.m2, c.n2);
        model::Model.FloorTable[1].V25 = static_cast<std::uint8_t>(c.type);
        EXPECT_FLOAT_EQ(Check(), c.h) << c.what;
    }
}

TEST_F(SlabThicknessTest, JoistSlabTakesTheShorterSpansValue) {
    model::FloorEntry& e = model::Model.FloorTable[1];
    e.V7 = 12;
    e.V8 = 50;
    for (int k = 1; k <= 4; ++k) Edge(k, k, 0);
    // 5 m > 1.1 x 4 m: h1 = 4000 / 20 = 200 mm, not 5000 / 20.
    EXPECT_FLOAT_EQ(Check(), 20.0f);
    // A wall panel member on the first X end makes that end continuous: 4000 / 25.
    model::Model.BeamTable[1].V15 = 1;
    EXPECT_FLOAT_EQ(Check(), 16.0f);
}

TEST_F(SlabThicknessTest, BeamlessSlabOnStripMembers) {
    testing_support::TempFolder dir;
    rt::Open(model::BeamFileNo, dir.File("A.BEA"), rt::OpenMode::Random, 900);
    for (int k = 1; k <= 4; ++k) Edge(k, 10 + k, 0);
    // Strip members 11..14 between columns 1 and 2.
    model::BeamRecord b;
    b.Set(model::BeamRecord::StartColumn, std::int16_t{1});
    b.Set(model::BeamRecord::EndColumn, std::int16_t{2});
    for (int k = 11; k <= 14; ++k) rt::Put(model::BeamFileNo, k, b);
    // Without column heads: 4000 / 30 = 133 mm, raised to 18 cm.
    EXPECT_FLOAT_EQ(Check(), 18.0f);
    // Three or more ends on columns with heads: 4000 / 35 = 114 mm, raised to 14 cm.
    for (int c : {1, 2}) {
        model::Model.ColumnTable[c].V5 = 30;
        model::Model.ColumnTable[c].V8 = 30;
    }
    EXPECT_FLOAT_EQ(Check(), 14.0f);
    // The project's option off: the solid two-way rule (no continuity): 12.9.
    virmon::SlabResults.BeamlessOption = 0;
    EXPECT_FLOAT_EQ(Check(), 12.9f);
}

TEST_F(SlabThicknessTest, OtherCodesAndBrokenAxes) {
    common::Materials.DesignCodeIndex = 2;
    EXPECT_FLOAT_EQ(Check(), 8.0f);
    common::Materials.DesignCodeIndex = 0;
    common::Axes.XAxisTable[2].Coefficient2 = 0;
    common::Axes.YAxisTable[2].Coefficient2 = 0;
    EXPECT_FLOAT_EQ(Check(), 5.0f);
}

TEST_F(SlabThicknessTest, TheResultLineOnlyWithDrawFlag0) {
    gui::Picture picture;
    picture.Resize(800, 400);
    virmon::SheetHost.ResultPictures[0] = &picture;
    const QImage blank = picture.Image().copy();
    EXPECT_FLOAT_EQ(Check(1), 9.7f);
    EXPECT_EQ(picture.Image(), blank);
    EXPECT_FLOAT_EQ(Check(0), 9.7f);
    EXPECT_NE(picture.Image(), blank);
    // Light cyan for a slab thick enough, light red for a thin one.
    EXPECT_EQ(picture.ForeColor(), gui::QBColor(11));
    model::Model.FloorTable[1].V2 = 9;
    Check(0);
    EXPECT_EQ(picture.ForeColor(), gui::QBColor(12));
}

// Slab 2 beyond the second X end (axes X2 .. X3 = 4.25 .. 8.5 m, the same Y
// axes), with no beam between the two: the panel runs on across it. Slab 2
// has beam 2 at its own second X end. Slab 1 keeps beam 1 at its first X
// end and beams 3, 4 on its Y ends, two-way.
// - Merged: L1 = L3 = 4.25 + 4.25 = 8.5, L2 = 5.25 + 5.25 - 5.25 = 5.25; the
//   member beyond is beam 2: a1 = a3 = 8.5 - 0.25 = 8.25, a2 = a4 = 5.25 -
//   0.25 = 5.0. No neighbour is left on any side and none names slab 1:
//   alpha = 0; m = 8.25 / 5 = 1.65, 1000 x 5 / (15 + 20 / 1.65) = 184.36 mm,
//   18.4 cm.
// - Beam 3 missing on the first Y end, but slab 2 has it on its own: the
//   merged panel (1.2 x 4.25 < 8.5) takes it: 18.4 cm again. Without it on
//   slab 2 either, f3 = 0: a2 = a4 = 5.125, m = 1.6098, 5125 / 27.424 =
//   186.88 mm, 18.7 cm.
// - Slab 2 of a second kind (not merged): the clear spans across the
//   rectangle, 4.25 - 0.125 (no member on the second X end) = 4.125 and
//   5.0; the neighbour makes the second X end continuous: alpha = 5 /
//   18.25 = 0.27397; m = 1.2121, 4125 / 31.5 x (1 - 0.0685) = 121.98 mm,
//   12.2 cm (the slab made 15 cm thick, away from the 0.2 cm tolerance).
TEST_F(SlabThicknessTest, ThePanelRunsOnAcrossAJointWithoutABeam) {
    common::Axes.XAxisTable[3].Coefficient2 = 8.5f;
    model::FloorEntry& two = model::Model.FloorTable[2];
    two.V9 = 1002;
    two.V10 = 1003;
    virmon::SlabLinks.Slabs[2].Support[virmon::EdgeX2] = 2;
    virmon::RefreshSlabNamers();
    Edge(1, 1, 0);
    Edge(2, 0, 2);
    Edge(3, 3, 0);
    Edge(4, 4, 0);
    EXPECT_FLOAT_EQ(Check(), 18.4f);
    Edge(3, 0, 0);
    virmon::SlabLinks.Slabs[2].Support[virmon::EdgeY1] = 3;
    EXPECT_FLOAT_EQ(Check(), 18.4f);
    virmon::SlabLinks.Slabs[2].Support[virmon::EdgeY1] = 0;
    EXPECT_FLOAT_EQ(Check(), 18.7f);
    Edge(3, 3, 0);
    two.V15 = 1;
    model::Model.FloorTable[1].V2 = 15;
    EXPECT_FLOAT_EQ(Check(), 12.2f);
}

// Beams on all four edges and no neighbours recorded, but slab 3 beyond the
// first Y end (Y from -3 to 0 m) over half its length (X 0 .. 2.125 m)
// names slab 1 across its second Y end: e1 is continuous over 2.125 m.
// alpha = 2.125 / (4 + 5 + 4 + 5) = 0.11806; 1000 x 4 / 31 x (1 - 0.02951)
// = 125.22 mm, 12.5 cm (12.9 without it).
TEST_F(SlabThicknessTest, ANeighbourAlongHalfAnEdge) {
    for (int k = 1; k <= 4; ++k) Edge(k, k, 0);
    EXPECT_FLOAT_EQ(Check(), 12.9f);
    common::Axes.XAxisTable[4].Coefficient2 = 2.125f;
    common::Axes.YAxisTable[3].Coefficient2 = -3.0f;
    model::FloorEntry& three = model::Model.FloorTable[3];
    three.V9 = 1001;
    three.V10 = 1004;
    three.V11 = 2003;
    three.V12 = 2001;
    virmon::SlabLinks.Slabs[3].Neighbour[virmon::EdgeY2] = 1;
    virmon::RefreshSlabNamers();
    EXPECT_FLOAT_EQ(Check(), 12.5f);
}

// The second X end's axis skewed, x = 0.5 y + 4.25: corners (0, 0), (4.25,
// 0), (6.875, 5.25), (0, 5.25); beams on all edges, no neighbours (alpha 0).
// Across the X ends the corners lie 4.25 and 6.875 m from the first X end:
// (4.25 + 6.875) / 2 - 0.25 = 5.3125. Across the Y ends both corners of e1
// lie 5.25 m from e3: 5.25 - 0.25 = 5.0 (the mean of the slanted edge,
// hypot(2.625, 5.25) = 5.870, would give 5.31). m = 5.3125 / 5 = 1.0625,
// 1000 x 5 / (15 + 20 / 1.0625) = 147.83 mm, 14.8 cm (15.2 by the edges).
TEST_F(SlabThicknessTest, ASkewedPanelIsMeasuredAcrossItsCorners) {
    for (int k = 1; k <= 4; ++k) Edge(k, k, 0);
    common::Axes.XAxisTable[2].Coefficient1 = 0.5f;
    model::Model.FloorTable[1].V2 = 20;
    EXPECT_FLOAT_EQ(Check(), 14.8f);
}

}  // namespace
