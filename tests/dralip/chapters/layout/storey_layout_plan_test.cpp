// The storey lay-out plan on the demo project read by the printing program:
// its title by the storey's name, and the page items of a slab opening, the
// circles of a circular column, the faces of a rectangular column set off
// its axes and the centre marks of the diaphragms, on the worked cases (a
// plan scale of 10 mm per metre puts every plan centimetre at one tenth of
// a page millimetre).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/chapters/layout/storey_layout_plan.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

struct Drawn {
    std::vector<LineRecord> lines;
    std::vector<TextRecord> texts;
    std::vector<LineRecord> Of(int colour, int width, int code = CodeLine) const {
        std::vector<LineRecord> out;
        for (const LineRecord& l : lines)
            if (l.Colour == colour && l.Width == width && l.Code == code) out.push_back(l);
        return out;
    }
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const TextRecord& r) { return r.Text == text; }));
    }
};

class StoreyPlanTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 2;
        s.baysX = 2;
        s.baysY = 1;
        s.columnVariety = true;
        s.polygonColumns = true;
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
    // Storey s drawn at 10 mm per metre, upright, the origin at the plan's.
    static Drawn Draw(std::int32_t s) {
        Engine.OutputMode = OutputGraphicFile;
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        layout::PlanPage = layout::PlanPageTransform{10, 0, 0, 0};
        layout::PrintStoreyLayoutPlan(s);
        Drawn d;
        d.lines.assign(Pages.Lines.begin(), Pages.Lines.begin() + Pages.LineRecordCount);
        d.texts.assign(Pages.Texts.begin(), Pages.Texts.begin() + Pages.TextRecordCount);
        return d;
    }
    // The first column of storey 1 of the section kind.
    static std::int32_t ColumnOfKind(int kind) {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t k = 1; k <= m.ColumnCount; ++k) {
            const std::int32_t n = m.ColumnTable[k].Number;
            if (n / m.ColumnDivisor == 1 && m.NodeTable[n % m.ColumnDivisor].Kind == kind) return k;
        }
        return 0;
    }
};

// Storey 0 draws nothing. The storey's heading (the first line of its
// project entry) names the plan when it is longer than three characters,
// followed by " KAT KALIP APLIKASYON PLANI" (English " STORY LAY-OUT");
// a shorter heading gives way to the storey's label, the prefix of its
// member labels (the second line), and ". KAT KALIP APLIKASYON PLANI",
// converted for the printer font. Each case has a heading and a label that
// differ, so that the two fields cannot stand for each other.
TEST_F(StoreyPlanTest, TheTitleByTheStoreysHeadingOrLabel) {
    const Drawn none = Draw(0);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_TRUE(none.texts.empty());
    struct Case {
        const char* heading;
        const char* label;
        int english;
        const char* title;
    };
    const Case cases[] = {
        {"ZEMIN ", "Z", 0, "ZEMIN KAT KALIP APLIKASYON PLANI"},
        {"ZEMIN ", "Z", 1, "ZEMIN STORY LAY-OUT"},
        {"B1  ", "2", 0, "2. KAT KALIP APLIKASYON PLANI"},
        {"B1  ", "2", 1, "2. STORY LAY-OUT"},
        {"KAT", "3", 0, "3. KAT KALIP APLIKASYON PLANI"},
        {"KAT 1", "1", 0, "KAT 1 KAT KALIP APLIKASYON PLANI"},
    };
    model::StoreyEntry& e = model::Model.StoreyTable[1];
    for (const Case& c : cases) {
        e.Label = c.heading;
        e.Name = c.label;
        common::Language.EnglishFlag = c.english;
        const Drawn d = Draw(1);
        ASSERT_FALSE(d.texts.empty()) << c.heading;
        EXPECT_EQ(d.texts[0].Text, c.title) << c.heading << " / " << c.label;
    }
    common::Language.EnglishFlag = 0;
}

