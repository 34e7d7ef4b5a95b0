#pragma once
// The demo project started in the printing program with only the seismic
// chapters registered, and the golden-file comparison of their outputs.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/seismic/seismic_chapters.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::test {

class SeismicFixture : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        seismic::RegisterSeismicChapters();
        seismic::ChapterInputs = seismic::SeismicChapterInputs{};
        // The tables the structural-system checks leave for the drift chapters.
        seismic::DriftPoints = seismic::DriftPointTables{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        Engine.ProjectTitle = "GOLDEN TEST PROJECT";
    }

    // The seismic code (options line 22) and its parameters: DD2 on soil ZC
    // in Istanbul with D = 3 under the 2018-family codes, Ca of UBC97.
    static void SetCode(int code, int variant, int method) {
        model::Options.Value[22][3] = code;
        model::Options.Value[7][1] = variant;
        model::Model.AnalysisMethod = static_cast<std::int16_t>(method);
        if (code == 6 || code == 8 || code == 9) {
            model::Model.Setting11_6Tens = 2;
            model::Model.Setting11_6Units = 3;
            model::Model.Setting11_7 = 41.015f;
            model::Model.Setting11_8 = 28.979f;
            model::Model.Setting11_4 = 1.2f;
            model::Model.Setting11_5 = 0.35f;
            model::Model.SpectralAccelerationS = 1.44f;
            model::Model.SpectralAcceleration1 = 0.525f;
            model::Model.Setting11_9 = 0.6f;
            model::Model.Setting11_10 = 0.2f;
            model::Model.Setting11_1 = 3;
            model::Options.Value[7][2] = 9;
        } else if (code == 3) {
            model::Model.ZoneCoefficientCa = 0.44;
            model::Options.Value[7][2] = 3;
        } else {
            model::Options.Value[7][2] = 2;
        }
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
