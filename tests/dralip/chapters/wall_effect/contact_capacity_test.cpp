// The reinforcement term of the faces where slabs and beams touch a shear
// wall, on the demo project: the bar areas per metre, the nearest slab edge
// and its bars (the deficit at the first Y support lowers the term, at the
// second it does not), the beam's top bars beyond the required area and the
// coded area of the table.

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/wall_effect/contact_capacity.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;
using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;

class ContactCapacityTest : public SlabBeamFixture {
protected:
    struct Point {
        double x = 0, y = 0;
    };
    static Point Corner(int slab, int k) {
        const model::FloorEntry& e = model::Model.FloorTable[slab];
        const int a = k == 1 || k == 4 ? e.V9 : e.V10, b = k <= 2 ? e.V11 : e.V12;
        Point p;
        common::CrossLines(common::AxisLine(a), common::AxisLine(b), p.x, p.y);
        return p;
    }
    static ContactRecord Face(int member, Point p1, Point p2) {
        ContactRecord c;
        c.Member = member;
        c.X1 = static_cast<float>(p1.x), c.Y1 = static_cast<float>(p1.y);
        c.X2 = static_cast<float>(p2.x), c.Y2 = static_cast<float>(p2.y);
        return c;
    }
    static double Fyd(double steelClass) {
        return common::SteelStrength(steelClass) / common::Materials.SteelMaterialFactor;
    }
};

TEST_F(ContactCapacityTest, BarAreasPerMetre) {
    EXPECT_EQ(RebarAreaPerMetre(0, 20, 0), 0);
    EXPECT_EQ(RebarAreaPerMetre(12, 0, 0), 0);
    EXPECT_FLOAT_EQ(RebarAreaPerMetre(21210, 15, 0), RebarAreaPerMetre(21, 15, 0));  // group 2, one bar of 21 mm
    EXPECT_NEAR(RebarAreaPerMetre(10, 20, 0), 100 / 127.3 * 5, 1e-5);
    // Two bars of 12 mm per 50 cm rib: 144 / 127.3 × 2 × 100 / 50 = 4.52 cm²/m.
    EXPECT_NEAR(RebarAreaPerMetre(12, 2, 50), 4.5247, 1e-4);
}

// Slab 1's straight Y bars ø10/20 (3.93 cm²/m) with a required top area of
// 1 cm²/m at both Y supports and no top bars there: the face on edge 1 (the
// first Y support) keeps the deficit, 2.93 cm²/m; the face on edge 3 does
// not, 3.93 cm²/m; a face at a corner of edges 1 and 2 takes the even edge.
TEST_F(ContactCapacityTest, SlabFacesTakeTheBarsCrossingTheirEdge) {
    D d;
    d.Set(D::YStraightCode, std::int16_t{10});
    d.Set(D::YStraightSpacing, std::int16_t{20});
    d.Set(D::AsyLeft, 1.0f);
    d.Set(D::AsyRight, 1.0f);
    rt::Put(model::SlabDesignFileNo, 1, d);
    // The slab steel class apart from the frame's, with its own strength.
    common::Materials.BeamColumnSteelClass = 2;
    model::Model.FloorSteelClass = 1;
    common::Materials.SteelClassStrength[1] = 2200;
    common::Materials.SteelClassStrength[2] = 4200;
    const double sy = 100 / 127.3 * 100 / 20, fyd = Fyd(1);
    ASSERT_LT(fyd, Fyd(2));
    std::vector<ContactRecord> faces{Face(1, Corner(1, 1), Corner(1, 2)), Face(1, Corner(1, 4), Corner(1, 3)),
                                     Face(1, Corner(1, 2), Corner(1, 2))};
    const double L = std::hypot(Corner(1, 2).x - Corner(1, 1).x, Corner(1, 2).y - Corner(1, 1).y);
    float fx = -1, fy = -1;
    std::int32_t edge = -1;
    ContactTransferCapacity(0, faces, fx, fy, edge);
    EXPECT_EQ(edge, 1);
    EXPECT_NEAR(fy, L * (sy - 1) * fyd / 1000, 1e-3);
    EXPECT_FLOAT_EQ(fx, fy);
    EXPECT_EQ(faces[0].AsbCode, 1);
    EXPECT_EQ(faces[0].AsbValue, rt::RoundEven(100 * (sy - 1)));
    ContactTransferCapacity(1, faces, fx, fy, edge);
    EXPECT_EQ(edge, 3);
    EXPECT_NEAR(fy, L * sy * fyd / 1000, 1e-3);
    ContactTransferCapacity(2, faces, fx, fy, edge);
    EXPECT_EQ(edge, 2);
    // A project without a slab steel class rates them with the frame's.
    model::Model.FloorSteelClass = 0;
    ContactTransferCapacity(1, faces, fx, fy, edge);
    EXPECT_NEAR(fy, L * sy * Fyd(2) / 1000, 1e-3);
}

