// Every file the whole design run leaves in the data folder, by its size and
// a 64-bit FNV-1a digest of its bytes, on demo variants and a generated
// building, against tests/fixtures/design/run_files.<variant>.txt. The
// digests were recorded by the run as it stood before the work on its speed
// began, so a change that only makes the run faster keeps every byte of
// every record (ZOV_UPDATE_GOLDEN=1 rewrites them, and only a change of what
// the run designs may do so).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/gui/dialogs.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

struct Variant {
    const char* name;
    demo::BuildingSpec spec;
};

std::string Digest(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

demo::BuildingSpec VarietyDemo() {
    demo::BuildingSpec spec;
    spec.slabVariety = true;
    spec.columnVariety = true;
    return spec;
}

demo::BuildingSpec ExistingDemo() {
    demo::BuildingSpec spec;
    spec.existing = true;
    return spec;
}

demo::BuildingSpec SpecialMembersDemo() {
    demo::BuildingSpec spec;
    spec.specialMembers = true;
    spec.highDuctility = true;
    spec.structuralWalls = true;
    spec.foundationBars = true;
    return spec;
}

class DesignRunFilesTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
};

TEST_P(DesignRunFilesTest, EveryWrittenFileKeepsItsBytes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignRuns.RedesignMask = 31;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    // The columns once more, as the strong-column check has them designed.
    DesignRuns.RedesignMask = 4;
    DesignBuilding(1);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    TearDown();
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(data))
        if (e.is_regular_file())
            files[fs::relative(e.path(), data).generic_string()] = testing_support::ReadFile(e.path().string());
    std::ostringstream text;
    for (const auto& [name, bytes] : files) text << name << ' ' << bytes.size() << ' ' << Digest(bytes) << '\n';
    for (const char* ext : {".DMX", ".KMX", ".SMX"}) EXPECT_EQ(files.count(std::string("DEMO") + ext), 1u) << ext;
    testing_support::ExpectGoldenFile(
        std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/design/run_files." + GetParam().name + ".txt", text.str());
}

INSTANTIATE_TEST_SUITE_P(Variants, DesignRunFilesTest,
                         ::testing::Values(Variant{"Demo", demo::BuildingSpec{}}, Variant{"VarietyDemo", VarietyDemo()},
                                           Variant{"ExistingDemo", ExistingDemo()},
                                           Variant{"SpecialMembersDemo", SpecialMembersDemo()},
                                           Variant{"EightStoreys5x4", demo::BuildingSpec{8, 5, 4, 5.0, 4.0, 3.0}}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
