// The combined slab chapter's pieces: the point-in-outline test of the
// slab sketch, the slab outline, and the block lines (the rib shear values
// of one slab are never shown for the next).

#include "dralip/chapters/combined/compact_slabs.h"

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/slab_sketch.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::combined {
namespace {

void Quad(std::initializer_list<std::pair<float, float>> points) {
    int k = 1;
    for (const auto& [x, y] : points) {
        common::WorkPolygon.WorkPolygonX[k] = x;
        common::WorkPolygon.WorkPolygonY[k] = y;
        ++k;
    }
    common::WorkPolygon.WorkPolygonX[5] = common::WorkPolygon.WorkPolygonX[1];
    common::WorkPolygon.WorkPolygonY[5] = common::WorkPolygon.WorkPolygonY[1];
    common::WorkPolygon.WorkPolygonCount = 4;
}

TEST(SlabOutlineTest, PointInOutline) {
    Quad({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    struct Case {
        double x, y;
        int inside;
    } cases[] = {{2, 1.5, 1}, {0, 1, 1}, {4, 3, 1}, {2, 0, 1}, {4.01, 1, 0}, {-1, -1, 0}, {2, 3.2, 0}};
    for (const Case& c : cases) EXPECT_EQ(PointInOutline(c.x, c.y), c.inside) << c.x << "," << c.y;
    // A skew quadrilateral: inside its box but outside the outline.
    Quad({{0, 0}, {4, 1}, {4, 3}, {0, 2}});
    EXPECT_EQ(PointInOutline(2, 0.2), 0);
    EXPECT_EQ(PointInOutline(2, 1), 1);
    EXPECT_EQ(PointInOutline(3.9, 2.9), 1);
}

class CompactSlabBlockTest : public ::testing::Test {
protected:
    static std::string Padded(const std::string& text) { return (text + std::string(43, ' ')).substr(0, 43); }
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        model::Model = model::ProjectModel{};
        common::Materials = common::MaterialState{};
        model::Options.Value[22][2] = 0;
        slab_beam::Services.JoistRibShear = nullptr;
        slab_beam::Services.MinimumSlabThickness = nullptr;
    }
    void TearDown() override { slab_beam::Services.JoistRibShear = nullptr; }
};

TEST_F(CompactSlabBlockTest, RibShearOfOneSlabIsNotShownForTheNext) {
    model::FloorEntry& joist = model::Model.FloorTable[1];
    joist.Number = 101, joist.V2 = 32, joist.V7 = 10, joist.V8 = 50, joist.V13 = 105;  // ribbed, rib kind 1
    model::FloorEntry& other = model::Model.FloorTable[2];
    other = joist;
    other.Number = 102;
    // The rib shear of slab 1 leaves Vw; slab 2's check leaves it as it is
    // (its shear is carried by the concrete).
    slab_beam::Services.JoistRibShear = [](int slab, double& vd, double& vc, double& vw, double& asw) {
        vd = 2000, vc = 3000, asw = 1.2;
        if (slab == 1) vd = 5000, vw = 2000;
    };
    model::SlabResultRecord f;
    model::SlabDesignRecord d;
    const ColumnBlock first = SlabBlock(1, f, d);
    EXPECT_EQ(first.Lines[8].Text.substr(0, 43), Padded("Vd=5.0  Vc=3.0  Vw=2.0  Asw=1.2cm²/m"));
    const ColumnBlock second = SlabBlock(2, f, d);
    EXPECT_EQ(second.Lines[8].Text.substr(0, 43), Padded("Vd=2.0  Vc=3.0  Vw=0.0  Asw=1.2cm²/m"));
    // A solid slab has 43 blanks before the deflection.
    model::Model.FloorTable[2].V8 = 0;
    EXPECT_EQ(SlabBlock(2, f, d).Lines[8].Text.substr(0, 45), std::string(43, ' ') + "f=");
}

TEST_F(CompactSlabBlockTest, BlockLinesOfASolidSlab) {
    model::FloorEntry& s = model::Model.FloorTable[1];
    s.Number = 101, s.V2 = 15, s.V3 = 0.5f, s.V4 = 0.2f, s.V5 = 1;
    model::SlabResultRecord f;
    model::SlabDesignRecord d;
    f.Set(model::SlabResultRecord::LoadShareX, 0.75f);
    f.Set(model::SlabResultRecord::Deflection, 0.004f);
    f.Set(model::SlabResultRecord::DeflectionLimit, 0.004f);
    model::Options.PressureUnitFactor = 1;
    const ColumnBlock b = SlabBlock(1, f, d);
    ASSERT_EQ(b.Lines.size(), 15u);
    EXPECT_EQ(b.Lines[0].Text, "D= 15 cm  lev:  0 cm  SLAB TYPE   =  X-1wSLAB ");
    // TS500 without a minimum of its own: "-".
    EXPECT_EQ(b.Lines[1].Text, "Dmin=-cm  (TS500)    E1");
    EXPECT_EQ(b.Lines[3].Text, std::string(13, ' ') + "   0.500   0.200   0.375   0.125   0.150   0.050");
    // f equal to fmax prints "<".
    EXPECT_EQ(b.Lines[8].Text.substr(43), "f=4.0mm<fmax=4.0mm");
    for (int bold : {2, 4, 9, 13, 14}) EXPECT_TRUE(b.Lines[static_cast<std::size_t>(bold)].Bold) << bold;
    EXPECT_EQ(b.Lines[13].Text, "REBAR : <x dir.> ");
}

}  // namespace
}  // namespace dralip::combined
