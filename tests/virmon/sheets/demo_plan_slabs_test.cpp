// The floor slabs of the demo project on the storey plan, drawn by the plan's
// slab pass from the project and its ".FLO" records as the viewer reads
// them: each kind of slab the demo holds takes its own branch of the slab
// drawing (shell patterns, stair steps, ribs, the system fills).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/libraries/load_use.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tests/virmon/plan/plan_fixture.h"
#include "virmon/building/building_services.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/slab_geometry.h"
#include "support/environment.h"

namespace virmon {
namespace {

using gui::DrawKind;
using gui::RGB;

constexpr double Scale = 40;  // pixels a metre
constexpr gui::Color ShellLine = RGB(47, 140, 185);

class DemoPlanSlabs : public testing::Test {
protected:
    void SetUp() override {
        plantest::ResetAll();
        plan.SetScaleMode(gui::vbPixels);
        plan.SetBackColor(0);
        plan.Cls();
        SheetHost.PlanPicture = &plan;
        MainState.PlanWidth = SheetHost.DrawAreaWidth = 1195;
        MainState.PlanHeight = SheetHost.DrawAreaHeight = 895;
        // What the start-up hands the slab drawing.
        SheetHost.SlabGeometryValue = SlabSpanForRibs;
        SheetHost.SlabGeometry = SlabGeometryForSheets;
    }
    void TearDown() override {
        plan.AttachRecorder(nullptr);
        rt::CloseAll();
    }

    void Open(const std::vector<std::string>& flags, double scale = Scale) {
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, flags));
        model::ReadLoadUse();  // the slab system catalogues of the program folder
        model::OpenSlabAndLoadFiles(model::Paths.ProjectBasePath);
        model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath);
        model::ReadStrongColumnAndFloorValues();
        SetPlanView(scale, 2, 2);
        plan.AttachRecorder(&rec);
    }

    // The slab entry of member number `number` (0 when there is none).
    static std::int32_t SlabOf(std::int32_t number) {
        for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s)
            if (model::Model.FloorTable[s].Number == number) return s;
        return 0;
    }

    // The slab's corner c (1..4) in pixels of the plan.
    static void Corner(std::int32_t s, int c, double& x, double& y) {
        const model::FloorEntry& e = model::Model.FloorTable[s];
        const std::int32_t axes[5][2] = {{0, 0}, {e.V11, e.V9}, {e.V11, e.V10}, {e.V12, e.V10}, {e.V12, e.V9}};
        x = (common::AxisCrossX(axes[c][0], axes[c][1]) + SheetHost.PlanOriginX) * SheetHost.PlanScale;
        y = (common::AxisCrossY(axes[c][0], axes[c][1]) + SheetHost.PlanOriginY) * SheetHost.PlanScale;
    }

    struct Box {
        double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
        bool Holds(double x, double y) const { return x >= x1 - 1 && x <= x2 + 1 && y >= y1 - 1 && y <= y2 + 1; }
    };
    static Box BoxOf(std::int32_t s) {
        Box b;
        for (int c = 1; c <= 4; ++c) {
            double x, y;
            Corner(s, c, x, y);
            b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
        }
        return b;
    }

    // Records of one kind and colour lying wholly inside the slab's box.
    std::vector<gui::DrawRecord> Inside(std::int32_t s, DrawKind kind, gui::Color colour) const {
        const Box b = BoxOf(s);
        std::vector<gui::DrawRecord> out;
        for (const gui::DrawRecord& r : rec.OfKind(kind)) {
            if (r.colour != colour) continue;
            bool in = true;
            const std::size_t points = kind == DrawKind::Circle ? 2 : r.coords.size();
            for (std::size_t k = 0; k + 1 < points; k += 2) in = in && b.Holds(r.coords[k], r.coords[k + 1]);
            if (in) out.push_back(r);
        }
        return out;
    }

    // A polygon over the whole slab (its area) rather than one of its ribs.
    static bool SpansTheSlab(std::int32_t s, const gui::DrawRecord& r) {
        const Box b = BoxOf(s);
        double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
        for (std::size_t k = 0; k + 1 < r.coords.size(); k += 2) {
            x1 = std::min(x1, r.coords[k]), x2 = std::max(x2, r.coords[k]);
            y1 = std::min(y1, r.coords[k + 1]), y2 = std::max(y2, r.coords[k + 1]);
        }
        return std::fabs(x1 - b.x1) <= 2 && std::fabs(x2 - b.x2) <= 2 && std::fabs(y1 - b.y1) <= 2 && std::fabs(y2 - b.y2) <= 2;
    }

    testing_support::TempFolder folder;
    gui::Picture plan{1200, 900};
    gui::DrawRecorder rec;
};

