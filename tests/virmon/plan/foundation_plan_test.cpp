#include <cmath>
#include <cstdlib>
#include <string>

#include "plan_fixture.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/plan/foundation_fields.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/startup/plan_model_adapter.h"
#include "support/environment.h"

namespace virmon {
namespace {

using namespace plantest;

class FoundationPlanTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        // The beam outlines of the panels, as the start-up registers them.
        common::SetPlanModelPort(&planModel);
        InstallFoundationPlan();
        Model.CurrentStorey = -1;
        PileCount = 0;
        SetXAxis(1, 1);
        SetXAxis(2, 6);
        SetXAxis(3, 11);
        SetYAxis(1, 1);
        SetYAxis(2, 5);
        SetView(20, 1, 1);
    }
    void TearDown() override {
        rt::Close(model::FoundationFileNo);
        rt::Close(model::BeamFileNo);
        rt::Close(model::PanelFileNo);
        ForgetPlanRecords();
        ForgetFoundationRecords();
        PileCount = 0;
        common::SetPlanModelPort(nullptr);
        PlanTest::TearDown();
    }
    gui::Color At(double x, double y) {
        return plan.GetPixel(static_cast<int>(std::floor(ToPixelX(x))), static_cast<int>(std::floor(ToPixelY(y))));
    }
    void Draw() {
        std::int32_t storey = -1;
        DrawStoreyPlan(storey);
    }
    // The member labels drawn (the frame's axis labels left out).
    std::size_t MemberTexts(const std::string& letter) {
        std::size_t n = 0;
        for (const std::string& s : rec.Texts())
            if (s.rfind(letter, 0) == 0) ++n;
        return n;
    }
    bool HasText(const std::string& t) {
        for (const std::string& s : rec.Texts())
            if (s == t) return true;
        return false;
    }
    // The lines in palette colour 4, RGB(128, 0, 0), inside the frame (the
    // axis labels' ticks in the outer 16 pixels left out).
    std::vector<gui::DrawRecord> RedLines() {
        std::vector<gui::DrawRecord> out;
        const auto inside = [](double x, double y) { return x > 16 && x < 379 && y > 16 && y < 279; };
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.colour == gui::RGB(128, 0, 0) && inside(r.coords[0], r.coords[1]) && inside(r.coords[2], r.coords[3]))
                out.push_back(r);
        return out;
    }
    std::int32_t kind = 0, number = 0;
    std::string text;
    bool Pick(double x, double y) {
        kind = number = 0;
        text.clear();
        return PickFoundationMember(x, y, kind, number, text);
    }
    // ".THE" with one record per (kind, table index, segment).
    struct Seg {
        int kind, index;
        float x1, y1, x2, y2;
    };
    void WriteRecords(std::initializer_list<Seg> segs) {
        rt::Close(model::FoundationFileNo);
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
        ForgetFoundationRecords();
    }
    // A strip along the first Y axis (y = 1) between X axes 1 and 3.
    void SetStrip(int i, int web, int base, int webOffsetMm = 0) {
        model::ContinuousFootingEntry& f = Model.ContinuousFootingTable[i];
        f.Label = "S" + std::to_string(i) + "  ";
        f.V3 = static_cast<int16_t>(web);
        f.V4 = static_cast<int16_t>(base);
        f.V5 = 2001;
        f.V6 = 1001;
        f.V7 = 1003;
        f.V10 = static_cast<int16_t>(webOffsetMm);
    }
    // A single footing under a column of storey 1 at node n.
    void SetFooting(int i, int node, int column, int sx, int sy, float level = 0) {
        SetColumn(column, 1, node, 40);
        model::SingleFootingEntry& f = Model.SingleFootingTable[i];
        f.Label = "F" + std::to_string(i);
        f.V1 = static_cast<int16_t>(Model.ColumnDivisor + node);
        f.V2 = static_cast<int16_t>(sx);
        f.V3 = static_cast<int16_t>(sy);
        f.V6 = 60;
        f.V7 = level;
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
    void SetPile(int i, float diameter, float x, float y, int16_t check = 0) {
        model::PileEntry& p = Model.PileTable[i];
        p.PileValue = diameter;
        p.V4 = x;
        p.V5 = y;
        p.V2 = check;
    }
    testing_support::TempFolder dir;
    PlanModelAdapter planModel;
};

// ---- Placement rules ----

