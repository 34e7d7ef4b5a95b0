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
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/chapters/layout/storey_layout_plan.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"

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

}  // namespace
}  // namespace dralip::test
