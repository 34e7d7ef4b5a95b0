// Column bars: the bar lines of ".PMX" with their summary, area and
// centroid, and the layout of rectangular and wall-like sections from the
// design record.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/steel_profile_state.h"
#include "model/libraries/libraries.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/project_model.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/member_bars.h"

using model::PmxRecord;
using virmon::ColumnBars;
using model::Model;

namespace {

struct Line {
    std::int16_t column, code, diameter, bars;
    float x1, y1, x2, y2;
};

class ColumnBarsTest : public testing::Test {
protected:
    void SetUp() override {
        ColumnBars = virmon::ColumnBarState{};
        common::WorkPolygon = common::WorkPolygonState{};
        model::Options = model::OptionsState{};
        const float d[13] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32};
        for (int k = 1; k <= 13; ++k) model::Options.BarDiameters[k] = d[k - 1];
        model::InvalidatePmxIndex();
    }
    void TearDown() override {
        rt::Close(model::PmxFileNo);
        model::InvalidatePmxIndex();
    }
    void WriteLines(const std::vector<Line>& lines) {
        rt::Close(model::PmxFileNo);
        model::InvalidatePmxIndex();
        rt::Open(model::PmxFileNo, dir.File("P" + std::to_string(++files) + ".PMX"), rt::OpenMode::Random, 35);
        long long n = 0;
        for (const Line& l : lines) {
            PmxRecord r;
            r.Set(PmxRecord::Member, l.column);
            r.Set(PmxRecord::LineCode, l.code);
            r.Set(PmxRecord::Diameter, l.diameter);
            r.Set(PmxRecord::BarCount, l.bars);
            r.Set(PmxRecord::AX, l.x1);
            r.Set(PmxRecord::AY, l.y1);
            r.Set(PmxRecord::BX, l.x2);
            r.Set(PmxRecord::BY, l.y2);
            rt::Put(model::PmxFileNo, ++n, r);
        }
    }
    static void Square(float half, bool clockwise) {
        common::WorkPolygonState& w = common::WorkPolygon;
        const float xs[5] = {-half, half, half, -half, -half};
        const float ys[5] = {-half, -half, half, half, -half};
        for (int k = 0; k < 5; ++k) {
            w.WorkPolygonX[k + 1] = xs[clockwise ? 4 - k : k] + 10;
            w.WorkPolygonY[k + 1] = ys[clockwise ? 4 - k : k] + 5;
        }
        w.WorkPolygonCount = 5;
    }
    testing_support::TempFolder dir;
    int files = 0;
};

TEST_F(ColumnBarsTest, FourEdgeLinesGiveTheirBarsAndTheSummary) {
    // Column 2's lines lie between other columns' records.
    WriteLines({{2, 1, 16, 2, 20, -20, -20, -20}, {1, 1, 20, 5, 0, 0, 1, 1}, {2, 2, 20, 2, 20, 20, 20, -20},
                {2, 1003, 16, 2, -20, 20, 20, 20}, {3, 4, 14, 3, 0, 0, 0, 0}, {2, 4, 20, 2, -20, -20, -20, 20}});
    Square(25, false);
    std::string summary = "old";
    virmon::LoadColumnBars(2, summary, 0, 0);
    EXPECT_EQ(summary, "4\xF8" "16+4\xF8" "20");
    ASSERT_EQ(ColumnBars.BarLineCount(), 4);
    EXPECT_EQ(ColumnBars.BarLines[3].Tag, 1);
    EXPECT_EQ(ColumnBars.BarLines[3].Code, 3);
    ASSERT_EQ(ColumnBars.BarCount(), 8);
    // The first bar of a line sits at its second end point.
    EXPECT_FLOAT_EQ(ColumnBars.Bars[1].X, -20);
    EXPECT_FLOAT_EQ(ColumnBars.Bars[2].X, 20);
    EXPECT_EQ(ColumnBars.Bars[1].EndMark, 1);
    EXPECT_EQ(ColumnBars.Bars[2].EndMark, 2);
    EXPECT_EQ(ColumnBars.Bars[5].Edge, 3);
    EXPECT_EQ(ColumnBars.Bars[5].LineOfBar, 3);
    EXPECT_DOUBLE_EQ(ColumnBars.SectionArea, 2500);
    EXPECT_DOUBLE_EQ(ColumnBars.SectionCentreX, 10);
    EXPECT_DOUBLE_EQ(ColumnBars.SectionCentreY, 5);
}