// The demo's storeys are headed "KAT n" and labelled "n": the title of
// storey 1 is its heading, and its label is both the prefix of the plan's
// member labels and not part of the title.
TEST_F(StoreyPlanTest, TheDemoStoreysTitleAndMemberLabels) {
    const model::StoreyEntry& e = model::Model.StoreyTable[1];
    ASSERT_EQ(e.Label, "KAT 1");
    ASSERT_EQ(e.Name, "1");
    const Drawn d = Draw(1);
    ASSERT_FALSE(d.texts.empty());
    EXPECT_EQ(d.texts[0].Text, "KAT 1 KAT KALIP APLIKASYON PLANI");
    const std::int32_t k = ColumnOfKind(1);
    ASSERT_GT(k, 0);
    const std::int32_t number = model::Model.ColumnTable[k].Number;
    const std::string digits = std::to_string(number).substr(std::to_string(number).size() - 2);
    EXPECT_EQ(d.Count("S1" + digits), 1) << number;
}

// An opening 100 cm wide and 200 cm long, 50 cm and 30 cm from the slab's
// corner A, turned by 900 tenths of a degree: its width runs down the page
// (10 mm along y) and its length back against x (20 mm), the corners in
// whole millimetres; four sides and two diagonals in colour 7.
TEST_F(StoreyPlanTest, AnOpeningTurnedARightAngle) {
    model::ProjectModel& m = model::Model;
    std::int32_t slab = 0;
    for (std::int32_t k = 1; k <= 15001 && m.FloorTable[k].Number != 0 && slab == 0; ++k)
        if (m.FloorTable[k].Number / m.SlabDivisor == 1) slab = k;
    ASSERT_GT(slab, 0);
    m.OpeningTable[1] = model::OpeningEntry{static_cast<std::int16_t>(slab), 4, 50, 100, 30, 200, 900};
    m.OpeningTable[2] = model::OpeningEntry{};
    const model::FloorEntry& f = m.FloorTable[slab];
    const double Ax = common::AxisCrossX(f.V9, f.V11), Ay = common::AxisCrossY(f.V9, f.V11);
    const int x0 = static_cast<int>(std::nearbyint(10 * (Ax + 0.5))) * 10, y0 = static_cast<int>(std::nearbyint(10 * (Ay + 0.3))) * 10;
    const std::vector<LineRecord> sides = Draw(1).Of(7, 10);
    ASSERT_EQ(sides.size(), 6u);
    int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20);
    for (const LineRecord& l : sides)
        for (const int x : {l.X1, l.X2}) minX = std::min(minX, x), maxX = std::max(maxX, x);
    for (const LineRecord& l : sides)
        for (const int y : {l.Y1, l.Y2}) minY = std::min(minY, y), maxY = std::max(maxY, y);
    EXPECT_EQ(maxX, x0);
    EXPECT_EQ(minX, x0 - 200);
    EXPECT_EQ(minY, y0);
    EXPECT_EQ(maxY, y0 + 100);
}

// A circular column of b = 60, h = 40 shows circles of radius 0.3 x S and
// 0.2 x S (3 and 2 mm), the outer one twice as wide; with h = 0 or h >= b
// only the outer one.
TEST_F(StoreyPlanTest, AHollowCircularColumnShowsTwoCircles) {
    model::ProjectModel& m = model::Model;
    const std::int32_t k = ColumnOfKind(2);
    ASSERT_GT(k, 0);
    m.ColumnTable[k].SizeX = 60;
    const std::int32_t n = m.ColumnTable[k].Number % m.ColumnDivisor;
    const model::NodeEntry& node = m.NodeTable[n];
    const int cx = static_cast<int>(std::nearbyint(100 * (common::AxisCrossX(node.XAxisId, node.YAxisId) + node.OffsetX / 1000.0)));
    const int cy = static_cast<int>(std::nearbyint(100 * (common::AxisCrossY(node.XAxisId, node.YAxisId) + node.OffsetY / 1000.0)));
    const auto radiiAt = [&](const Drawn& d) {
        std::vector<std::pair<int, int>> r;
        for (const LineRecord& l : d.lines)
            if (l.Code == CodeCircle && l.Colour == 4 && l.X1 == cx && l.Y1 == cy) r.emplace_back(l.X2, l.Width);
        std::sort(r.begin(), r.end());
        return r;
    };
    struct Case {
        std::int16_t h;
        std::vector<std::pair<int, int>> radii;  // tenths of a mm, pen width in tenths
    };
    for (const Case& c : {Case{40, {{20, 10}, {30, 20}}}, Case{0, {{30, 20}}}, Case{60, {{30, 20}}}}) {
        m.ColumnTable[k].SizeY = c.h;
        EXPECT_EQ(radiiAt(Draw(1)), c.radii) << c.h;
    }
}

