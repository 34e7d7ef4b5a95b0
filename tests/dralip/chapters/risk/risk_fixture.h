#pragma once
// The risky-building demo started in the printing program: an existing
// building assessed by the risky-building rules with its infill walls, the
// report summary, the storey plan pictures and wall-like columns.

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/risk/risky_building_check.h"

namespace dralip::test {

class RiskFixture : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.riskCheck = spec.riskyBuilding = spec.infillWalls = spec.existing = true;
        spec.seismicCode = code;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        risk::RegisterRiskChapters();
    }
    int code = -1;
};

}  // namespace dralip::test
