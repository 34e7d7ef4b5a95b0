// The rebar copy on a click: slabs direction by direction against their
// requirement, beams span by span with their end extras, columns box by box,
// wall panels whole; the list line of each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/results/pmx_index.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/design_services.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebarcopy/rebar_copy.h"
#include "virmon/rebarcopy/rebar_copy_fixture.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class RebarCopyTest : public RebarCopyFixture {
protected:
    static D Slab(std::int32_t i) {
        D r;
        rt::Get(model::SlabDesignFileNo, i, r);
        return r;
    }
    static int Value(const D& r, std::size_t at) { return r.Get(model::I16{at}); }
    CopySwaps swaps;
};

// Source Ø10/20 straight bars both ways (3.93 cm²/m) and X1 extras Ø8/25;
// the clicked slab 2 needs X and Y span steel for a ratio given per case.
TEST_F(RebarCopyTest, SlabDirectionsAreCopiedWhereTheyCarry) {
    D& src = CopySourceSlabDesign;
    Pair(src, 96, 10, 20);
    Pair(src, 114, 10, 20);
    Pair(src, 106, 8, 25);
    Pair(src, 110, 12, 30);
    const double a = 100 * (100 / 127.3) / 20;
    struct Case {
        double rx, ry;     // 0: no requirement
        const char* line;
        bool x, y, listed;
    };
    for (const Case c : {Case{0.85, 1.2, "D1102  X(As/Asg)=0.85 ñ  Y(As/Asg)=1.2 ò", false, true, false},
                         Case{0, 0, "D1102  X(As/Asg)=1.0 ò  Y(As/Asg)=1.0 ò", true, true, true},
                         Case{2, 0.5, "D1102  X(As/Asg)=2.0 ò  Y(As/Asg)=0.5 ñ", true, false, false}}) {
        D target;
        Pair(target, 96, 8, 30);
        Pair(target, 114, 8, 30);
        if (c.rx > 0) target.Set(D::AsxSpan, static_cast<float>(a / c.rx));
        if (c.ry > 0) target.Set(D::AsySpan, static_cast<float>(a / c.ry));
        rt::Put(model::SlabDesignFileNo, 2, target);
        RebarCopy = RebarCopyState{};
        const CopyOutcome o = CopyRebar(7, 1, 2, boxes, swaps);
        ASSERT_TRUE(o.Done);
        EXPECT_EQ(o.Line, c.line);
        EXPECT_EQ(o.Listed, c.listed);
        const D now = Slab(2);
        EXPECT_EQ(Value(now, 96), c.x ? 10 : 8) << c.line;
        EXPECT_EQ(Value(now, 106), c.x ? 8 : 0);
        EXPECT_EQ(Value(now, 114), c.y ? 10 : 8);
    }
    // A slab already copied to is left alone.
    RebarCopy.CopiedMembers = {2};
    EXPECT_FALSE(CopyRebar(7, 1, 2, boxes, swaps).Done);
    // A ribbed slab is no target of a plain source.
    model::Model.FloorTable[3].V7 = 12, model::Model.FloorTable[3].V8 = 50, model::Model.FloorTable[3].V13 = 125;
    EXPECT_FALSE(CopyRebar(7, 1, 3, boxes, swaps).Done);
}

// Slab 2 has no X1 extras of its own; its neighbour 3 across X1 holds them
// in its X2 pair: the source's X1 extras (X2 when swapped) go there.
TEST_F(RebarCopyTest, SlabEdgeBarsHeldByTheNeighbourAreWrittenThere) {
    D& src = CopySourceSlabDesign;
    Pair(src, 106, 8, 25);
    Pair(src, 110, 12, 30);
    for (const bool swapped : {false, true}) {
        rt::Put(model::SlabDesignFileNo, 2, D{});
        D neighbour;
        Pair(neighbour, 110, 10, 20);
        rt::Put(model::SlabDesignFileNo, 3, neighbour);
        model::SlabResultRecord result;
        result.Set(model::SlabResultRecord::EdgeNeighbourSlab(1), std::int16_t{3});
        rt::Put(model::SlabResultFileNo, 2, result);
        swaps.X = swapped;
        ASSERT_TRUE(CopyRebar(7, 1, 2, boxes, swaps).Done);
        EXPECT_EQ(Value(Slab(3), 110), swapped ? 12 : 8);
        EXPECT_EQ(Value(Slab(3), 112), swapped ? 30 : 25);
        EXPECT_EQ(Value(Slab(2), 106), 0);  // not into the clicked slab
        EXPECT_EQ(Value(Slab(2), 110), swapped ? 8 : 12);  // its own X2 extras
    }
}

