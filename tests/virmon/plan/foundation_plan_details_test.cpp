// The foundation plan's details: the shear-wall panels' outlines (straight
// and arched), the labels of polygon columns, the footing layouts after a
// column changes size, the order of mat elements of one zone, piles at the
// picture's edge and the ".THE" records as the file holds them.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/polygon_section_state.h"
#include "model/project/foundation_fields.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/startup/plan_model_adapter.h"

namespace virmon {
namespace {

using namespace plantest;

class FoundationDetails : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        common::SetPlanModelPort(&planModel);
        InstallFoundationPlan();
        Model.CurrentStorey = -1;
        PileCount = 0;
        SetXAxis(1, 1);
        SetXAxis(2, 6);
        SetXAxis(3, 11);
        SetYAxis(1, 1);
        SetYAxis(2, 5);
        SetYAxis(3, 9);
        SetView(20, 1, 1);
        // A text colour of its own: each label one text record.
        PlanView.PlanTextColour = gui::RGB(0, 200, 200);
    }
    void TearDown() override {
        rt::Close(model::FoundationFileNo);
        ForgetPlanRecords();
        ForgetFoundationRecords();
        PileCount = 0;
        common::SetPlanModelPort(nullptr);
        PlanTest::TearDown();
    }
    void Draw() {
        std::int32_t storey = -1;
        DrawStoreyPlan(storey);
    }
    gui::Color At(double x, double y) {
        return plan.GetPixel(static_cast<int>(std::floor(ToPixelX(x))), static_cast<int>(std::floor(ToPixelY(y))));
    }
    std::vector<std::string> TextsStartingWith(const std::string& letter) {
        std::vector<std::string> out;
        for (const std::string& s : rec.Texts())
            if (s.rfind(letter, 0) == 0) out.push_back(s);
        return out;
    }
    // ".THE" records of (kind, table index, segment), written over the file
    // that is open, whose records the viewer reads again.
    struct Seg {
        int kind, index;
        float x1, y1, x2, y2;
    };
    void WriteRecords(std::initializer_list<Seg> segs) {
        if (!rt::Files.IsOpen(model::FoundationFileNo))
            rt::Open(model::FoundationFileNo, dir.File("P.THE"), rt::OpenMode::Random, model::FoundationRecordLength);
        long r = 0;
        for (const Seg& s : segs) {
            model::FoundationRecord f;
            f.Set(model::FoundationRecord::FoundationKind, static_cast<std::int16_t>(s.kind));
            f.Set(model::FoundationRecord::FoundationNumber, static_cast<std::int16_t>(s.index));
            f.Set(model::FoundationRecord::X1, s.x1);
            f.Set(model::FoundationRecord::Y1, s.y1);
            f.Set(model::FoundationRecord::X2, s.x2);
            f.Set(model::FoundationRecord::Y2, s.y2);
            rt::Put(model::FoundationFileNo, ++r, f);
        }
        model::ResultFiles.FoundationRecordCount = static_cast<std::int32_t>(r);
    }
    std::int32_t kind = 0, number = 0;
    std::string text;
    bool Pick(double x, double y) {
        kind = number = 0;
        text.clear();
        return PickFoundationMember(x, y, kind, number, text);
    }
    // A single footing of sx by sy cm under a 40 cm column of storey 1 at node 1, (6, 5).
    void SetFooting(int sx, int sy, int placeX = 0) {
        SetNode(1, 2, 2);
        SetColumn(1, 1, 1, 40);
        model::SingleFootingEntry& f = Model.SingleFootingTable[1];
        f.Label = "F1";
        f.V1 = static_cast<int16_t>(Model.ColumnDivisor + 1);
        f.V2 = static_cast<int16_t>(sx);
        f.V3 = static_cast<int16_t>(sy);
        f.V4 = static_cast<int16_t>(placeX);
        f.V6 = 60;
    }
    void SetMat(int i, int e1, int e2, int f1, int f2, int thickness, float level) {
        model::SlabFoundationEntry& m = Model.SlabFoundationTable[i];
        m.Label = "R" + std::to_string(i);
        m.V1 = static_cast<int16_t>(thickness);
        m.V2 = static_cast<int16_t>(e1);
        m.V3 = static_cast<int16_t>(e2);
        m.V4 = static_cast<int16_t>(f1);
        m.V5 = static_cast<int16_t>(f2);
        m.V6 = level;
    }
    // Panel 1005 (storey 1): 30 cm on the axis y = 1 from x = 1 to x = 6.
    void SetPanel() {
        Model.BeamDivisor = 1000;
        SetBeam(1, 1, 2001, 1001, 1002, 30, 300);
        Model.BeamTable[1].Number = 1005;
        Model.BeamTable[1].V15 = 1;
    }
    testing_support::TempFolder dir;
    PlanModelAdapter planModel;
};

