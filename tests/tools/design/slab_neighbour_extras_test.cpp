// The support pass of the slab design between neighbours, on the demo
// project with its two ribbed slabs side by side in X (slabs 5 and 6, 50 cm
// rib spacing, slab 6 across slab 5's X2) and its solid slabs (slab 1
// across slab 2's X1), through the readers: what the neighbour's bent bars
// and its facing extras provide at the edge, per rib between ribbed slabs
// and per metre between solid ones, where a neighbour's mesh code counts its
// area over the mesh steel factor.
//
// Areas are d²/127.3 a bar: 8 → 0.50275, 10 → 0.78555, 12 → 1.13118,
// 14 → 1.53967 cm².

#include <gtest/gtest.h>

#include <cstdint>

#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

D Design(std::int32_t s) {
    D d;
    rt::Get(SlabDesignFileNo, s, d);
    return d;
}

void Set(D& d, model::I16 a, int va, model::I16 b, int vb) {
    d.Set(a, static_cast<std::int16_t>(va));
    d.Set(b, static_cast<std::int16_t>(vb));
}

class SlabNeighbourExtras : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabEditVariety = true;
        return s;
    }
    void DesignAll() {
        SlabDesign = SlabDesignState{};
        LoadSlabFoundationValues();
        DesignSlabs();
    }
    gui::DialogResponder responder;
};

// Slab 5's X2, its support moment raised six times (0.638668 → 3.83201
// t·m) so that it needs 2.88 cm² a rib; its own top bars are 2Ø10 a rib,
// 1.57109, no bent bars. Slab 6 is ribbed too (the factor is 1) and faces
// it with its X1; its moment there (0.638668) differs, so it keeps its
// extras unless said. The rib extra choice takes the least count, then the
// first bar of at least 10 mm, whose area exceeds the remainder.
//   a. nothing from slab 6: 2.88 − 1.57109 = 1.30891 → 1Ø14 (1.53967).
//   b. slab 6's bent bars 1Ø10 a rib: 1.30891 − 0.78555 = 0.52336 → 1Ø10.
//   c. slab 6's extras 1Ø10: 0.52336 is left, and the extras count again
//      in the remainder: 0.52336 + 0.78555 = 1.30891 → 1Ø14.
//   d. slab 6's extras 2Ø12 a rib, 2.26237 > 1.30891: covered, no extras.
//      (Taken as one bar, 1.13118, they would leave 0.17773 and 1Ø14.)
//   e. as c with slab 6's moment made equal: slab 5 needs more (2.88 >
//      0.78360) and takes the shared extras over, slab 6's are cleared.
TEST_F(SlabNeighbourExtras, ARibbedNeighbourCountsItsBarsPerRib) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignAll();
    const std::int32_t s = 5, n = 6;
    ASSERT_EQ(SlabValues(s).RibSpacing, 50);
    ASSERT_EQ(SlabValues(n).RibSpacing, 50);
    ASSERT_EQ(IsRibbedSlab(s), 1);
    ASSERT_EQ(IsRibbedSlab(n), 1);
    F r;
    rt::Get(SlabResultFileNo, s, r);
    ASSERT_EQ(r.Get(F::EdgeNeighbourSlab(2)), n);
    ASSERT_EQ(r.Get(F::EdgeNoExtras(4)), 0);
    D own = Design(s);
    own.Set(D::MxRight, own.Get(D::MxRight) * 6);
    rt::Put(SlabDesignFileNo, s, own);
    const D kept = Design(n);
    struct Case {
        const char* name;
        int bentD, bentN, extraD, extraN;
        bool sameMoment;
        int wantD, wantN;          // slab 5's X2 extras
        int keptD, keptN;          // slab 6's X1 extras after
    };
    for (const Case c : {Case{"a", 0, 0, 0, 0, false, 14, 1, 0, 0}, Case{"b", 10, 1, 0, 0, false, 10, 1, 0, 0},
                         Case{"c", 0, 0, 10, 1, false, 14, 1, 10, 1}, Case{"d", 0, 0, 12, 2, false, 0, 0, 12, 2},
                         Case{"e", 0, 0, 10, 1, true, 14, 1, 0, 0}}) {
        D nd = kept;
        Set(nd, D::XBentDiameter, c.bentD, D::XBentSpacing, c.bentN);
        Set(nd, D::XLeftAddCode, c.extraD, D::XLeftAddSpacing, c.extraN);
        if (c.sameMoment) nd.Set(D::MxLeft, own.Get(D::MxRight));
        rt::Put(SlabDesignFileNo, n, nd);
        RedesignSlab(s);
        const D d = Design(s);
        EXPECT_NEAR(d.Get(D::AsxRight), 2.88, 5e-3) << c.name;
        EXPECT_EQ(d.Get(D::XMountDiameter), 10) << c.name;
        EXPECT_EQ(d.Get(D::XMountSpacing), 2) << c.name;
        EXPECT_EQ(d.Get(D::XBentSpacing), 0) << c.name;
        EXPECT_EQ(d.Get(D::XRightAddCode), c.wantD) << c.name;
        EXPECT_EQ(d.Get(D::XRightAddSpacing), c.wantN) << c.name;
        const D after = Design(n);
        EXPECT_EQ(after.Get(D::XLeftAddCode), c.keptD) << c.name;
        EXPECT_EQ(after.Get(D::XLeftAddSpacing), c.keptN) << c.name;
    }
}

