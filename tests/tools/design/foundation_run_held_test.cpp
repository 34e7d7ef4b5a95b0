// The foundation run keeps the foundation, foundation design and soil
// records in memory and writes each file once at its end: every file a whole
// design run leaves in the data folder is byte-equal to the one a run reading
// and writing each record on its file leaves, on demo variants with every
// kind of foundation (single footings grouped and punched, continuous
// footings with cantilevers, tie beams, the soil records).

#include <map>
#include <string>

#include "platform/gui/dialogs.h"
#include "tests/support/foundation_variants.h"
#include "tests/tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using testing_support::DemoVariant;

class FoundationRunHeldTest : public StartupFixture, public ::testing::WithParamInterface<DemoVariant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
    void TearDown() override {
        DesignRuns.HoldRecordFiles = true;
        StartupFixture::TearDown();
    }
    // Every file of the data folder after a whole design run on the freshly written project.
    std::map<std::string, std::string> DesignedFiles(bool held) {
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return {};
        }
        const std::string before = testing_support::ReadFile(data + "/DEMO.TMX");
        DesignRuns.HoldRecordFiles = held;
        DesignRuns.RedesignMask = 31;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        StartupFixture::TearDown();
        std::map<std::string, std::string> files = WrittenFiles(data);
        // The run designed the foundations.
        EXPECT_NE(files["DEMO.TMX"], before) << "the foundation design records were written";
        return files;
    }
};

TEST_P(FoundationRunHeldTest, EveryWrittenFileIsTheOneOfARunReadingFromTheFiles) {
    const std::map<std::string, std::string> fromFiles = DesignedFiles(false);
    ASSERT_FALSE(HasFailure());
    for (const std::string& folder : {settings, program, data}) std::filesystem::remove_all(folder);
    SetUp();
    const std::map<std::string, std::string> fromMemory = DesignedFiles(true);
    ExpectSameFiles(fromFiles, fromMemory);
}

INSTANTIATE_TEST_SUITE_P(Demo, FoundationRunHeldTest,
                         ::testing::Values(testing_support::FootingPunchingDemo(), testing_support::FootingCantileversDemo(),
                                           testing_support::FootingLayoutDemo(false), testing_support::SoilStressDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
