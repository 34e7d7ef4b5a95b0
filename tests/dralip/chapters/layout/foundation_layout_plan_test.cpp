// The foundation lay-out plan on the demo project read by the printing
// program: the page items of its mats, footings, tie beams, wall beams and
// columns in the graphic page list (a plan scale of 10 mm per metre puts
// every plan centimetre at one tenth of a page millimetre), the strip sides
// and alignments of the worked cases, the skip rules, and the whole page,
// turned and not, against golden files reviewed by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/layout/building_views.h"
#include "dralip/chapters/layout/foundation_layout_plan.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::test {
namespace {

namespace ff = model::foundationfields;

struct Drawn {
    std::vector<LineRecord> lines;
    std::vector<TextRecord> texts;
    // The items of one colour and width (tenths).
    std::vector<LineRecord> Of(int colour, int width, int code = CodeLine) const {
        std::vector<LineRecord> out;
        for (const LineRecord& l : lines)
            if (l.Colour == colour && l.Width == width && l.Code == code) out.push_back(l);
        return out;
    }
    const TextRecord* Text(const std::string& t) const {
        for (const TextRecord& r : texts)
            if (r.Text == t) return &r;
        return nullptr;
    }
};

class FoundationPlanTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 2;
        s.baysX = 3;
        s.baysY = 2;
        s.polygonColumns = true;
        s.columnVariety = true;
        s.foundationLayout = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        if (Pages.Lines.size() < MaxLineRecords) Pages.Lines.resize(MaxLineRecords);
        if (Pages.Texts.size() < MaxTextRecords) Pages.Texts.resize(MaxTextRecords);
    }
    void TearDown() override {
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        layout::PlanPage = layout::PlanPageTransform{};
        SlabBeamFixture::TearDown();
    }
    // The plan drawn at 10 mm per metre, upright, the origin at the plan's.
    static Drawn Draw(double scale = 10, int turned = 0) {
        Engine.OutputMode = OutputGraphicFile;
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        layout::PlanPage = layout::PlanPageTransform{scale, 0, 0, turned};
        layout::PrintFoundationLayoutPlan();
        Drawn d;
        d.lines.assign(Pages.Lines.begin(), Pages.Lines.begin() + Pages.LineRecordCount);
        d.texts.assign(Pages.Texts.begin(), Pages.Texts.begin() + Pages.TextRecordCount);
        return d;
    }
    // Only the members of one kind: the other foundation tables closed at
    // their first entry, no wall records, no column positions.
    enum Keep { Mats = 1, Strips = 2, Footings = 4, Ties = 8, WallBeams = 16, Columns = 32 };
    static void Only(int keep) {
        model::ProjectModel& m = model::Model;
        if (!(keep & Mats)) m.SlabFoundationTable[1].V2 = 0;
        if (!(keep & Strips)) m.ContinuousFootingTable[1].V5 = 0;
        if (!(keep & Footings)) m.SingleFootingTable[1].V1 = 0;
        if (!(keep & Ties)) m.TieBeamTable[1].V3 = 0;
        if (!(keep & WallBeams)) model::ResultFiles.PanelRecordCount = 0;
        if (!(keep & Columns)) m.NodeCount = 0;
    }
    static double CrossX(int a, int b) { return common::AxisCrossX(a, b); }
    static double CrossY(int a, int b) { return common::AxisCrossY(a, b); }
    // Plan metres as page tenths at the test scale.
    static int T(double metres) { return static_cast<int>(std::nearbyint(metres * 100)); }
};

// The demo has every kind the plan draws.
TEST_F(FoundationPlanTest, TheDemoHasEveryFoundationKind) {
    const model::ProjectModel& m = model::Model;
    EXPECT_NE(m.SlabFoundationTable[1].V2, 0);
    EXPECT_NE(m.ContinuousFootingTable[1].V5, 0);
    EXPECT_NE(m.SingleFootingTable[1].V1, 0);
    EXPECT_NE(m.TieBeamTable[1].V3, 0);
    EXPECT_GT(model::ResultFiles.PanelRecordCount, 0);
    int kinds[4] = {0, 0, 0, 0};
    for (int k = 1; k <= m.NodeCount; ++k) ++kinds[std::min(3, std::max(0, m.NodeTable[k].Kind))];
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
    EXPECT_GT(kinds[3], 0);
}

