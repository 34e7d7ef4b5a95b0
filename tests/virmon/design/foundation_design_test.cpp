#include "virmon/design/foundation_design.h"

#include "virmon/design/foundation_fixture.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/foundation_section.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

TEST_F(FoundationDesignTest, CountedBarsForAnArea) {
    struct Case {
        double area;
        int minimumCount;
        double minimumDiameter;
        int n;
        double d;
    };
    const Case cases[] = {
        {0, 2, 12, 0, 0},
        {-3, 2, 12, 0, 0},
        {0.1, 2, 12, 2, 12},    // a tiny area: the least count of the smallest bar
        {5.0, 2, 12, 2, 20},    // least waste among the counts below 0.4 x d
        {100, 2, 12, 21, 25},   // only the last row accepts it (below 100 x d)
        {5.0, 2, 22, 2, 25},    // rows below the option are skipped, the last one never
    };
    for (const Case& c : cases) {
        FoundationDesign.Options.MinAdditionalBarDiameter = c.minimumDiameter;
        std::int32_t n = -1;
        double d = -1;
        FoundationBarsForArea(c.area, n, d, c.minimumCount);
        EXPECT_EQ(n, c.n) << c.area;
        EXPECT_EQ(d, c.d) << c.area;
    }
    // Equal waste keeps the earlier diameter: 8 bars of 25 mm and 2 of
    // 50 mm both give the area of two 50 mm bars exactly.
    auto& bars = model::BarLibraries;
    bars.BarTable[4][1] = 25;
    bars.BarTable[4][2] = 50;
    bars.BarGroupCount[4] = 2;
    FoundationDesign.Options.MinAdditionalBarDiameter = 12;
    std::int32_t n = -1;
    double d = -1;
    FoundationBarsForArea(2 * 50.0 * 50.0 / 127.3, n, d, 2);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(d, 25);
}

TEST_F(FoundationDesignTest, SpreadBarsForAnArea) {
    struct Case {
        double area;
        double d, s;
        int n;
    };
    const Case cases[] = {
        {5, 12, 20, 6},    // 22 cm capped at 20
        {10, 14, 15, 7},   // 12 mm gives 11 cm; 14 mm reaches 15
        {40, 25, 12, 9},   // the last row stops the walk
    };
    for (const Case& c : cases) {
        double d = -1, s = -1;
        std::int32_t n = -1;
        SpacingBarsForArea(c.area, d, n, s, 100);
        EXPECT_EQ(d, c.d) << c.area;
        EXPECT_EQ(s, c.s) << c.area;
        EXPECT_EQ(n, c.n) << c.area;
    }
    double d = -1, s = 33;
    std::int32_t n = -1;
    SpacingBarsForArea(0, d, n, s, 100);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(s, 33);
    // Every row below the option: the last row without limits.
    FoundationDesign.Options.MinSlabBarDiameter = 32;
    SpacingBarsForArea(10, d, n, s, 100);
    EXPECT_EQ(d, 25);
    EXPECT_EQ(s, 49);
    // A bar group without a usable bar never divides by a zero bar area.
    model::BarLibraries.BarGroupCount[4] = 0;
    SpacingBarsForArea(10, d, n, s, 100);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(n, 0);
    model::BarLibraries.BarGroupCount[4] = 1;
    model::BarLibraries.BarTable[4][1] = 0;
    FoundationBarsForArea(10, n, d, 2);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(d, 0);
}

TEST_F(FoundationDesignTest, RunsAreCutWhereKindOrGroupChanges) {
    Write({Record(1, 1), Record(1, 1), Record(2, 1), Record(1, 1), Record(3, 2), Record(3, 2)}, {});
    struct Case {
        int record, first, last;
    };
    for (const Case c : {Case{1, 1, 2}, Case{2, 1, 2}, Case{3, 3, 3}, Case{4, 4, 4}, Case{6, 5, 6}}) {
        rt::Get(model::FoundationFileNo, c.record, model::WorkBuffers.Foundation[0]);
        std::int32_t first = 0, last = 0;
        FootingGroupRange(c.record, first, last);
        EXPECT_EQ(first, c.first) << c.record;
        EXPECT_EQ(last, c.last) << c.record;
    }
}

