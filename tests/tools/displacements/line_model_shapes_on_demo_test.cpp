// The displaced-shape line model of the demo project, started as the
// program starts, for three shapes: the rise value a curved beam's line
// carries, the outline of a polygon column with its close corners drawn as
// one, and the joints and diaphragms each end of an infill-wall strut takes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/displacements/line_model.h"

namespace virmon::test {
namespace {

class CurvedBeamsOnDemo : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
    }
};

const FrameLine* BeamLine(std::int32_t b) {
    for (const FrameLine& l : LineModel.Lines)
        if (l.Kind == LineBeam && l.MemberId == b) return &l;
    return nullptr;
}

// The curve value / 10 to the nearest whole number, halves to even, its
// sign turned for a beam on an axis of the first family (id below 2000).
TEST_F(CurvedBeamsOnDemo, TheCurveValueBecomesTheLinesRise) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t first = 0, second = 0, third = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
        const BeamEntry& e = Model.BeamTable[b];
        if (e.Number / Model.BeamDivisor != 1) continue;
        if (e.LineAxis < 2000 && first == 0) first = b;
        else if (e.LineAxis >= 2000 && second == 0) second = b;
        else if (e.LineAxis >= 2000 && third == 0) third = b;
    }
    ASSERT_GT(first, 0);
    ASSERT_GT(third, 0);
    struct Case {
        std::int32_t beam;
        std::int16_t curve, rise;
    };
    const Case cases[] = {
        {first, 1515, -152},   // 151.5 -> 152, first family: -152
        {second, 1505, 150},   // 150.5 -> 150 (to even)
        {third, -1525, -152},  // -152.5 -> -152
    };
    for (const Case& c : cases) Model.BeamTable[c.beam].V16 = c.curve;
    LoadJointDisplacements();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        const FrameLine* l = BeamLine(c.beam);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->CurveRise, c.rise);
    }
    // A straight beam keeps 0.
    for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
        const FrameLine* l = BeamLine(b);
        if (Model.BeamTable[b].V16 == 0 && l != nullptr) {
            EXPECT_EQ(l->CurveRise, 0) << b;
        }
    }
}

class PolygonColumnOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
    }
};

// The demo's L column about its plan point (cm): 1 (15, 15), 2 (-45, 15),
// 3 (-45, -15), 4 (-15, -15), 5 (-15, -45), 6 (15, -45), 7 = 1. Nearest
// corners (first on ties): 1-4 42.4, 2-3 30, 3-2 30, 4-3 30, 5-4 30, 6-5 30,
// all below 50: pairs (1,4) (2,3) (2,3) (3,4) (4,5) (5,6), each moving both
// to the middle of the corners as loaded: 1 (0, 0), 2 (-45, 0),
// 3 (-30, -15), 4 (-15, -30), 5 = 6 (0, -45). Corners 1 to 5 get their
// verticals; the edges 5-6 have no length, corners 5 and 6 are one point.
TEST_F(PolygonColumnOnDemo, CloseCornersOfTheOutlineAreDrawnAsOne) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    LoadJointDisplacements();
    const std::int32_t c = Model.ColumnTotal;
    const ColumnEntry& e = Model.ColumnTable[c];
    const NodeEntry& node = Model.NodeTable[e.Number % Model.ColumnDivisor];
    ASSERT_EQ(node.Kind, 3);
    const double x = common::AxisCrossX(node.XAxisId, node.YAxisId), y = common::AxisCrossY(node.XAxisId, node.YAxisId);
    std::vector<const FrameLine*> verticals, edges;
    for (const FrameLine& l : LineModel.Lines) {
        if (l.MemberId != c + 30000) continue;
        if (l.Kind == LineColumn) verticals.push_back(&l);
        if (l.Kind == LineWallEdge) edges.push_back(&l);
    }
    const double corners[5][2] = {{0, 0}, {-0.45, 0}, {-0.30, -0.15}, {-0.15, -0.30}, {0, -0.45}};
    ASSERT_EQ(verticals.size(), 5u);
    ASSERT_EQ(edges.size(), 10u);  // a top and a bottom edge per corner
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(verticals[static_cast<std::size_t>(i)]->X[0], x + corners[i][0], 1e-4);
        EXPECT_NEAR(verticals[static_cast<std::size_t>(i)]->Y[0], y + corners[i][1], 1e-4);
    }
    // The last top edge runs from corner 5 to corner 6, the same point.
    const FrameLine& last = *edges[8];
    EXPECT_NEAR(last.X[0], last.X[1], 1e-6);
    EXPECT_NEAR(last.Y[0], last.Y[1], 1e-6);
    EXPECT_NEAR(last.X[0], x, 1e-4);
    EXPECT_NEAR(last.Y[0], y - 0.45, 1e-4);
}

class WallStrutEndsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.infillWallAnalysis = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
    }
};

// Each end of a strut takes the joint and the diaphragm of the column end it
// is drawn at: the head of a column its top joint and top diaphragm, the
// foot its bottom joint and bottom diaphragm.
TEST_F(WallStrutEndsOnDemo, EachStrutEndTakesTheJointAndDiaphragmOfItsColumnEnd) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    LoadJointDisplacements();
    using WR = model::WallMemberRecord;
    using VM = model::VerticalMemberRecord;
    int checked = 0;
    for (int w = 1; w <= ResultFiles.WallMemberRecordCount; ++w) {
        WR r;
        rt::Get(WallMemberFileNo, w, r);
        std::vector<const FrameLine*> struts;
        for (const FrameLine& l : LineModel.Lines)
            if (l.Kind == LineInfillStrut && l.MemberId == w + 50000) struts.push_back(&l);
        ASSERT_EQ(struts.size(), 2u) << w;
        VM a, b;
        rt::Get(ColumnFileNo, r.Get(WR::FirstColumn), a);
        rt::Get(ColumnFileNo, r.Get(WR::SecondColumn), b);
        const FrameLine& first = *struts[0];   // head of a to foot of b
        const FrameLine& second = *struts[1];  // foot of a to head of b
        EXPECT_EQ(first.N1, a.Get(VM::TopJoint)) << w;
        EXPECT_EQ(first.N2, b.Get(VM::BottomJoint)) << w;
        EXPECT_EQ(first.K1, a.Get(VM::DiaphragmRow)) << w;
        EXPECT_EQ(first.K2, b.Get(VM::SecondDiaphragmRow)) << w;
        EXPECT_EQ(second.N1, a.Get(VM::BottomJoint)) << w;
        EXPECT_EQ(second.N2, b.Get(VM::TopJoint)) << w;
        EXPECT_EQ(second.K1, a.Get(VM::SecondDiaphragmRow)) << w;
        EXPECT_EQ(second.K2, b.Get(VM::DiaphragmRow)) << w;
        EXPECT_GE(first.K1, 1) << w;
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

}  // namespace
}  // namespace virmon::test