TEST_F(ColumnBarsTest, CountingRules) {
    struct Case {
        const char* what;
        std::vector<Line> lines;
        std::int32_t wallMark, web;
        int bars;
        const char* summary;
    };
    const std::vector<Case> cases = {
        {"one-bar line of a wall-like column (a web line elsewhere)",
         {{1, 1, 16, 1, 0, 0, 5, 5}, {1, 101, 12, 3, 0, 0, 0, 40}}, 0, 0, 3, "3\xF8" "12"},
        {"one-bar line without the wall flag sits at its second point", {{1, 1, 16, 1, 0, 0, 5, 5}}, 0, 0, 1, "1\xF8" "16"},
        {"diameter 0: no bars, counted as 12 mm", {{1, 1, 0, 4, 0, 0, 30, 0}}, 0, 0, 0, "4\xF8" "12"},
        {"thicker than the 13th diameter: counted apart, not shown", {{1, 1, 40, 2, 0, 0, 30, 0}}, 0, 0, 2, ""},
        {"wall with single web bars: nothing counted", {{1, 1, 16, 4, 0, 0, 30, 0}, {1, 101, 10, 5, 0, 0, 0, 30}}, 1, 10, 9, ""},
        {"wall with a mesh web: web lines and short end lines",
         {{1, 1, 16, 4, 0, 0, 30, 0}, {1, 2, 16, 6, 0, 0, 150, 0}, {1, 101, 10, 5, 0, 0, 0, 30}}, 1, 10003, 15,
         "5\xF8" "10+4\xF8" "16"},
    };
    for (const Case& c : cases) {
        WriteLines(c.lines);
        std::string summary;
        virmon::LoadColumnBars(1, summary, c.wallMark, c.web);
        EXPECT_EQ(ColumnBars.BarCount(), c.bars) << c.what;
        EXPECT_EQ(summary, c.summary) << c.what;
    }
    WriteLines({{1, 1, 16, 1, 0, 0, 5, 7}});
    std::string s;
    virmon::LoadColumnBars(1, s, 0, 0);
    EXPECT_FLOAT_EQ(ColumnBars.Bars[1].X, 5);
    EXPECT_FLOAT_EQ(ColumnBars.Bars[1].Y, 7);
    WriteLines({{1, 1, 40, 2, 0, 0, 30, 0}});
    virmon::LoadColumnBars(1, s, 0, 0);
    EXPECT_EQ(ColumnBars.BarsPerDiameter[14], 2);
}

TEST_F(ColumnBarsTest, NegativeColumnFillsOnlyTheBars) {
    WriteLines({{4, 1, 16, 3, 0, 0, 30, 0}});
    Square(10, false);
    ColumnBars.SectionArea = 77;
    ColumnBars.BarsPerDiameter[5] = 9;
    std::string summary = "kept";
    virmon::LoadColumnBars(-4, summary, 0, 0);
    EXPECT_EQ(summary, "kept");
    EXPECT_EQ(ColumnBars.BarCount(), 3);
    EXPECT_EQ(ColumnBars.SectionArea, 77);
    EXPECT_EQ(ColumnBars.BarsPerDiameter[5], 9);
}

TEST_F(ColumnBarsTest, ClockwiseOutlineGivesThePositiveAreaAndTheSameCentre) {
    WriteLines({});
    std::string s;
    Square(20, true);
    virmon::LoadColumnBars(1, s, 0, 0);
    EXPECT_DOUBLE_EQ(ColumnBars.SectionArea, 1600);
    EXPECT_DOUBLE_EQ(ColumnBars.SectionCentreX, 10);
    EXPECT_DOUBLE_EQ(ColumnBars.SectionCentreY, 5);
}

