#pragma once
// The demo project started in the printing program with only the seismic
// chapters registered, and the golden-file comparison of their outputs.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/seismic/seismic_chapters.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/engine/chapter_registry.h"
#include "model/results/seismic_results.h"

namespace dralip::test {

class SeismicFixture : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        seismic::RegisterSeismicChapters();
        seismic::ChapterInputs = seismic::SeismicChapterInputs{};
        Engine.ProjectTitle = "GOLDEN TEST PROJECT";
    }

    static std::string Golden(const std::string& name) {
        return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/seismic/" + name;
    }

    // Compares with the golden file; ZOV_UPDATE_GOLDEN=1 writes it instead.
    static void ExpectGolden(const std::string& actual, const std::string& name) {
        ASSERT_FALSE(actual.empty()) << name;
        if (std::getenv("ZOV_UPDATE_GOLDEN")) {
            std::filesystem::create_directories(std::filesystem::path(Golden(name)).parent_path());
            testing_support::WriteFile(Golden(name), actual);
        }
        EXPECT_EQ(actual, testing_support::ReadFile(Golden(name))) << name;
    }
};

}  // namespace dralip::test