TEST_F(DemoPlanSlabs, ShellRoofsGetTheirRingsRaysAndVaultLines) {
    Open({"--combined"});
    const std::int32_t top = model::Model.StoreyCount;
    const std::int32_t dome = SlabOf(top * 100 + 1), cone = SlabOf(top * 100 + 2), vault = SlabOf(top * 100 + 3);
    ASSERT_GT(dome, 0);
    ASSERT_EQ(model::Model.FloorTable[dome].V5, 3);
    ASSERT_EQ(model::Model.FloorTable[cone].V5, 4);
    ASSERT_EQ(model::Model.FloorTable[vault].V5, 5);
    DrawPlanSlabs(top);
    for (const std::int32_t s : {dome, cone}) {
        // Eight rings, darker outwards, and one ray to each outline point.
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(Inside(s, DrawKind::Circle, RGB(63 - i, 160 - 3 * i, 207 - 4 * i)).size(), 1u) << s << " ring " << i;
        EXPECT_GE(Inside(s, DrawKind::Line, ShellLine).size(), 4u) << s;
    }
    // The vault (type 5): 7 lines along side 1-4 dense near the edges, and
    // one straight line across per whole metre of that side.
    double x1, y1, x4, y4;
    Corner(vault, 1, x1, y1);
    Corner(vault, 4, x4, y4);
    const int metres = static_cast<int>(std::nearbyint(std::hypot(x4 - x1, y4 - y1) / Scale));
    EXPECT_EQ(Inside(vault, DrawKind::Line, ShellLine).size(), static_cast<std::size_t>(7 + metres));
    EXPECT_TRUE(Inside(vault, DrawKind::Circle, RGB(62, 157, 203)).empty());
}

TEST_F(DemoPlanSlabs, TheStairFlightGetsOneStepLinePer17CentimetresOfRise) {
    Open({"--stair-flight"});
    const std::int32_t stair = SlabOf(101);
    ASSERT_GT(stair, 0);
    const model::FloorEntry& e = model::Model.FloorTable[stair];
    ASSERT_EQ(e.V25, 1);
    ASSERT_EQ(e.V8, 0);
    DrawPlanSlabs(1);
    // A rise of the storey height: by hand 3 m / 0.17 = 17.6, 18 steps and 19 lines.
    const double rise = std::fabs(e.V6 - e.V16) / 100.0;
    const std::size_t lines = static_cast<std::size_t>(std::nearbyint(rise / 0.17)) + 1;
    // The plan's slab pass draws stair slabs in both its sweeps (the second
    // puts them over their neighbours), so every line comes twice.
    EXPECT_EQ(Inside(stair, DrawKind::Line, 0).size(), 2 * lines) << "black step lines above 10 pixels a metre";
    // Above 30 pixels a metre each step has its first shadow and a line in
    // the flight colour; the second shadow only above 60.
    EXPECT_EQ(Inside(stair, DrawKind::Line, RGB(17, 84, 134)).size(), 2 * lines);
    EXPECT_EQ(Inside(stair, DrawKind::Line, RGB(27, 130, 205)).size(), 2 * (lines + 2)) << "steps and two stringers";
    EXPECT_TRUE(Inside(stair, DrawKind::Line, RGB(17, 96, 147)).empty());
}