TEST_F(ColumnBarsTest, LinesPastTheNinetyNinthAreIgnored) {
    // 120 lines of 100 bars for column 7, then one line of column 8: the
    // table keeps lines 1..99 (y = 0..98), so 99 x 100 = 9900 bars, and the
    // records after them are still read for the other column.
    std::vector<Line> lines;
    for (int k = 0; k < 120; ++k) lines.push_back({7, 1, 16, 100, 0, static_cast<float>(k), 99, static_cast<float>(k)});
    lines.push_back({8, 1, 20, 2, 0, 0, 10, 0});
    WriteLines(lines);
    std::string s;
    virmon::LoadColumnBars(7, s, 0, 0);
    EXPECT_EQ(ColumnBars.BarLineCount(), 99);
    EXPECT_DOUBLE_EQ(ColumnBars.BarLines[99].Y1, 98);
    EXPECT_EQ(ColumnBars.BarLines[99].Record, 99);
    EXPECT_EQ(ColumnBars.BarCount(), 9900);
    EXPECT_EQ(s, "9900\xF8" "16");
    virmon::LoadColumnBars(8, s, 0, 0);
    EXPECT_EQ(ColumnBars.BarLineCount(), 1);
    EXPECT_EQ(ColumnBars.BarLines[1].Record, 121);
    EXPECT_EQ(s, "2\xF8" "20");
}

TEST_F(ColumnBarsTest, LinesWrittenAfterAnEarlierReadAreSeen) {
    WriteLines({{5, 1, 16, 2, 0, 0, 10, 0}, {6, 1, 16, 2, 0, 0, 10, 0}});
    std::string s;
    virmon::LoadColumnBars(5, s, 0, 0);
    EXPECT_EQ(ColumnBars.BarLineCount(), 1);
    // A writer appends another line of column 5 behind column 6's.
    PmxRecord r;
    r.Set(PmxRecord::Member, std::int16_t{5});
    r.Set(PmxRecord::LineCode, std::int16_t{2});
    r.Set(PmxRecord::Diameter, std::int16_t{20});
    r.Set(PmxRecord::BarCount, std::int16_t{2});
    rt::Put(model::PmxFileNo, 3, r);
    virmon::LoadColumnBars(5, s, 0, 0);
    EXPECT_EQ(ColumnBars.BarLineCount(), 2);
    EXPECT_EQ(s, "2\xF8" "16+2\xF8" "20");
}

// ---- Layout from the design record ----

virmon::BarLayoutInput Rect(double b, double h, int n, int d) {
    virmon::BarLayoutInput in;
    in.B = b;
    in.H = h;
    in.MainBarCount = n;
    in.MainBarDiameter = d;
    in.TieDiameter = 8;
    in.Cover = 3;
    in.WallRatio = 4;
    return in;
}

int CountSide(int side) {
    int n = 0;
    for (int i = 1; i <= ColumnBars.BarCount(); ++i) n += ColumnBars.Bars[static_cast<std::size_t>(i)].SideCode == side;
    return n;
}

TEST_F(ColumnBarsTest, ThirtyBySixtyWithThreeBarsPerFace) {
    virmon::LayOutDesignBars(Rect(30, 60, 3, 16));
    ASSERT_EQ(ColumnBars.BarCount(), 6);
    EXPECT_EQ(ColumnBars.MainBarTotal, 6);
    EXPECT_EQ(CountSide(-3), 2);
    EXPECT_EQ(CountSide(3), 1);
    EXPECT_EQ(CountSide(-4), 2);
    EXPECT_EQ(CountSide(4), 1);
    for (int i = 1; i <= 6; ++i) {
        const virmon::ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(std::fabs(b.Y), 27) << i;
        EXPECT_EQ(b.Diameter, 16);
    }
    EXPECT_FLOAT_EQ(ColumnBars.Bars[2].X, 0);  // the middle bar of the first face
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxY, 30);
}

TEST_F(ColumnBarsTest, CoverOfThinSections) {
    for (const auto& [b, expected] : {std::pair{20.0, 16.0}, std::pair{25.0, 15.0}}) {
        virmon::BarLayoutInput in = Rect(b, 40, 2, 14);
        in.Cover = 5;
        virmon::LayOutDesignBars(in);
        EXPECT_FLOAT_EQ(std::fabs(ColumnBars.Bars[1].Y), expected) << b;
    }
}