// A beam face: top bars less the required top area at the end at the wall;
// 350 cm² is coded in its square root form (1871); bars short of the
// required area give no force and the code 0.
TEST_F(ContactCapacityTest, BeamFacesTakeTheirTopBarsBeyondTheRequiredArea) {
    int beam = 0;
    for (int b = 1; b <= model::Model.BeamCount && beam == 0; ++b)
        if (model::Model.BeamTable[b].V15 == 0 && model::Model.BeamTable[b].LineAxis <= 2000) beam = b;
    ASSERT_GT(beam, 0);
    K k;
    rt::Get(model::BeamRebarFileNo, beam, k);
    k.Set(K::TopHangerCount, std::int16_t{10});
    k.Set(K::TopHangerDiameter, std::int16_t{80});
    for (auto f : {K::BentUpCount, K::SecondBentUpCount, K::StartExtraTopCount, K::EndExtraTopCount}) k.Set(f, std::int16_t{0});
    const double bars = 10 * 6400 / 127.3;
    k.Set(K::AsTopLeft, static_cast<float>(bars - 350));
    k.Set(K::AsTopRight, static_cast<float>(bars + 5));
    rt::Put(model::BeamRebarFileNo, beam, k);
    std::vector<ContactRecord> faces{Face(10000 + beam, {0, 0}, {0, 0.3}), Face(10000 + beam, {0, 0}, {0, 0.3})};
    faces[0].BeamEnd = 1;
    faces[1].BeamEnd = 2;
    float fx = -1, fy = -1;
    std::int32_t edge = 7;
    ContactTransferCapacity(0, faces, fx, fy, edge);
    EXPECT_EQ(edge, 7);  // written for slab faces only
    EXPECT_EQ(fx, 0);
    EXPECT_NEAR(fy, 350 * Fyd(common::Materials.CurrentSteelClass) / 1000, 1e-2);
    EXPECT_EQ(faces[0].AsbCode, 2);
    EXPECT_EQ(faces[0].AsbValue, 1871);
    EXPECT_NEAR(ContactArea(faces[0]), 350, 0.1);
    ContactTransferCapacity(1, faces, fx, fy, edge);
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(fy, 0);
    EXPECT_EQ(faces[1].AsbCode, 1);
    EXPECT_EQ(faces[1].AsbValue, 0);
}