// ---- Shear-wall panels ----

// At 40 px/m the outline is drawn in by 200 / 40 = 5 cm, two pixels, on
// every side: faces 15 - 5 = 10 cm off the axis, ends 5 cm inside the
// crossings. Pixels: x (1.05 + 1) 40 = 82 and (5.95 + 1) 40 = 278, y (0.9 + 1) 40
// = 76 and (1.1 + 1) 40 = 84. All four polygons of the panel (black rim, light
// rim, inner rim, fill) go through these corners.
TEST_F(FoundationDetails, AStraightPanelIsDrawnTwoPixelsInsideItsFacesAndEnds) {
    SetPanel();
    plan.AttachRecorder(&rec);
    SetView(40, 1, 1);
    Draw();
    const auto polygons = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(polygons.size(), 4u) << rec.Dump();
    for (const gui::DrawRecord& r : polygons) {
        ASSERT_EQ(r.coords.size(), 8u) << rec.Dump();
        std::vector<std::pair<double, double>> corners;
        for (std::size_t k = 0; k < 8; k += 2) corners.emplace_back(r.coords[k], r.coords[k + 1]);
        std::sort(corners.begin(), corners.end());
        EXPECT_EQ(corners, (std::vector<std::pair<double, double>>{{82, 76}, {82, 84}, {278, 76}, {278, 84}}));
    }
    EXPECT_EQ(At(3.5, 1.09), gui::RGB(157, 166, 111));
}

// Rise 500 mm on the chord from (1, 1) to (6, 1): half chord 2.5, the centre
// (6.25 - 0.25) / (2 x 0.5) = 6 m from the chord's middle, at (3.5, -5), radius
// 6.5, the arc's top at y = 1.5; the faces at 6.65 and 6.35 m from the centre.
// At 40 px/m with offsets 1: the centre at pixel (180, -160), the faces at 266
// and 254 px. The outline has 16 chords on each face: 34 points, each rounded
// to the pixel (within 0.71 px of its face).
TEST_F(FoundationDetails, ACurvedPanelIsDrawnThroughItsArchedOutline) {
    SetPanel();
    Model.BeamTable[1].V16 = 500;
    plan.AttachRecorder(&rec);
    SetView(40, 1, 1);
    Draw();
    const auto polygons = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(polygons.size(), 4u) << rec.Dump();
    for (const gui::DrawRecord& r : polygons) {
        ASSERT_EQ(r.coords.size(), 68u);
        int outer = 0, inner = 0;
        for (std::size_t k = 0; k < r.coords.size(); k += 2) {
            const double d = std::hypot(r.coords[k] - 180, r.coords[k + 1] + 160);
            if (std::fabs(d - 266) <= 0.71) ++outer;
            if (std::fabs(d - 254) <= 0.71) ++inner;
        }
        EXPECT_EQ(outer, 17);
        EXPECT_EQ(inner, 17);
    }
    // Beside the arched axis at its top, beyond the straight band's 1.15.
    EXPECT_EQ(At(3.5, 1.4), gui::RGB(157, 166, 111));
    EXPECT_EQ(At(3.5, 1.75), gui::Color{0});
}

