// Placing the bars of a vertical member: the end rows of a wall's end
// zones, the square column's orientation by its governing direction.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_fixture.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "virmon/design/member_bars_work.h"

namespace {

using R = model::VerticalRebarRecord;
using virmon::member_bars::CaseWork;
using virmon::member_bars::LayoutMemberBars;

// Column bars 12 .. 28 mm; cover 2.5 cm to the bar centres.
class MemberBarLayoutRowsTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        engineering::MemberSection = engineering::MemberSectionState{};
        const float bars[] = {12, 14, 16, 18, 20, 22, 25, 28};
        auto& lib = model::BarLibraries;
        for (int i = 0; i < 8; ++i) lib.BarTable[3][i + 1] = bars[i];
        lib.BarGroupCount[3] = 8;
        cw = CaseWork{};
        cw.Options.BarCover = 2.5;
        cw.Options.BarSpacingFactor = 12;
        for (int i = 0; i < 8; ++i) cw.Layout.Diameter[static_cast<std::size_t>(i + 1)] = bars[i];
        cw.Layout.Count = 8;
        cw.Layout.ConcreteClass = 1;
        cw.Layout.SteelClass = 4;
        cw.Layout.ConcreteStrength = 250;
        cw.Layout.SteelDesignStrength = 3652;
        cw.LayoutOptions.Cover = 2.5;
        cw.Section = &engineering::MemberSection;
        cw.Polygon = &common::WorkPolygon;
    }
    // b x h with the end zones Lez (0: a column) and the areas per face.
    void Member(double b, double h, std::int32_t kind, double Lez, double AsX, double AsY) {
        auto& W = cw.W;
        W.b = b;
        W.h = h;
        W.A = b * h;
        W.kind = kind;
        W.table.WallTypeFlag = kind;
        W.L = std::max(b, h);
        W.t = std::min(b, h);
        W.Lez = Lez;
        W.Lw = std::max((W.L - 2 * Lez) / 100, 0.1);
        W.H = 3;
        W.bx = (b - 2 * cw.Options.BarCover) / 2;
        W.hy = (h - 2 * cw.Options.BarCover) / 2;
        W.AsX = AsX;
        W.AsY = AsY;
        W.AsMax = 0.04 * W.A;
    }
    CaseWork cw;
};

// The bars of the left end zone (group 1, x < 0) by their distance from
// the end face: how many stand at each x.
std::map<double, int> LeftEndRows(const engineering::MemberSectionState& s) {
    std::map<double, int> rows;
    for (std::int32_t j = 1; j <= s.SectionBarCount; ++j) {
        const engineering::SectionBar& bar = s.SectionBars[j];
        if (bar.Group == 1 && bar.SavedX < 0) ++rows[std::round(bar.SavedX * 1000) / 1000];
    }
    return rows;
}