// Ribbed slabs 1 and 2 (ribs every 50 cm): the source's pairs count as
// diameter and bars per rib, the plain neighbour 3 across X1 of slab 2 adds
// its bent-up bars at its own spacing. By hand:
//   X span:  2 x 12 mm per rib: 144 / 127.3 x 2 x 100 / 50 = 4.5247 cm2/m,
//            against 4.0: 1.1312;
//   over X1: 1 x 10 mm per rib, 1.5711, and the neighbour's 10/20,
//            100 / 127.3 x 100 / 20 = 3.9277: 5.4988 against 5.0: 1.0998;
//   Y span:  1 x 10 mm per rib, 1.5711 against 2.0: 0.7855.
// X is copied with its rib pair (box 5), Y keeps its bars and rib pair.
TEST_F(RebarCopyTest, RibbedSlabsCountTheirBarsPerRib) {
    for (int i : {1, 2}) {
        model::FloorEntry& e = model::Model.FloorTable[i];
        e.V7 = 12, e.V8 = 50, e.V13 = 125;
    }
    ASSERT_NE(IsRibbedSlab(1), 0);
    ASSERT_EQ(IsRibbedSlab(3), 0);
    D& src = CopySourceSlabDesign;
    Pair(src, 96, 12, 2);
    Pair(src, 106, 10, 1);
    Pair(src, 114, 10, 1);
    Pair(src, 132, 8, 25);
    Pair(src, 136, 8, 30);
    D target;
    Pair(target, 114, 8, 1);
    target.Set(D::AsxSpan, 4.0f);
    target.Set(D::AsxLeft, 5.0f);
    target.Set(D::AsySpan, 2.0f);
    rt::Put(model::SlabDesignFileNo, 2, target);
    D neighbour;
    Pair(neighbour, 102, 10, 20);
    rt::Put(model::SlabDesignFileNo, 3, neighbour);
    model::SlabResultRecord result;
    result.Set(model::SlabResultRecord::EdgeNeighbourSlab(1), std::int16_t{3});
    rt::Put(model::SlabResultFileNo, 2, result);
    const CopyOutcome o = CopyRebar(7, 1, 2, boxes, swaps);
    ASSERT_TRUE(o.Done);
    EXPECT_EQ(o.Line, "D1102  X(As/Asg)=1.1 ò  Y(As/Asg)=0.786 ñ");
    EXPECT_FALSE(o.Listed);
    const D now = Slab(2);
    EXPECT_EQ(Value(now, 96), 12);
    EXPECT_EQ(Value(now, 98), 2);
    EXPECT_EQ(Value(now, 106), 10);  // the clicked slab's own X1 pair: the neighbour holds none
    EXPECT_EQ(Value(now, 132), 8);
    EXPECT_EQ(Value(now, 134), 25);
    EXPECT_EQ(Value(now, 114), 8);
    EXPECT_EQ(Value(now, 136), 0);
    EXPECT_EQ(Value(Slab(3), 110), 0);
}

// Source beam 101 of three spans (1..3), clicked beam 102 of two (4, 5).
class BeamCopyTest : public RebarCopyTest {
protected:
    void SetUp() override {
        RebarCopyTest::SetUp();
        for (int j = 1; j <= 3; ++j) AddBeam(j, 101, 30, 50, j, j + 1);
        AddBeam(4, 102, 30, 50, 1, 2);
        AddBeam(5, 102, 30, 50, 2, 3);
        Records();
    }
    // The bars of both beams as they start.
    void Records() {
        for (int j = 1; j <= 5; ++j) Put(j, BeamRecord{});
        for (int j = 1; j <= 3; ++j) {
            BeamRebarRecord r = Bars3050();
            if (j == 1) SetGroup(r, Bars::LeftTop, 2, 16), r.Set(BeamRebarRecord::TopContinuation, std::uint8_t{1});
            if (j == 3) SetGroup(r, Bars::RightTop, 3, 18), SetGroup(r, Bars::RightBottom, 2, 12);
            Put(j, r);
        }
        for (int j = 4; j <= 5; ++j) {
            BeamRebarRecord r;
            SetGroup(r, Bars::Montage, 2, 10);
            SetGroup(r, Bars::LeftTop, 4, 20);
            SetGroup(r, Bars::RightTop, 4, 20);
            Put(j, r);
        }
    }
    std::pair<int, int> Group(int j, model::BeamBarGroup g) { return {Rebar(j).Get(g.Count), Rebar(j).Get(g.Diameter)}; }
};

