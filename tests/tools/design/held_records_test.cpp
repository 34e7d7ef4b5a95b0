// The design run reads its member and design records from memory: every file
// it leaves in the data folder is byte-equal to the one a run that reads each
// record from its file writes, on a demo variant and a mid-size building.

#include <filesystem>
#include <map>
#include <string>

#include "platform/gui/dialogs.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

struct Building {
    const char* name;
    demo::BuildingSpec spec;
};

demo::BuildingSpec VarietyDemo() {
    demo::BuildingSpec spec;
    spec.slabVariety = true;
    spec.columnVariety = true;
    return spec;
}

class HeldRecordsTest : public StartupFixture, public ::testing::WithParamInterface<Building> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // Every file of the data folder after a whole design run (slabs, beams,
    // columns and walls, foundations) on the freshly written project.
    std::map<std::string, std::string> DesignedFiles(bool held) {
        std::map<std::string, std::string> files;
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return files;
        }
        DesignRuns.HoldRecordFiles = held;
        DesignRuns.RedesignMask = 31;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        TearDown();
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(data)) {
            if (e.is_regular_file()) files[fs::relative(e.path(), data).string()] = testing_support::ReadFile(e.path().string());
        }
        return files;
    }

    // The same, on the project written afresh with a settings store of its own.
    std::map<std::string, std::string> DesignedAfresh(bool held) {
        for (const std::string& folder : {settings, program, data}) fs::remove_all(folder);
        SetUp();
        return DesignedFiles(held);
    }
};

TEST_P(HeldRecordsTest, EveryWrittenFileIsTheOneOfARunReadingFromTheFiles) {
    const std::map<std::string, std::string> fromFiles = DesignedFiles(false);
    ASSERT_FALSE(HasFailure());
    const std::map<std::string, std::string> fromMemory = DesignedAfresh(true);
    ASSERT_EQ(fromMemory.size(), fromFiles.size());
    int compared = 0;
    for (const auto& [name, bytes] : fromFiles) {
        const auto other = fromMemory.find(name);
        ASSERT_NE(other, fromMemory.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name << " differs (" << bytes.size() << " and " << other->second.size()
                                            << " bytes)";
        ++compared;
    }
    // The design files are among them.
    for (const char* ext : {".DMX", ".KMX", ".SMX"}) EXPECT_EQ(fromFiles.count(std::string("DEMO") + ext), 1u) << ext;
    EXPECT_GT(compared, 20);
}

INSTANTIATE_TEST_SUITE_P(Buildings, HeldRecordsTest,
                         ::testing::Values(Building{"VarietyDemo", VarietyDemo()},
                                           Building{"EightStoreys5x4", demo::BuildingSpec{8, 5, 4, 5.0, 4.0, 3.0}}),
                         [](const ::testing::TestParamInfo<Building>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
