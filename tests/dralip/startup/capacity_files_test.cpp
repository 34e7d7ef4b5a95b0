// The member capacity files of an existing-building assessment stay open in
// the printing program beside its output file: ".GKW" has a number of its
// own, so that a print job to a text file neither closes it nor writes into
// it.

#include <gtest/gtest.h>

#include <string>

#include "../print_fixture.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/print_state.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class AssessmentCapacityFilesTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        return spec;
    }
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        // The capacity files the assessment's capacity runs wrote: one record
        // each, then the start-up again.
        testing_support::WriteFile(base + ".GKO", std::string(87, '\1'));
        testing_support::WriteFile(base + ".GKI", std::string(97, '\2'));
        testing_support::WriteFile(base + ".GKW", std::string(58, '\3'));
        rt::CloseAll();
        ClearChapterRegistry();
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    }
};

TEST_F(AssessmentCapacityFilesTest, TheWallCapacityFileKeepsClearOfTheOutputFile) {
    EXPECT_TRUE(rt::Files.IsOpen(model::CapacityColumnFileNo));
    EXPECT_TRUE(rt::Files.IsOpen(model::CapacityBeamFileNo));
    ASSERT_TRUE(rt::Files.IsOpen(CapacityWallFileNumber));
    EXPECT_NE(CapacityWallFileNumber, OutputFileNumber);
    EXPECT_FALSE(rt::Files.IsOpen(OutputFileNumber));
    // A job to a text file: the wall capacities stay open and whole.
    const std::string path = dir.File("REPORT.PRN");
    std::string message;
    EXPECT_TRUE(RunHeadlessJob(path, 0, message)) << message;
    EXPECT_TRUE(rt::Files.IsOpen(CapacityWallFileNumber));
    EXPECT_EQ(testing_support::ReadFile(base + ".GKW"), std::string(58, '\3'));
    EXPECT_GT(testing_support::ReadFile(path).size(), 100u);
}

}  // namespace
}  // namespace dralip::test
