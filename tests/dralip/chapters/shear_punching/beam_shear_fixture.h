#pragma once
// The demo project of the beam shear check (high ductility, a continuous
// haunched line, cantilevers, a tie beam without diagonal bars, stirrups of
// every kind) started in the printing program, with only the chapters of
// this module registered.

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/shear_punching/shear_punching_chapters.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::test {

class BeamShearFixture : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.highDuctility = true;
        s.beamDetails = true;
        s.beamShearChecks = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        shear_punching::RegisterShearPunchingChapters();
    }
    // The demo of the shear-wall chapter, without the beam shear checks.
    static demo::BuildingSpec WallShearSpec(demo::BuildingSpec s) {
        s.beamShearChecks = false;
        return demo::WithWallShearMembers(s);
    }
    static void ExpectGolden(const std::string& actualPath, const std::string& name) {
        ExpectGoldenFile(actualPath, "shear_punching", name);
    }
};

}  // namespace dralip::test