// A rectangular column 50 cm wide with an x offset code of -150 mm: its
// left face 15 cm left of the axis crossing, its right face 35 cm right;
// a centred depth of 40 cm puts its faces 20 cm either side.
TEST_F(StoreyPlanTest, ARectangularColumnSetOffItsAxis) {
    model::ProjectModel& m = model::Model;
    const std::int32_t k = ColumnOfKind(1);
    ASSERT_GT(k, 0);
    const std::int32_t n = m.ColumnTable[k].Number % m.ColumnDivisor;
    model::NodeEntry& node = m.NodeTable[n];
    node.OffsetX = -150;
    node.OffsetY = 0;
    node.Angle = 0;
    m.ColumnTable[k].SizeX = 50;
    m.ColumnTable[k].SizeY = 40;
    const int X = static_cast<int>(std::nearbyint(100 * common::AxisCrossX(node.XAxisId, node.YAxisId)));
    const int Y = static_cast<int>(std::nearbyint(100 * common::AxisCrossY(node.XAxisId, node.YAxisId)));
    int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20), found = 0;
    for (const LineRecord& l : Draw(1).Of(4, 20)) {
        if (std::abs(l.X1 - X) > 60 || std::abs(l.X2 - X) > 60 || std::abs(l.Y1 - Y) > 60 || std::abs(l.Y2 - Y) > 60) continue;
        ++found;
        minX = std::min({minX, static_cast<int>(l.X1), static_cast<int>(l.X2)});
        maxX = std::max({maxX, static_cast<int>(l.X1), static_cast<int>(l.X2)});
        minY = std::min({minY, static_cast<int>(l.Y1), static_cast<int>(l.Y2)});
        maxY = std::max({maxY, static_cast<int>(l.Y1), static_cast<int>(l.Y2)});
    }
    ASSERT_EQ(found, 4);
    EXPECT_EQ(minX, X - 15);
    EXPECT_EQ(maxX, X + 35);
    EXPECT_EQ(minY, Y - 20);
    EXPECT_EQ(maxY, Y + 20);
}

// The mass and rigidity centres of the storey's diaphragms: none for a
// diaphragm blanked in the tables, nor for a building analysed with the
// finite-element model (the option above 0 and its results there).
TEST_F(StoreyPlanTest, DiaphragmCentresUnlessBlankedOrOfTheFiniteElementModel) {
    model::SeismicResultsState& r = model::SeismicResults;
    int own = 0;
    for (std::int32_t c = 1; c <= r.DiaphragmCount; ++c) own += r.DiaphragmStorey[c] == 1 && r.RowFlag[c] == 0 ? 1 : 0;
    ASSERT_GT(own, 0);
    EXPECT_EQ(Draw(1).Count("\xA9"), own);
    EXPECT_EQ(Draw(1).Count("\xAE"), own);
    model::Model.Setting10_4 = 1;
    EXPECT_EQ(Draw(1).Count("\xA9"), own);  // the option alone: no model results
    model::ResultFiles.FeaResultsFlag = 1;
    EXPECT_EQ(Draw(1).Count("\xA9"), 0);
    model::Model.Setting10_4 = 0;
    EXPECT_EQ(Draw(1).Count("\xA9"), own);  // results of an earlier model run alone
    for (std::int32_t c = 1; c <= r.DiaphragmCount; ++c)
        if (r.DiaphragmStorey[c] == 1) r.RowFlag[c] = 1;
    EXPECT_EQ(Draw(1).Count("\xA9"), 0);
}

// Plan metres as page tenths at 10 mm per metre.
int T(double metres) { return static_cast<int>(std::nearbyint(metres * 100)); }
// A page corner in whole millimetres as a page tenth.
int CornerTenths(double metres) { return static_cast<int>(std::floor(metres * 10)) * 10; }