TEST_F(BeamCopyTest, EndExtrasGoToTheEndSpansAndInnerEndsAreCleared) {
    struct Case {
        bool swap;
        std::pair<int, int> firstLeftTop, lastRightTop;
        int firstTopBits, lastTopBits;
    };
    for (const Case& c : {Case{false, {2, 16}, {3, 18}, 1, 0}, Case{true, {3, 18}, {2, 16}, 0, 2}}) {
        Records();
        swaps.LeftRight = c.swap;
        const CopyOutcome o = CopyRebar(5, 2, 5, boxes, swaps);
        ASSERT_TRUE(o.Done);
        EXPECT_EQ(o.Line, "K102 As/Asg=1000.0 ò");  // no span needs any steel
        EXPECT_TRUE(o.Listed);
        EXPECT_EQ(Group(4, Bars::LeftTop), c.firstLeftTop);
        EXPECT_EQ(Group(4, Bars::RightTop), (std::pair<int, int>{0, 0}));  // an inner end
        EXPECT_EQ(Group(5, Bars::LeftTop), (std::pair<int, int>{0, 0}));
        EXPECT_EQ(Group(5, Bars::RightTop), c.lastRightTop);
        for (int j : {4, 5}) {
            EXPECT_EQ(Group(j, Bars::Montage), (std::pair<int, int>{2, 12})) << j;
            EXPECT_EQ(Group(j, Bars::Straight), (std::pair<int, int>{3, 14}));
            EXPECT_EQ(Rebar(j).Get(BeamRebarRecord::StirrupSpacing2), 10);
        }
        EXPECT_EQ(Rebar(4).Get(BeamRebarRecord::TopContinuation), c.firstTopBits);
        EXPECT_EQ(Rebar(5).Get(BeamRebarRecord::TopContinuation), c.lastTopBits);
    }
}

// The beam beyond the clicked beam's start already carries its right top
// extras there: box 3 leaves the first span's left top bars.
TEST_F(BeamCopyTest, ExtrasHeldByTheOppositeBeamStay) {
    RebarCopy.OppositeFlags = {1, 0, 0, 0};
    ASSERT_TRUE(CopyRebar(5, 2, 4, boxes, swaps).Done);
    EXPECT_EQ(Group(4, Bars::LeftTop), (std::pair<int, int>{4, 20}));
    EXPECT_EQ(Group(5, Bars::RightTop), (std::pair<int, int>{3, 18}));
}

// Span 5 needs 20 cm² at its right top, where 2Ø12 + 2Ø14 + 3Ø18 give
// 12.98 cm²: every span gets its bars back.
TEST_F(BeamCopyTest, AnInsufficientCopyRestoresEverySpan) {
    const BeamRebarRecord before4 = Rebar(4);
    BeamRebarRecord r5 = Rebar(5);
    r5.Set(BeamRebarRecord::AsTopRight, 20.0f);
    Put(5, r5);
    const BeamRebarRecord before5 = Rebar(5);
    const CopyOutcome o = CopyRebar(5, 2, 4, boxes, swaps);
    ASSERT_TRUE(o.Done);
    EXPECT_TRUE(o.Insufficient);
    EXPECT_FALSE(o.Listed);
    const double provided = (2 * 144 + 2 * 196 + 3 * 324) / 127.3;
    EXPECT_EQ(o.Line, "K102 As/Asg=" + common::FormatNum(provided / 20, "##0.0##") + " ñ");
    EXPECT_EQ(Rebar(4), before4);
    EXPECT_EQ(Rebar(5), before5);
}