TEST_F(DemoPlanSlabs, RibbedAndSystemSlabsTakeTheirFillsAndRibs) {
    Open({"--variety"});
    const std::int32_t ribbedY = SlabOf(202), waffle = SlabOf(203), joist = SlabOf(204), precast = SlabOf(205),
                       plain = SlabOf(206);
    ASSERT_GT(plain, 0);
    DrawPlanSlabs(2);
    const gui::Color light = RGB(24, 117, 186);
    // A ribbed slab's area takes the fill as its outline (the outline vanishes):
    // fill code 1 on a ribbed slab fills RGB(15, 71, 113); the precast system
    // slab (former catalogue 3) takes fill code 26, RGB(160, 160, 160).
    auto areaPolygons = [&](std::int32_t s, gui::Color c) {
        std::size_t n = 0;
        for (const gui::DrawRecord& r : Inside(s, DrawKind::Polygon, c)) n += SpansTheSlab(s, r) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(areaPolygons(ribbedY, RGB(15, 71, 113)), 1u);
    EXPECT_EQ(areaPolygons(joist, RGB(15, 71, 113)), 1u);
    EXPECT_EQ(areaPolygons(precast, RGB(160, 160, 160)), 1u);
    // The plain slab keeps the outline colour of fill code 1 and gets no ribs.
    EXPECT_EQ(areaPolygons(plain, RGB(83, 170, 213)), 1u);
    EXPECT_TRUE(Inside(plain, DrawKind::Polygon, light).empty());

    // Ribs: four-point faces outlined in the light scheme colour, one every
    // spacing across the slab (12 cm every 50 cm on the one-way slab).
    auto ribs = [&](std::int32_t s) {
        std::size_t n = 0;
        for (const gui::DrawRecord& r : Inside(s, DrawKind::Polygon, light)) n += SpansTheSlab(s, r) ? 0 : 1;
        return n;
    };
    const Box b = BoxOf(ribbedY);
    const double across = (b.x2 - b.x1) / Scale;  // one-way along Y: ribs follow Y, stepped along X
    const std::size_t oneWay = ribs(ribbedY);
    EXPECT_GE(oneWay, static_cast<std::size_t>(across / 0.5) - 1);
    EXPECT_LE(oneWay, static_cast<std::size_t>(across / 0.5) + 2);
    // The waffle (type 0) has ribs both ways: more than either direction alone,
    // and its first-direction ribs are drawn once more over the second ones.
    const Box w = BoxOf(waffle);
    const double wx = (w.x2 - w.x1) / Scale, wy = (w.y2 - w.y1) / Scale;
    EXPECT_GT(ribs(waffle), static_cast<std::size_t>(std::max(wx, wy) / 0.6));
    // (Fill code 1 on a ribbed slab exchanges the middle and dark scheme
    // colours: the redraw's dark is RGB(20, 99, 156).)
    std::size_t redrawn = 0;
    for (const gui::DrawRecord& r : Inside(waffle, DrawKind::Polygon, RGB(20, 99, 156))) redrawn += !SpansTheSlab(waffle, r);
    EXPECT_GT(redrawn, 0u);
}

TEST_F(DemoPlanSlabs, VoidFormersBetweenTheRibsAndEdgeRibsOnFreeSides) {
    Open({"--plan-slab-figures"});
    const std::int32_t square = SlabOf(102), round = SlabOf(103), balcony = model::Model.FloorCount;
    ASSERT_EQ(model::Model.FloorTable[square].V30, 401);
    ASSERT_EQ(model::Model.FloorTable[round].V30, 501);
    DrawPlanSlabs(1);
    const gui::Color former = RGB(10, 44, 69);
    // Ribs 15 cm every 80 cm: formers of (80 - 15 - 5) cm = 24 pixels, one
    // per 65 cm = 26 pixels along each gap; square ones as turned squares,
    // round ones as circles of half that size.
    const std::vector<gui::DrawRecord> squares = Inside(square, DrawKind::Polygon, former);
    ASSERT_FALSE(squares.empty());
    for (const gui::DrawRecord& r : squares) {
        ASSERT_EQ(r.coords.size(), 8u);
        EXPECT_NEAR(std::hypot(r.coords[2] - r.coords[0], r.coords[3] - r.coords[1]), 24, 1.5);
    }
    EXPECT_TRUE(Inside(square, DrawKind::Circle, former).empty());
    const std::vector<gui::DrawRecord> circles = Inside(round, DrawKind::Circle, former);
    ASSERT_FALSE(circles.empty());
    for (const gui::DrawRecord& r : circles) EXPECT_NEAR(r.coords[2], 12, 1e-6);
    EXPECT_TRUE(Inside(round, DrawKind::Polygon, former).empty());
    // Along a gap of length L (pixels) there are floor(L / 26) formers: both
    // slabs are one bay deep, so both hold as many per gap.
    const Box b = BoxOf(square);
    const std::size_t perGap = static_cast<std::size_t>(std::floor((b.y2 - b.y1) / 26.0));
    EXPECT_EQ(squares.size() % perGap, 0u) << squares.size() << " formers, " << perGap << " a gap";

    // The balcony: ribs 12 cm at 40 pixels a metre give edge ribs of
    // round(4.8) + 1 = 6 pixels, light, with a 4-pixel dark core, on each of
    // its three free sides (the fourth rests on the edge beam).
    std::size_t wide = 0, core = 0;
    for (const gui::DrawRecord& r : rec.OfKind(DrawKind::Polyline)) {
        bool in = true;
        for (std::size_t k = 0; k + 1 < r.coords.size(); k += 2) in = in && BoxOf(balcony).Holds(r.coords[k], r.coords[k + 1]);
        if (!in) continue;
        if (r.width == 6 && r.colour == RGB(24, 117, 186)) ++wide;
        if (r.width == 4 && r.colour == RGB(20, 99, 156)) ++core;
    }
    EXPECT_EQ(wide, 3u);
    EXPECT_EQ(core, 3u);
}

TEST_F(DemoPlanSlabs, TheRibbedSlabsClearDistanceToItsBeamAboveFiftyPixelsAMetre) {
    // The one-way ribbed slab 202 (ribs along Y, 12 cm every 50 cm) between
    // beams 30 cm wide on axes 5 m apart: a clear span of 470 cm holds nine
    // full spacings, and 470 - 9 x 50 = 20 cm are left to the beam's face.
    for (const double scale : {40.0, 60.0}) {
        rt::CloseAll();
        rec.Clear();
        Open({"--variety"}, scale);
        const std::int32_t ribbedY = SlabOf(202);
        ASSERT_EQ(model::Model.FloorTable[ribbedY].V5, 2);
        DrawPlanSlabs(2);
        const std::vector<gui::DrawRecord> lines = Inside(ribbedY, DrawKind::Line, gui::QBColor(14));
        std::vector<gui::DrawRecord> labels;
        for (const gui::DrawRecord& t : rec.OfKind(DrawKind::Text))
            if (BoxOf(ribbedY).Holds(t.coords[0], t.coords[1])) labels.push_back(t);
        if (scale <= 50) {
            EXPECT_TRUE(lines.empty()) << "no mark at " << scale << " pixels a metre";
            EXPECT_TRUE(labels.empty());
            continue;
        }
        EXPECT_EQ(lines.size(), 3u) << "the distance line and its two ticks";
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, "20");
        EXPECT_EQ(labels[0].font, "ZOV Light");
        EXPECT_EQ(labels[0].colour, RGB(255, 255, 128)) << "colour 14 of the plan label writer on a given picture";
    }
}