TEST_F(FoundationPlanTest, NoScaleDrawsNothingNotEvenTheTitle) {
    const Drawn d = Draw(0);
    EXPECT_TRUE(d.lines.empty());
    EXPECT_TRUE(d.texts.empty());
}

TEST_F(FoundationPlanTest, TitleInBothLanguagesOfEqualLength) {
    Only(0);
    Drawn d = Draw();
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0].Text, "TEMEL APLIKASYON PLANI");
    EXPECT_TRUE(d.lines.empty());
    common::Language.EnglishFlag = 1;
    d = Draw();
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0].Text, "FOUNDATION LAY-OUT    ");
    EXPECT_EQ(d.texts[0].Text.size(), 22u);
}

// The mat: four sides (colour 1, width 2), two diagonals (colour 9) and the
// name 2 mm left of and 2 mm below the corners' mean.
TEST_F(FoundationPlanTest, MatPanelSidesDiagonalsAndName) {
    Only(Mats);
    const model::SlabFoundationEntry& f = model::Model.SlabFoundationTable[1];
    const Drawn d = Draw();
    const std::vector<LineRecord> sides = d.Of(1, 20), diagonals = d.Of(9, 10);
    ASSERT_EQ(sides.size(), 4u * [&] {
        int n = 0;
        while (model::Model.SlabFoundationTable[n + 1].V2 != 0) ++n;
        return n;
    }());
    EXPECT_EQ(sides[0].X1, T(CrossX(f.V2, f.V4)));
    EXPECT_EQ(sides[0].Y1, T(CrossY(f.V2, f.V4)));
    EXPECT_EQ(sides[0].X2, T(CrossX(f.V2, f.V5)));
    EXPECT_EQ(sides[0].Y2, T(CrossY(f.V2, f.V5)));
    EXPECT_EQ(sides[1].X2, T(CrossX(f.V3, f.V5)));
    EXPECT_EQ(diagonals[0].X1, sides[0].X1);
    EXPECT_EQ(diagonals[0].X2, sides[1].X2);
    const TextRecord* name = d.Text(rt::RTrim(f.Label));
    ASSERT_NE(name, nullptr);
    const double mx = (CrossX(f.V2, f.V4) + CrossX(f.V2, f.V5) + CrossX(f.V3, f.V5) + CrossX(f.V3, f.V4)) / 4 * 10;
    const double my = (CrossY(f.V2, f.V4) + CrossY(f.V2, f.V5) + CrossY(f.V3, f.V5) + CrossY(f.V3, f.V4)) / 4 * 10;
    EXPECT_EQ(name->X, std::nearbyint((mx - 2) * 10));
    EXPECT_EQ(name->Y, std::nearbyint((my + 2 - 2) * 10));  // the small text sits 2 mm above its point
}

// A tie beam's sides by its edge offset, on a first-family axis: the first
// side towards smaller x, no extension past the crossings.
TEST_F(FoundationPlanTest, TieBeamSidesByEdgeOffset) {
    Only(Ties);
    model::TieBeamEntry& t = model::Model.TieBeamTable[1];
    ASSERT_LE(t.V3, 2000);
    ASSERT_EQ(common::AxisLine(t.V3).Slope, 0.0f);
    model::Model.TieBeamTable[2].V3 = 0;
    t.V1 = 30;
    const double x = CrossX(t.V3, t.V4), y1 = CrossY(t.V3, t.V4), y2 = CrossY(t.V3, t.V5);
    struct Case {
        int offset, first, second;
    } cases[] = {{0, 15, 15}, {250, 5, 25}, {-250, 25, 5}};
    for (const Case& c : cases) {
        t.V6 = static_cast<std::int16_t>(c.offset);
        const Drawn d = Draw();
        const std::vector<LineRecord> sides = d.Of(9, 10);
        ASSERT_EQ(sides.size(), 4u) << c.offset;
        EXPECT_EQ(sides[0].X1, T(x) - c.first) << c.offset;
        EXPECT_EQ(sides[0].X2, T(x) + c.second) << c.offset;
        EXPECT_EQ(sides[0].Y1, T(y1)) << c.offset;
        EXPECT_EQ(sides[1].Y2, T(y2)) << c.offset;
        // The axis segment dash-dot in colour 4, the name beside its middle.
        const std::vector<LineRecord> axis = d.Of(4, 10);
        ASSERT_EQ(axis.size(), 1u);
        EXPECT_EQ(axis[0].Style, 3);
        EXPECT_EQ(axis[0].X1, T(x));
        EXPECT_EQ(axis[0].Y1, T(y1));
        EXPECT_EQ(axis[0].Y2, T(y2));
        const TextRecord* name = d.Text(rt::RTrim(t.Label));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->X, T(x) + 10);
        EXPECT_EQ(name->Y, std::nearbyint(((y1 + y2) / 2 * 10 - 2 - 2) * 10));
    }
}