TEST(FoundationPlacement, SideExtentsOfWebsBasesAndTieBeams) {
    struct Case {
        double web, offsetMm, base;
        int kind;
        double web1, web2, base1, base2;
    } cases[] = {
        {40, 0, 120, 3, 20, 20, 60, 60},    {40, 100, 120, 1, 30, 10, 110, 10}, {40, 100, 120, 2, 30, 10, 30, 90},
        {40, 100, 120, 3, 30, 10, 70, 50},  {40, -100, 120, 3, 10, 30, 50, 70},
    };
    for (const Case& c : cases) {
        double a, b;
        FoundationSides(c.web, c.offsetMm, a, b);
        EXPECT_DOUBLE_EQ(a, c.web1) << c.offsetMm;
        EXPECT_DOUBLE_EQ(b, c.web2) << c.offsetMm;
        StripBaseSides(c.web, c.offsetMm, c.base, c.kind, a, b);
        EXPECT_DOUBLE_EQ(a, c.base1) << c.offsetMm << " kind " << c.kind;
        EXPECT_DOUBLE_EQ(b, c.base2) << c.offsetMm << " kind " << c.kind;
    }
    double a, b;
    FoundationSides(30, -50, a, b);  // tie beam, -5 cm
    EXPECT_DOUBLE_EQ(a, 5);
    EXPECT_DOUBLE_EQ(b, 25);
}

TEST(FoundationPlacement, FootingExtentsAboutTheColumn) {
    double n, p;
    FootingExtents(200, 0, 20, 20, n, p);
    EXPECT_DOUBLE_EQ(n, 100);
    EXPECT_DOUBLE_EQ(p, 100);
    FootingExtents(200, 1, 20, 20, n, p);
    EXPECT_DOUBLE_EQ(n, 180);
    EXPECT_DOUBLE_EQ(p, 20);
    FootingExtents(200, 2, 20, 20, n, p);
    EXPECT_DOUBLE_EQ(n, 20);
    EXPECT_DOUBLE_EQ(p, 180);
    FootingExtents(50, 0, 20, 20, n, p);  // the pedestal of a 40 cm column
    EXPECT_DOUBLE_EQ(n, 25);
    EXPECT_DOUBLE_EQ(p, 25);
}

TEST(FoundationPlacement, MatZoneShades) {
    std::int32_t fill, edge;
    MatZoneColours(1, 3, fill, edge);
    EXPECT_EQ(fill, gui::RGB(20, 99, 156));
    EXPECT_EQ(edge, gui::RGB(25, 124, 195));
    MatZoneColours(2, 2, fill, edge);
    EXPECT_EQ(fill, gui::RGB(35, 126, 192));
    EXPECT_EQ(edge, gui::RGB(44, 158, 240));
    MatZoneColours(3, 3, fill, edge);
    EXPECT_EQ(fill, gui::RGB(40, 135, 204));
    EXPECT_EQ(edge, gui::RGB(50, 169, 255));
}

// ---- Drawing ----

TEST_F(FoundationPlanTest, TheStoreyPlanHandsTheFoundationLevelToTheFoundationPlan) {
    SetMat(1, 1001, 1002, 2001, 2002, 60, 0);
    Draw();
    EXPECT_EQ(At(2, 3), gui::RGB(20, 99, 156));
    EXPECT_EQ(PlanView.FoundationViewByte, 1);
}

TEST_F(FoundationPlanTest, MatGroupsOfHigherTopLieOverLowerOnes) {
    // Tops 60 cm (0.00 m + 60) and 40 cm (-0.40 m + 80): two groups, 40 first and darker.
    SetMat(1, 1001, 1002, 2001, 2002, 60, 0);
    SetMat(2, 1002, 1003, 2001, 2002, 80, -0.4f);
    Draw();
    EXPECT_EQ(At(2, 3), gui::RGB(35, 126, 192));
    EXPECT_EQ(At(7, 3), gui::RGB(20, 99, 156));
}

TEST_F(FoundationPlanTest, MatNamesFromScaleTenDiagonalsAboveIt) {
    SetMat(1, 1001, 1002, 2001, 2002, 60, 0);
    plan.AttachRecorder(&rec);
    for (double scale : {9.0, 10.0, 11.0}) {
        rec.Clear();
        SetView(scale, 1, 1);
        Draw();
        const bool named = HasText("R1");
        std::size_t diagonals = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.coords.size() == 4 && r.coords[0] != r.coords[2] && r.coords[1] != r.coords[3]) ++diagonals;
        EXPECT_EQ(named, scale >= 10) << scale;
        EXPECT_EQ(diagonals > 0, scale > 10) << scale;
    }
}

