#pragma once
// The demo's masonry (or mixed) building started in the printing program,
// with the masonry report's tables reset.

#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "model/settings/options_file.h"
#include "tools/demo/demo_masonry_walls.h"

namespace dralip::test {

class MasonryFixture : public SlabBeamFixture {
protected:
    virtual std::string Kind() const { return "masonry"; }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        demo::ParseMasonryWalls(Kind(), s);
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        masonry::Masonry = masonry::MasonryReportState{};
    }
    void TearDown() override {
        masonry::Masonry = masonry::MasonryReportState{};
        SlabBeamFixture::TearDown();
    }
};

}  // namespace dralip::test