// The beam beyond the end support of span 5 (beam 6) adds its bars over
// that support when its faces meet span 5's within 5 cm. Span 5 needs 20 cm2
// at its top right; its own steel there is 3Ø18 + 2Ø12 + 2Ø14 = (972 + 288 +
// 392) / 127.3 = 12.977 cm2. Beam 6 adds 2Ø16 (left top) + 1Ø12 (bent) +
// 2Ø10 (top continuous, its start bit set) = (512 + 144 + 200) / 127.3 =
// 6.724 cm2 on top: 2508 / 127.3 = 19.702, ratio 0.985. At the bottom right
// span 5 has 2Ø12 + 3Ø14 = 876 / 127.3 = 6.881; beam 6's 3Ø14 adds 588 /
// 127.3, twice with its start bottom bit: 2052 / 127.3 = 16.119, once without
// it: 1464 / 127.3 = 11.500. A beam 10 cm higher adds nothing at all; one
// 10 cm deeper (same top) adds on top only.
TEST_F(BeamCopyTest, TheBeamBeyondTheEndSupportAddsItsBarsThere) {
    struct Case {
        float level, depth;  // beam 6 against span 5
        std::uint8_t bottomBits;
        float requiredBottom;
        double provided;     // cm2 of the governing end
        double required;
    };
    const double top = 2508 / 127.3, own = 1652 / 127.3;
    const Case cases[] = {
        {0, 50, 1, 20, 2052 / 127.3, 20}, {0, 50, 0, 20, 1464 / 127.3, 20}, {10, 50, 1, 0, own, 20},
        {0, 60, 1, 20, 876 / 127.3, 20},  {0, 60, 1, 0, top, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.depth) + " " + std::to_string(c.bottomBits));
        Records();
        AddBeam(6, 103, 30, static_cast<int>(c.depth), 3, 4);
        model::BeamEntry& n = model::Model.BeamTable[6];
        n.StartLevel = model::Model.BeamTable[5].EndLevel + c.level;
        n.EndLevel = model::Model.BeamTable[5].EndLevel + c.level;
        BeamRebarRecord r6;
        SetGroup(r6, Bars::LeftTop, 2, 16);
        SetGroup(r6, Bars::Bent, 1, 12);
        SetGroup(r6, Bars::Montage, 2, 10);
        SetGroup(r6, Bars::Straight, 3, 14);
        r6.Set(BeamRebarRecord::TopContinuation, std::uint8_t{1});
        r6.Set(BeamRebarRecord::BottomContinuation, c.bottomBits);
        Put(6, r6);
        Put(6, BeamRecord{});
        BeamRecord b5;
        b5.Set(BeamRecord::NextSpan, std::int16_t{6});
        Put(5, b5);
        BeamRebarRecord r5 = Rebar(5);
        r5.Set(BeamRebarRecord::AsTopRight, 20.0f);
        r5.Set(BeamRebarRecord::AsBottomRight, c.requiredBottom);
        Put(5, r5);
        RebarCopy = RebarCopyState{};
        const CopyOutcome o = CopyRebar(5, 2, 4, boxes, swaps);
        ASSERT_TRUE(o.Done);
        EXPECT_EQ(o.Line, "K102 As/Asg=" + common::FormatNum(c.provided / c.required, "##0.0##") + " ñ");
    }
}

// A kept copy in an earthquake-designed building asks for the plan to be
// drawn again when the tool windows close; without earthquake design, or
// when the copy falls short, the plan stays as it is.
TEST_F(BeamCopyTest, AKeptCopyUnderEarthquakeAsksForAPlanRedraw) {
    struct Case {
        float groundAcceleration;
        float requiredTopRight;  // of span 5, cm²
        int flag;
    };
    for (const Case c : {Case{0.4f, 0, 1}, Case{0, 0, 0}, Case{0.4f, 20, 0}}) {
        Records();
        BeamRebarRecord r5 = Rebar(5);
        r5.Set(BeamRebarRecord::AsTopRight, c.requiredTopRight);
        Put(5, r5);
        RebarCopy = RebarCopyState{};
        MainState.PlanRedrawFlag = 0;
        DesignSettings.GroundAccelerationCoefficient = c.groundAcceleration;
        ASSERT_TRUE(CopyRebar(5, 2, 4, boxes, swaps).Done);
        EXPECT_EQ(MainState.PlanRedrawFlag, c.flag) << c.groundAcceleration << " " << c.requiredTopRight;
    }
    DesignSettings.GroundAccelerationCoefficient = 0;
    MainState.PlanRedrawFlag = 0;
}

// Columns 1 and 2; only box 1 ticked: the main bars alone are copied.
TEST_F(RebarCopyTest, ColumnCopiesTheTickedGroupsOnly) {
    model::ProjectModel& M = model::Model;
    M.ColumnCount = M.ColumnTotal = 2;
    for (int i = 1; i <= 2; ++i) M.ColumnTable[i].Number = 100 + i, M.ColumnTable[i].SizeX = 40, M.ColumnTable[i].SizeY = 40;
    VR src, target;
    src.Set(VR::MainBarCount, std::int16_t{4});
    src.Set(VR::MainBarDiameter, std::int16_t{20});
    src.Set(VR::TieDiameter, std::int16_t{10});
    src.Set(VR::WebBarCount, std::int16_t{2});
    target.Set(VR::MainBarCount, std::int16_t{3});
    target.Set(VR::MainBarDiameter, std::int16_t{16});
    target.Set(VR::TieDiameter, std::int16_t{8});
    rt::Put(model::VerticalRebarFileNo, 1, src);
    rt::Put(model::VerticalRebarFileNo, 2, target);
    boxes.Part.fill(false);
    boxes.Part[1] = true;
    const CopyOutcome o = CopyRebar(6, 1, 2, boxes, swaps);
    ASSERT_TRUE(o.Done);
    EXPECT_TRUE(o.Listed);
    EXPECT_EQ(o.Line.substr(0, 11), "S102 Mr/Md=");
    EXPECT_FALSE(o.Insufficient) << o.Line;  // no design case to fail
    VR now;
    rt::Get(model::VerticalRebarFileNo, 2, now);
    EXPECT_EQ(now.Get(VR::MainBarCount), 4);
    EXPECT_EQ(now.Get(VR::MainBarDiameter), 20);
    EXPECT_EQ(now.Get(VR::TieDiameter), 8);
    EXPECT_EQ(now.Get(VR::WebBarCount), 0);
}