// A wall 300 x 40 with end zones of 50 cm, cover 2.5: bx = 147.5, ties of
// 0 mm hold the spacing limit at 20 cm, and 40 - 5 = 35 > 20, so the end
// rows take `MinEndRowBars` (0: the plain rule). The edge count comes from
// the bar choice (14 mm bars); the rows from it, by hand:
//  plain, nE 14: s = 140 / 14 = 10, q = Int(40 / 10) = 4, even, 4 + 0 - 2 = 2,
//    k = 2; rows = nearest(12 / 2) = 6: 4 bars at the face, 5 rows of 2
//    every 50 / 5 = 10 cm;
//  plain, nE 15: s = 9.333, q = 4, 4 + 1 - 2 = 3, k = 3; rows = 6: 5 + 5 x 2;
//  plain, nE 17: s = 8.235, q = 4, 4 + 1 - 2 = 3, k = 3; rows = 7: 5 + 6 x 2
//    every 50 / 6 cm;
//  2 extra, nE 14: s = 10, p = Int(50 / 10) = 5, k = Int(4) = 4 even, so k =
//    nearest(14 - 10 - 1) = 3 (not above p); rows = nearest(Int(10) / 2) = 5:
//    5 + 4 x 2 every 12.5 cm;
//  2 extra, nE 15 placed as 16: s = 8.75, p = 5, k = Int(4.571) = 4 even, k =
//    nearest(16 - 10 - 1) = 5; rows = nearest(Int(10) / 2) = 5: 7 + 4 x 2;
//  2 extra, nE 17 placed as 18: s = 7.778, p = 6, k = Int(5.143) = 5 odd, k =
//    5 + 0 - 2 = 3; rows = nearest(Int(14) / 2) = 7: 5 + 6 x 2 every 50 / 6.
// The stored edge count stays the choice's.
TEST_F(MemberBarLayoutRowsTest, WallEndRowsOfLongEdgeGroups) {
    struct Case {
        double endArea;
        std::int32_t extra, nE, atFace, rows;
    };
    const Case cases[] = {{2, 0, 14, 4, 6}, {22, 0, 15, 5, 6}, {26, 0, 17, 5, 7},
                          {2, 2, 14, 5, 5}, {22, 2, 15, 7, 5}, {26, 2, 17, 5, 7}};
    for (const Case& c : cases) {
        cw.Rebar = R{};
        cw.Options.MinEndRowBars = c.extra;
        Member(300, 40, 1, 50, c.endArea, 3);
        LayoutMemberBars(cw);
        ASSERT_EQ(cw.Rebar.Get(R::MainBarCount), c.nE) << c.endArea;
        const std::map<double, int> rows = LeftEndRows(engineering::MemberSection);
        ASSERT_EQ(static_cast<std::int32_t>(rows.size()), c.rows) << c.nE << "/" << c.extra;
        const double dx = 50.0 / (c.rows - 1);
        int r = 0;
        for (const auto& [x, n] : rows) {
            EXPECT_NEAR(x, -147.5 + dx * r, 1e-3) << c.nE << "/" << c.extra << " row " << r;
            EXPECT_EQ(n, r == 0 ? c.atFace : 2) << c.nE << "/" << c.extra << " row " << r;
            ++r;
        }
    }
}

// A square column 40 x 40 (bx = hy = 17.5) is laid out across x when its
// governing direction is 2: the edge bars are group 2 on the faces
// y = ±17.5, nE of them on each, 35 / (nE - 1) apart from corner to corner,
// and the web bars group 1 on x = ±17.5 between the corners. Direction 1
// turns it: edge bars group 1 on x = ±17.5.
TEST_F(MemberBarLayoutRowsTest, ASquareColumnFollowsItsGoverningDirection) {
    for (const std::int32_t d : {1, 2}) {
        cw.Rebar = R{};
        Member(40, 40, 0, 0, 12, 12);
        cw.W.d = d;
        LayoutMemberBars(cw);
        const std::int32_t nE = cw.Rebar.Get(R::MainBarCount), nW = cw.Rebar.Get(R::WebBarCount);
        ASSERT_GE(nE, 2);
        const std::uint8_t edgeGroup = d == 2 ? 2 : 1;
        const auto& s = engineering::MemberSection;
        ASSERT_EQ(s.SectionBarCount, 2 * nE + 2 * nW) << d;
        int edges = 0;
        for (std::int32_t j = 1; j <= s.SectionBarCount; ++j) {
            const engineering::SectionBar& bar = s.SectionBars[j];
            const double across = d == 2 ? bar.SavedY : bar.SavedX;  // the edge faces
            const double along = d == 2 ? bar.SavedX : bar.SavedY;
            if (bar.Group == edgeGroup) {
                EXPECT_NEAR(std::abs(across), 17.5, 1e-9) << d;
                const double step = 35.0 / (nE - 1);
                const double at = (along + 17.5) / step;
                EXPECT_NEAR(at, std::round(at), 1e-6) << d;
                ++edges;
            } else {
                EXPECT_NEAR(std::abs(along), 17.5, 1e-9) << d;
                EXPECT_LT(std::abs(across), 17.5) << d;
            }
        }
        EXPECT_EQ(edges, 2 * nE) << d;
    }
}

