// The deflection check's line loads on the demo variant whose options ask
// for the slab deduction (the beams' own dead loads given): each span's line
// load is the beam table's dead load less the slab strips over the beam, as
// the deduction reads them from the beam's record on file.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "startup_fixture.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_slab_deduction.h"

namespace virmon::test {
namespace {

class DeflectionSlabDeduction : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDeadLoads = true;
        s.beamDetails = true;
        return s;
    }
};

TEST_F(DeflectionSlabDeduction, EachSpansLineLoadIsItsDeadLoadLessTheSlabsOfItsRecordOnFile) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::Options.Value[2][1], 0);
    DeflectionCheck = DeflectionCheckState{};
    ASSERT_FALSE(DeflectionCheck.Options.FullSpanLoad);
    BeamLineInputs in;
    int spans = 0, reduced = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
        SCOPED_TRACE(k);
        if (!LoadBeamLineInputs(in, k, 1)) continue;
        for (const DeflectionSpan& s : in.Spans) {
            const double own = model::Model.BeamTable[s.Beam].V4 / 100.0;
            double w = own;
            ReadBeamLoads(s.Beam, w);
            EXPECT_EQ(s.LineLoad, w);
            ++spans;
            if (w < own) ++reduced;
        }
    }
    EXPECT_GT(spans, 10);
    // Slabs load the demo's beams: the deduction takes something off.
    EXPECT_GT(reduced, spans / 4);
}

}  // namespace
}  // namespace virmon::test