// Axis 2000 is the last of the first family: a strip on it runs along y.
TEST_F(FoundationPlanTest, AxisTwoThousandIsOfTheFirstFamily) {
    Only(Ties);
    model::TieBeamEntry& t = model::Model.TieBeamTable[1];
    model::Model.TieBeamTable[2].V3 = 0;
    common::Axes.XAxisTable[1000].Coefficient1 = 0;
    common::Axes.XAxisTable[1000].Coefficient2 = 7.5f;
    t.V3 = 2000;
    t.V1 = 40;
    t.V6 = 0;
    const double y1 = CrossY(2000, t.V4), y2 = CrossY(2000, t.V5);
    ASSERT_NEAR(CrossX(2000, t.V4), 7.5, 1e-6);
    const std::vector<LineRecord> sides = Draw().Of(9, 10);
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_EQ(sides[0].X1, 750 - 20);
    EXPECT_EQ(sides[0].X2, 750 + 20);
    EXPECT_EQ(sides[1].Y1, T(y1));
    EXPECT_EQ(sides[1].Y2, T(y2));
}

// A continuous footing's base widened from its beam by the alignment, and
// its beam; the extensions carry both past the crossings.
TEST_F(FoundationPlanTest, ContinuousFootingBaseByAlignment) {
    Only(Strips);
    model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
    model::Model.ContinuousFootingTable[2].V5 = 0;
    ASSERT_GT(e.V5, 2000);  // along x: the first side towards smaller y
    ASSERT_EQ(common::AxisLine(e.V5).Slope, 0.0f);
    e.V3 = 40;
    e.V4 = 100;
    const double y = CrossY(e.V5, e.V6), x1 = CrossX(e.V5, e.V6), x2 = CrossX(e.V5, e.V7);
    struct Case {
        int offset, alignment, start, end;
        int baseFirst, baseSecond, beamFirst, beamSecond;
    } cases[] = {
        {0, 0, 0, 0, 50, 50, 20, 20},    {0, 1, 0, 0, 80, 20, 20, 20},     {0, 2, 30, 40, 20, 80, 20, 20},
        {250, 0, 0, 0, 45, 55, 15, 25},  {-250, 3, 0, 0, 55, 45, 25, 15},  {250, 1, 0, 0, 75, 25, 15, 25},
    };
    for (const Case& c : cases) {
        e.V10 = static_cast<std::int16_t>(c.offset);
        e.V1 = static_cast<std::int16_t>(c.alignment);
        e.V8 = static_cast<std::int16_t>(c.start);
        e.V9 = static_cast<std::int16_t>(c.end);
        const Drawn d = Draw();
        const std::vector<LineRecord> outlines = d.Of(1, 10);
        ASSERT_EQ(outlines.size(), 8u) << c.offset << " " << c.alignment;
        // C1-C2 of the base runs on its first side from behind the start to
        // beyond the end; C2-C3 crosses to the second side.
        EXPECT_EQ(outlines[0].Y1, T(y) - c.baseFirst) << c.offset << " " << c.alignment;
        EXPECT_EQ(outlines[1].Y2, T(y) + c.baseSecond) << c.offset << " " << c.alignment;
        EXPECT_EQ(outlines[0].X1, T(x1) - c.start);
        EXPECT_EQ(outlines[0].X2, T(x2) + c.end);
        EXPECT_EQ(outlines[4].Y1, T(y) - c.beamFirst) << c.offset << " " << c.alignment;
        EXPECT_EQ(outlines[5].Y2, T(y) + c.beamSecond) << c.offset << " " << c.alignment;
        EXPECT_EQ(outlines[4].X1, T(x1) - c.start);
        // The axis and the name without the extensions.
        const std::vector<LineRecord> axis = d.Of(4, 10);
        ASSERT_EQ(axis.size(), 1u);
        EXPECT_EQ(axis[0].X1, T(x1));
        EXPECT_EQ(axis[0].X2, T(x2));
        EXPECT_NE(d.Text(rt::RTrim(e.Label)), nullptr);
    }
    // Its start and end axes the other way round: it still runs between
    // the two crossings, the extensions at their own ends.
    std::swap(e.V6, e.V7);
    e.V8 = 30;
    e.V9 = 40;
    const std::vector<LineRecord> outlines = Draw().Of(1, 10);
    ASSERT_EQ(outlines.size(), 8u);
    EXPECT_EQ(outlines[0].X1, T(x1) - 40);
    EXPECT_EQ(outlines[0].X2, T(x2) + 30);
}

