#pragma once
// The demo project with the infill walls analysed (wall member records,
// the wall-direction file, the wall-effect seismic cases) and the member
// designs that took their effect, started in the printing program.

#include <string>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/wall_effect/wall_effect_chapters.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::test {

class WallEffectFixture : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.infillWallAnalysis = s.wallEffectDesign = true;
        return s;
    }
    static void ExpectGolden(const std::string& actualPath, const std::string& name) {
        ExpectGoldenFile(actualPath, "wall_effect", name);
    }
    // The text written into a file of the test folder, for the golden file compare.
    std::string Keep(const std::string& text, const std::string& name) {
        const std::string path = dir.File(name);
        testing_support::WriteFile(path, text);
        return path;
    }
};

}  // namespace dralip::test
