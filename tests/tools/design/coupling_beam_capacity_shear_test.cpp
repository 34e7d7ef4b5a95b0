// The capacity-shear check leaves out a coupling beam (its flags word's
// value 2, the beam's arrangement bits) that has diagonal bars: on the
// high-ductility demo with special members, such a beam with weak stirrups
// keeps its record as it was, while the same beam without the mark is
// checked and its record changed.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

class CouplingBeamCapacityShear : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.specialMembers = true;
        s.highDuctility = true;
        s.structuralWalls = true;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(CouplingBeamCapacityShear, ACouplingBeamWithDiagonalBarsIsLeftOut) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The beam run once: its options loaded, the records designed.
    responder.AnswerInputBox("0");
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    // Diagonal bars and one set of 6 mm stirrups at 30 cm.
    auto weakened = [](std::int32_t k) {
        K r;
        rt::Get(BeamRebarFileNo, k, r);
        r.Set(K::DiagonalMarker, 5.0f);
        r.Set(K::StirrupSets, std::int16_t{1});
        r.Set(K::StirrupDiameter, std::int16_t{6});
        r.Set(K::StirrupSpacing, std::int16_t{30});
        r.Set(K::StirrupSpacing2, std::int16_t{30});
        r.Set(K::DesignWarnings, std::int16_t{0});
        return r;
    };
    auto checked = [](std::int32_t k, const K& r) {
        rt::Put(BeamRebarFileNo, k, r);
        CheckBeamShear(k);
        K after;
        rt::Get(BeamRebarFileNo, k, after);
        return after;
    };
    // The first beam without the mark whose weak record the check changes.
    std::int32_t j = 0;
    K weak;
    for (std::int32_t k = 1; k <= model::Model.BeamCount && j == 0; ++k) {
        if (model::Model.BeamTable[k].V15 != 0 || (model::Model.BeamTable[k].V25 & 2) != 0) continue;
        weak = weakened(k);
        if (!(checked(k, weak) == weak)) j = k;
    }
    ASSERT_GT(j, 0);
    // Marked a coupling beam, the same record is left as it was.
    model::Model.BeamTable[j].V25 |= 2;
    EXPECT_TRUE(checked(j, weak) == weak);
    // Without diagonal bars it is checked again.
    K plain = weak;
    plain.Set(K::DiagonalMarker, 0.0f);
    EXPECT_FALSE(checked(j, plain) == plain);
}

}  // namespace
}  // namespace virmon::test