TEST_F(FoundationPlanTest, MatLabelsAreDrawnAtOnceStripAndFootingLabelsQueuedInTheQuickDrawing) {
    SetMat(1, 1002, 1003, 2001, 2002, 60, 0);
    SetStrip(1, 40, 100);
    SetNode(1, 1, 2);
    SetFooting(1, 1, 1, 150, 150);
    PlanView.PlanDrawMode = 1;
    plan.AttachRecorder(&rec);
    Draw();
    EXPECT_TRUE(HasText("R1"));
    EXPECT_FALSE(HasText("S1"));
    EXPECT_FALSE(HasText("F1"));
    ASSERT_EQ(PlanView.DeferredLabelCount, 2);
    EXPECT_EQ(PlanView.DeferredLabels[1].Text, "S1");
    EXPECT_EQ(PlanView.DeferredLabels[2].Text, "F1");
}

TEST_F(FoundationPlanTest, StripsGetBaseWebRedAxisAndName) {
    SetStrip(1, 40, 120);
    plan.AttachRecorder(&rec);
    Draw();
    EXPECT_TRUE(HasText("S1"));
    // The axis y = 1 from x = 1 to x = 11 at 20 px/m, offset 1 m: (40, 40) to (240, 40).
    const auto red = RedLines();
    ASSERT_EQ(red.size(), 1u) << rec.Dump();
    EXPECT_EQ(red[0].coords, (std::vector<double>{40, 40, 240, 40}));
    // Base beyond the web, web on the axis.
    EXPECT_NE(At(3.5, 1.5), gui::Color{0});
    EXPECT_NE(At(3.5, 1.5), At(3.5, 1.05));
    EXPECT_EQ(At(3.5, 1.75), gui::Color{0});
}

TEST_F(FoundationPlanTest, SingleFootingBodyPedestalAndSlopedFaces) {
    SetNode(1, 2, 2);
    SetFooting(1, 1, 1, 200, 160);
    Model.SingleFootingTable[1].V9 = 30;  // edge height below the 60 cm height: sloped
    plan.AttachRecorder(&rec);
    Draw();
    EXPECT_TRUE(HasText("F1"));
    const gui::Color body = At(6 + 0.9, 5), pedestal = At(6 + 0.22, 5 + 0.22);
    EXPECT_NE(body, gui::Color{0});
    EXPECT_NE(pedestal, body);
    EXPECT_EQ(At(6 + 1.05, 5), gui::Color{0});
    bool hip = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
        if (r.colour == gui::RGB(181, 192, 202)) hip = true;
    EXPECT_TRUE(hip);
    // As high as its edge: no sloped faces.
    rec.Clear();
    Model.SingleFootingTable[1].V9 = 60;
    Draw();
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line)) EXPECT_NE(r.colour, gui::RGB(181, 192, 202));
    // Zoom frames write no footing names.
    rec.Clear();
    PlanView.PlanDrawMode = 3;
    Draw();
    EXPECT_FALSE(HasText("F1"));
    EXPECT_EQ(PlanView.DeferredLabelCount, 0);
}

// A footing without a height of its own is 20 cm high on the plan as in the
// 3D view: an edge height of 10 (or a stored default of 15) lies below it, so
// the sloped faces are drawn; an edge height of 20 is the whole height: none.
TEST_F(FoundationPlanTest, AFootingWithoutAHeightSlopesAsTwentyCentimetresHigh) {
    struct Case {
        std::int16_t edge;
        const char* stored;
        bool sloped;
    };
    testing_support::TempFolder store;
    const char* kept = std::getenv("ZOV_SETTINGS_DIR");
    const std::string keptDir = kept ? kept : "";
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    SetNode(1, 2, 2);
    SetFooting(1, 1, 1, 200, 160);
    Model.SingleFootingTable[1].V6 = 0;
    plan.AttachRecorder(&rec);
    for (const Case c : {Case{10, nullptr, true}, Case{0, "15", true}, Case{20, nullptr, false}}) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "DefaultFootingHeight", c.stored);
        model::LoadNamedSettingsFromStore();
        Model.SingleFootingTable[1].V9 = c.edge;
        rec.Clear();
        Draw();
        bool hip = false;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.colour == gui::RGB(181, 192, 202)) hip = true;
        EXPECT_EQ(hip, c.sloped) << c.edge << " " << (c.stored ? c.stored : "-");
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    if (kept) testing_support::SetEnvironment("ZOV_SETTINGS_DIR", keptDir.c_str());
    else testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    model::LoadNamedSettingsFromStore();
}