// A panel face: the web bars of the wall record ø10/20 give 100 / 127.3 x
// 100 / 20 = 3.9277 cm²/m, over both faces of a 300 cm panel As = 3.9277 x 2
// x 300 / 100 = 23.566 cm² (area code 2357, form 1); with fyd = 4200 / 1.15 =
// 3652.17 kg/cm² they carry 23.566 x 3652.17 / 1000 = 86.0685 t. A panel on a
// Y-family axis takes off the X seismic shear (case 9) and gives force X, one
// on an X-family axis the Y seismic shear (case 11) and gives force Y; a
// shear above the bars' force leaves 0.
TEST_F(ContactCapacityTest, PanelFacesTakeTheWebBarsBeyondTheWallsShear) {
    using V = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    common::Materials.CurrentSteelClass = 2;
    common::Materials.SteelMaterialFactor = 1.15f;
    ASSERT_DOUBLE_EQ(common::SteelStrength(2), 4200);
    const struct {
        bool yFamily;
        float shearX9, shearY11;
        double fx, fy;
    } cases[] = {
        {true, 5, 2, 86.0685 - 5, 0},
        {false, 5, 2, 0, 86.0685 - 2},
        {true, 90, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.yFamily ? "Y axis " : "X axis ") + std::to_string(c.shearX9));
        int panel = 0;
        for (int b = 1; b <= model::Model.BeamCount && panel == 0; ++b) {
            const model::BeamEntry& e = model::Model.BeamTable[b];
            if (e.V15 != 0 && (e.LineAxis > 2000) == c.yFamily) panel = b;
        }
        ASSERT_GT(panel, 0);
        model::Model.BeamTable[panel].Depth = 300;
        model::BeamRecord beam;
        rt::Get(model::BeamFileNo, panel, beam);
        const std::int32_t w = beam.Get(model::BeamRecord::PanelRecord);
        ASSERT_GT(w, 0);
        V bars;
        rt::Get(model::PanelRebarFileNo, w, bars);
        bars.Set(V::TieDiameter, std::int16_t{10});
        bars.Set(V::TieSpacing, std::int16_t{20});
        rt::Put(model::PanelRebarFileNo, w, bars);
        VM wall;
        rt::Get(model::PanelFileNo, w, wall);
        wall.Set(VM::ShearX, 9, c.shearX9);
        wall.Set(VM::ShearY, 11, c.shearY11);
        rt::Put(model::PanelFileNo, w, wall);
        std::vector<ContactRecord> faces{Face(10000 + panel, {0, 0}, {0, 0.3})};
        float fx = -1, fy = -1;
        std::int32_t edge = 7;
        ContactTransferCapacity(0, faces, fx, fy, edge);
        EXPECT_EQ(edge, 7);
        EXPECT_NEAR(fx, c.fx, 1e-3);
        EXPECT_NEAR(fy, c.fy, 1e-3);
        EXPECT_EQ(faces[0].AsbCode, 1);
        EXPECT_EQ(faces[0].AsbValue, 2357);
    }
}

// A ribbed slab's added transfer bars (ø10/20, 3.93 cm²/m) count at the
// edges the edge-flag byte marks for them (2: the first Y support), not at
// every edge whose support bars the transfer check re-selected (the other
// byte): before, the face on edge 3 took them too.
TEST_F(ContactCapacityTest, AddedTransferBarsCountAtTheirMarkedEdges) {
    model::FloorEntry& e = model::Model.FloorTable[1];
    e.V25 = 0, e.V7 = 12, e.V8 = 50, e.V30 = 150, e.V5 = 0;
    D d;
    d.Set(D::TransferByte3, std::uint8_t{10});
    d.Set(D::TransferValue, std::int16_t{20});
    d.Set(D::TransferFlags, std::uint8_t{2 | 8});  // support bars re-selected at edges 1 and 3
    d.Set(D::TransferByte2, std::uint8_t{2});      // the added bars lie at edge 1
    rt::Put(model::SlabDesignFileNo, 1, d);
    std::vector<ContactRecord> faces{Face(1, Corner(1, 1), Corner(1, 2)), Face(1, Corner(1, 4), Corner(1, 3))};
    float fx = -1, fy = -1;
    std::int32_t edge = -1;
    ContactTransferCapacity(0, faces, fx, fy, edge);
    EXPECT_EQ(edge, 1);
    EXPECT_NEAR(ContactArea(faces[0]), 100 / 127.3 * 100 / 20, 0.01);
    ContactTransferCapacity(1, faces, fx, fy, edge);
    EXPECT_EQ(edge, 3);
    EXPECT_EQ(ContactArea(faces[1]), 0);
    EXPECT_EQ(fy, 0);
}

}  // namespace
}  // namespace dralip::test