TEST_F(ColumnBarsTest, WallEndZones) {
    virmon::BarLayoutInput in = Rect(30, 200, 6, 16);
    in.RecordWallMark = in.TableWallMark = 2;
    in.MinEndZone = 20;
    in.ThicknessFactor = 2;
    in.LengthFactor = 0.2;
    virmon::LayOutDesignBars(in);
    // e = max(20, 2 x 30, 0.2 x 200) = 60: the end-zone bars span 60 less the covers.
    EXPECT_DOUBLE_EQ(ColumnBars.EndZoneBarLength, 60 - 2 * 1.5);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 80);
    EXPECT_EQ(CountSide(-3) + CountSide(3) + CountSide(-4) + CountSide(4), 6);
    EXPECT_EQ(CountSide(-5) + CountSide(5) + CountSide(-6) + CountSide(6), 6);
    // Within the critical height the critical factors govern.
    in.WithinCriticalHeight = true;
    in.CriticalLengthFactor = 0.35;
    virmon::LayOutDesignBars(in);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 200 - 2 * 70.0);
    // Without the wall mark in the column table an ordinary project has no end zones.
    in.TableWallMark = 0;
    virmon::LayOutDesignBars(in);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 200);
    // A short wall keeps a web of 20 cm.
    virmon::BarLayoutInput shortWall = Rect(20, 90, 6, 16);
    shortWall.RecordWallMark = shortWall.TableWallMark = 2;
    shortWall.ThicknessFactor = 2;
    shortWall.LengthFactor = 0.5;
    virmon::LayOutDesignBars(shortWall);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 20);
}

TEST_F(ColumnBarsTest, MeshWebBarsAndAZeroSpacing) {
    virmon::BarLayoutInput in = Rect(30, 420, 4, 16);
    in.RecordWallMark = in.TableWallMark = 2;
    in.MinEndZone = 60;
    in.ThicknessFactor = 0;
    in.LengthFactor = 0;
    in.WebBarCode = 10003;
    in.MeshDiameter = 8;
    in.MeshSpacing = 150;
    in.MeshLayers = 2;
    virmon::LayOutDesignBars(in);
    ASSERT_DOUBLE_EQ(ColumnBars.MeshWebLength, 300);
    EXPECT_EQ(CountSide(1), 40);
    EXPECT_EQ(CountSide(2), 40);
    in.MeshSpacing = 0;
    virmon::LayOutDesignBars(in);
    EXPECT_EQ(CountSide(1), 0);
}

TEST_F(ColumnBarsTest, ModeOneTurnsAWallOntoTheFirstDimension) {
    virmon::BarLayoutInput in = Rect(30, 200, 6, 16);
    in.RecordWallMark = in.TableWallMark = 2;
    in.Mode = 1;
    virmon::LayOutDesignBars(in);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, 100);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxY, 15);
    in.JacketLink = true;
    virmon::LayOutDesignBars(in);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, 15);
}

TEST_F(ColumnBarsTest, CrowdedFaceGoesToSeveralRows) {
    // 12 bars of 28 mm do not fit on a 30 cm face: an inner row holds the rest.
    virmon::LayOutDesignBars(Rect(30, 60, 12, 28));
    EXPECT_EQ(ColumnBars.BarCount(), 24);
    float inner = 0;
    for (int i = 1; i <= ColumnBars.BarCount(); ++i) inner = std::max(inner, 27 - std::fabs(ColumnBars.Bars[static_cast<std::size_t>(i)].Y));
    EXPECT_GT(inner, 2.8f);
}

TEST_F(ColumnBarsTest, ExistingMemberIsAWallFromRatioFive) {
    // 25 x 130 is no wall by the ratio 7; an existing member of its own
    // material set with its existing bars shown is one from 5, with end
    // zones of 20 cm (t / 10 = 2.5 is less).
    virmon::BarLayoutInput in = Rect(25, 130, 6, 16);
    in.WallRatio = 7;
    virmon::LayOutDesignBars(in);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 25);
    in.ExistingProject = in.OwnMaterialSet = true;
    in.ExistingBarsShown = 1;
    virmon::LayOutDesignBars(in);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 130 - 2 * 20.0);
    // A project member (no material set of its own) stays a column.
    in.OwnMaterialSet = false;
    virmon::LayOutDesignBars(in);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 25);
}

TEST_F(ColumnBarsTest, EndZonesTaperOffAboveTheCriticalHeight) {
    // A 30 x 500 wall: e = max(20, 2 x 30, 0.1 x 500) = 60 above the
    // critical height, max(60, 2 x 30, 0.2 x 500) = 100 within it. One
    // storey above it (i = 2, s = 3 of 5): x = 0.1 x 500 = 50 over n = 3
    // storeys, e = 100 - 1/3 x 50 = 83.33.
    virmon::BarLayoutInput in = Rect(30, 500, 6, 16);
    in.RecordWallMark = in.TableWallMark = 2;
    in.WallRatio = 7;
    virmon::LayOutDesignBars(in);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 500 - 2 * 60.0);
    in.UseTransition = true;
    in.TransitionStorey = 2;
    in.Storey = 3;
    in.StoreyCount = 5;
    virmon::LayOutDesignBars(in);
    EXPECT_NEAR(ColumnBars.MeshWebLength, 500 - 2 * (100 - 50.0 / 3), 1e-9);
    // Four storeys up the taper has ended.
    in.Storey = 6;
    in.StoreyCount = 8;
    virmon::LayOutDesignBars(in);
    EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, 500 - 2 * 60.0);
}