// The storey plan of the demo with a balcony: on storey 1 a slab that
// reaches 1.5 m beyond the last Y axis, its back edge on the edge beam and
// continuing into the slab behind, its other three edges free.
class BalconyPlanTest : public StoreyPlanTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = StoreyPlanTest::Spec();
        s.cantileverSlab = true;
        return s;
    }
    // The balcony: the slab of storey 1 on the building's last Y axis pair.
    static std::int32_t Balcony() {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t k = 1; k <= m.FloorCount; ++k)
            if (m.FloorTable[k].Number / m.SlabDivisor == 1 && m.FloorTable[k].V12 == 2000 + m.YAxisCount) return k;
        return 0;
    }
};

// Its corners A = N(a1, b1), B = N(a2, b1), C = N(a2, b2), D = N(a1, b2) in
// whole millimetres: the free edges BC, CD and DA in colour 9, AB (on the
// edge beam) not; the label D and its member label at the corners' mean
// less 1 mm. Every other slab of the storey has beams on its four edges and
// shows its label alone.
TEST_F(BalconyPlanTest, TheBalconysFreeEdges) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t k = Balcony();
    ASSERT_GT(k, 0);
    const model::FloorEntry& f = m.FloorTable[k];
    const int xa = CornerTenths(common::AxisCrossX(f.V9, f.V11)), xb = CornerTenths(common::AxisCrossX(f.V10, f.V11));
    const int yb1 = CornerTenths(common::AxisCrossY(f.V9, f.V11)), yb2 = CornerTenths(common::AxisCrossY(f.V9, f.V12));
    const Drawn d = Draw(1);
    const std::vector<LineRecord> edges = d.Of(9, 10);
    ASSERT_EQ(edges.size(), 3u);
    const int expected[3][4] = {{xb, yb1, xb, yb2}, {xb, yb2, xa, yb2}, {xa, yb2, xa, yb1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(edges[static_cast<std::size_t>(i)].X1, expected[i][0]) << i;
        EXPECT_EQ(edges[static_cast<std::size_t>(i)].Y1, expected[i][1]) << i;
        EXPECT_EQ(edges[static_cast<std::size_t>(i)].X2, expected[i][2]) << i;
        EXPECT_EQ(edges[static_cast<std::size_t>(i)].Y2, expected[i][3]) << i;
    }
    const std::string label = "D1" + std::to_string(f.Number % 100).insert(0, f.Number % 100 < 10 ? "0" : "");
    const TextRecord* text = nullptr;
    for (const TextRecord& r : d.texts)
        if (r.Text == label) text = &r;
    ASSERT_NE(text, nullptr) << label;
    // ((xA + xB + xC + xD) / 4 - 1, (yA + yB + yC + yD) / 4 - 1), the text 2 mm higher.
    EXPECT_EQ(text->X, (2 * xa + 2 * xb) / 4 - 10);
    EXPECT_EQ(text->Y, (2 * yb1 + 2 * yb2) / 4 - 10 - 20);
}

// The balcony's front edge CD with a rise of 500 mm: G = -500 x 10 / 1000
// = -5 mm; the edge runs from C through arc points 2 to 17 (16 segments)
// to D, its middle point 5 mm off the chord.
TEST_F(BalconyPlanTest, AnArcEdge) {
    model::ProjectModel& m = model::Model;
    const std::int32_t k = Balcony();
    ASSERT_GT(k, 0);
    model::FloorEntry& f = m.FloorTable[k];
    f.V19 = 500;
    const int xa = CornerTenths(common::AxisCrossX(f.V9, f.V11)), xb = CornerTenths(common::AxisCrossX(f.V10, f.V11));
    const int yb2 = CornerTenths(common::AxisCrossY(f.V9, f.V12));
    const std::vector<LineRecord> edges = Draw(1).Of(9, 10);
    ASSERT_EQ(edges.size(), 2u + 16u);
    // BC, then the 16 segments of CD, then DA.
    EXPECT_EQ(edges[1].X1, xb);
    EXPECT_EQ(edges[1].Y1, yb2);
    EXPECT_NEAR(edges[16].X2, xa, 1);
    EXPECT_NEAR(edges[16].Y2, yb2, 1);
    EXPECT_NEAR(std::abs(edges[8].Y2 - yb2), 50, 1);
    EXPECT_NEAR(edges[8].X2, (xa + xb) / 2.0, 1);
    EXPECT_EQ(edges[17].X1, xa);
}

