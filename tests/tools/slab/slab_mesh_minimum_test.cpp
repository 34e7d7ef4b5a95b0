// The least steel that a slab's welded mesh is chosen for, on the demo's
// libraries read by the real readers with three mesh rows of the test's
// own: a two-way slab with steel in both span directions raises both to the
// two-way least area, or to 0.15 (t - cover) when the two together already
// exceed twice that least area; a precast panel's topping takes the
// one-way least area across the panel's own span direction and its mesh
// only in the topping's direction.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_meshes.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabMeshMinimum : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.rebarLibraries = true;
        return s;
    }
    void TearDown() override {
        engineering::SectionDesign = engineering::SectionDesignState{};
        StartupFixture::TearDown();
    }
    // Rows 1 to 3: 10 mm at 150 mm (5.24 cm2/m) in direction 1 and, in
    // direction 2, 6 mm at 190 (1.49), 7 mm at 190 (2.02) or 8 mm at 200
    // (2.51) cm2/m.
    static void Library() {
        auto& lib = model::BarLibraries;
        const struct {
            double d2, s2, a2;
        } rows[] = {{6, 190, 1.49}, {7, 190, 2.02}, {8, 200, 2.51}};
        for (int k = 1; k <= 3; ++k) {
            model::MeshEntry& m = lib.MeshLibrary[k];
            m = model::MeshEntry{};
            m.MeshName = "Q" + std::to_string(k);
            m.MeshUsable = 1;
            m.BarsPerPlace1 = 1;
            m.MeshDiameter1 = 10;
            m.MeshSpacing1 = 150;
            m.V9 = 5.24f;
            m.BarsPerPlace2 = 1;
            m.MeshDiameter2 = static_cast<float>(rows[k - 1].d2);
            m.MeshSpacing2 = static_cast<float>(rows[k - 1].s2);
            m.V10 = static_cast<float>(rows[k - 1].a2);
        }
        lib.MeshCount = 3;
    }
    // The slab in work: a 15 cm slab of a steel above 3000 kg/cm2, cover 2,
    // least ratios 0.002 (two-way) and 0.003 (one-way), k = 1, and bars
    // (99 at 99) standing where no mesh is laid.
    void Prepare(double AX, double AY) {
        Library();
        auto& s = engineering::SectionDesign;
        s.SlabCover = 2;
        s.SlabMinRatio = 0.002;
        s.SlabMinRatioPlain = 0.003;
        s.SteelRatioFactor = 1;
        SlabDesign.Options.MeshInUse = 1;
        SlabWork& w = SlabDesign.Work;
        w.Slab = 1;
        w.SteelClass = model::Model.FloorSteelClass;
        ASSERT_GT(common::Materials.SteelClassStrength[std::clamp(w.SteelClass, 0, 10)], 3000);
        D d;
        d.Set(D::MxSpan, 1.0f);
        d.Set(D::MySpan, 1.0f);
        d.Set(D::AsxSpan, static_cast<float>(AX));
        d.Set(D::AsySpan, static_cast<float>(AY));
        for (auto f : {D::XStraightCode, D::XStraightSpacing, D::YStraightCode, D::YStraightSpacing})
            d.Set(f, std::int16_t{99});
        w.Design = d;
    }
    gui::DialogResponder responder;
};

struct Bars {
    std::int32_t x, sx, y, sy;
    bool operator==(const Bars&) const = default;
};

Bars BarsOf(const D& d) {
    return {d.Get(D::XStraightCode), d.Get(D::XStraightSpacing), d.Get(D::YStraightCode), d.Get(D::YStraightSpacing)};
}

// Two-way, Amin = (0.002 - 0.00025) x 100 x (15 - 2) = 2.275 cm2/m.
// The most used row that carries both (largest rX + rY, ties to the later
// row and to the turned mesh) wins; codes are count x 1000 + diameter x 10.
//  - AX = AY = 0.5: 2 x 2.275 = 4.55 > 1.0, both to 2.275. Row 3 only
//    (2.275/2.51 = 0.91), turned as well as not (0.434 + 0.906 either way):
//    turned, X 8 mm at 20, Y 10 mm at 15.
//  - AX = 4.4, AY = 0.3: 4.55 < 4.7, both to 0.15 x 13 = 1.95: AY 1.95.
//    Unturned only (4.4 > 2.51); row 1 fails (1.95/1.49 = 1.31), row 2
//    0.84 + 0.965 beats row 3 0.84 + 0.777: X 10 mm at 15, Y 7 mm at 19.
// Without the raise both would take row 1 (6 mm); with the other branch's
// raise the first would take row 2 and the second row 3.
TEST_F(SlabMeshMinimum, ATwoWaySlabTakesTheTwoWayLeastOrTheDepthShare) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabTableValues v;
    v.Thickness = 15;
    v.SpanMode = 0;
    const struct {
        double AX, AY;
        Bars mesh;
    } cases[] = {{0.5, 0.5, {1080, 20, 1100, 15}}, {4.4, 0.3, {1100, 15, 1070, 19}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.AX);
        Prepare(c.AX, c.AY);
        SlabSpanMeshes(1, v, false, false, 0, 0, SlabMeshRules{});
        EXPECT_EQ(BarsOf(SlabDesign.Work.Design), c.mesh);
    }
}

// A precast panel, one-way Amin = (0.003 - 0.001) x 100 x 13 = 2.6 cm2/m,
// taken across the panel's span direction: spanning in Y (mode 2) the
// topping steel 0.5 in X is raised to 2.6 and Y keeps none (0.1 / area).
// Unturned only (2.6/2.51 > 1): row 1 (0.496 + 0.067) beats rows 2 and 3;
// X takes 10 mm at 15 and row 1 in its arrangement field, Y keeps its
// bars. Spanning in X (mode 1) the same in Y: turned, Y 10 mm at 15 with
// row 1, X kept. Left unmirrored, the other direction would be raised and
// the topping would take the 6 mm wires.
TEST_F(SlabMeshMinimum, APanelToppingTakesTheLeastAcrossItsSpan) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabTableValues v;
    v.Thickness = 15;
    v.TypeCode = 512;
    for (const std::int16_t mode : {2, 1}) {
        SCOPED_TRACE(mode);
        v.SpanMode = mode;
        Prepare(0, 0);
        SlabSpanMeshes(1, v, false, true, mode == 2 ? 0.5 : 0, mode == 2 ? 0 : 0.5, SlabMeshRules{});
        const D& d = SlabDesign.Work.Design;
        if (mode == 2) {
            EXPECT_EQ(BarsOf(d), (Bars{1100, 15, 99, 99}));
            EXPECT_EQ(d.Get(D::XMeshIndex), 1);
        } else {
            EXPECT_EQ(BarsOf(d), (Bars{99, 99, 1100, 15}));
            EXPECT_EQ(d.Get(D::YMeshIndex), 1);
        }
    }
}

}  // namespace
}  // namespace virmon::test