TEST_F(FoundationPlanTest, TieBeamOffTheScreenHasNoAxisLine) {
    model::TieBeamEntry& t = Model.TieBeamTable[1];
    t.V1 = 30;
    t.V3 = 2001;
    t.V4 = 1001;
    t.V5 = 1002;
    plan.AttachRecorder(&rec);
    Draw();
    auto redLines = [&] { return RedLines().size(); };
    // From x = 1 to x = 6 on y = 1: (40, 40) to (140, 40).
    ASSERT_EQ(redLines(), 1u) << rec.Dump();
    EXPECT_EQ(RedLines()[0].coords, (std::vector<double>{40, 40, 140, 40}));
    EXPECT_NE(At(3.5, 1.1), gui::Color{0});
    EXPECT_EQ(At(3.5, 1.2), gui::Color{0});
    rec.Clear();
    SetView(20, -100, 1);
    Draw();
    EXPECT_EQ(redLines(), 0u);
}

TEST_F(FoundationPlanTest, WallsOfTheFoundationLevelFromThreePixelsThickness) {
    model::WallEntry& w = Model.WallTable[1];
    w.V1 = 0;
    w.V6 = 2001;
    w.V7 = 1001;
    w.V8 = 1002;
    w.V4 = 20;
    plan.AttachRecorder(&rec);
    SetView(14, 1, 1);
    Draw();
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    SetView(15, 1, 1);
    Draw();
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 3u);
    rec.Clear();
    w.V1 = 1;  // a storey's wall
    SetView(50, 1, 1);
    Draw();
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    // At 50 px/m the band reaches 3 pixels past the end crossings.
    rec.Clear();
    w.V1 = 0;
    Draw();
    const auto polys = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_FALSE(polys.empty());
    EXPECT_DOUBLE_EQ(polys[0].coords[0], ToPixelX(1) - 3);
}

TEST_F(FoundationPlanTest, OneColumnPerNodeStartingAtTheFoundation) {
    SetNode(1, 2, 2);
    SetColumn(1, 1, 1, 40);
    SetColumn(2, 1, 1, 80);
    plan.AttachRecorder(&rec);
    Draw();
    EXPECT_EQ(At(6, 5), gui::RGB(250, 95, 20));
    EXPECT_TRUE(HasText("S101"));
    EXPECT_EQ(At(6.3, 5), gui::Color{0});  // the second, wider column is not drawn
    // Starting at storey 1, or linked to another column: not drawn.
    model::PreparedMembers.Columns[1].BottomStorey = 1;
    model::PreparedMembers.Columns[2].MemberBelow = 1;
    plan.Cls();
    rec.Clear();
    Draw();
    EXPECT_EQ(At(6, 5), gui::Color{0});
    EXPECT_EQ(MemberTexts("S"), 0u);
}

// The lowest column of its node (the start-up's node-offset mark -1) stands
// on the foundation at its node's foot offsets (here 1 m in X); another
// column of the node stays at the node.
TEST_F(FoundationPlanTest, TheLowestColumnOfANodeStandsAtItsFootOffset) {
    SetNode(1, 2, 2);
    Model.NodeTable[1].V9 = 1000;
    SetColumn(1, 1, 1, 40);
    Draw();
    EXPECT_EQ(At(6, 5), gui::RGB(250, 95, 20));
    EXPECT_EQ(At(7, 5), gui::Color{0});
    model::PreparedMembers.Columns[1].LowestOfNode = -1;
    plan.Cls();
    Draw();
    EXPECT_EQ(At(7, 5), gui::RGB(250, 95, 20));
    EXPECT_EQ(At(6, 5), gui::Color{0});
    model::PreparedMembers.Columns[1].LowestOfNode = 0;
}

TEST_F(FoundationPlanTest, CircularColumnRadii) {
    SetNode(1, 2, 2);
    Model.NodeTable[1].Kind = 2;
    SetColumn(1, 1, 1, 40);
    Model.ColumnTable[1].SizeY = 30;
    plan.AttachRecorder(&rec);
    SetView(50, 1, 1);
    Draw();
    std::vector<double> radii;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle)) radii.push_back(r.coords[2]);
    EXPECT_EQ(radii, (std::vector<double>{10, 10, 8, 8, 10}));
    rec.Clear();
    SetView(8, 1, 1);
    Draw();
    radii.clear();
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle)) radii.push_back(r.coords[2]);
    EXPECT_EQ(radii, (std::vector<double>{1, 1}));  // no black rim, no inner circle
}