TEST_F(FoundationDesignTest, CantileverSpansTakeTheLargerBarsOfTheirNeighbourSpan) {
    auto bars = [](int sn, int sd, int mn, int md) {
        TD t;
        t.Set(TD::StraightCount, static_cast<std::int16_t>(sn));
        t.Set(TD::StraightDiameter, static_cast<std::int16_t>(sd));
        t.Set(TD::MontageCount, static_cast<std::int16_t>(mn));
        t.Set(TD::MontageDiameter, static_cast<std::int16_t>(md));
        return t;
    };
    // Spans of no length: the footing design evens their montage sets (the
    // first of equal areas, 4 x 10) and leaves their straight bars.
    std::vector<FR> the = {Record(1, 1, 4), Record(1, 1, 4), Record(1, 1, 3), Record(1, 1, 0),
                           Record(1, 1, 3), Record(1, 2, 0), Record(1, 2, 3)};
    for (int i = 0; i < 7; ++i) {
        the[static_cast<std::size_t>(i)].Set(FR::StartJoint, static_cast<std::int16_t>(i + 1));
        the[static_cast<std::size_t>(i)].Set(FR::EndJoint, static_cast<std::int16_t>(i + 2));
    }
    // 1: first record, no neighbour before it. 2: takes 1's larger straight
    // bars. 3: its neighbour after it has straight bars of equal area (8 x 8
    // against 2 x 16): kept. 5: its neighbour after it is another footing.
    // 7: the last record.
    Write(the, {bars(4, 16, 4, 10), bars(2, 12, 1, 20), bars(2, 16, 2, 12), bars(8, 8, 2, 12), bars(2, 12, 2, 12),
                bars(6, 25, 6, 25), bars(2, 12, 2, 12)});
    DesignFoundationsEntry();
    EXPECT_EQ(MainState.CurrentMemberKind, 7);
    const TD r1 = Read(1), r2 = Read(2), r3 = Read(3), r5 = Read(5), r7 = Read(7);
    EXPECT_EQ(r1.Get(TD::StraightCount), 4);
    EXPECT_EQ(r2.Get(TD::StraightCount), 4);
    EXPECT_EQ(r2.Get(TD::StraightDiameter), 16);
    EXPECT_EQ(r2.Get(TD::MontageCount), 4);
    EXPECT_EQ(r2.Get(TD::MontageDiameter), 10);
    EXPECT_EQ(r3.Get(TD::StraightCount), 2);
    EXPECT_EQ(r3.Get(TD::StraightDiameter), 16);
    EXPECT_EQ(r5.Get(TD::StraightCount), 2);
    EXPECT_EQ(r5.Get(TD::StraightDiameter), 12);
    EXPECT_EQ(r7.Get(TD::StraightCount), 2);
}

TEST_F(FoundationDesignTest, NoRecordsDesignNothing) {
    Write({}, {});
    MainState.CurrentMemberKind = 2;
    DesignFoundationsEntry();
    EXPECT_EQ(MainState.CurrentMemberKind, 2);
    EXPECT_EQ(model::ResultFiles.FoundationRecordCount, 0);
}

class SingleFootingTest : public FoundationDesignTest {
protected:
    // Footing 1: 200 x 300 x 60 under a 40 x 40 column; dead load 50 t,
    // seismic 120 t upwards in case 8; no least steel.
    void Footing(int oneSidedX, double seismic) {
        engineering::SectionDesign.FoundationMinRatio = 0;
        model::SingleFootingEntry& e = model::Model.SingleFootingTable[1];
        e.Label = "F1";
        e.V1 = 1;
        e.V2 = 200;
        e.V3 = 300;
        e.V4 = static_cast<std::int16_t>(oneSidedX);
        e.V6 = 60;
        FR r = Record(2, 1, 1);
        for (auto f : {FR::X1, FR::X2, FR::Y1, FR::Y2}) r.Set(f, 2000.0f);  // 20 cm each side, in hundredths
        r.Set(FR::FoundationValue3, 1, 50.0f);
        r.Set(FR::FoundationValue3, 9, static_cast<float>(seismic));
        TD t;
        t.Set(TD::StartTopMoment, 20.0f);
        t.Set(TD::EndTopMoment, 30.0f);
        Write({r}, {t});
    }
    static double Area(double M, double width) {
        double hw = 60, AsComp = 0, As = 0, concrete = 0;
        engineering::DesignFoundationSection(0, width, hw, 0, 0, 0, 0, M, AsComp, As, concrete, 3, 2);
        return As;
    }
};

TEST_F(SingleFootingTest, BottomBarsForTheMomentsAndNoTopBarsWithoutUplift) {
    Footing(0, -40);
    DesignSingleFooting(1);
    const TD r = Read(1);
    EXPECT_FLOAT_EQ(r.Get(TD::TensionArea(1)), static_cast<float>(Area(20, 300)));
    EXPECT_FLOAT_EQ(r.Get(TD::TensionArea(3)), static_cast<float>(Area(30, 200)));
    EXPECT_GT(r.Get(TD::BottomXCount), 0);
    EXPECT_GT(r.Get(TD::BottomYCount), 0);
    for (auto f : {TD::TopXDiameter, TD::TopXCount, TD::TopXSpacing, TD::TopYDiameter, TD::TopYCount, TD::TopYSpacing})
        EXPECT_EQ(r.Get(f), 0);
}