TEST_F(DemoPlanSlabs, TheBuiltStairsTreadsAndStepLines) {
    Open({"--plan-slab-figures"});
    const std::int32_t stair = SlabOf(104);
    ASSERT_GT(stair, 0);
    ASSERT_EQ(model::Model.FloorTable[stair].V25, 3);
    ASSERT_EQ(model::Model.FloorTable[stair].V15, 5);
    DrawPlanSlabs(1);
    // A rise of the storey height in risers of 17 cm: by hand 3 m / 0.17 =
    // 17.6, 17 treads (whole risers), 18 step lines with the closing one.
    const std::size_t treads = static_cast<std::size_t>(SheetHost.StairRowCount);
    const double rise = std::fabs(model::Model.FloorTable[stair].V6 - model::Model.FloorTable[stair].V16) / 100.0;
    EXPECT_EQ(treads, static_cast<std::size_t>(std::max(2.0, std::floor(rise / 0.17))));
    std::size_t treadPolygons = 0;
    for (const gui::DrawRecord& r : Inside(stair, DrawKind::Polygon, RGB(27, 130, 205))) treadPolygons += !SpansTheSlab(stair, r);
    EXPECT_EQ(treadPolygons, treads);
    // Each step line: a black line beside it and the line in the step
    // colour (the light one from 8 pixels a metre), and two shadows on the
    // side of bit 0 of the shape flags (the outer shadow of the line on the
    // slab's edge lies outside it).
    for (const gui::Color c : {gui::Color{0}, RGB(43, 146, 221)})
        EXPECT_EQ(Inside(stair, DrawKind::Line, c).size(), treads + 1) << std::hex << c;
    for (const gui::Color c : {RGB(17, 84, 134), RGB(17, 96, 147)}) {
        EXPECT_GE(Inside(stair, DrawKind::Line, c).size(), treads) << std::hex << c;
        EXPECT_LE(Inside(stair, DrawKind::Line, c).size(), treads + 1) << std::hex << c;
    }
}