TEST_F(ColumnBarsTest, CurvedRectangleCarriesItsBarsOntoTheArc) {
    // A 40 x 80 column whose long sides are arcs 10 cm high: the web bars in
    // the middle of the long faces move out onto the arcs, the bars of the
    // straight short faces stay on them.
    Model.ColumnDivisor = 100;
    Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[1].SizeX = 40;
    Model.ColumnTable[1].SizeY = 80;
    Model.NodeTable[1].Kind = 1;
    Model.NodeTable[1].V11 = 10;
    Model.NodeTable[1].V12 = 1;
    model::WorkBuffers.Vertical[0] = model::VerticalMemberRecord{};
    model::VerticalRebarRecord r;
    r.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{3});
    r.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{16});
    r.Set(model::VerticalRebarRecord::TieDiameter, std::int16_t{8});
    r.Set(model::VerticalRebarRecord::WebBarCount, std::int16_t{1});
    r.Set(model::VerticalRebarRecord::WebBarCode, std::int16_t{12});
    model::WorkBuffers.Rebar[0] = r;
    virmon::ColumnDesignBarLayout(1, 1, 0);
    ASSERT_EQ(ColumnBars.BarCount(), 8);
    // The outline is the curved one: it reaches beyond the rectangle.
    EXPECT_GT(common::WorkPolygon.WorkPolygonCount, 5);
    float reach = 0;
    for (int k = 1; k <= common::WorkPolygon.WorkPolygonCount; ++k) reach = std::max(reach, std::fabs(common::WorkPolygon.WorkPolygonX[k]));
    EXPECT_GT(reach, 20.5f);
    float middle = 0;
    for (int i = 1; i <= 8; ++i) {
        const virmon::ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        if (std::fabs(b.Y) < 1) middle = std::max(middle, std::fabs(b.X));
        else EXPECT_NEAR(std::fabs(b.Y), 37, 0.5) << i;
    }
    EXPECT_GT(middle, 17.5f);
}

TEST_F(ColumnBarsTest, BarsOfTheSideClosingTheOutlineRunOnToItsFirstCorner) {
    // An 80 x 40 column (long sides along x) whose long sides are arcs through
    // the corners: the outline runs c1 (point 1), c2 (point 2), the top arc to
    // c3 (22), c4 (23), the bottom arc back to c1 (43, the closing point), so
    // the corners of the sides are the points 2, 22, 23 and 43. Three main bars
    // on each short face x = -(40 - c) and x = 40 - c. On the shrunk outline
    // (moved in by the cover c, the straight short sides stay straight at
    // x = -(40 - c)):
    // - the bottom-left bar ends the bottom side (fraction 1): the path 23..43
    //   ends at point 43, the shrunk c1, on x = -(40 - c);
    // - the top-left bar starts the top side (fraction 0): the shrunk c2;
    // - the middle-left bar lies half way along the side c1 -> c2, whose path
    //   runs from point 43 on past the end to point 2: the middle of the
    //   shrunk side, half way between the two corner bars.
    Model.ColumnDivisor = 100;
    Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[1].SizeX = 80;
    Model.ColumnTable[1].SizeY = 40;
    Model.NodeTable[1].Kind = 1;
    Model.NodeTable[1].V11 = 10;
    Model.NodeTable[1].V12 = 1;
    model::WorkBuffers.Vertical[0] = model::VerticalMemberRecord{};
    model::VerticalRebarRecord r;
    r.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{3});
    r.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{16});
    r.Set(model::VerticalRebarRecord::TieDiameter, std::int16_t{8});
    model::WorkBuffers.Rebar[0] = r;
    virmon::ColumnDesignBarLayout(1, 1, 0);
    ASSERT_EQ(model::ColumnOutlineSides.CornerIndex[4], 43);
    const double x = -(40 - ColumnBars.Layout.Cover);
    const virmon::ColumnBar *low = nullptr, *mid = nullptr, *high = nullptr;
    for (int i = 1; i <= ColumnBars.BarCount(); ++i) {
        const virmon::ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        if (b.X > 0) continue;
        if (!low || b.Y < low->Y) low = &b;
        if (!high || b.Y > high->Y) high = &b;
    }
    for (int i = 1; i <= ColumnBars.BarCount(); ++i) {
        const virmon::ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        if (b.X <= 0 && &b != low && &b != high) mid = &b;
    }
    ASSERT_TRUE(low && mid && high);
    EXPECT_NEAR(low->X, x, 1e-3);
    EXPECT_NEAR(high->X, x, 1e-3);
    EXPECT_NEAR(mid->X, x, 1e-3);
    EXPECT_NEAR(mid->Y, (low->Y + high->Y) / 2, 1e-3);
    EXPECT_LT(low->Y, mid->Y - 5);
}