// Rectangular (position kind 1) and circular (kind 2, diameter 40) columns:
// with no design case the copy passes and keeps the source's main bars;
// with a design moment of 5000 t·m under 50 t no section of 40 cm carries
// it, the copy falls short (" ñ") and the clicked column's record is
// written back as it was.
TEST_F(RebarCopyTest, RectangularAndCircularColumnsCheckTheCopiedBars) {
    model::ProjectModel& M = model::Model;
    M.ColumnCount = M.ColumnTotal = 2;
    M.ColumnDivisor = 100;
    for (int i = 1; i <= 2; ++i) M.ColumnTable[i].Number = 100 + i, M.ColumnTable[i].SizeX = 40, M.ColumnTable[i].SizeY = 40;
    for (const int kind : {1, 2}) {
        for (const bool loaded : {false, true}) {
            SCOPED_TRACE(std::to_string(kind) + (loaded ? " loaded" : " unloaded"));
            M.NodeTable[1].Kind = kind;
            M.NodeTable[2].Kind = kind;
            if (kind == 2) M.ColumnTable[1].SizeY = M.ColumnTable[2].SizeY = 0;  // solid circles
            VR src, target;
            src.Set(VR::MainBarCount, std::int16_t{8});
            src.Set(VR::MainBarDiameter, std::int16_t{16});
            target.Set(VR::MainBarCount, std::int16_t{6});
            target.Set(VR::MainBarDiameter, std::int16_t{14});
            if (loaded) {
                target.Set(VR::CaseAxialForceX(1), 50.0f);
                target.Set(VR::CaseMajorMomentX(1), 5000.0f);
                target.Set(VR::BetaX, 1.0f);
                target.Set(VR::BetaY, 1.0f);
            }
            rt::Put(model::VerticalRebarFileNo, 1, src);
            rt::Put(model::VerticalRebarFileNo, 2, target);
            boxes.Part.fill(false);
            boxes.Part[1] = true;
            RebarCopy = RebarCopyState{};
            const CopyOutcome o = CopyRebar(6, 1, 2, boxes, swaps);
            ASSERT_TRUE(o.Done);
            EXPECT_EQ(o.Insufficient, loaded) << o.Line;
            EXPECT_EQ(o.Line.substr(o.Line.size() - 2), loaded ? " ñ" : " ò");
            VR now;
            rt::Get(model::VerticalRebarFileNo, 2, now);
            EXPECT_EQ(now.Get(VR::MainBarCount), loaded ? 6 : 8);
            EXPECT_EQ(now.Get(VR::MainBarDiameter), loaded ? 14 : 16);
        }
    }
    M.NodeTable[1].Kind = M.NodeTable[2].Kind = 0;
}

// Wall panels copy every field of their walls whatever the boxes say.
TEST_F(RebarCopyTest, WallPanelCopiesTheWholeWall) {
    AddBeam(1, 201, 25, 300, 1, 2);
    AddBeam(2, 202, 25, 300, 2, 3);
    for (int j = 1; j <= 2; ++j) {
        model::Model.BeamTable[j].V15 = 1;
        BeamRecord r;
        r.Set(BeamRecord::PanelRecord, static_cast<std::int16_t>(j));
        Put(j, r);
    }
    VR src;
    src.Set(VR::MainBarCount, std::int16_t{6});
    src.Set(VR::WebBarCode, std::int16_t{10003});
    src.Set(VR::ExtraLegsY, std::int16_t{2});
    rt::Put(model::PanelRebarFileNo, 1, src);
    rt::Put(model::PanelRebarFileNo, 2, VR{});
    boxes.Part.fill(false);
    const CopyOutcome o = CopyRebar(5, 1, 2, boxes, swaps);
    ASSERT_TRUE(o.Done);
    EXPECT_EQ(o.Line, "P202 ò");
    EXPECT_FALSE(o.ClearListFirst);
    VR now;
    rt::Get(model::PanelRebarFileNo, 2, now);
    EXPECT_EQ(now.Get(VR::MainBarCount), 6);
    EXPECT_EQ(now.Get(VR::WebBarCode), 10003);
    EXPECT_EQ(now.Get(VR::ExtraLegsY), 2);
}