TEST_F(FoundationPlanTest, PilesAsHatchedCircles) {
    SetPile(1, 60, 3, 3);
    SetPile(2, 60, 8, 3, 1);
    plan.AttachRecorder(&rec);
    SetView(25, 1, 1);
    Draw();
    const auto circles = rec.OfKind(gui::DrawKind::Circle);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[0].coords[2], 7);
    EXPECT_EQ(circles[0].colour, gui::QBColor(15));
    EXPECT_EQ(circles[2].colour, gui::QBColor(11));
    // An empty pile table draws none.
    Model.PileTable[1].PileValue = 0;
    rec.Clear();
    Draw();
    EXPECT_EQ(rec.Count(gui::DrawKind::Circle), 0u);
}

TEST_F(FoundationPlanTest, ShearWallPanelsOnTheFoundation) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 300);
    Model.BeamDivisor = 1000;
    Model.BeamTable[1].Number = 1005;
    Model.BeamTable[1].V15 = 1;
    SetBeam(2, 1, 2002, 1001, 1002, 30, 50);  // a beam, not a panel
    plan.AttachRecorder(&rec);
    SetView(40, 1, 1);
    Draw();
    EXPECT_TRUE(HasText("P1005"));
    EXPECT_FALSE(HasText("P1002"));
    EXPECT_EQ(At(3.5, 1.05), gui::RGB(157, 166, 111));
    std::size_t black = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
        if (r.width == 5) ++black;
    EXPECT_EQ(black, 1u);
    rec.Clear();
    SetView(30, 1, 1);
    Draw();
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) EXPECT_NE(r.width, 5);
    // A curved panel's axis: the chords of its arc.
    Model.BeamTable[1].V16 = 500;
    rec.Clear();
    Draw();
    EXPECT_EQ(RedLines().size(), 16u);
}

