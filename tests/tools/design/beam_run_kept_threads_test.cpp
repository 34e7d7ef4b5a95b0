// The beam run's threads stay from run to run (and from project to project)
// with what each keeps for itself: a project designed side by side after
// another one writes the files of its own serial run (a line outcome kept
// on a thread by its beam number alone would carry over into the second),
// and a line computed alone among those computed on the threads.

#include <filesystem>
#include <map>
#include <string>

#include "platform/gui/dialogs.h"
#include "tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

class BeamRunKeptThreads : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override { return spec; }

    // Every file of the data folder after the whole run, beam lines side by
    // side or one after the other.
    std::map<std::string, std::string> DesignedFiles(bool sideBySide) {
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return {};
        }
        DesignRuns.LinesSideBySide = sideBySide;
        DesignRuns.RedesignMask = 31;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        DesignRuns.LinesSideBySide = true;
        TearDown();
        return WrittenFiles(data);
    }

    // The project `next` on fresh folders.
    void Restart(const demo::BuildingSpec& next) {
        for (const std::string& folder : {settings, program, data}) fs::remove_all(folder);
        spec = next;
        SetUp();
    }

    // `project` designed one line after the other and side by side, each on
    // fresh folders, writes the same files.
    void ExpectSerialFilesSideBySide(const demo::BuildingSpec& project) {
        Restart(project);
        const std::map<std::string, std::string> serial = DesignedFiles(false);
        ASSERT_FALSE(HasFailure());
        Restart(project);
        const std::map<std::string, std::string> sideBySide = DesignedFiles(true);
        ASSERT_FALSE(HasFailure());
        ASSERT_FALSE(serial.empty());
        ExpectSameFiles(serial, sideBySide);
    }

    demo::BuildingSpec spec;
};

TEST_F(BeamRunKeptThreads, AProjectDesignedAfterAnotherWritesTheFilesOfItsSerialRun) {
    // First a building of longer spans designed side by side, then one of
    // the same beams over shorter spans, one line after the other and side
    // by side.
    Restart(demo::BuildingSpec{8, 5, 4, 6.5, 5.5, 3.0});
    ASSERT_FALSE(DesignedFiles(true).empty());
    ASSERT_FALSE(HasFailure());

    ExpectSerialFilesSideBySide(demo::BuildingSpec{8, 5, 4, 5.0, 4.0, 3.0});
}

TEST_F(BeamRunKeptThreads, ACurvedSpanAmongPlainLinesWritesTheFilesOfItsSerialRun) {
    // The curved span's line is computed on the walk's thread at its turn,
    // when no other line is in work; the plain lines before and after it are
    // computed on the threads, the walk writing each outcome as it comes.
    demo::BuildingSpec curved{8, 5, 4, 5.0, 4.0, 3.0};
    curved.beamDetails = true;
    ExpectSerialFilesSideBySide(curved);
}

}  // namespace
}  // namespace virmon::test
