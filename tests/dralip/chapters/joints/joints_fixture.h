#pragma once
// The demo project with the column kinds of the column shear and
// confinement chapters (ties and cross-ties, circular, hollow circular,
// polygon and wall-like columns) started in the printing program, with only
// the chapters of this module registered.

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/joints/joint_chapters.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::test {

class JointsFixture : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnTies = true;
        s.polygonColumns = true;
        s.columnVariety = true;
        s.columnShearChecks = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        joints::RegisterJointChapters();
    }
    static void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGoldenFile(actualPath, "joints", name); }
};

}  // namespace dralip::test
