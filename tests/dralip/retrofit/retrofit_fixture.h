#pragma once
// The existing-building demo with its circular and polygon columns, started
// in the printing program with the retrofit chapters registered.

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/retrofit/retrofit_dispatcher.h"
#include "dralip/retrofit/retrofit_tab_flags.h"

namespace dralip::test {

class RetrofitFixture : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.polygonColumns = true;
        spec.retrofitColumns = true;
        spec.rebarLibraries = true;  // the welded-mesh library of the mesh web
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        retrofit::RegisterRetrofitChapters();
    }
};

}  // namespace dralip::test