// Polygon columns 1 (the source, five bar lines) and 2 of the same outline:
// with three lines of its own, two are added at the end of ".PMX"; with
// seven, two are emptied.
TEST_F(RebarCopyTest, PolygonColumnTakesTheSourcesBarLines) {
    model::ProjectModel& M = model::Model;
    M.ColumnCount = 0;
    M.ColumnTotal = 2;
    for (int i = 1; i <= 2; ++i) {
        M.ColumnTable[i].Number = 100 + i;
        M.PolygonColumnTable[i].Number = 100 + i;
        M.PolygonColumnTable[i].OutlineTag = 101;
    }
    rt::Put(model::VerticalRebarFileNo, 1, VR{});
    rt::Put(model::VerticalRebarFileNo, 2, VR{});
    using P = model::PmxRecord;
    struct Case {
        int own;
        std::size_t records;  // in the file after the copy
        int emptied;
    };
    for (const Case c : {Case{3, 10, 0}, Case{7, 12, 2}}) {
        rt::Open(model::PmxFileNo, dir.File("P" + std::to_string(c.own) + ".PMX"), rt::OpenMode::Random, P::Size);
        model::InvalidatePmxIndex();
        int n = 0;
        for (int k = 1; k <= 5; ++k) {
            P p;
            p.Set(P::Member, std::int16_t{1});
            p.Set(P::LineCode, static_cast<std::int16_t>(k));
            p.Set(P::BarCount, static_cast<std::int16_t>(k + 1));
            rt::Put(model::PmxFileNo, ++n, p);
        }
        for (int k = 1; k <= c.own; ++k) {
            P p;
            p.Set(P::Member, std::int16_t{2});
            p.Set(P::LineCode, static_cast<std::int16_t>(50 + k));
            rt::Put(model::PmxFileNo, ++n, p);
        }
        const CopyOutcome o = CopyRebar(6, 1, 2, boxes, swaps);
        ASSERT_TRUE(o.Done);
        const std::vector<std::int32_t>& lines = model::PmxRecordsOf(2);
        if (!o.Insufficient) {
            ASSERT_EQ(lines.size(), 5u) << c.own;
            for (std::size_t k = 0; k < 5; ++k) {
                P p;
                rt::Get(model::PmxFileNo, lines[k], p);
                EXPECT_EQ(p.Get(P::LineCode), static_cast<int>(k) + 1);
                EXPECT_EQ(p.Get(P::BarCount), static_cast<int>(k) + 2);
            }
        }
        EXPECT_EQ(static_cast<std::size_t>(rt::LOF(model::PmxFileNo) / P::Size), c.records) << c.own;
        int empty = 0;
        for (std::size_t r = 1; r <= c.records; ++r) {
            P p;
            rt::Get(model::PmxFileNo, static_cast<long long>(r), p);
            empty += p.Get(P::Member) == 0 ? 1 : 0;
        }
        EXPECT_EQ(empty, c.emptied) << c.own;
        EXPECT_EQ(model::PmxRecordsOf(1).size(), 5u);
        rt::Close(model::PmxFileNo);
        model::InvalidatePmxIndex();
        RebarCopy = RebarCopyState{};
        EXPECT_FALSE(o.Insufficient) << o.Line;
    }
}