TEST_F(ColumnBarsTest, SteelProfileColumns) {
    // An IPE 200 (no radii) in a 40 x 40 column: a plain steel column of
    // position kind 0 keeps the profile as its outline and has no bars; an
    // encased one (kind 1) the concrete rectangle with the profile as part 1
    // and its bars.
    common::SteelProfiles = common::SteelProfileState{};
    common::SteelProfileRecord& ipe = common::SteelProfiles.SteelProfileTable[1];
    ipe.ProfileName = "IPE 200";
    ipe.ProfileKind = 1;
    ipe.ProfileDepth = 200;
    ipe.ProfileWidth = 100;
    ipe.WebThickness = 5.6f;
    ipe.FlangeThickness = 8.5f;
    common::SteelProfiles.SteelProfileCount = 1;
    Model.ColumnDivisor = 100;
    Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[1].SizeX = 40;
    Model.ColumnTable[1].SizeY = 40;
    Model.ColumnTable[1].ProfileNumber = 1;
    model::WorkBuffers.Vertical[0] = model::VerticalMemberRecord{};
    model::VerticalRebarRecord r;
    r.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{3});
    r.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{16});
    model::WorkBuffers.Rebar[0] = r;

    Model.NodeTable[1].Kind = 0;
    virmon::ColumnDesignBarLayout(1, 1, 0);
    EXPECT_EQ(ColumnBars.BarCount(), 0);
    ASSERT_EQ(ColumnBars.SectionParts.size(), 2u);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, static_cast<std::int32_t>(ColumnBars.SectionParts[1].size()) + 1);
    // The profile turned a quarter turn: its 20 cm depth along x.
    EXPECT_NEAR(common::WorkPolygon.PolygonMaxX - common::WorkPolygon.PolygonMinX, 20, 1e-3);
    EXPECT_NEAR(common::WorkPolygon.PolygonMaxY - common::WorkPolygon.PolygonMinY, 10, 1e-3);

    Model.NodeTable[1].Kind = 1;
    virmon::ColumnDesignBarLayout(1, 1, 0);
    EXPECT_EQ(ColumnBars.BarCount(), 6);
    ASSERT_EQ(ColumnBars.SectionParts.size(), 2u);
    EXPECT_EQ(ColumnBars.SectionParts[0].size(), 4u);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, 20);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxY, 20);
}