TEST_F(FoundationPlanTest, PanelsStackedOnAPanelBelowAreLeftToTheirStoreys) {
    // The start-up marks beam 1 as a panel with a panel below it, beam 2 not.
    // The files say the opposite (beam 1's ".SWL" record names no member
    // below, beam 2's names one): the plan goes by the start-up's mark alone.
    rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::PanelFileNo, dir.File("P.SWL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
    for (int b = 1; b <= 2; ++b) {
        model::BeamRecord r;
        r.Set(model::BeamRecord::PanelRecord, static_cast<std::int16_t>(b));
        rt::Put(model::BeamFileNo, b, r);
        model::VerticalMemberRecord w;
        w.Set(model::VerticalMemberRecord::MemberBelow, static_cast<std::int16_t>(b == 2 ? 7 : 0));
        rt::Put(model::PanelFileNo, b, w);
    }
    model::PreparedMembers.Beams[1].PanelBelow = 1;
    model::PreparedMembers.Beams[2].PanelBelow = 0;
    Model.BeamDivisor = 1000;
    SetBeam(1, 2, 2001, 1001, 1002, 30, 300);
    SetBeam(2, 3, 2002, 1001, 1002, 30, 300);
    Model.BeamTable[1].V15 = Model.BeamTable[2].V15 = 1;
    plan.AttachRecorder(&rec);
    SetView(40, 1, 1);
    Draw();
    EXPECT_FALSE(HasText("P2001"));  // storey 2, marked
    EXPECT_TRUE(HasText("P3002"));   // storey 3, not marked
    // A marked panel of storey 1 stands on the foundation.
    Model.BeamTable[1].Number = 1001;
    rec.Clear();
    Draw();
    EXPECT_TRUE(HasText("P1001"));
}

// ---- Member under the mouse ----

TEST_F(FoundationPlanTest, PileHitStrictlyInsideItsRadius) {
    for (int i = 1; i <= 7; ++i) SetPile(i, 40, 20.0f + i, 20);
    PileCount = 7;
    EXPECT_TRUE(Pick(27.19, 20));
    EXPECT_EQ(kind, 15);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(text, "PILE 7");
    EXPECT_FALSE(Pick(27.2, 20.0));
}

TEST_F(FoundationPlanTest, AtTwoPixelsPerMetreAFootingIsHitFiveUnitsOffItsAxisAStripOnlyWithinItsBase) {
    SetView(2, 1, 1);
    SetNode(1, 2, 2);
    SetFooting(1, 1, 1, 120, 120);
    WriteRecords({{2, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 11, 1}});
    EXPECT_TRUE(Pick(6, 5 + 1.0));
    EXPECT_EQ(kind, 8);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(text, "F1");
    SetStrip(1, 40, 100);
    EXPECT_TRUE(Pick(3, 1.45));
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(number, 2);
    EXPECT_FALSE(Pick(3, 1.6));
}

TEST_F(FoundationPlanTest, StripOverhangsLengthenTheSearch) {
    SetStrip(1, 40, 100);
    Model.ContinuousFootingTable[1].V8 = 50;
    Model.ContinuousFootingTable[1].V9 = 30;
    WriteRecords({{1, 1, 1, 1, 11, 1}});
    EXPECT_TRUE(Pick(1 - 0.45, 1));
    EXPECT_TRUE(Pick(11 + 0.25, 1));
    EXPECT_FALSE(Pick(1 - 0.55, 1));
    EXPECT_FALSE(Pick(11 + 0.35, 1));
}

TEST_F(FoundationPlanTest, TheSegmentUnderThePointerGivesTheRecord) {
    SetStrip(1, 40, 100);
    SetStrip(2, 40, 100);
    Model.ContinuousFootingTable[1].V8 = 50;
    Model.ContinuousFootingTable[2].V5 = 2002;
    Model.ContinuousFootingTable[2].V8 = 50;
    // Records: a tie beam, strip 1 in three segments, strip 2 in two (the last of the file).
    WriteRecords({{3, 1, 0, 0, 0, 0},
                  {1, 1, 1, 1, 4, 1},
                  {1, 1, 4, 1, 8, 1},
                  {1, 1, 8, 1, 11, 1},
                  {1, 2, 1, 5, 6, 5},
                  {1, 2, 6, 5, 11, 5}});
    ASSERT_TRUE(Pick(5, 1.2));
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(number, 3);
    // Over the strip's overhang, off every segment: its first record.
    ASSERT_TRUE(Pick(0.7, 1));
    EXPECT_EQ(number, 2);
    ASSERT_TRUE(Pick(0.7, 5));
    EXPECT_EQ(number, 5);
    ASSERT_TRUE(Pick(7, 5));
    EXPECT_EQ(number, 6);
    // A member without a record is not found.
    WriteRecords({{1, 2, 1, 5, 11, 5}});
    EXPECT_FALSE(Pick(5, 1.2));
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(number, 0);
}

TEST_F(FoundationPlanTest, MatsArePickedOnlyWithMatResults) {
    SetMat(1, 1001, 1002, 2001, 2002, 60, 0);
    model::ResultFiles.RaftRecordCount = 0;
    EXPECT_FALSE(Pick(3, 3));
    model::ResultFiles.RaftRecordCount = 4;
    ASSERT_TRUE(Pick(3, 3));
    EXPECT_EQ(kind, 10);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(text, "R1");
}

TEST_F(FoundationPlanTest, AFoundationWallIsFoundBeforeAnyFooting) {
    SetStrip(1, 40, 100);
    WriteRecords({{1, 1, 1, 1, 11, 1}});
    model::WallEntry& w = Model.WallTable[1];
    w.V1 = 0;
    w.V6 = 2001;
    w.V7 = 1001;
    w.V8 = 1002;
    w.V4 = 25;
    w.V13 = 4;
    ASSERT_TRUE(Pick(3, 1));
    EXPECT_EQ(kind, 14);
    EXPECT_EQ(number, 1);
    // Through the plan's own entry point on the foundation level.
    std::int32_t k = 0, n = 0;
    std::string t;
    ShowMemberUnderCursor(k, n, static_cast<float>(ToPixelX(3)), static_cast<float>(ToPixelY(1)), t);
    EXPECT_EQ(k, 14);
    // Without its infill record the wall step ends and the strip is found.
    w.V13 = 0;
    ASSERT_TRUE(Pick(3, 1));
    EXPECT_EQ(kind, 7);
}

TEST_F(FoundationPlanTest, DamagedFoundationTablesNeitherCrashNorIndexPastTheTables) {
    SetMat(1, 1001, 32000, -7, 2002, -60, 1e30f);
    SetStrip(1, -40, 30000, 32767);
    Model.ContinuousFootingTable[1].V5 = -2001;
    Model.ContinuousFootingTable[1].V6 = 9999;
    Model.SingleFootingTable[1].V1 = 32000;  // a node past the node table
    Model.SingleFootingTable[2].V1 = -5;
    model::TieBeamEntry& t = Model.TieBeamTable[1];
    t.V1 = -30;
    t.V3 = 1999;
    t.V4 = 0;
    t.V5 = 32767;
    SetPile(1, 1e9f, -1e9f, 3);
    SetPile(2, 40, 3, 3);
    model::ResultFiles.RaftRecordCount = 1;
    WriteRecords({{1, -3, 1, 1, 1, 1}, {7, 32000, 0, 0, 0, 0}});
    Draw();
    AssignPilesToFoundations();
    EXPECT_EQ(PileCount, 2);
    for (double x : {-5.0, 0.0, 3.0, 6.0, 11.0})
        for (double y : {-5.0, 1.0, 3.0, 5.0}) Pick(x, y);
    SUCCEED();
}

// ---- Pile levels ----

TEST_F(FoundationPlanTest, AFootingAtAnOffsetNodeIsTakenAtTheBareCrossing) {
    SetNode(1, 2, 2);
    Model.NodeTable[1].V9 = 2000;  // the node lies 2 m right of the crossing (6, 5)
    SetFooting(1, 1, 1, 100, 100, -1.5f);
    // 1 m x 1 m about the crossing: its centre line from (5.5, 5) to (6.5, 5),
    // half-width 0.5 m; (8, 5) lies outside the coarse box 6 +- 1.
    SetPile(1, 40, 8, 5);
    SetPile(2, 40, 6, 5);
    AssignPilesToFoundations();
    EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(1), 100.0f);
    EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(2), -1.5f);
    EXPECT_FLOAT_EQ(foundationfields::PileHeadLevel(2), -1.5f);
}

