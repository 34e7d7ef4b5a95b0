#pragma once
// The demo building of the printed quantity take-off (detailed beams, the
// members, polygon columns, rebar libraries and foundations the chapter
// counts), started by the printing program with the take-off chapter
// registered.

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/quantity/quantity_takeoff.h"

namespace dralip::test {

class QuantityDemoFixture : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        s.quantityMembers = s.polygonColumns = s.rebarLibraries = true;
        s.foundationBars = s.groundOutline = s.foundationQuantities = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        quantity::RegisterQuantityChapter();
    }
};

}  // namespace dralip::test
