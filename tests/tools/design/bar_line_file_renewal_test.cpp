// The column design writes the bar-line file ".PMX" anew: whatever the file
// held before the run (lines of members no longer there, records past the
// run's last) is gone after it, the run's records held for one write stay
// the run's, and the file keeps the project's name.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

class BarLineFileRenewalTest : public StartupFixture {
protected:
    // Polygon columns and a polygon wall: the members with bar lines.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        spec.polygonWall = true;
        return spec;
    }

    // Every file of the data folder after the columns' design on the demo
    // just started; `before` runs between the start and the design.
    template <class Before>
    std::map<std::string, std::string> DesignedColumns(Before before) {
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return {};
        }
        before();
        DesignRuns.RedesignMask = 4;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        // Open as the run left it: a Random file of the bar-line records.
        EXPECT_TRUE(rt::Files.IsOpen(PmxFileNo));
        EXPECT_EQ(rt::Files.RecordLength(PmxFileNo), 35);
        TearDown();
        return WrittenFiles(data);
    }

    void Restart() {
        for (const std::string& folder : {settings, program, data}) fs::remove_all(folder);
        SetUp();
    }
};

// Records of 35 bytes of 0xA5 past the run's last record: a file that is
// only opened again, not emptied, keeps them after the run.
void AddStaleRecords() {
    const long long first = rt::LOF(PmxFileNo) / 35 + 1;
    const std::vector<std::uint8_t> stale(35, 0xA5);
    for (long long k = first; k < first + 400; ++k) rt::Files.Put(PmxFileNo, k, stale);
}

TEST_F(BarLineFileRenewalTest, RecordsThereBeforeTheRunAreGone) {
    const std::map<std::string, std::string> fresh = DesignedColumns([] {});
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(fresh.count("DEMO.PMX"), 1u);
    ASSERT_FALSE(fresh.at("DEMO.PMX").empty());
    Restart();
    const std::map<std::string, std::string> stale = DesignedColumns(AddStaleRecords);
    ExpectSameFiles(fresh, stale);
}

// A bar-line file whose name differs from the project's in case only is
// found by the start; the run leaves its file under the project's name.
TEST_F(BarLineFileRenewalTest, AFileNamedInOtherCaseTakesTheProjectsName) {
    const std::map<std::string, std::string> fresh = DesignedColumns([] {});
    ASSERT_FALSE(HasFailure());
    Restart();
    fs::rename(fs::path(data) / "DEMO.PMX", fs::path(data) / "DEMO.pmx");
    const std::map<std::string, std::string> renamed = DesignedColumns(AddStaleRecords);
    EXPECT_EQ(renamed.count("DEMO.pmx"), 0u);
    ExpectSameFiles(fresh, renamed);
}

}  // namespace
}  // namespace virmon::test