// The side of a built stair's step shading follows the reverse flag of its
// flight width and flags value (bit 0): the demo's corner stair 104 (value 1200:
// 120 cm, straight) is shaded on the side s = -1 of each step line, the reversed stair 106
// (value 1201: 120 cm, flag 1) on the side s = +1.
TEST_F(DemoPlanSlabs, TheReversedStairIsShadedOnTheOtherSide) {
    Open({"--plan-slab-figures", "--reversed-stair"}, 75);
    SetPlanView(75, 0.5, 0.5);
    const struct {
        std::int32_t number, flags, side;
    } stairs[] = {{104, 1200, -1}, {106, 1201, +1}};
    for (const auto& c : stairs) {
        const std::int32_t stair = SlabOf(c.number);
        ASSERT_GT(stair, 0) << c.number;
        ASSERT_EQ(model::Model.FloorTable[stair].V25, 3) << c.number;
        ASSERT_EQ(model::Model.FloorTable[stair].V27, c.flags) << c.number;
    }
    DrawPlanSlabs(1);
    for (const auto& c : stairs) {
        const std::int32_t stair = SlabOf(c.number);
        const Box b = BoxOf(stair);
        // By hand at 75 pixels a metre: w = 75 / 120 = 0.625, to 1, plus 1 = 2;
        // the first shadow lies s * 2 from the step line (w = 2 is not above 2,
        // so not halved), the second s * 2 further: 4 s pixels along
        // u = (cos t, sin t), t the step line's direction less 1.57.
        std::size_t rows = 0;
        const gui::DrawRecord* shadow = nullptr;
        for (const gui::DrawRecord& r : rec.OfKind(DrawKind::Line)) {
            if (r.colour == RGB(17, 96, 147)) shadow = &r;
            if (r.colour != RGB(43, 146, 221) || !b.Holds(r.coords[0], r.coords[1]) || !b.Holds(r.coords[2], r.coords[3]))
                continue;
            ASSERT_NE(shadow, nullptr);
            const double t = common::VectorAngle(r.coords[0], r.coords[2], r.coords[1], r.coords[3]) - 1.57;
            const double dx = (shadow->coords[0] + shadow->coords[2] - r.coords[0] - r.coords[2]) / 2;
            const double dy = (shadow->coords[1] + shadow->coords[3] - r.coords[1] - r.coords[3]) / 2;
            EXPECT_NEAR(dx * std::cos(t) + dy * std::sin(t), 4 * c.side, 1) << c.number << " row " << rows;
            ++rows;
        }
        EXPECT_GE(rows, 3u) << c.number;
    }
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) plan.SavePicture(std::string(d) + "/reversed_stair.png");
}

// The built stair's rows take its width from its flight width and flags
// value. By hand on the reversed stair 106 (value 1201: 1201 / 10 = 120 cm,
// flag 1; turning about corner 3, so A = P3, B = P4, C = P1, D = P2 of its
// rectangular bay): the first row runs from B to E, 1.2 m from B towards A;
// the inner corner G of the flights' band lies 1.2 m in from both edges
// through C, so 1.2 m from C along each axis.
TEST_F(DemoPlanSlabs, TheBuiltStairsFlightIsAsWideAsItsFlightWidthValue) {
    Open({"--plan-slab-figures", "--reversed-stair"});
    const std::int32_t stair = SlabOf(106);
    ASSERT_GT(stair, 0);
    const model::FloorEntry& f = model::Model.FloorTable[stair];
    ASSERT_EQ(f.V15, 7);
    ASSERT_EQ(f.V27, 1201);
    SlabGeometryForSheets(stair, 1);
    const double cx = common::AxisCrossX(f.V9, f.V11), cy = common::AxisCrossY(f.V9, f.V11);
    const double bx = common::AxisCrossX(f.V9, f.V12), by = common::AxisCrossY(f.V9, f.V12);
    ASSERT_GE(SheetHost.StairRowCount, 2);
    const StairRow& first = SheetHost.StairRows[0];
    EXPECT_NEAR(first.LowerX[0], bx, 1e-3);
    EXPECT_NEAR(first.LowerY[0], by, 1e-3);
    EXPECT_NEAR(std::hypot(first.UpperX[0] - bx, first.UpperY[0] - by), 1.2, 1e-3);
    int turns = 0;
    for (int i = 0; i <= SheetHost.StairRowCount; ++i) {
        const StairRow& r = SheetHost.StairRows[i];
        for (int k = 0; k <= r.LastPoint; ++k) {
            if (std::fabs(r.LowerX[k] - cx) > 1e-3 || std::fabs(r.LowerY[k] - cy) > 1e-3) continue;
            EXPECT_NEAR(std::fabs(r.UpperX[k] - cx), 1.2, 1e-3) << "row " << i;
            EXPECT_NEAR(std::fabs(r.UpperY[k] - cy), 1.2, 1e-3) << "row " << i;
            ++turns;
        }
    }
    EXPECT_GE(turns, 1);
}