// A welded-mesh web for a wall 40 x 300 (the long side across y) with end
// zones of 50 cm: web 2.0 m. The library's one mesh has 10 mm wires every
// 13 cm both ways (6.04 cm²/m); wires of a steel 0.81 times the bars'
// strength. No shear steel and little vertical demand, so both needs are the
// web minimum 0.0025 x 50 x 40 = 5 over 0.81: 6.173, and 0.81 x 6.173 /
// 6.04 = 0.83 fits. The mesh is row 1: code 10001, web count (Int(100 x 2.0
// / 13) + 1) x 1 = 16. Placed as Int(200 / 13) x 1 = 15 wires a face of
// 10 x √0.81 = 9 mm on x = ±17.5, every (300 - 5 - 100) / 16 = 12.1875 cm
// from the end zone's inner edge at y = -147.5 + 50. Without the option, or
// for a column, no mesh.
TEST_F(MemberBarLayoutRowsTest, AMeshWebPlacesItsWiresAsWebBars) {
    auto& lib = model::BarLibraries;
    lib.MeshCount = 1;
    model::MeshEntry& mesh = lib.MeshLibrary[1];
    mesh.MeshName = "Q10/13";
    mesh.MeshSpacing1 = mesh.MeshSpacing2 = 130;
    mesh.BarsPerPlace1 = mesh.BarsPerPlace2 = 1;
    mesh.MeshDiameter1 = mesh.MeshDiameter2 = 10;
    mesh.V9 = mesh.V10 = 6.04f;
    mesh.MeshUsable = 1;
    engineering::SectionDesign.SteelRatioFactor = 0.81;
    struct Case {
        const char* what;
        std::int32_t option;
        double b, h;
        std::int32_t kind;
        double Lez;
        bool mesh;
    };
    // The least web steel is 0.0025 x 50 x 40 / 0.81 = 6.173 cm2/m on the
    // 40 cm thickness, for a wall along either side: along its first side
    // (300 x 40) the same 16 wires as along its second.
    const Case cases[] = {{"wall", 1, 40, 300, 2, 50, true},
                          {"wall along its first side", 1, 300, 40, 1, 50, true},
                          {"wall without the option", 0, 40, 300, 2, 50, false},
                          {"column", 1, 40, 40, 0, 0, false}};
    for (const Case& c : cases) {
        cw.Rebar = R{};
        cw.Options.WallMeshOption = c.option;
        cw.MeshRatio = 0.81;
        Member(c.b, c.h, c.kind, c.Lez, 1, 3);
        LayoutMemberBars(cw);
        const std::int32_t code = cw.Rebar.Get(R::WebBarCode);
        if (!c.mesh) {
            EXPECT_LT(code, 10000) << c.what;
            continue;
        }
        EXPECT_EQ(code, 10001) << c.what;
        EXPECT_EQ(cw.Rebar.Get(R::WebBarCount), 16) << c.what;
        EXPECT_NEAR(cw.SteelRatioFactor, 0.81, 1e-12);
        if (c.kind != 2) continue;
        const auto& s = engineering::MemberSection;
        std::vector<double> left;
        for (std::int32_t j = 1; j <= s.SectionBarCount; ++j) {
            const engineering::SectionBar& bar = s.SectionBars[j];
            if (bar.Group != 1) continue;
            EXPECT_NEAR(bar.Diameter, 9.0, 1e-5);
            EXPECT_NEAR(std::abs(bar.SavedX), 17.5, 1e-9);
            if (bar.SavedX < 0) left.push_back(bar.SavedY);
        }
        ASSERT_EQ(left.size(), 15u);
        std::sort(left.begin(), left.end());
        for (std::size_t i = 0; i < left.size(); ++i)
            EXPECT_NEAR(left[i], -147.5 + 50 + 12.1875 * static_cast<double>(i + 1), 1e-9) << i;
    }
}

}  // namespace