// A 100 x 200 footing turned by 30 degrees under a 40 cm column at (6, 5)
// turned with it: c = cos 30 = 0.8660, s = -sin 30 = -0.5, the column's
// extents 20 cm on every side. Placements 0 (first) and 1 (second, flush with the positive
// face): g1 = h1 = 50; h2 = 20, g2 = 200 - 20 = 180. The second side is the
// longer: r = 0.5 m, g1 = h1 = 0, s = +0.5, and
//   P1 = (6 - 180 * 0.5 / 100, 5 - 180 * 0.866 / 100) = (5.1, 3.4412),
//   P2 = (6 + 20 * 0.5 / 100, 5 + 20 * 0.866 / 100) = (6.1, 5.1732);
// the second extent enters y with +c. The centre line runs along
// (0.5, 0.866) through M = (5.6, 4.3072), its normal n = (0.866, -0.5).
// Placement 2 (flush with the negative face) turns the line end for end:
// g2 = 20, h2 = 180, P1 = (5.9, 4.8268), P2 = (6.9, 6.5588), M = (6.4, 5.6928).
// Piles at M +- 0.45 n are on the footing, at M - 0.55 n off it.
TEST_F(FoundationPlanTest, FlushFootingsOfATurnedColumnAreTakenAlongTheirCentreLine) {
    struct Case {
        int placement;
        double mx, my;
    };
    const double nx = 0.8660254, ny = -0.5;
    for (const Case& c : {Case{1, 5.6, 4.3072}, Case{2, 6.4, 5.6928}}) {
        SCOPED_TRACE(c.placement);
        SetNode(1, 2, 2);
        Model.NodeTable[1].Angle = 30;
        SetFooting(1, 1, 1, 100, 200, -1.5f);
        Model.SingleFootingTable[1].V8 = 30;
        Model.SingleFootingTable[1].V5 = static_cast<int16_t>(c.placement);
        SetPile(1, 40, static_cast<float>(c.mx + 0.45 * nx), static_cast<float>(c.my + 0.45 * ny));
        SetPile(2, 40, static_cast<float>(c.mx - 0.45 * nx), static_cast<float>(c.my - 0.45 * ny));
        SetPile(3, 40, static_cast<float>(c.mx - 0.55 * nx), static_cast<float>(c.my - 0.55 * ny));
        ForgetFoundationRecords();
        AssignPilesToFoundations();
        EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(1), -1.5f);
        EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(2), -1.5f);
        EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(3), 100.0f);
    }
}

TEST_F(FoundationPlanTest, TheFootingWalkGoesOnToTheTablesLastEntry) {
    // 1000 footings at (1, 1) and the table's last one, 1001, at (6, 5).
    SetNode(1, 1, 1);
    SetNode(2, 2, 2);
    for (int i = 1; i <= 1000; ++i) SetFooting(i, 1, i, 100, 100, 0);
    SetFooting(1001, 2, 1001, 100, 100, -2.0f);
    SetPile(1, 40, 6, 5);
    AssignPilesToFoundations();
    EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(1), -2.0f);
}