// Material kind 6 fills in plan colour 13, RGB(194, 165, 175); the quick
// drawing writes no panel label.
TEST_F(FoundationDetails, PanelColourOfMaterialKindSixAndNoLabelInTheQuickDrawing) {
    SetPanel();
    Model.BeamTable[1].MaterialNumber = 2;
    Model.MaterialTable[2].SteelClass = 6;
    plan.AttachRecorder(&rec);
    SetView(40, 1, 1);
    Draw();
    EXPECT_EQ(At(3.5, 1.05), gui::RGB(194, 165, 175));
    EXPECT_EQ(TextsStartingWith("P").size(), 1u);
    rec.Clear();
    PlanView.PlanDrawMode = 1;
    Draw();
    EXPECT_TRUE(TextsStartingWith("P").empty());
    EXPECT_EQ(PlanView.DeferredLabelCount, 0);
}

// ---- Strips and footings ----

// A failed strip or footing (check flag set) is named in palette colour 12,
// which the label writes in black and again in RGB(255, 128, 128). A strip's
// top element (20 cm, fill 22, RGB(206, 223, 213)) lies on its web; with the
// element wholly off the screen area the strip gets no axis line and no name.
TEST_F(FoundationDetails, FailedMembersNamedInLightRedTopElementsOnTheWeb) {
    model::ContinuousFootingEntry& f = Model.ContinuousFootingTable[1];
    f.Label = "S1";
    f.V3 = 40;
    f.V4 = 120;
    f.V5 = 2001;
    f.V6 = 1001;
    f.V7 = 1003;
    f.V12 = 20;
    f.V15 = 1;
    SetFooting(200, 160);
    Model.SingleFootingTable[1].V10 = 1;
    plan.AttachRecorder(&rec);
    SetView(40, 1, 1);
    Draw();
    const auto colours = [&](const std::string& t) {
        std::vector<gui::Color> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == t) out.push_back(r.colour);
        return out;
    };
    EXPECT_EQ(colours("S1"), (std::vector<gui::Color>{0, gui::RGB(255, 128, 128)}));
    EXPECT_EQ(colours("F1"), (std::vector<gui::Color>{0, gui::RGB(255, 128, 128)}));
    // 5 cm off the axis: on the 20 cm top element; 15 cm off: on the 40 cm web.
    EXPECT_EQ(At(3.5, 1.05), gui::RGB(206, 223, 213));
    EXPECT_EQ(At(3.5, 1.15), gui::RGB(161, 195, 172));
    // The screen area seen from far away: every rectangle beyond its right edge.
    rec.Clear();
    SetView(40, -100, 1);
    Draw();
    EXPECT_TRUE(colours("S1").empty());
}

// ---- Polygon columns ----