// Polygon columns 1 (50/50 square, two lines of 3Ø16) and 2 (40/40 square,
// one line of 2Ø12), other outlines of one shape key: the check of the copy
// takes the clicked column's outline with the source's bars. Shape keys 11
// apart end the copy before any bar line is written.
TEST_F(RebarCopyTest, PolygonCopyChecksTheClickedOutlineWithTheSourcesBars) {
    model::ProjectModel& M = model::Model;
    M.ColumnCount = 0;
    M.ColumnTotal = 2;
    M.ColumnDivisor = 100;
    auto& list = common::PolygonSections.PolygonPointList;
    long at = 1;
    for (int i = 1; i <= 2; ++i) {
        M.ColumnTable[i].Number = 100 + i;
        M.NodeTable[i].Kind = 3;
        M.PolygonColumnTable[i].Number = 100 + i;
        M.PolygonColumnTable[i].OutlineTag = 100 + i;
        const float h = i == 1 ? 25 : 20;
        for (const auto& [x, y] : {std::pair{-h, -h}, std::pair{h, -h}, std::pair{h, h}, std::pair{-h, h}})
            list[at++] = {x, y, 100 + i};
    }
    list[at] = list[at + 1] = {};
    using P = model::PmxRecord;
    const auto line = [](int member, int code, int diameter, int bars, float ax, float ay, float bx, float by) {
        P p;
        p.Set(P::Member, static_cast<std::int16_t>(member));
        p.Set(P::LineCode, static_cast<std::int16_t>(code));
        p.Set(P::Diameter, static_cast<std::int16_t>(diameter));
        p.Set(P::BarCount, static_cast<std::int16_t>(bars));
        p.Set(P::AX, ax), p.Set(P::AY, ay), p.Set(P::BX, bx), p.Set(P::BY, by);
        return p;
    };
    for (const int key : {18, 7}) {
        M.PolygonColumnTable[1].OutlineSignature = 7;
        M.PolygonColumnTable[2].OutlineSignature = key;
        rt::Put(model::VerticalRebarFileNo, 1, VR{});
        rt::Put(model::VerticalRebarFileNo, 2, VR{});
        rt::Open(model::PmxFileNo, dir.File("K" + std::to_string(key) + ".PMX"), rt::OpenMode::Random, P::Size);
        model::InvalidatePmxIndex();
        rt::Put(model::PmxFileNo, 1, line(1, 1, 16, 3, -15, -15, 15, -15));
        rt::Put(model::PmxFileNo, 2, line(1, 2, 16, 3, -15, 15, 15, 15));
        rt::Put(model::PmxFileNo, 3, line(2, 1, 12, 2, -10, 0, 10, 0));
        engineering::MemberSection = engineering::MemberSectionState{};
        RebarCopy = RebarCopyState{};
        const CopyOutcome o = CopyRebar(6, 1, 2, boxes, swaps);
        if (key == 18) {
            EXPECT_FALSE(o.Done);
            EXPECT_EQ(model::PmxRecordsOf(2).size(), 1u);
            EXPECT_EQ(engineering::MemberSection.SectionBarCount, 0);
        } else {
            ASSERT_TRUE(o.Done);
            // The section the check left, unturned: the clicked outline ...
            const common::WorkPolygonState& w = common::WorkPolygon;
            ASSERT_EQ(w.WorkPolygonCount, 5);
            for (int k = 1; k <= 4; ++k) {
                EXPECT_FLOAT_EQ(std::abs(w.WorkPolygonX[k]), 20) << k;
                EXPECT_FLOAT_EQ(std::abs(w.WorkPolygonY[k]), 20) << k;
            }
            // ... and the source's six bars.
            const engineering::MemberSectionState checked = engineering::MemberSection;
            std::string summary;
            LoadColumnBars(1, summary);
            ASSERT_EQ(ColumnBars.BarCount(), 6);
            ASSERT_EQ(checked.SectionBarCount, 6);
            for (std::int32_t i = 1; i <= 6; ++i) {
                const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
                EXPECT_FLOAT_EQ(checked.SectionBars[i].X, b.X) << i;
                EXPECT_FLOAT_EQ(checked.SectionBars[i].Y, b.Y) << i;
                EXPECT_FLOAT_EQ(checked.SectionBars[i].Diameter, 16) << i;
            }
        }
        rt::Close(model::PmxFileNo);
        model::InvalidatePmxIndex();
    }
    for (long i = 1; i <= at + 1; ++i) list[i] = {};
    RebarCopy = RebarCopyState{};
}

