// The start-up keeps the member record files it read in the record passes
// held while its own steps read them again, up to the report summary: the
// report window counts the beams of the moment redistribution from that
// copy. Once the start-up has ended the files are read from disk again, so
// that a program that rewrites them afterwards is seen.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tests/tools/startup/startup_fixture.h"
#include "virmon/report/moment_redistribution.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

class StartupRecordHoldsTest : public StartupFixture {};

TEST_F(StartupRecordHoldsTest, TheReportWindowCountsWhatTheFileHoldsAndTheHoldEndsWithTheStartUp) {
    // The first beams' stirrups of 14 mm are above the least limit of 12 mm:
    // those beams count for the cracked section.
    {
        const std::string kmx = data + "/DEMO.KMX";
        const int fd = ::open(kmx.c_str(), O_RDWR);
        ASSERT_GE(fd, 0) << kmx;
        for (off_t k = 0; k < 5; ++k) {
            model::BeamRebarRecord r;
            const off_t at = k * static_cast<off_t>(r.size());
            ASSERT_EQ(::pread(fd, r.data(), r.size(), at), static_cast<ssize_t>(r.size()));
            r.Set(model::BeamRebarRecord::StirrupDiameter, std::int16_t{14});
            ASSERT_EQ(::pwrite(fd, r.data(), r.size(), at), static_cast<ssize_t>(r.size()));
        }
        ::close(fd);
    }
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_TRUE(rt::Files.IsOpen(model::BeamRebarFileNo));
    // No member file stays held after the start-up.
    for (const int number : {model::BeamFileNo, model::ColumnFileNo, model::BeamRebarFileNo,
                             model::VerticalRebarFileNo, model::SlabResultFileNo}) {
        if (!rt::Files.IsOpen(number)) continue;
        EXPECT_TRUE(rt::HeldBytes(number).empty()) << number;
    }

    // The summary's window counted from the held copy what the file holds.
    ReportWindow* report = OpenReportWindow();
    ASSERT_NE(report, nullptr);
    const RedistributionCounts fromDisk = CountRedistributionBeams(report->Stirrups);
    EXPECT_GT(fromDisk.Boxes[3], 0);
    EXPECT_EQ(report->Counts.Boxes, fromDisk.Boxes);
    EXPECT_EQ(report->Counts.ChangedBeams, fromDisk.ChangedBeams);

    // A rewrite of the file by another program is read at once.
    model::BeamRebarRecord before;
    rt::Get(model::BeamRebarFileNo, 1, before);
    const std::string path = rt::Files.Path(model::BeamRebarFileNo);
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0) << path;
    const std::uint8_t changed = static_cast<std::uint8_t>(before.data()[0] ^ 0x5A);
    ASSERT_EQ(::pwrite(fd, &changed, 1, 0), 1);
    ::close(fd);
    model::BeamRebarRecord after;
    rt::Get(model::BeamRebarFileNo, 1, after);
    EXPECT_EQ(after.data()[0], changed);
}

// The record passes read the floor and beam bar files, which they leave
// alone, beside them for the member check: the check of the start-up, made
// from those copies, finds what a check made afterwards from the files on
// disk does.
class FailingMembersRecordHoldsTest : public StartupFixture {
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.failingMembers = true;
        return s;
    }
};

TEST_F(FailingMembersRecordHoldsTest, TheCheckRecordsReadBesideThePassesAreTheFilesBytes) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(Startup.CheckRecordsReadBeside, 3);
    ASSERT_GT(model::Model.FloorCount, 0);
    std::vector<std::int16_t> floors, beams;
    for (std::int32_t i = 1; i <= model::Model.FloorCount; ++i) floors.push_back(BuildingChecks.FloorStatus[i]);
    for (std::int32_t i = 1; i <= model::Model.BeamTotal; ++i) beams.push_back(BuildingChecks.BeamStatus[i]);
    auto listedCodes = [] {
        std::vector<std::int32_t> codes;
        for (std::int32_t i = 1; i <= InsufficientList.InsufficientCount; ++i)
            codes.push_back(InsufficientList.InsufficientCodes[i]);
        return codes;
    };
    const std::vector<std::int32_t> listed = listedCodes();
    ASSERT_FALSE(listed.empty());   // members fail: the statuses and the list say something
    // No file is held now: the check reads every record from disk.
    ASSERT_TRUE(rt::HeldBytes(model::SlabResultFileNo).empty());
    CheckAllMemberSections(0);
    for (std::int32_t i = 1; i <= model::Model.FloorCount; ++i)
        EXPECT_EQ(BuildingChecks.FloorStatus[i], floors[static_cast<std::size_t>(i - 1)]) << "floor " << i;
    for (std::int32_t i = 1; i <= model::Model.BeamTotal; ++i)
        EXPECT_EQ(BuildingChecks.BeamStatus[i], beams[static_cast<std::size_t>(i - 1)]) << "beam " << i;
    EXPECT_EQ(listedCodes(), listed);
}

}  // namespace
}  // namespace virmon::test