// A 40 x 40 cm polygon column at node 1, (6, 5): its label S101 at
// (Int(7 x 20) + 11, Int(6 x 20) + 1) = (151, 121), in the plan's text colour;
// queued with colour 0 in the quick drawing.
TEST_F(FoundationDetails, PolygonColumnLabelsInTheTextColourAtOnceColourZeroQueued) {
    SetNode(1, 2, 2);
    Model.NodeTable[1].Kind = 3;
    const float corners[4][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    for (int k = 0; k < 4; ++k) common::PolygonSections.PolygonPointList[k + 1] = {corners[k][0], corners[k][1], 101};
    Model.PolygonColumnTable[1].Number = 101;
    Model.PolygonColumnTable[1].OutlineTag = 101;
    Model.PolygonColumnCount = 1;
    plan.AttachRecorder(&rec);
    Draw();
    const gui::DrawRecord* label = nullptr;
    for (const gui::DrawRecord& r : rec.Records())
        if (r.kind == gui::DrawKind::Text && r.text == "S101") label = &r;
    ASSERT_NE(label, nullptr) << rec.Dump();
    EXPECT_EQ(label->colour, gui::RGB(0, 200, 200));
    EXPECT_NE(At(6, 5), gui::Color{0});
    rec.Clear();
    PlanView.PlanDrawMode = 1;
    Draw();
    ASSERT_EQ(PlanView.DeferredLabelCount, 1);
    EXPECT_EQ(PlanView.DeferredLabels[1].Text, "S101");
    EXPECT_EQ(PlanView.DeferredLabels[1].X, 151);
    EXPECT_EQ(PlanView.DeferredLabels[1].Y, 121);
    EXPECT_EQ(PlanView.DeferredLabels[1].Colour, 0);
}

// ---- Footing layouts ----

// At 100 px/m with the node (6, 5) at pixel (100, 100): a 40 cm column's
// pedestal is 40 + 10 = 50 cm, 25 px each side; the column grown to 80 cm
// gives 90 cm, 45 px each side. 43 px right of the node lies on the body
// (RGB(137, 156, 171)) before and on the pedestal (RGB(205, 213, 220)) after.
TEST_F(FoundationDetails, TheFootingFollowsItsColumnsNewSizeOnTheNextDrawing) {
    SetFooting(200, 160);
    SetView(100, -5, -4);
    Draw();
    EXPECT_EQ(plan.GetPixel(143, 100), gui::RGB(137, 156, 171));
    EXPECT_EQ(plan.GetPixel(122, 100), gui::RGB(205, 213, 220));
    Model.ColumnTable[1].SizeX = Model.ColumnTable[1].SizeY = 80;
    Draw();
    EXPECT_EQ(plan.GetPixel(143, 100), gui::RGB(205, 213, 220));
}

// Placement 1 (flush with the column's positive face): the 200 cm footing
// runs from 200 - 20 = 180 cm behind the node to 20 cm ahead of it, so
// (6.3, 5) is 2.1 m from its far end, beyond its 2.0 m: not on it. The
// column grown to 80 cm moves the footing to 40 cm ahead, 2.2 m long: on it
// at once (each search lays the footing out from the model as it stands).
TEST_F(FoundationDetails, TheFootingUnderThePointerFollowsItsColumnsNewSizeAtOnce) {
    SetFooting(200, 160, 1);
    WriteRecords({{2, 1, 6, 5, 6, 5}});
    Draw();
    EXPECT_FALSE(Pick(6.3, 5));
    EXPECT_TRUE(Pick(6.1, 5));
    // The search lays the footing out again: the larger column moves the
    // footing's extents without the plan being drawn again.
    Model.ColumnTable[1].SizeX = Model.ColumnTable[1].SizeY = 80;
    EXPECT_TRUE(Pick(6.3, 5));
    Draw();
    EXPECT_TRUE(Pick(6.3, 5));
    EXPECT_EQ(kind, 8);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(text, "F1");
}

// ---- Mats ----

// R1 and R2 share a zone (top 60, thickness 60), R3 lies lower (top 40,
// thickness 80). The exchange of rows 1 and 3 (R3's key is smaller) leaves
// R3, R2, R1, and R1 and R2 keep that order (equal keys are not exchanged):
// the lower group's R3 first, then R2 before R1.
TEST_F(FoundationDetails, MatElementsOfOneZoneAreFilledInTheExchangeOrder) {
    SetMat(1, 1001, 1002, 2001, 2002, 60, 0);
    SetMat(2, 1002, 1003, 2001, 2002, 60, 0);
    SetMat(3, 1001, 1002, 2002, 2003, 80, -0.4f);
    plan.AttachRecorder(&rec);
    Draw();
    EXPECT_EQ(TextsStartingWith("R"), (std::vector<std::string>{"R3", "R2", "R1"}));
    // One level group of two zones: each element of the group is outlined
    // once per zone, R1 and R2 twice (thicknesses 80 and 60 at top 60).
    model::SlabFoundationEntry& m = Model.SlabFoundationTable[3];
    m.V1 = 80;
    m.V6 = -0.2f;  // top -20 + 80 = 60
    rec.Clear();
    Draw();
    std::size_t thick = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
        if (r.width == 3) ++thick;
    EXPECT_EQ(thick, 6u);
    // The 80 cm zone sorts first and takes the darker shade (off the
    // elements' dotted diagonals).
    EXPECT_EQ(At(2, 7), gui::RGB(20, 99, 156));
    EXPECT_EQ(At(2, 3), gui::RGB(35, 126, 192));
}

// ---- Piles ----

// At 25 px/m, offset 1: a 20 cm pile has radius Int(2.5) = 2. At x = 14.96 its
// centre is at Int(15.96 x 25) = 399, its circle from 397, in the picture's
// last five pixels (the plan's width is 395, the picture's 400): drawn. At
// x = 15.1 the centre is 402 and the circle starts at 400: off the picture.
TEST_F(FoundationDetails, PilesInThePicturesLastPixelsAreDrawn) {
    model::PileEntry& p = Model.PileTable[1];
    p.PileValue = 20;
    p.V4 = 14.96f;
    p.V5 = 3;
    plan.AttachRecorder(&rec);
    SetView(25, 1, 1);
    Draw();
    const auto circles = rec.OfKind(gui::DrawKind::Circle);
    ASSERT_EQ(circles.size(), 2u) << rec.Dump();
    EXPECT_EQ(circles[0].coords, (std::vector<double>{399, 100, 2}));
    p.V4 = 15.1f;
    rec.Clear();
    Draw();
    EXPECT_EQ(rec.Count(gui::DrawKind::Circle), 0u);
}

// ---- ".THE" records ----

// A strip on y = 1 from x = 1 to x = 11 whose records hold its two halves;
// the pointer at (8, 1.2) lies over the half from 6 to 11. The file written
// again with the halves the other way round (the same count) gives record 1.
TEST_F(FoundationDetails, TheRecordsAreReadAsTheFileHoldsThemNow) {
    model::ContinuousFootingEntry& f = Model.ContinuousFootingTable[1];
    f.Label = "S1";
    f.V3 = 40;
    f.V4 = 120;
    f.V5 = 2001;
    f.V6 = 1001;
    f.V7 = 1003;
    WriteRecords({{1, 1, 1, 1, 6, 1}, {1, 1, 6, 1, 11, 1}});
    ASSERT_TRUE(Pick(8, 1.2));
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(number, 2);
    WriteRecords({{1, 1, 6, 1, 11, 1}, {1, 1, 1, 1, 6, 1}});
    ASSERT_TRUE(Pick(8, 1.2));
    EXPECT_EQ(number, 1);
}

// ---- On the demo building ----

// The demo's foundation plan drawn again after every column grew by 20 cm is
// the plan drawn from the grown columns with no layout known before.
TEST_F(FoundationDetails, OnTheDemoTheFootingsFollowTheirColumnsNewSizes) {
    common::SetPlanModelPort(&planModel);
    testing_support::TempFolder folder;
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--foundation-layout", "--variety"}));
    common::SetPlanModelPort(&planModel);
    std::int32_t footings = 0;
    while (footings < 1000 && model::foundationfields::FootingColumn(footings + 1) != 0)
        ++footings;
    ASSERT_GT(footings, 0);
    Model.CurrentStorey = -1;
    SetView(20, 2, 2);
    Draw();
    const QImage before = plan.Image().copy();
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        Model.ColumnTable[c].SizeX = static_cast<std::int16_t>(Model.ColumnTable[c].SizeX + 20);
        Model.ColumnTable[c].SizeY = static_cast<std::int16_t>(Model.ColumnTable[c].SizeY + 20);
    }
    Draw();
    const QImage grown = plan.Image().copy();
    ForgetFootingLayouts();
    Draw();
    EXPECT_TRUE(plan.Image() == grown) << "drawn from layouts of the old sizes";
    EXPECT_FALSE(before == grown);
    rt::CloseAll();
}

}  // namespace
}  // namespace virmon