TEST_F(FoundationPlanTest, MovedAxesAreComputedTheAxisTablesStayAsTheyAre) {
    SetStrip(1, 40, 100, 150);
    model::TieBeamEntry& t = Model.TieBeamTable[1];
    t.V1 = 30;
    t.V3 = 2002;
    t.V4 = 1001;
    t.V5 = 1002;
    t.V6 = -80;
    SetPile(1, 40, 3, 1);
    const common::AxisState before = common::Axes;
    AssignPilesToFoundations();
    Pick(3, 1);
    Pick(3, 5);
    for (int k = 900; k <= 1000; ++k) {
        EXPECT_EQ(common::Axes.XAxisTable[k].Coefficient1, before.XAxisTable[k].Coefficient1) << k;
        EXPECT_EQ(common::Axes.XAxisTable[k].Coefficient2, before.XAxisTable[k].Coefficient2) << k;
        EXPECT_EQ(common::Axes.YAxisTable[k].Coefficient1, before.YAxisTable[k].Coefficient1) << k;
        EXPECT_EQ(common::Axes.YAxisTable[k].Coefficient2, before.YAxisTable[k].Coefficient2) << k;
    }
}

TEST_F(FoundationPlanTest, PilesTakeTheLowestLevelOfTheMembersOverThem) {
    SetNode(1, 2, 2);
    SetNode(2, 3, 2);
    SetFooting(1, 1, 1, 300, 200, -1.5f);
    SetFooting(2, 2, 2, 300, 200, -2.0f);
    Model.NodeTable[2].XAxisId = 1002;  // both nodes on one crossing: footing 2 over footing 1
    SetPile(1, 40, 6, 5);      // under both
    SetPile(2, 40, 30, 30);    // under none
    // The pile's own values (its capacities among them) are project data:
    // the levels go to fields of their own.
    Model.PileTable[1].V6 = 120;
    Model.PileTable[1].V7 = 80;
    AssignPilesToFoundations();
    EXPECT_EQ(PileCount, 2);
    EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(1), -2.0f);
    EXPECT_FLOAT_EQ(foundationfields::PileHeadLevel(1), -2.0f);
    EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(2), 100.0f);
    EXPECT_FLOAT_EQ(foundationfields::PileHeadLevel(2), 100.0f);
    EXPECT_FLOAT_EQ(Model.PileTable[1].V6, 120);
    EXPECT_FLOAT_EQ(Model.PileTable[1].V7, 80);
    EXPECT_FLOAT_EQ(Model.PileTable[2].V6, 0);
}

TEST_F(FoundationPlanTest, ZeroLengthStripsCatchNoPileOverhangsLengthenThem) {
    SetStrip(1, 40, 100);
    Model.ContinuousFootingTable[1].V7 = 1001;  // starts and ends on one crossing
    Model.ContinuousFootingTable[1].V11 = -1.0f;
    SetPile(1, 40, 1, 1);
    AssignPilesToFoundations();
    EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(1), 100.0f);
    Model.ContinuousFootingTable[1].V7 = 1002;
    Model.ContinuousFootingTable[1].V8 = 50;
    SetPile(1, 40, 0.6f, 1);  // 0.4 m before the start crossing
    AssignPilesToFoundations();
    EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(1), -1.0f);
}

TEST_F(FoundationPlanTest, APileTouchingAMatEdgeFromOutsideTakesTheMatWhateverItsOrientation) {
    for (bool reversed : {false, true}) {
        if (reversed) {
            SetMat(1, 1002, 1001, 2001, 2002, 60, -1.0f);
        } else {
            SetMat(1, 1001, 1002, 2001, 2002, 60, -1.0f);
        }
        SetPile(1, 40, 6.2f, 3);   // its circle reaches the edge x = 6
        SetPile(2, 40, 6.3f, 3);   // 10 cm away
        AssignPilesToFoundations();
        EXPECT_NEAR(foundationfields::PileTopLevel(1), -0.4f, 1e-6) << reversed;
        EXPECT_FLOAT_EQ(foundationfields::PileHeadLevel(1), -1.0f) << reversed;
        EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(2), 100.0f) << reversed;
    }
    // A mat whose top lies above the level already found changes nothing.
    SetStrip(1, 40, 100);
    Model.ContinuousFootingTable[1].V5 = 2002;
    Model.ContinuousFootingTable[1].V11 = -3.0f;
    SetPile(1, 40, 3, 5);
    AssignPilesToFoundations();
    EXPECT_FLOAT_EQ(foundationfields::PileTopLevel(1), -3.0f);
    EXPECT_FLOAT_EQ(foundationfields::PileHeadLevel(1), -3.0f);
}

}  // namespace
}  // namespace virmon