// Two neighbouring slabs of storey 1 without a beam between them: their
// common edge is drawn only when their type codes differ, and then the
// neighbour is taken off the record buffer. With the beam on all four
// edges nothing is drawn.
TEST_F(StoreyPlanTest, ACommonEdgeOfTwoSlabTypes) {
    model::ProjectModel& m = model::Model;
    using SR = model::SlabResultRecord;
    std::int32_t slab = 0, field = 0, other = 0;
    for (std::int32_t k = 1; k <= m.FloorCount && slab == 0; ++k) {
        if (m.FloorTable[k].Number / m.SlabDivisor != 1) continue;
        SR r;
        rt::Get(model::SlabResultFileNo, k, r);
        for (int e = 1; e <= 4 && slab == 0; ++e)
            if (r.Get(SR::EdgeNeighbourSlab(e)) > 0) slab = k, field = e, other = r.Get(SR::EdgeNeighbourSlab(e));
    }
    ASSERT_GT(slab, 0);
    const model::FloorEntry& f = m.FloorTable[slab];
    // The record's edges DA, BC, AB, CD and their corners.
    const std::int32_t from[5][2] = {{}, {f.V9, f.V12}, {f.V10, f.V11}, {f.V9, f.V11}, {f.V10, f.V12}};
    const std::int32_t to[5][2] = {{}, {f.V9, f.V11}, {f.V10, f.V12}, {f.V10, f.V11}, {f.V9, f.V12}};
    const auto corner = [](const std::int32_t (&c)[2]) {
        return std::pair{CornerTenths(common::AxisCrossX(c[0], c[1])), CornerTenths(common::AxisCrossY(c[0], c[1]))};
    };
    SR r;
    rt::Get(model::SlabResultFileNo, slab, r);
    const auto drawn = [&](SR& rec) {
        Engine.OutputMode = OutputGraphicFile;
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        layout::PlanPage = layout::PlanPageTransform{10, 0, 0, 0};
        double x = 0, y = 0;
        layout::DrawSlabOutline(slab, rec, x, y);
        return std::vector<LineRecord>(Pages.Lines.begin(), Pages.Lines.begin() + Pages.LineRecordCount);
    };
    SR kept = r;
    EXPECT_TRUE(drawn(kept).empty());
    r.Set(SR::EdgeSupportMember(field), 0);
    SR same = r;
    EXPECT_TRUE(drawn(same).empty());
    EXPECT_EQ(same.Get(SR::EdgeNeighbourSlab(field)), other);
    m.FloorTable[other].V13 = static_cast<std::int16_t>(f.V13 + 100);
    SR differ = r;
    const std::vector<LineRecord> lines = drawn(differ);
    ASSERT_EQ(lines.size(), 1u);
    const auto a = corner(from[field]), b = corner(to[field]);
    EXPECT_EQ(lines[0].X1, a.first);
    EXPECT_EQ(lines[0].Y1, a.second);
    EXPECT_EQ(lines[0].X2, b.first);
    EXPECT_EQ(lines[0].Y2, b.second);
    EXPECT_EQ(lines[0].Colour, 9);
    EXPECT_EQ(differ.Get(SR::EdgeNeighbourSlab(field)), 0);
}

// The side distances of a beam on the page (mm): l and m from its width
// and edge offset code, each at least 0.3.
std::pair<double, double> SideDistances(const model::BeamEntry& e, double S) {
    const double c = e.FaceOffset, b = e.Width;
    double l = b * S / 200, m = l;
    if (c > 0) m = c * S / 1000, l = (b - c / 10) * S / 100;
    if (c < 0) l = -c * S / 1000, m = (b + c / 10) * S / 100;
    return {std::max(l, 0.3), std::max(m, 0.3)};
}