// The slab's marker value (its check status, BuildingChecks.FloorStatus)
// below 20 pixels a metre: 0 outlines the ribs of a flat ribbed slab (kind 0) in the
// dark scheme colour too, non-zero keeps their light outline. On the demo's
// one-way ribbed slab 202 (fill code 1, ribbed: middle and dark exchanged)
// the light colour is RGB(24, 117, 186) and the dark RGB(20, 99, 156).
TEST_F(DemoPlanSlabs, TheSlabMarkerKeepsTheLightRibOutlineOnSmallScales) {
    testing_support::TempFolder store;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    Open({"--variety"}, 15);
    const std::int32_t ribbed = SlabOf(202);
    ASSERT_GT(ribbed, 0);
    ASSERT_EQ(model::Model.FloorTable[ribbed].V25, 0);
    ASSERT_GT(model::Model.FloorTable[ribbed].V7, 0);
    const gui::Color light = RGB(24, 117, 186), dark = RGB(20, 99, 156);
    auto ribs = [&](gui::Color c) {
        std::size_t n = 0;
        for (const gui::DrawRecord& r : Inside(ribbed, DrawKind::Polygon, c)) n += SpansTheSlab(ribbed, r) ? 0 : 1;
        return n;
    };
    // The marker is the slab's check status (the value its label is
    // coloured by); the printer's named setting, set the other way each
    // time, is no part of it.
    std::size_t ribsOf[2][2] = {};  // [marker][light, dark]
    for (const int marker : {0, 1}) {
        BuildingChecks.FloorStatus[ribbed] = static_cast<std::int16_t>(marker);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabRibMarker", std::to_string(1 - marker));
        model::LoadNamedSettingsFromStore();
        rec.Clear();
        DrawPlanSlabs(2);
        ribsOf[marker][0] = ribs(light);
        ribsOf[marker][1] = ribs(dark);
    }
    BuildingChecks.FloorStatus[ribbed] = 0;
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    EXPECT_EQ(ribsOf[0][0], 0u);
    EXPECT_GT(ribsOf[0][1], 0u);
    EXPECT_EQ(ribsOf[1][0], ribsOf[0][1]);
    EXPECT_EQ(ribsOf[1][1], 0u);
}

// The slab mark of the built stair (kind 3) is the quarter arc its arc code,
// the slab's special code (value 15: 5, turning about its first corner),
// names: from 3 pi / 2 to 2 pi; a plain slab of the row shows its arrows.
TEST_F(DemoPlanSlabs, TheBuiltStairsMarkIsTheQuarterArcOfItsArcCode) {
    Open({"--plan-slab-figures"});
    const std::int32_t stair = SlabOf(104), plain = SlabOf(105);
    ASSERT_GT(stair, 0);
    ASSERT_GT(plain, 0);
    ASSERT_EQ(model::Model.FloorTable[stair].V15, 5);
    ASSERT_EQ(model::Model.FloorTable[plain].V15, 0);
    DrawMemberMarks(1);
    const gui::Color cyan = RGB(192, 255, 255);
    const std::vector<gui::DrawRecord> arcs = Inside(stair, DrawKind::Circle, cyan);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_GE(arcs[0].coords.size(), 5u);
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(arcs[0].coords[3], 1.5 * pi, 1e-9);
    EXPECT_NEAR(arcs[0].coords[4], 2 * pi, 1e-9);
    EXPECT_TRUE(Inside(plain, DrawKind::Circle, cyan).empty());
}

}  // namespace
}  // namespace virmon