// A copy onto a polygon column that its check finds insufficient leaves
// every record as it was: the column's ".SMX" record, its bar line and the
// file's length (the source's second line had been appended); and a copy
// that ends on the shape keys keeps the ticked groups it wrote and leaves
// the bar lines alone.
TEST_F(RebarCopyTest, APolygonCopyThatFailsOrEndsEarlyLeavesEveryRecordAsItWas) {
    model::ProjectModel& M = model::Model;
    M.ColumnCount = 0;
    M.ColumnTotal = 2;
    M.ColumnDivisor = 100;
    auto& list = common::PolygonSections.PolygonPointList;
    long at = 1;
    for (int i = 1; i <= 2; ++i) {
        M.ColumnTable[i].Number = 100 + i;
        M.NodeTable[i].Kind = 3;
        M.PolygonColumnTable[i].Number = 100 + i;
        M.PolygonColumnTable[i].OutlineTag = 100 + i;
        const float h = i == 1 ? 25 : 20;
        for (const auto& [x, y] : {std::pair{-h, -h}, std::pair{h, -h}, std::pair{h, h}, std::pair{-h, h}})
            list[at++] = {x, y, 100 + i};
    }
    list[at] = list[at + 1] = {};
    using P = model::PmxRecord;
    const auto line = [](int member, int code, int diameter, int bars, float ax, float ay, float bx, float by) {
        P p;
        p.Set(P::Member, static_cast<std::int16_t>(member));
        p.Set(P::LineCode, static_cast<std::int16_t>(code));
        p.Set(P::Diameter, static_cast<std::int16_t>(diameter));
        p.Set(P::BarCount, static_cast<std::int16_t>(bars));
        p.Set(P::AX, ax), p.Set(P::AY, ay), p.Set(P::BX, bx), p.Set(P::BY, by);
        return p;
    };
    using VRec = VR;
    auto records = []<typename R>(int fileNo, R) {
        std::vector<std::string> all;
        const long long n = rt::LOF(fileNo) / static_cast<long long>(R::Size);
        for (long long r = 1; r <= n; ++r) {
            R rec;
            rt::Get(fileNo, r, rec);
            all.emplace_back(reinterpret_cast<const char*>(rec.data()), R::Size);
        }
        return all;
    };
    for (const int key : {18, 7}) {
        SCOPED_TRACE(key);
        M.PolygonColumnTable[1].OutlineSignature = 7;
        M.PolygonColumnTable[2].OutlineSignature = key;
        VRec src, target;
        src.Set(VRec::MainBarCount, std::int16_t{4});
        src.Set(VRec::TieDiameter, std::int16_t{10});
        // The clicked column's design moment far beyond any capacity.
        target.Set(VRec::CaseAxialForceX(1), 50.0f);
        target.Set(VRec::CaseMajorMomentX(1), 5000.0f);
        target.Set(VRec::BetaX, 1.0f);
        target.Set(VRec::BetaY, 1.0f);
        target.Set(VRec::MainBarCount, std::int16_t{2});
        rt::Put(model::VerticalRebarFileNo, 1, src);
        rt::Put(model::VerticalRebarFileNo, 2, target);
        rt::Open(model::PmxFileNo, dir.File("F" + std::to_string(key) + ".PMX"), rt::OpenMode::Random, P::Size);
        model::InvalidatePmxIndex();
        rt::Put(model::PmxFileNo, 1, line(1, 1, 16, 3, -15, -15, 15, -15));
        rt::Put(model::PmxFileNo, 2, line(1, 2, 16, 3, -15, 15, 15, 15));
        rt::Put(model::PmxFileNo, 3, line(2, 1, 12, 2, -10, 0, 10, 0));
        const std::vector<std::string> smx = records(model::VerticalRebarFileNo, VRec{});
        const std::vector<std::string> pmx = records(model::PmxFileNo, P{});
        RebarCopy = RebarCopyState{};
        boxes.Part[0] = boxes.Part[1] = true;  // ties and main bars ticked
        const CopyOutcome o = CopyRebar(6, 1, 2, boxes, swaps);
        if (key == 18) {
            // Keys 7 and 18 are 11 apart: the copy ends after the ticked
            // groups were written (4 bars, ties Ø10), with no check and no
            // list line; the bar lines are not touched.
            EXPECT_FALSE(o.Done);
            EXPECT_FALSE(o.Listed);
            const std::vector<std::string> now = records(model::VerticalRebarFileNo, VRec{});
            ASSERT_EQ(now.size(), smx.size());
            EXPECT_EQ(now[0], smx[0]);
            VRec written;
            rt::Get(model::VerticalRebarFileNo, 2, written);
            EXPECT_EQ(written.Get(VRec::MainBarCount), 4);
            EXPECT_EQ(written.Get(VRec::TieDiameter), 10);
            EXPECT_FLOAT_EQ(written.Get(VRec::CaseMajorMomentX(1)), 5000.0f);
        } else {
            ASSERT_TRUE(o.Done);
            EXPECT_TRUE(o.Insufficient) << o.Line;
            EXPECT_EQ(o.Line.substr(o.Line.size() - 2), " ñ");
            EXPECT_EQ(records(model::VerticalRebarFileNo, VRec{}), smx);
        }
        EXPECT_EQ(records(model::PmxFileNo, P{}), pmx);
        EXPECT_EQ(model::PmxRecordsOf(2).size(), 1u);
        rt::Close(model::PmxFileNo);
        model::InvalidatePmxIndex();
    }
    for (long i = 1; i <= at + 1; ++i) list[i] = {};
    RebarCopy = RebarCopyState{};
}

}  // namespace
}  // namespace toolwindow_test