TEST_F(SingleFootingTest, UpliftUsesThePlanAreaBxByLessTheWidenedColumn) {
    Footing(0, -120);
    DesignSingleFooting(1);
    const TD r = Read(1);
    // q = 70 / (2 x 3 - 0.55 x 0.55); the cantilevers halved.
    const double q = 70 / (2.0 * 3.0 - 0.55 * 0.55);
    const double lx = (2 - 0.55) / 2, ly = (3 - 0.55) / 2;
    EXPECT_FLOAT_EQ(r.Get(TD::CompressionArea(3)), static_cast<float>(Area(ly * ly * q / 2, 200)));
    EXPECT_GT(r.Get(TD::TopYCount), 0);
    // The x top area stays below the x bottom design's compression area only
    // when smaller; here it is the larger.
    EXPECT_FLOAT_EQ(r.Get(TD::CompressionArea(1)), static_cast<float>(Area(lx * lx * q / 2, 300)));
    // One-sided in x: the whole overhang.
    Footing(1, -120);
    DesignSingleFooting(1);
    const double full = 2 - 0.55;
    EXPECT_FLOAT_EQ(Read(1).Get(TD::CompressionArea(1)), static_cast<float>(Area(full * full * q / 2, 300)));
}

TEST_F(SingleFootingTest, LeastSteelOfTheFullOrTheSlopedSection) {
    // 200 x 300 x 60 under a column widened to 55 cm, least ratio 0.005:
    // far more than the moments need.
    struct Case {
        double t0, x, y;
    };
    const Case cases[] = {
        {0, 0.005 * 300 * 60, 0.005 * 200 * 60},  // constant height: the whole rectangle b x h
        {20, 0.005 * ((55 + 300) / 2.0 * 40 + 20 * 300), 0.005 * ((55 + 200) / 2.0 * 40 + 20 * 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t0);
        Footing(0, -40);
        engineering::SectionDesign.FoundationMinRatio = 0.005;
        FoundationDesign.Options.SlopedEdgeThickness = c.t0;
        DesignSingleFooting(1);
        const TD r = Read(1);
        EXPECT_NEAR(r.Get(TD::TensionArea(1)), c.x, 1e-4);
        EXPECT_NEAR(r.Get(TD::TensionArea(3)), c.y, 1e-4);
    }
}

TEST_F(FoundationDesignTest, TieBeamEndsBarsWebBarsAndStirrups) {
    model::TieBeamEntry& e = model::Model.TieBeamTable[1];
    e.Label = "TB1";
    e.V1 = 30;
    e.V2 = 90;
    TD t;
    t.Set(TD::StartBottomMoment, 12.0f);
    t.Set(TD::StartBottomCorrection, 2.0f);
    t.Set(TD::EndTopMoment, -3.0f);
    t.Set(TD::EndTopCorrection, 8.0f);  // a negative design moment: its size counts
    Write({Record(3, 1)}, {t});
    DesignTieBeam(1, 1);
    const TD r = Read(1);
    double hw = 90, AsComp = 0, bottom = 0, top = 0, c = 0;
    engineering::DesignFoundationSection(0, 30, hw, 0, 0, 0, 0, 10, AsComp, bottom, c, 3, 2);
    engineering::DesignFoundationSection(0, 30, hw, 0, 0, 0, 0, 5, AsComp, top, c, 3, 2);
    EXPECT_FLOAT_EQ(r.Get(TD::TensionArea(1)), static_cast<float>(bottom));
    EXPECT_FLOAT_EQ(r.Get(TD::TensionArea(4)), static_cast<float>(top));
    // Bottom: the first bar of at least 12 mm whose count fits 30 - 2 x 3 cm.
    const int n12 = static_cast<int>(std::ceil(bottom / (144 / 127.3)));
    EXPECT_EQ(r.Get(TD::TieTopBarDiameter), 12);
    EXPECT_EQ(r.Get(TD::TieTopBarCount), std::max(n12, 2));
    EXPECT_EQ(r.Get(TD::WebBarCount), 2);
    EXPECT_EQ(r.Get(TD::WebBarDiameter), 12);
    EXPECT_EQ(r.Get(TD::StirrupLegs), 1);
    EXPECT_EQ(r.Get(TD::StirrupDiameter), 12);
    EXPECT_EQ(r.Get(TD::StirrupSpacing), 20);
}

TEST_F(FoundationDesignTest, NarrowTieBeamTakesTheLargestBarWithTheCountItNeeds) {
    model::TieBeamEntry& e = model::Model.TieBeamTable[1];
    e.V1 = 10;
    e.V2 = 50;
    TD t;
    t.Set(TD::StartBottomMoment, 8.0f);
    Write({Record(3, 1)}, {t});
    DesignTieBeam(1, 1);
    const TD r = Read(1);
    EXPECT_EQ(r.Get(TD::TieTopBarDiameter), 25);
    const int need = static_cast<int>(std::ceil(r.Get(TD::TensionArea(1)) / (625 / 127.3)));
    EXPECT_EQ(r.Get(TD::TieTopBarCount), std::max(need, 2));
    // Lower than 60 cm: no web bars. No moment on top: 2 bars of the first.
    EXPECT_EQ(r.Get(TD::WebBarCount), 0);
    EXPECT_EQ(r.Get(TD::TieBottomBarCount), 2);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

TEST_F(FoundationDesignTest, DamagedRecordsDesignNothingAndNeverCrash) {
    // Table rows beyond the tables, row 0, an unknown kind, and a ".TMX"
    // shorter than ".THE": the run skips what it cannot name.
    FR single = Record(2, 5000), tie = Record(3, 0), other = Record(9, 1), negative = Record(2, -4);
    Write({single, tie, other, negative}, {});
    DesignFoundationsEntry();
    EXPECT_EQ(model::ResultFiles.FoundationRecordCount, 4);
    for (int i = 1; i <= 4; ++i) {
        const TD r = Read(i);
        EXPECT_EQ(r.Get(TD::TensionArea(1)), 0.0f) << i;
        EXPECT_EQ(r.Get(TD::TieTopBarCount), 0) << i;
    }
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

TEST_F(FoundationDesignTest, StraightAndBentBarsForAnArea) {
    struct Case {
        const char* what;
        double A, dM, Mspan, span;
        int kind;
        double width;
        int oddStraight;
        double minStraight;
        int n1, n2;
        double d1, d2;
    };
    const Case cases[] = {
        {"below two of the smallest bar", 2.0, 0, 1, 6, 1, 30, 1, 12, 2, 0, 12, 12},
        {"no area, kind 3: two bars raised to the width's three", 0, 0, 1, 6, 3, 50, 1, 12, 3, 0, 12, 12},
        {"seven bars, the extra one straight", 7.5, 0, 1, 6, 1, 50, 1, 12, 4, 3, 12, 12},
        {"seven bars, the extra one bent", 7.5, 0, 1, 6, 1, 50, 0, 12, 3, 4, 12, 12},
        {"no room for bends under a 2 m span", 7.5, 0, 1, 2, 1, 50, 1, 12, 7, 0, 12, 12},
        {"moment difference twice the span moment: 0.75 of the width", 7.5, 2, 1, 6, 1, 50, 1, 12, 3, 2, 14, 14},
        {"a ratio of exactly 1.5 keeps the whole width", 7.5, 1.5, 1, 6, 1, 50, 1, 12, 4, 3, 12, 12},
        {"a span moment of 0 keeps the whole width", 7.5, 2, 0, 6, 1, 50, 1, 12, 4, 3, 12, 12},
        {"too few straight bars step down one diameter", 2.5, 0, 1, 6, 3, 100, 1, 16, 6, 0, 14, 12},
        {"no diameter reaches the area", 600, 0, 1, 6, 3, 30, 1, 12, 122, 0, 25, 25},
    };
    for (const Case& c : cases) {
        FoundationDesign.Options.OddCountStraight = c.oddStraight;
        FoundationDesign.Options.MinStraightDiameter = c.minStraight;
        double A = c.A, d1 = -1, d2 = -1;
        std::int32_t n1 = -1, n2 = -1;
        SelectFoundationBars(A, c.dM, c.Mspan, n1, n2, d1, d2, c.span, c.kind, 4, c.width, 60);
        EXPECT_EQ(n1, c.n1) << c.what;
        EXPECT_EQ(n2, c.n2) << c.what;
        EXPECT_EQ(d1, c.d1) << c.what;
        EXPECT_EQ(d2, c.d2) << c.what;
    }
    // A negative area becomes 0 in the caller's variable; a wall on the
    // member in work forbids bent-up bars.
    double A = -3, d1 = 0, d2 = 0;
    std::int32_t n1 = 0, n2 = 0;
    SelectFoundationBars(A, 0, 1, n1, n2, d1, d2, 6, 1, 4, 30, 60);
    EXPECT_EQ(A, 0);
    model::WorkBuffers.Foundation[0].Set(FR::WallPanel, std::int16_t{3});
    A = 7.5;
    SelectFoundationBars(A, 0, 1, n1, n2, d1, d2, 6, 1, 4, 50, 60);
    model::WorkBuffers.Foundation[0].Set(FR::WallPanel, std::int16_t{0});
    EXPECT_EQ(n1, 7);
    EXPECT_EQ(n2, 0);
}

}  // namespace
}  // namespace virmon::test