// Slab 2's X1 needs 1.7727 cm²/m; its own bent bars 8 at 38 give
// 0.50275·100/38 = 1.32302, 0.44968 is left. Slab 1 faces it with no bent
// bars and extras at 70 cm of one 6 mm bar, 0.28280·100/70 = 0.40400:
//   - as a diameter (6): 0.04568 is left, and the extras count again, so
//     slab 2 takes the extras it takes with nothing from slab 1 (for
//     0.44968);
//   - as the mesh code 1060 (one 6 mm bar): over the mesh steel factor,
//     slab steel 4200 over mesh steel 5000 = 0.84, 0.48095 covers the edge:
//     no extras.
TEST_F(SlabNeighbourExtras, ANeighboursMeshCodeCountsOverTheMeshSteelFactor) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    model::BarLibraries.BarFileValue3 = 3;  // mesh steel class from the bar library
    DesignAll();
    const std::int32_t s = 2, n = 1;
    F r;
    rt::Get(SlabResultFileNo, s, r);
    ASSERT_EQ(r.Get(F::EdgeNeighbourSlab(1)), n);
    ASSERT_EQ(SlabDesign.Options.MeshSteelClass, 3);
    const D kept = Design(n);
    struct Case {
        const char* name;
        int code;
        bool extras;
    };
    std::int16_t noneCode = -1, noneSpacing = -1;
    for (const Case c : {Case{"none", 0, true}, Case{"bar", 6, true}, Case{"mesh", 1060, false}}) {
        D nd = kept;
        Set(nd, D::XBentDiameter, 0, D::XBentSpacing, 0);
        Set(nd, D::XRightAddCode, c.code, D::XRightAddSpacing, c.code ? 70 : 0);
        rt::Put(SlabDesignFileNo, n, nd);
        RedesignSlab(s);
        EXPECT_NEAR(engineering::SectionDesign.SteelRatioFactor, 0.84, 1e-9);
        const D d = Design(s);
        EXPECT_NEAR(d.Get(D::AsxLeft), 1.7727, 1e-3) << c.name;
        EXPECT_EQ(d.Get(D::XBentDiameter), 8) << c.name;
        EXPECT_EQ(d.Get(D::XBentSpacing), 38) << c.name;
        if (noneCode < 0) {
            noneCode = d.Get(D::XLeftAddCode);
            noneSpacing = d.Get(D::XLeftAddSpacing);
            EXPECT_GT(noneCode, 0);
            EXPECT_GT(noneSpacing, 0);
        }
        EXPECT_EQ(d.Get(D::XLeftAddCode), c.extras ? noneCode : 0) << c.name;
        EXPECT_EQ(d.Get(D::XLeftAddSpacing), c.extras ? noneSpacing : 0) << c.name;
    }
}

}  // namespace
}  // namespace virmon::test