// A beam of storey 1 on the demo's plan with its stored outline taken away
// (every corner 0: a side shorter than 3 mm), 30 cm wide on its axis: the
// outline is built from the axes, the faces 0.15 m to either side. A beam
// on a second-family axis y = Y from X1 to X2: sides from (X1, Y - 0.15)
// to (X2, Y - 0.15) and at Y + 0.15; nothing framing into its start: the
// open end from (X1, Y - 0.15) to (X1, Y + 0.15); the axis dash-dot from
// (X1, Y) to (X2, Y); the label at the axis's middle, l + 1 = 2.5 mm above
// it (the text 2 mm higher still). The letter K; P for a wall panel whose
// record has a panel; M for an entry beyond the ordinary beams, a wall
// panel or not. A first-family beam's label stands m + 0.3 = 1.8 mm to the
// right of its axis's middle and 1 mm above it.
TEST_F(StoreyPlanTest, ABeamRebuiltFromItsAxesWithAnOpenEndAndItsLetters) {
    model::ProjectModel& m = model::Model;
    using BR = model::BeamRecord;
    std::int32_t along = 0, across = 0;
    for (std::int32_t j = 1; j <= m.BeamCount; ++j) {
        const model::BeamEntry& e = m.BeamTable[j];
        if (e.Number / m.BeamDivisor != 1 || e.V16 != 0) continue;
        if (e.LineAxis > 2000 && along == 0) along = j;
        if (e.LineAxis <= 2000 && across == 0 && e.V15 == 0) across = j;
    }
    ASSERT_GT(along, 0);
    ASSERT_GT(across, 0);
    model::BeamEntry& e = m.BeamTable[along];
    e.Width = 30;
    e.FaceOffset = 0;
    e.V15 = 0;
    BR r;
    rt::Get(model::BeamFileNo, along, r);
    for (const auto f : {BR::OutlineStoredX1, BR::OutlineStoredY1, BR::OutlineStoredX2, BR::OutlineStoredY2, BR::OutlineStoredX3,
                         BR::OutlineStoredY3, BR::OutlineStoredX4, BR::OutlineStoredY4})
        r.Set(f, 0.0f);
    for (const auto f : {BR::StartColumn, BR::StartCrossBeam1, BR::StartCrossBeam2}) r.Set(f, std::int16_t{0});
    rt::Put(model::BeamFileNo, along, r);
    const double X1 = common::AxisCrossX(e.LineAxis, e.StartAxis), X2 = common::AxisCrossX(e.LineAxis, e.EndAxis);
    const double Y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    ASSERT_DOUBLE_EQ(common::AxisCrossY(e.LineAxis, e.EndAxis), Y);
    const Drawn d = Draw(1);
    const auto has = [&](int colour, int x1, int y1, int x2, int y2) {
        return std::any_of(d.lines.begin(), d.lines.end(), [&](const LineRecord& l) {
            return l.Colour == colour && l.Code == CodeLine && l.X1 == x1 && l.Y1 == y1 && l.X2 == x2 && l.Y2 == y2;
        });
    };
    EXPECT_TRUE(has(1, T(X1), T(Y) - 15, T(X2), T(Y) - 15));
    EXPECT_TRUE(has(1, T(X1), T(Y) + 15, T(X2), T(Y) + 15));
    EXPECT_TRUE(has(1, T(X1), T(Y) - 15, T(X1), T(Y) + 15));
    EXPECT_FALSE(has(1, T(X2), T(Y) - 15, T(X2), T(Y) + 15));
    EXPECT_TRUE(has(4, T(X1), T(Y), T(X2), T(Y)));
    const auto label = [&](const Drawn& drawn, const std::string& letter, std::int32_t number) -> const TextRecord* {
        const std::string text = letter + "1" + std::to_string(number % 100).insert(0, number % 100 < 10 ? "0" : "");
        for (const TextRecord& t : drawn.texts)
            if (t.Text == text) return &t;
        return nullptr;
    };
    const TextRecord* k = label(d, "K", e.Number);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->X, T((X1 + X2) / 2));
    EXPECT_EQ(k->Y, T(Y) - 25 - 20);
    // The first-family beam's label.
    const model::BeamEntry& a = m.BeamTable[across];
    const double X = common::AxisCrossX(a.LineAxis, a.StartAxis);
    const double Ym = (common::AxisCrossY(a.LineAxis, a.StartAxis) + common::AxisCrossY(a.LineAxis, a.EndAxis)) / 2;
    const TextRecord* ka = label(d, "K", a.Number);
    ASSERT_NE(ka, nullptr);
    EXPECT_EQ(ka->X, static_cast<int>(std::nearbyint((10 * X + SideDistances(a, 10).second + 0.3) * 10)));
    EXPECT_EQ(ka->Y, T(Ym) - 10 - 20);
    // The letters.
    struct Case {
        int panelFlag, panelRecord;
        bool further;
        const char* letter;
    };
    const std::int32_t ordinary = m.BeamCount;
    for (const Case c : {Case{1, 0, false, "K"}, Case{1, 5, false, "P"}, Case{0, 5, false, "K"}, Case{1, 5, true, "M"}, Case{0, 0, true, "M"}}) {
        e.V15 = static_cast<std::uint8_t>(c.panelFlag);
        r.Set(BR::PanelRecord, static_cast<std::int16_t>(c.panelRecord));
        rt::Put(model::BeamFileNo, along, r);
        m.BeamCount = c.further ? along - 1 : ordinary;
        EXPECT_NE(label(Draw(1), c.letter, e.Number), nullptr) << c.panelFlag << " " << c.panelRecord << " " << c.further;
    }
    m.BeamCount = ordinary;
}