// A continuous footing along a first-family axis (x = X, running along y):
// B = 40, Bf = 100, offset 0 and alignment 0 give a base of 50 cm on both
// sides and a beam of 20; the start extension is 30 cm and the end one 40.
// Started at y = Y0 and ended at y = Y1 > Y0, the strip spans y from
// Y0 - 0.30 to Y1 + 0.40. Started at Y1 and ended at Y0 (its end crossing
// against the axis's direction), it still lies between its two crossings:
// from Y0 - 0.40 (the end's extension) to Y1 + 0.30 (the start's), where the
// rectangle taken literally from 0.30 behind its start to 0.40 beyond its
// length past it would span Y1 - 0.30 to 2 Y1 - Y0 + 0.40, off the footing.
// At 10 mm per metre a plan centimetre is a page tenth.
TEST_F(FoundationPlanTest, AStripAlongYBetweenItsCrossingsEitherWay) {
    Only(Strips);
    model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
    model::Model.ContinuousFootingTable[2].V5 = 0;
    e.V5 = 1002;
    e.V3 = 40;
    e.V4 = 100;
    e.V10 = 0;
    e.V1 = 0;
    e.V8 = 30;
    e.V9 = 40;
    const double X = CrossX(1002, 2001), Y0 = CrossY(1002, 2001), Y1 = CrossY(1002, 2002);
    ASSERT_GT(Y1, Y0);
    for (const bool reversed : {false, true}) {
        e.V6 = static_cast<std::int16_t>(reversed ? 2002 : 2001);
        e.V7 = static_cast<std::int16_t>(reversed ? 2001 : 2002);
        const std::vector<LineRecord> outlines = Draw().Of(1, 10);
        ASSERT_EQ(outlines.size(), 8u);
        for (int part = 0; part < 2; ++part) {
            int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20);
            for (int k = 4 * part; k < 4 * part + 4; ++k) {
                const LineRecord& l = outlines[static_cast<std::size_t>(k)];
                for (const int x : {l.X1, l.X2}) minX = std::min(minX, x), maxX = std::max(maxX, x);
                for (const int y : {l.Y1, l.Y2}) minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
            const int half = part == 0 ? 50 : 20;
            EXPECT_EQ(minX, T(X) - half) << reversed << " " << part;
            EXPECT_EQ(maxX, T(X) + half) << reversed << " " << part;
            EXPECT_EQ(minY, T(Y0) - (reversed ? 40 : 30)) << reversed << " " << part;
            EXPECT_EQ(maxY, T(Y1) + (reversed ? 30 : 40)) << reversed << " " << part;
        }
    }
}

