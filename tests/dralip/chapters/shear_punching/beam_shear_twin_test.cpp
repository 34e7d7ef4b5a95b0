// The printed beam shear check and the viewer's shear safety check work out
// the shear strength of a beam's ends through one routine: on the demo
// project read through the printing program's start-up, the viewer's inputs
// (its options, cover and concrete share loaded from the same project) give
// the printed Vr at both ends of every beam where the two programs' rules
// agree (the span widths equal to the beam's, a stirrup spacing set).

#include <algorithm>
#include <cmath>

#include "beam_shear_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/shear_punching/beam_shear_check.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_shear_safety.h"
#include "virmon/design/beam_line.h"
#include "virmon/startup/project_values.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class BeamShearTwinTest : public BeamShearFixture {};

TEST_F(BeamShearTwinTest, ViewerAndPrinterGiveTheSameShearStrength) {
    virmon::LoadBeamDesignValues();
    const model::ProjectModel& m = model::Model;
    int compared = 0;
    for (std::int32_t j = 1; j <= m.BeamCount; ++j) {
        const shear_punching::BeamShearRow row = shear_punching::BeamShearCheckRow(j);
        if (!row.Shown) continue;
        const std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
        K bars;
        rt::Get(model::BeamRebarFileNo, j, bars);
        if (bars.Get(K::StirrupSpacing) == 0) continue;  // the printer takes 30 cm, the viewer no check
        if (m.BeamTable[first].Width != m.BeamTable[j].Width || m.BeamTable[last].Width != m.BeamTable[j].Width)
            continue;
        double bs = 0, ts = 0, be = 0, te = 0, ln = 0, width = 0, hl = 0, hr = 0;
        std::int32_t s1 = 0, s2 = 0;
        shear_punching::BeamSpanRebarAreas(j, 0, bs, ts, be, te, ln, width, hl, hr, s1, s2);
        common::SetElementMaterial(m.BeamTable[j].MaterialNumber);
        B S, E;
        rt::Get(model::BeamFileNo, first, S);
        rt::Get(model::BeamFileNo, last, E);
        double El = 0, Er = 0;
        for (int k = 9; k <= 12; ++k) {
            El = std::max(El, std::fabs(static_cast<double>(S.Get(B::LeftShear, k))));
            Er = std::max(Er, std::fabs(static_cast<double>(E.Get(B::RightShear, k))));
        }
        virmon::BeamLine.ChainFirst = first, virmon::BeamLine.ChainLast = last;
        engineering::BeamShearStrengthInputs in = virmon::ViewerShearStrengthInputs(j, hl, hr, bars);
        in.VgqL = row.Vdl, in.VgqR = row.Vdr, in.VEL = El, in.VER = Er;
        const engineering::BeamShearStrength v = engineering::BeamShearStrengthOf(in, virmon::ViewerShearStrengthRules);
        ASSERT_TRUE(v.Known) << j;
        EXPECT_GT(row.Vrl, 0) << j;
        EXPECT_NEAR(v.VrL, row.Vrl, 1e-9) << j;
        EXPECT_NEAR(v.VrR, row.Vrr, 1e-9) << j;
        ++compared;
    }
    EXPECT_GE(compared, 2);
}

}  // namespace
}  // namespace dralip::test