// The demo's closed projection on the top storey: its cantilevers' records
// hold no plan outline, so the plan builds them from the axes. The first,
// 20 cm wide on its axis x = X (the second first-family axis), runs from
// the projection's axis y = -1.5 to the front line y = 0: its sides at
// x = X -/+ 0.10 from y = -1.5 to 0, neither end drawn (the edge beam frames
// into its start, the column carries its end), the dash-dot axis along
// x = X, and its label m + 0.3 = 1.3 mm right of and 1 mm above the axis's
// middle (-0.75 m).
class ClosedProjectionPlanTest : public StoreyPlanTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = StoreyPlanTest::Spec();
        s.closedProjections = true;
        return s;
    }
};

TEST_F(ClosedProjectionPlanTest, ACantileverWithoutAStoredOutlineFromItsAxes) {
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t j = 1; j <= m.BeamCount && beam == 0; ++j)
        if (m.BeamTable[j].LineAxis == 1002 && m.BeamTable[j].EndAxis == 2001 && m.BeamTable[j].Width == 20) beam = j;
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = m.BeamTable[beam];
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    ASSERT_EQ(r.Get(model::BeamRecord::OutlineStoredX1), 0.0f);
    ASSERT_EQ(e.FaceOffset, 0);
    const double X = common::AxisCrossX(1002, 2001);
    ASSERT_DOUBLE_EQ(common::AxisCrossY(e.LineAxis, e.StartAxis), -1.5);
    const std::int32_t s = e.Number / m.BeamDivisor;
    const Drawn d = Draw(s);
    const auto has = [&](int colour, int x1, int y1, int x2, int y2) {
        return std::any_of(d.lines.begin(), d.lines.end(), [&](const LineRecord& l) {
            return l.Colour == colour && l.Code == CodeLine && l.X1 == x1 && l.Y1 == y1 && l.X2 == x2 && l.Y2 == y2;
        });
    };
    EXPECT_TRUE(has(1, T(X) - 10, -150, T(X) - 10, 0));
    EXPECT_TRUE(has(1, T(X) + 10, -150, T(X) + 10, 0));
    EXPECT_FALSE(has(1, T(X) - 10, -150, T(X) + 10, -150));
    EXPECT_FALSE(has(1, T(X) - 10, 0, T(X) + 10, 0));
    EXPECT_TRUE(has(4, T(X), -150, T(X), 0));
    const std::string text = "K" + std::to_string(s) + std::to_string(e.Number % 100).insert(0, e.Number % 100 < 10 ? "0" : "");
    const TextRecord* t = nullptr;
    for (const TextRecord& k : d.texts)
        if (k.Text == text) t = &k;
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(t->X, T(X) + 13);
    EXPECT_EQ(t->Y, -75 - 10 - 20);
}