// A single footing centred on a column outline as long as its size: the base
// on the outline, the top of the slope 5 cm beyond it on every side, the hip
// lines between their corners; flush ahead with alignment 1.
TEST_F(FoundationPlanTest, SingleFootingBaseTopAndHipLines) {
    Only(Footings);
    model::ProjectModel& m = model::Model;
    model::SingleFootingEntry& f = m.SingleFootingTable[1];
    m.SingleFootingTable[2].V1 = 0;
    const std::int32_t d = m.ColumnDivisor;
    const std::int32_t k = f.V1 - f.V1 / d * d;
    const model::NodeEntry& node = m.NodeTable[k];
    ASSERT_EQ(node.Kind, 1);
    ASSERT_EQ(node.OffsetX, 0);
    ASSERT_EQ(node.Angle, 0.0f);
    std::int32_t column = 0;
    for (std::int32_t i = 1; m.ColumnTable[i].Number != 0; ++i)
        if (m.ColumnTable[i].Number == f.V1) column = i;
    ASSERT_GT(column, 0);
    const int b = m.ColumnTable[column].SizeX, h = m.ColumnTable[column].SizeY;
    const double x = CrossX(node.XAxisId, node.YAxisId), y = CrossY(node.XAxisId, node.YAxisId);
    f.V2 = static_cast<std::int16_t>(b);
    f.V3 = static_cast<std::int16_t>(h);
    f.V4 = f.V5 = 0;
    const model::SingleFootingEntry before = f;
    Drawn dr = Draw();
    std::vector<LineRecord> outlines = dr.Of(1, 10), hips = dr.Of(9, 10);
    ASSERT_EQ(outlines.size(), 8u);
    ASSERT_EQ(hips.size(), 4u);
    EXPECT_EQ(outlines[0].X1, T(x) - b / 2);
    EXPECT_EQ(outlines[0].Y1, T(y) - h / 2);
    EXPECT_EQ(outlines[1].X2, T(x) + b / 2);
    EXPECT_EQ(outlines[1].Y2, T(y) + h / 2);
    EXPECT_EQ(outlines[4].X1, T(x) - b / 2 - 5);
    EXPECT_EQ(outlines[4].Y1, T(y) - h / 2 - 5);
    EXPECT_EQ(outlines[5].X2, T(x) + b / 2 + 5);
    EXPECT_EQ(outlines[5].Y2, T(y) + h / 2 + 5);
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(hips[q].X1, outlines[q].X1);
        EXPECT_EQ(hips[q].Y1, outlines[q].Y1);
        EXPECT_EQ(hips[q].X2, outlines[4 + q].X1);
        EXPECT_EQ(hips[q].Y2, outlines[4 + q].Y1);
    }
    const TextRecord* name = dr.Text(rt::RTrim(f.Label));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->X, T(x) - b / 2);
    EXPECT_EQ(name->Y, T(y) - h / 2 - 5 - 20);
    // The footing's entry is left as it was.
    EXPECT_EQ(f.V2, before.V2);
    EXPECT_EQ(f.V3, before.V3);
    // Alignment 1: flush with the column outline ahead, 200 cm long.
    f.V2 = 200;
    f.V4 = 1;
    outlines = Draw().Of(1, 10);
    ASSERT_EQ(outlines.size(), 8u);
    EXPECT_EQ(outlines[1].X2, T(x) + b / 2);
    EXPECT_EQ(outlines[0].X1, T(x) + b / 2 - 200);
    // Alignment 2: flush behind.
    f.V4 = 2;
    outlines = Draw().Of(1, 10);
    EXPECT_EQ(outlines[0].X1, T(x) - b / 2);
    EXPECT_EQ(outlines[1].X2, T(x) - b / 2 + 200);
    // A footing whose column is not found: nothing, not even its name.
    f.V1 = static_cast<std::int16_t>(f.V1 + 90);
    dr = Draw();
    EXPECT_TRUE(dr.lines.empty());
    EXPECT_EQ(dr.Text(rt::RTrim(f.Label)), nullptr);
}