TEST_F(ColumnBarsTest, SpacingMeshLayersAndBarlessSetsComeFromTheProject) {
    // Six 20 mm bars on a 30 cm face: at 1.5 d clear they need two rows, at
    // the existing-building spacing of d they fit in one.
    virmon::BarLayoutInput in = Rect(30, 60, 6, 20);
    virmon::LayOutDesignBars(in);
    float inner = 0;
    for (int i = 1; i <= ColumnBars.BarCount(); ++i) inner = std::max(inner, 27 - std::fabs(ColumnBars.Bars[static_cast<std::size_t>(i)].Y));
    EXPECT_GT(inner, 1.0f);
    in.ExistingProject = true;
    in.ExistingSwitch = 1;
    virmon::LayOutDesignBars(in);
    for (int i = 1; i <= ColumnBars.BarCount(); ++i) EXPECT_FLOAT_EQ(std::fabs(ColumnBars.Bars[static_cast<std::size_t>(i)].Y), 27) << i;

    // The record's input: the clear spacing of the options (mm), the mesh's
    // bars per place as its layers, and no bars for a set of masonry,
    // structural steel or plain concrete of its own.
    Model.ColumnDivisor = 100;
    Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[1].SizeX = 30;
    Model.ColumnTable[1].SizeY = 400;
    model::Options.Value[23][8] = 40;
    model::BarLibraries = model::BarLibraryState{};
    model::BarLibraries.MeshLibrary[3].MeshDiameter1 = 8;
    model::BarLibraries.MeshLibrary[3].MeshSpacing1 = 150;
    model::BarLibraries.MeshLibrary[3].BarsPerPlace1 = 1;
    model::VerticalRebarRecord r;
    r.Set(model::VerticalRebarRecord::WebBarCode, std::int16_t{10003});
    struct Case {
        std::int32_t set, steel;
        bool noBars;
    };
    for (const Case c : {Case{0, 4, false}, Case{2, 4, false}, Case{2, 9, false}, Case{2, 6, true}, Case{2, 7, true},
                         Case{2, 8, true}, Case{0, 7, false}, Case{2, 10, true}}) {
        Model.ColumnTable[1].MaterialNumber = c.set;
        common::Materials.CurrentSteelClass = c.steel;
        const virmon::BarLayoutInput got = virmon::BarLayoutInputOf(1, 0, model::VerticalMemberRecord{}, r);
        EXPECT_EQ(got.NoBars, c.noBars) << c.set << " " << c.steel;
        EXPECT_DOUBLE_EQ(got.MinClearSpacing, 4.0);
        EXPECT_EQ(got.MeshLayers, 1);
        EXPECT_DOUBLE_EQ(got.MeshSpacing, 150);
    }
    Model.ColumnTable[1].MaterialNumber = 0;
    common::Materials.CurrentSteelClass = 4;
    // The layers are the row's bars per place as the row gives them: 2 for
    // a double-wire mesh, and 0 (a row without wires per place) gives
    // 0 x Int(...) = 0 web wires, not single ones.
    for (const std::int16_t perPlace : {std::int16_t{2}, std::int16_t{0}}) {
        model::BarLibraries.MeshLibrary[3].BarsPerPlace1 = perPlace;
        EXPECT_EQ(virmon::BarLayoutInputOf(1, 0, model::VerticalMemberRecord{}, r).MeshLayers, perPlace);
    }
}

}  // namespace

namespace {

TEST_F(ColumnBarsTest, AColumnOnNoStoreyMeasuresFromItsPositionsFootLevel) {
    // Column 105 stands at position 5, whose wall critical height is 6 m
    // above the base (base levels 0). Its storey table entry 0 is at 0 m.
    // Standing on storey 2 (6 m): 6 - 0 < 6 fails, above the height. On no
    // storey the foot level of position 5 counts: 9 m is above, 3 m within;
    // the storey table's 0 m would put both within.
    Model.ColumnDivisor = 100;
    Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 105;
    Model.ColumnTable[1].SizeX = 30;
    Model.ColumnTable[1].SizeY = 300;
    Model.StoreyTable[0].Level = 0;
    Model.StoreyTable[2].Level = 6;
    Model.SeismicLoadLevel = 0;
    Model.Setting7_6 = 0;
    virmon::MemberBars.Options.UseCriticalHeight = 1;
    rt::Open(model::WallCriticalHeightFileNo, dir.File("P.HCR"), rt::OpenMode::Random, 16);
    model::WallCriticalHeightRecord hcr;
    hcr.Set(model::WallCriticalHeightRecord::CriticalHeight, 6.0f);
    rt::Put(model::WallCriticalHeightFileNo, 5, hcr);
    struct Case {
        std::int16_t storey;
        float positionLevel;
        bool within;
    };
    for (const Case c : {Case{2, 3, false}, Case{0, 9, false}, Case{0, 3, true}}) {
        model::sheetfields::NodeBaseLevel(5) = c.positionLevel;
        model::VerticalMemberRecord col;
        col.Set(model::VerticalMemberRecord::BottomStorey, c.storey);
        const virmon::BarLayoutInput got = virmon::BarLayoutInputOf(1, 0, col, model::VerticalRebarRecord{});
        EXPECT_EQ(got.WithinCriticalHeight, c.within) << c.storey << " " << c.positionLevel;
    }
    rt::Close(model::WallCriticalHeightFileNo);
    virmon::MemberBars.Options.UseCriticalHeight = 0;
    model::sheetfields::NodeBaseLevel(5) = 0;
    Model.StoreyTable[2].Level = 0;
}

}  // namespace