// A beam 4 cm wide at 5 mm per metre: l = m = 4 x 5 / 200 = 0.1 mm, raised
// to 0.3; its label 0.3 + 1 mm above its axis.
TEST_F(StoreyPlanTest, ANarrowBeamsSidesAtLeastATenth) {
    model::ProjectModel& m = model::Model;
    std::int32_t along = 0;
    for (std::int32_t j = 1; j <= m.BeamCount && along == 0; ++j) {
        const model::BeamEntry& e = m.BeamTable[j];
        if (e.Number / m.BeamDivisor == 1 && e.V16 == 0 && e.LineAxis > 2000) along = j;
    }
    ASSERT_GT(along, 0);
    model::BeamEntry& e = m.BeamTable[along];
    e.Width = 4;
    e.FaceOffset = 0;
    e.V15 = 0;
    EXPECT_DOUBLE_EQ(SideDistances(e, 5).first, 0.3);
    Engine.OutputMode = OutputGraphicFile;
    Pages.LineRecordCount = Pages.TextRecordCount = 0;
    layout::PlanPage = layout::PlanPageTransform{5, 0, 0, 0};
    layout::PrintStoreyLayoutPlan(1);
    const double Y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const std::string text = "K1" + std::to_string(e.Number % 100).insert(0, e.Number % 100 < 10 ? "0" : "");
    const TextRecord* t = nullptr;
    for (int i = 0; i < Pages.TextRecordCount; ++i)
        if (Pages.Texts[static_cast<std::size_t>(i)].Text == text) t = &Pages.Texts[static_cast<std::size_t>(i)];
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Y, static_cast<int>(std::nearbyint((5 * Y - 0.3 - 1 - 2) * 10)));
}

// The demo's curved beam (1500 mm rise, on the last first-family axis x =
// X, top storey): G = -(1500 x 10 / 1000) = -15 mm for a first-family
// beam, its apex 15 mm towards +x as the plan's extents take it (the
// chord's middle plus the rise). Its rise above 0 exchanges l and m; side
// one runs l beyond the axis arc, so the plan's outermost beam side lies at
// 10 X + 15 + l mm; neither its ends nor its axis line are drawn; its label
// at side one's middle point (10 X + 15 + l, the chord's middle y) moved
// m + 0.3 to the right and 1 mm up.
class CurvedBeamPlanTest : public StoreyPlanTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = StoreyPlanTest::Spec();
        s.beamDetails = true;
        return s;
    }
};

TEST_F(CurvedBeamPlanTest, TheSidesAreArcsAndTheLabelAtTheArcsMiddle) {
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t j = 1; j <= m.BeamCount && beam == 0; ++j)
        if (m.BeamTable[j].V16 != 0) beam = j;
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = m.BeamTable[beam];
    ASSERT_EQ(e.V16, 1500);
    ASSERT_LE(e.LineAxis, 2000);
    const std::int32_t s = e.Number / m.BeamDivisor;
    const double X = common::AxisCrossX(e.LineAxis, e.StartAxis);
    const double Y1 = common::AxisCrossY(e.LineAxis, e.StartAxis), Y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    // Exchanged: side one at the old m, side two at the old l.
    const double l = SideDistances(e, 10).second, mm = SideDistances(e, 10).first;
    const Drawn d = Draw(s);
    int far = -(1 << 20);
    for (const LineRecord& r : d.Of(1, 10)) far = std::max({far, static_cast<int>(r.X1), static_cast<int>(r.X2)});
    EXPECT_NEAR(far, (10 * X + 15 + l) * 10, 1.5);
    // No axis line along its chord.
    for (const LineRecord& r : d.Of(4, 10))
        EXPECT_FALSE(r.X1 == T(X) && r.X2 == T(X) && std::min(r.Y1, r.Y2) == T(std::min(Y1, Y2)) && std::max(r.Y1, r.Y2) == T(std::max(Y1, Y2)));
    const std::string text = "K" + std::to_string(s) + std::to_string(e.Number % 100).insert(0, e.Number % 100 < 10 ? "0" : "");
    const TextRecord* t = nullptr;
    for (const TextRecord& r : d.texts)
        if (r.Text == text) t = &r;
    ASSERT_NE(t, nullptr) << text;
    EXPECT_NEAR(t->X, (10 * X + 15 + l + mm + 0.3) * 10, 1.5);
    EXPECT_NEAR(t->Y, (10 * (Y1 + Y2) / 2 - 1 - 2) * 10, 1.5);
}

}  // namespace
}  // namespace dralip::test