// The columns position by position: a rectangle (4 sides), a disc (one
// circle item, fill -1) or the polygon's n - 1 segments, each in colour 4
// and width 2.
TEST_F(FoundationPlanTest, ColumnsByKind) {
    Only(Columns);
    model::ProjectModel& m = model::Model;
    const std::int32_t positions = m.NodeCount;
    int polygons = 0, circles = 0;
    for (std::int32_t k = 1; k <= positions; ++k) {
        m.NodeCount = k - 1;
        const Drawn before = Draw();
        m.NodeCount = k;
        const Drawn after = Draw();
        const std::size_t added = after.lines.size() - before.lines.size();
        if (added == 0) continue;  // no column at the position
        const LineRecord& first = after.lines[before.lines.size()];
        EXPECT_EQ(first.Colour, 4);
        EXPECT_EQ(first.Width, 20);
        EXPECT_EQ(after.texts.size(), before.texts.size() + 1) << k;
        const model::NodeEntry& node = m.NodeTable[k];
        if (node.Kind == 2) {
            ++circles;
            ASSERT_EQ(added, 1u);
            EXPECT_EQ(first.Code, CodeCircle);
            EXPECT_EQ(first.Kind, -1);
        } else if (node.Kind == 3) {
            ++polygons;
            std::int32_t entry = 0;
            for (std::int32_t j = 1; m.PolygonColumnTable[j].Number != 0 && entry == 0; ++j)
                if (m.PolygonColumnTable[j].Number % m.ColumnDivisor == k) entry = j;
            ASSERT_GT(entry, 0);
            int points = 0;
            for (const common::PolygonPoint& p : common::PolygonSections.PolygonPointList)
                if (p.Tag == m.PolygonColumnTable[entry].OutlineTag) ++points;
            EXPECT_EQ(added, static_cast<std::size_t>(points)) << k;
            const TextRecord& label = after.texts.back();
            EXPECT_EQ(label.Text, "S" + std::to_string(m.PolygonColumnTable[entry].Number));
        } else {
            ASSERT_EQ(added, 4u) << k;
            EXPECT_EQ(first.Code, CodeLine);
        }
    }
    EXPECT_GT(circles, 0);
    EXPECT_GT(polygons, 0);
}

// A rectangular column's sides by its offset codes, and its label beyond
// the far corner.
TEST_F(FoundationPlanTest, RectangularColumnByOffsets) {
    Only(Columns);
    model::ProjectModel& m = model::Model;
    model::NodeEntry& node = m.NodeTable[1];
    ASSERT_EQ(node.Kind, 1);
    m.NodeCount = 1;
    std::int32_t column = 0;
    for (std::int32_t i = 1; m.ColumnTable[i].Number != 0 && column == 0; ++i)
        if (m.ColumnTable[i].Number % m.ColumnDivisor == 1) column = i;
    ASSERT_GT(column, 0);
    m.ColumnTable[column].SizeX = 40;
    m.ColumnTable[column].SizeY = 60;
    node.Angle = 0;
    const double x = CrossX(node.XAxisId, node.YAxisId), y = CrossY(node.XAxisId, node.YAxisId);
    struct Case {
        int ox, oy, left, right, top, bottom;
    } cases[] = {{0, 0, 20, 20, 30, 30}, {-100, 0, 10, 30, 30, 30}, {100, 150, 30, 10, 45, 15}};
    for (const Case& c : cases) {
        node.OffsetX = c.ox;
        node.OffsetY = c.oy;
        const Drawn d = Draw();
        ASSERT_EQ(d.lines.size(), 4u);
        EXPECT_EQ(d.lines[0].X1, T(x) - c.left) << c.ox;
        EXPECT_EQ(d.lines[0].Y1, T(y) - c.top) << c.oy;
        EXPECT_EQ(d.lines[1].X2, T(x) + c.right) << c.ox;
        EXPECT_EQ(d.lines[1].Y2, T(y) + c.bottom) << c.oy;
    }
    // Centred, 10 mm per metre: the near corner 2 mm left of the node, the
    // label 2 mm beyond the far corner (4 mm further along x, 6 mm along y).
    node.OffsetX = node.OffsetY = 0;
    const Drawn d = Draw();
    ASSERT_EQ(d.texts.size(), 2u);
    EXPECT_EQ(d.texts[1].Text, "S" + std::to_string(m.ColumnTable[column].Number));
    EXPECT_EQ(d.texts[1].X, std::nearbyint((x * 10 - 2 + 4 + 2) * 10));
    EXPECT_EQ(d.texts[1].Y, std::nearbyint((y * 10 - 3 + 6 + 2 - 2) * 10));
}

