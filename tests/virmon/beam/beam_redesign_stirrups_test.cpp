// The redesign's stirrups: the critical sections the design shears are
// taken at, and the stirrup options' one-spacing rules.

#include <gtest/gtest.h>

#include "beam_design_materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_redesign_work.h"
#include "virmon/design/beam_design.h"

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// One 30 x 50 beam, its own supports 0.25 + 0.25 wide halved: 0.25 m. Dead
// end shears 10 and 6 t, no live load, load factors 1, so the design and
// service shears agree: q = |10 - 6|/L and the left shear at the critical
// section x_L is 1000 |10 - q x_L| kgf (no seismic shear).
//   L 5 (q 0.8), h_L 50: x_L = 0.25, + min(0.5, 5/3) = 0.5 with a left column
//     or under ACI 318 unless the beam is fixed at its left end (condition 3),
//     + the line's half support 0.2 when the shear-section option is 1.0;
//     0.25: 9800, 0.75: 9400, 0.95: 10 - 0.76 = 9240, 0.45: 10 - 0.36 = 9640.
//   L 1.2 (q 3.3333) with a left column: x_L = 0.25 + min(0.5, 0.4) = 0.65,
//     10 - 2.1667 = 7833.3.
TEST(RedesignCriticalSections, LeftShearIsTakenAtTheCriticalSection) {
    testing_support::TempFolder dir;
    beamtest::SetUpBeamDesignMaterials();
    model::Model = model::ProjectModel{};
    model::Model.BeamCount = model::Model.BeamTotal = 1;
    model::Model.BeamTable[1].Width = 30;
    model::Model.BeamTable[1].Depth = 50;
    virmon::BeamDesign.Options.DeadLoadFactor = virmon::BeamDesign.Options.LiveLoadFactor = 1;
    virmon::BeamDesign.Options.ConcreteShearFactor = 1;
    common::Materials.PhiFactors[5] = 1 / 1.5f;  // the concrete factor under ACI 318
    struct Case {
        bool column;
        int code, fixity;
        double shift, L, V;
    };
    for (const Case c : {Case{false, 0, 0, 0, 5, 9800}, Case{false, 3, 0, 0, 5, 9400}, Case{false, 3, 3, 0, 5, 9800},
                         Case{true, 0, 0, 0, 5, 9400}, Case{true, 0, 0, 1.0, 5, 9240}, Case{false, 3, 0, 1.0, 5, 9240},
                         Case{false, 0, 0, 1.0, 5, 9640}, Case{true, 0, 0, 0.5, 5, 9400},
                         Case{true, 0, 0, 0, 1.2, 7833.33}}) {
        common::Materials.DesignCodeIndex = c.code;
        virmon::BeamDesign.Options.ShearSectionShift = c.shift;
        B beam;
        beam.Set(B::StartColumn, static_cast<std::int16_t>(c.column ? 7 : 0));
        beam.Set(B::EndColumn, std::int16_t{8});
        for (auto f : {B::StartSupportOuter, B::StartSupportInner, B::EndSupportInner, B::EndSupportOuter})
            beam.Set(f, 0.25f);
        K rec;
        rt::Files.CloseAll();
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        rt::Put(model::BeamFileNo, 1, beam);
        rt::Put(model::BeamRebarFileNo, 1, rec);
        virmon::RedesignWork w;
        w.Beam = w.First = w.Last = 1;
        w.b = 30, w.h = w.hL = w.hR = 50;
        w.L = c.L;
        w.x0 = c.L / 2;
        w.Fixity = c.fixity;
        w.Line.Lc = c.L;
        w.Line.Vg1 = 10, w.Line.Vg2 = 6;
        w.Line.a1 = w.Line.a2 = 0.2;
        virmon::RedesignStirrups(w, beam, rec);
        EXPECT_NEAR(w.LeftShear, c.V, 0.01) << c.column << " " << c.code << " " << c.fixity << " " << c.shift << " "
                                             << c.L;
    }
    rt::Files.CloseAll();
    common::Materials.DesignCodeIndex = 0;
}

// One spacing: bit 0 for a cantilever (end condition 3 or 4), bit 1 for a
// beam resting on other members; the first spacing takes the second and
// the second becomes 0, when both are at least 1.
TEST(RedesignOneZoneSpacings, CantileversAndBeamsOnOtherMembers) {
    struct Case {
        int options, condition;
        bool others;
        double s1, s2, t1, t2;
    };
    for (const Case c : {Case{1, 3, false, 10, 15, 15, 0}, Case{1, 4, false, 10, 15, 15, 0},
                         Case{1, 0, false, 10, 15, 10, 15}, Case{1, 0, true, 10, 15, 10, 15},
                         Case{2, 0, true, 10, 15, 15, 0}, Case{2, 3, false, 10, 15, 10, 15},
                         Case{1, 3, false, 10, 0, 10, 0}, Case{3, 3, true, 0.5, 15, 0.5, 15},
                         Case{0, 3, true, 10, 15, 10, 15}}) {
        double s1 = c.s1, s2 = c.s2;
        virmon::OneZoneSpacings(c.options, c.condition, c.others, s1, s2);
        EXPECT_EQ(s1, c.t1) << c.options << " " << c.condition << " " << c.others << " " << c.s2;
        EXPECT_EQ(s2, c.t2) << c.options << " " << c.condition << " " << c.others << " " << c.s2;
    }
}

// A beam rests on other members at an end without a column where one of the
// two further supports is set.
TEST(RedesignOneZoneSpacings, RestingOnOtherMembers) {
    struct Case {
        std::int16_t startColumn, start1, start2, endColumn, end1, end2;
        bool rests;
    };
    for (const Case c : {Case{0, 5, 0, 8, 0, 0, true}, Case{7, 5, 0, 8, 0, 0, false}, Case{7, 0, 0, 0, 0, 6, true},
                         Case{7, 0, 0, 0, 0, 0, false}, Case{0, 0, 0, 0, 0, 0, false}, Case{7, 0, 4, 8, 3, 0, false}}) {
        B beam;
        beam.Set(B::StartColumn, c.startColumn);
        beam.Set(B::StartCrossBeam1, c.start1);
        beam.Set(B::StartCrossBeam2, c.start2);
        beam.Set(B::EndColumn, c.endColumn);
        beam.Set(B::EndCrossBeam1, c.end1);
        beam.Set(B::EndCrossBeam2, c.end2);
        EXPECT_EQ(virmon::RestsOnOtherMembers(beam), c.rests)
            << c.startColumn << c.start1 << c.start2 << " " << c.endColumn << c.end1 << c.end2;
    }
}

}  // namespace
