// The stirrup search of the shear and torsion check, worked by hand on one
// beam element: the stirrup options of the three diameter classes (8 mm or
// less, 10 mm, larger) decide which diameters may stand as a single set and
// from which spacing two sets may be tried.
//
// The element: 30 × 50 cm, cover 3 cm, both end depths 47 cm, fywd 3650
// kg/cm², Vc 10 t at both ends, stored stirrups φ8 with a 10 cm end zone
// (2 × 64 / 127.3 / 10 = 0.1006 cm²/cm) and a capacity of 12 t; bars of
// 14 mm in groups 1 and 2; allowed diameters 8, 10, 12 and 14 mm. Least
// spacing: Rnd(50 / 4) = 12, the greatest spacing 10 smaller, so 10; the
// 14 mm bars do not lower it (Rnd(8 × 14 / 10) = 11). First spacing: 50 / 2
// is not below 20, so 20. One set is enough: 30 cm is not above the
// two-set width 60.
//
// A set of φ at spacing t gives p = 0.0157 φ² / t and, per set, Vw = p ×
// 3650 × (47 - 3) / 1000 = 160.6 p t; the required ratio is (V - 10) × 1000
// / (2 × 47 × 3650), and the stirrups are short while Vmax is above 12 t.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_design.h"
#include "virmon/quantity/beam_shear_torsion_work.h"
#include "virmon/rebar_options/option_values.h"

namespace {

using K = model::BeamRebarRecord;

class StirrupSearchTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        model::ResetProjectModel();
        model::Model.BeamTable[1].Depth = 50;
        model::Settings = model::ViewerSettings{};
        virmon::BeamDesign = virmon::BeamDesignState{};
        virmon::BeamDesign.Options.ZoneDepthDivisor = 4;
        virmon::BeamDesign.Options.ZoneSpacingCap = 10;
        virmon::BeamDesign.Options.MaxStirrupSpacing = 20;
        virmon::BeamDesign.Options.ZoneBarFactor = 8;
        virmon::RebarOptionValues = virmon::RebarOptionValuesState{};
        virmon::RebarOptionValues.SecondStirrupMinWidth = 60;
        auto& b = model::BarLibraries;
        b = model::BarLibraryState{};
        const float diameters[] = {8, 10, 12, 14};
        for (int k = 1; k <= 4; ++k) b.BarTable[2][k] = diameters[k - 1];
        b.BarGroupCount[2] = 4;
        b.BarGroupFrom8[2] = 1;
        b.BarGroupFrom12[2] = 3;
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
    }
    void TearDown() override {
        rt::Close(model::BeamRebarFileNo);
        model::Settings = model::ViewerSettings{};
    }

    // The line of element 1 whose left end carries shear V (the right 12 t)
    // and no torsion; gives the record the redesign wrote.
    static K Redesign(double V) {
        K r;
        r.Set(K::StirrupSets, std::int16_t(1));
        r.Set(K::StirrupDiameter, std::int16_t(8));
        r.Set(K::StirrupSpacing, std::int16_t(20));
        r.Set(K::StirrupSpacing2, std::int16_t(10));
        r.Set(K::TopHangerCount, std::int16_t(2));
        r.Set(K::TopHangerDiameter, std::int16_t(14));
        r.Set(K::BottomStraightCount, std::int16_t(3));
        r.Set(K::BottomStraightDiameter, std::int16_t(14));
        rt::Put(model::BeamRebarFileNo, 1, r);
        virmon::ShearTorsionWork w;
        w.Beam = w.First = w.Last = 1;
        w.Rebar = r;
        w.bw = 30, w.h = 50, w.c = 3, w.dL = 47, w.dR = 47;
        w.fywd = 3650, w.fyd = 3650, w.Ln = 5;
        w.Section.Legs = 2, w.Section.Ao = 44 * 24;
        w.Section.VcL = 10, w.Section.VcR = 10, w.Section.Vr = 12;
        w.Rows[1].V1 = V, w.Rows[1].V2 = 12;
        w.Rows[1].Left = 0.5, w.Rows[1].Right = 0.4;
        virmon::RedesignShearTorsionBars(w);
        K out;
        rt::Get(model::BeamRebarFileNo, 1, out);
        return out;
    }
};

TEST_F(StirrupSearchTest, TheClassOptionsDecideDiameterSetsAndSpacing) {
    const struct {
        std::int32_t option8, spacing8;
        double V;
        int diameter, sets, spacing;
    } cases[] = {
        // Defaults (options 0, 0, 1): 8 and 10 mm never stand as one set;
        // φ12: p = 2.2608 / t, Vw = 363.1 / t: at t = 20, 18.2 t > 5 t short.
        {0, 10, 15, 12, 1, 20},
        // V = 30 t (req 0.0583): φ12 needs 363.1 / t ≥ 20, t = 18.
        {0, 10, 30, 12, 1, 18},
        // The 8 mm class allowed: φ8 at t = 20, p = 0.0502 > 0.0146, Vw
        // 161.4 / 20 = 8.07 ≥ 5.
        {1, 10, 15, 8, 1, 20},
        // V = 30 t: one φ8 set needs t ≤ 8 (below the least 10); two sets,
        // Vw = 322.7 / t ≥ 20 and p > 0.0583: t = 16 (17 carries 18.98 t).
        {1, 10, 30, 8, 2, 16},
        // Two 8 mm sets only from 17 cm: none carries; φ10 one set not
        // allowed, two sets (Vw = 504.3 / t, p = 1.57 / t) at t = 20.
        {1, 17, 30, 10, 2, 20},
    };
    for (const auto& c : cases) {
        model::Settings.Kir2EtrOpsQ8 = c.option8;
        model::Settings.Kir2EtrQ8 = c.spacing8;
        const K r = Redesign(c.V);
        EXPECT_EQ(r.Get(K::StirrupDiameter), c.diameter) << c.option8 << " " << c.spacing8 << " " << c.V;
        EXPECT_EQ(r.Get(K::StirrupSets), c.sets) << c.option8 << " " << c.spacing8 << " " << c.V;
        // The found spacing is the end zone's; the span keeps its 20 cm.
        EXPECT_EQ(r.Get(K::StirrupSpacing2), c.spacing) << c.option8 << " " << c.spacing8 << " " << c.V;
        EXPECT_EQ(r.Get(K::StirrupSpacing), 20);
        EXPECT_EQ(r.Get(K::DesignWarnings) & 16, 0);
    }
}

}  // namespace
