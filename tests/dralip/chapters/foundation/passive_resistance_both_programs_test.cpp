// The passive resistance of the viewer's foundation totals and of the printed
// passive soil table on one demo project: one coefficient, one plan extent,
// one way of summing the layers; the viewer's layer terms are forces at the
// layers' depths, the table's K·Hi·L.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "tests/support/foundation_variants.h"
#include "dralip/chapters/foundation/passive_resistance.h"
#include "engineering/foundation/passive_resistance.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "virmon/foundation/foundation_check.h"
#include "virmon/foundation/soil_totals.h"

namespace dralip::test {
namespace {

namespace fd = foundation;

// The demo under seismic code 6: φ = 30°, K = (1 + sin φ)/(1 − sin φ) =
// 2.99992; storeys 3 m high over level 0, storey 1 a basement with walls
// all round (8 m across Y), the ground at the basement's top, 3.0 m; the
// foundations' plan extent 8.55 m across Y (the edge footings' half widths
// past the outer axes).
// Table: foundation row 0.6 m (its deepest foundation), RpX = K·(0.6·8.55 +
// 3.0·8.0) = 87.39, /1.4 = 62.42.
// Viewer: foundation layer 0.8 m (never less), at depth 3.0 + 0.4 = 3.4 m,
// the basement storey 3.0 m at depth 3.0 − 1.5 = 1.5 m, γ = 1.8 t/m³:
// PassiveX = K·1.8·(0.8·8.55·3.4 + 3.0·8.0·1.5)/1.4 = K·1.8·59.256/1.4 =
// 228.54.
class PassiveResistanceBothPrograms : public SlabBeamFixture {};

TEST_F(PassiveResistanceBothPrograms, TheViewerAndThePrintedTableOnTheDemo) {
    model::Options.Value[22][3] = 6;
    const fd::PassiveResistance p = fd::BuildPassiveResistanceTable(1);
    float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
    virmon::FoundationTotals(mean, load, area, weight, px, py);
    model::Options.Value[22][3] = 0;
    const double k = (1 + std::sin(30 / 57.297)) / (1 - std::sin(30 / 57.297));
    EXPECT_NEAR(p.Coefficient, k, 1e-9);
    EXPECT_NEAR(p.ResistanceX, k * (0.6 * 8.55 + 3.0 * 8.0) / 1.4, 1e-3);
    EXPECT_NEAR(px, k * 1.8 * (0.8 * 8.55 * 3.4 + 3.0 * 8.0 * 1.5) / 1.4, 1e-2);
    // The one routine, given each program's layers and rules, gives each
    // program's value.
    const std::vector<engineering::PassiveLayer> table = {{0.6, 0, 8.55, 0}, {3.0, 0, 8.0, 0}};
    EXPECT_NEAR(engineering::PassiveResistance(table, k, fd::PrinterPassiveRules()).ResistanceX, p.ResistanceX, 1e-3);
    const std::vector<engineering::PassiveLayer> viewer = {{0.8, 0, 8.55, 3.4}, {3.0, 0, 8.0, 1.5}};
    EXPECT_NEAR(engineering::PassiveResistance(viewer, k, virmon::ViewerPassiveRules(1.8)).ResistanceX, px, 1e-2);
}

// The sliding resistance 0.5·Wgq + 0.3·Rp, one routine for the printed
// sliding check and the viewer's foundations check: on the demo's printed
// values Wgq = 539.44 t and RpX = 62.42 t, 0.5 x 539.44 + 0.3 x 62.42 =
// 288.45 t; the viewer's check given the same values governs by the same R.
TEST_F(PassiveResistanceBothPrograms, OneSlidingResistanceForBothPrograms) {
    model::Options.Value[22][3] = 6;
    const fd::PassiveResistance p = fd::BuildPassiveResistanceTable(1);
    model::Options.Value[22][3] = 0;
    const double rx = engineering::SlidingResistance(p.WeightWgq, p.ResistanceX);
    EXPECT_NEAR(rx, 0.5 * 539.44 + 0.3 * 62.42, 0.01);
    const virmon::FoundationSlidingCheck viewer = virmon::SlidingCheckOfFoundations(1, 0, p.WeightWgq, p.ResistanceX, p.ResistanceY, 0);
    ASSERT_TRUE(viewer.Made);
    EXPECT_FALSE(viewer.YGoverns);
    EXPECT_DOUBLE_EQ(viewer.R, rx);
}


// The foundation chapters' demo (4 bays of 5 m along X, 2 of 4 m along Y): its
// footing F1 stands on the building's edge x = 0 at (0, 4), 110 x 110 cm,
// flush with its 30 x 30 column's +x face (offset mode 1 in X), so it
// reaches 15 cm ahead of the node and 110 - 15 = 95 cm behind it, to x =
// -0.95 (centred on the node it would reach -0.55; F4 at (0, 8), 100 cm,
// reaches -0.50). The mat under the last two bays ends at x = 20, the outer
// footings at y = 8 (110 cm, centred) reach 8.55 and the continuous footing
// lies on y = 0. So the foundation row is Lx = 20 + 0.95 = 20.95 m long and
// Ly = 8.55 m; the building's plan size (the slabs' axes 0..20 and the
// foundations) 20.95 by 8.55.
class EccentricFootingAtTheEdge : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override { return testing_support::FoundationChecksDemo().spec; }
};

TEST_F(EccentricFootingAtTheEdge, TheFoundationRowReachesTheFootingsFarEdge) {
    namespace ff = model::foundationfields;
    const model::SingleFootingEntry& f1 = model::Model.SingleFootingTable[1];
    ASSERT_EQ(ff::FootingOffsetModeX(f1), 1);
    ASSERT_EQ(ff::FootingSizeX(f1), 110);
    const fd::PassiveResistance p = fd::BuildPassiveResistanceTable(1);
    bool row = false;
    for (const std::string& l : p.Lines)
        if (l.find("TEMEL") != std::string::npos) {
            row = true;
            EXPECT_NE(l.find(" 20.95 ¡  8.55 ¡"), std::string::npos) << l;
        }
    EXPECT_TRUE(row);
    EXPECT_NEAR(p.Summary[1][1], 20.95, 1e-4);
    EXPECT_NEAR(p.Summary[1][2], 8.55, 1e-4);
}

}  // namespace
}  // namespace dralip::test