// The beams on the ground storey's walls: drawn in colour 6, width 2,
// without an axis or a name, only for a wall record under a continuous
// footing span whose wall stands on the foundation and has a beam.
TEST_F(FoundationPlanTest, WallBeamsAndTheirSkipRules) {
    Only(WallBeams);
    const std::int32_t records = model::ResultFiles.FoundationRecordCount;
    using FR = model::FoundationRecord;
    using VM = model::VerticalMemberRecord;
    std::int32_t span = 0, wall = 0;
    int expected = 0;
    for (std::int32_t r = 1; r <= records; ++r) {
        FR f;
        rt::Get(model::FoundationFileNo, r, f);
        if (f.Get(FR::FoundationKind) != model::ContinuousFootingKind || f.Get(FR::WallPanel) <= 0) continue;
        ++expected;
        if (span == 0) span = r, wall = f.Get(FR::WallPanel);
    }
    ASSERT_GT(expected, 0);
    EXPECT_EQ(Draw().Of(6, 20).size(), 4u * static_cast<std::size_t>(expected));
    EXPECT_TRUE(Draw().texts.size() == 1u);
    // The span's record turned into a tie beam's: one wall beam fewer.
    FR f;
    rt::Get(model::FoundationFileNo, span, f);
    const FR kept = f;
    f.Set(FR::FoundationKind, static_cast<std::int16_t>(model::TieBeamKind));
    rt::Put(model::FoundationFileNo, span, f);
    EXPECT_EQ(Draw().Of(6, 20).size(), 4u * static_cast<std::size_t>(expected - 1));
    // Its wall number 0: the same.
    f = kept;
    f.Set(FR::WallPanel, std::int16_t{0});
    rt::Put(model::FoundationFileNo, span, f);
    EXPECT_EQ(Draw().Of(6, 20).size(), 4u * static_cast<std::size_t>(expected - 1));
    rt::Put(model::FoundationFileNo, span, kept);
    // The wall without a beam, then the wall on a storey above.
    VM w;
    rt::Get(model::PanelFileNo, wall, w);
    const VM keptWall = w;
    w.Set(VM::PanelLink, std::int16_t{0});
    rt::Put(model::PanelFileNo, wall, w);
    EXPECT_EQ(Draw().Of(6, 20).size(), 4u * static_cast<std::size_t>(expected - 1));
    w = keptWall;
    w.Set(VM::BottomStorey, std::int16_t{1});
    rt::Put(model::PanelFileNo, wall, w);
    EXPECT_EQ(Draw().Of(6, 20).size(), 4u * static_cast<std::size_t>(expected - 1));
    rt::Put(model::PanelFileNo, wall, keptWall);
    // No wall records in the project: none.
    model::ResultFiles.PanelRecordCount = 0;
    EXPECT_TRUE(Draw().Of(6, 20).empty());
}

// Turned, every item of the plan turns; the title stays where it is.
TEST_F(FoundationPlanTest, ATurnedPlanTurnsEveryItemButTheTitle) {
    Engine.UsablePageHeight = 277;
    const Drawn upright = Draw(10, 0), turned = Draw(10, 1);
    ASSERT_EQ(upright.lines.size(), turned.lines.size());
    ASSERT_EQ(upright.texts.size(), turned.texts.size());
    for (std::size_t i = 0; i < upright.lines.size(); ++i) {
        const LineRecord &a = upright.lines[i], &b = turned.lines[i];
        EXPECT_EQ(b.X1, a.Y1);
        EXPECT_EQ(b.Y1, 2570 - a.X1);
        if (a.Code == CodeLine) {
            EXPECT_EQ(b.Y2, 2570 - a.X2);
        }
    }
    EXPECT_EQ(turned.texts[0].X, upright.texts[0].X);
    EXPECT_EQ(turned.texts[0].Y, upright.texts[0].Y);
    EXPECT_EQ(turned.texts[1].X, upright.texts[1].Y + 20);
}

// The whole page of the building-views tab, Turkish as fitted (turned) and
// English upright, against the golden page files.
TEST_F(FoundationPlanTest, FoundationPageGoldens) {
    for (std::size_t i = 0; i < Choices.LayoutList.size(); ++i) Choices.LayoutList[i] = i == 0 ? 1 : 0;
    testing_support::WriteFile(dir.File("f_tr.GPR"), PrintGraphic([] { layout::PrintBuildingViews(); }));
    ExpectGoldenFile(dir.File("f_tr.GPR"), "layout", "foundation_plan_tr.GPR");
    common::Language.EnglishFlag = 1;
    Choices.LayoutTurning = 0;
    testing_support::WriteFile(dir.File("f_en.GPR"), PrintGraphic([] { layout::PrintBuildingViews(); }));
    ExpectGoldenFile(dir.File("f_en.GPR"), "layout", "foundation_plan_en.GPR");
}

}  // namespace
}  // namespace dralip::test
