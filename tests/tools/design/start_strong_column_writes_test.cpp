// The design start's strong-column check keeps the records written by the
// check, its storey factors and the columns' second design in the held
// copies and writes each file back once: the files it leaves are those of
// the start that writes each record as it goes and the factors at their end,
// and a full disk is told where it was told.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/filetable.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "model/results/member_record_holds.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

struct Variant {
    const char* name;
    demo::BuildingSpec spec;
};

demo::BuildingSpec HighDuctility(demo::BuildingSpec spec) {
    spec.highDuctility = true;
    return spec;
}

demo::BuildingSpec SpecialMembers() {
    demo::BuildingSpec spec;
    spec.specialMembers = true;
    spec.structuralWalls = true;
    return HighDuctility(spec);
}

// What the check's runs left: the files, the verdict, the design run's
// error and the questions asked.
struct Outcome {
    std::map<std::string, std::string> files;
    std::int32_t result = 0;
    std::string error;
    std::vector<std::string> asked;
    int raised = 0;
};

class StartStrongColumnWritesTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    void Afresh() {
        for (const std::string& folder : {settings, program, data}) fs::remove_all(folder);
        SetUp();
    }

    static Outcome Finish(const std::map<std::string, std::string>& files, const gui::DialogResponder& responder) {
        Outcome o{files, CheckRuns.StrongColumnResult, DesignRuns.LastError, {}};
        for (const gui::DialogQuestion& q : responder.Asked()) o.asked.push_back(q.prompt);
        return o;
    }

    // The whole design start.
    Outcome Started(bool held) {
        gui::DialogResponder responder;
        CheckRuns.StartWritesHeld = held;
        const bool started = Start("15") == StartOutcome::Started;
        CheckRuns.StartWritesHeld = true;
        if (!started) {
            ADD_FAILURE() << "the viewer did not start";
            return {};
        }
        EXPECT_GE(CheckRuns.StrongColumnRuns, 1) << "the start made no strong-column check";
        const std::int32_t result = CheckRuns.StrongColumnResult;
        const std::string error = DesignRuns.LastError;
        TearDown();
        Outcome o = Finish(WrittenFiles(data), responder);
        o.result = result;
        o.error = error;
        return o;
    }

    // The design run, then the check's runs with no room left on the disk
    // (as the start holds the member files around them); `cut`: the column
    // file has lost its last record on the disk meanwhile.
    Outcome CheckedOnAFullDisk(bool held, bool cut) {
        gui::DialogResponder responder;
        for (int i = 0; i < 8; ++i) responder.AnswerMsgBox(gui::vbOK);
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return {};
        }
        std::int32_t result = 0;
        std::string error;
        int raised = 0;
        {
            const rt::HeldReads reads = ::model::HoldMemberRecordFiles();
            DesignRuns.RedesignMask = 15;
            DesignBuilding(0);
            EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
            if (cut) {
                const std::string path = rt::Files.Path(::model::ColumnFileNo);
                fs::resize_file(path, fs::file_size(path) - ::model::VerticalMemberRecord::Size);
            }
            CheckRuns.StartWritesHeld = held;
            rt::FileFaultPlan plan;
            plan.WriteBytesLeft = 0;
            const rt::ScopedFileFaults faults(plan);
            try {
                RunStartStrongColumnCheck();
            } catch (const rt::VbError& e) {
                raised = e.number;
            }
            CheckRuns.StartWritesHeld = true;
            result = CheckRuns.StrongColumnResult;
            error = DesignRuns.LastError;
        }
        TearDown();
        Outcome o = Finish(WrittenFiles(data), responder);
        o.result = result;
        o.error = error;
        o.raised = raised;
        return o;
    }
};

void ExpectSameOutcome(const Outcome& asGoing, const Outcome& held) {
    EXPECT_EQ(held.result, asGoing.result);
    EXPECT_EQ(held.error, asGoing.error);
    EXPECT_EQ(held.asked, asGoing.asked);
    EXPECT_EQ(held.raised, asGoing.raised);
    ExpectSameFiles(asGoing.files, held.files);
}

TEST_P(StartStrongColumnWritesTest, HeldWritesLeaveTheFilesOfWritesMadeAsTheyGo) {
    const Outcome asGoing = Started(false);
    ASSERT_FALSE(HasFailure());
    Afresh();
    const Outcome held = Started(true);
    ExpectSameOutcome(asGoing, held);
    EXPECT_TRUE(held.error.empty()) << held.error;
    for (const char* ext : {".COL", ".SMX", ".KMX"}) EXPECT_EQ(held.files.count(std::string("DEMO") + ext), 1u) << ext;
}

// The column and bar records are written over in place, which a full disk
// allows: nothing fails, held or not, and the files end the same.
TEST_P(StartStrongColumnWritesTest, AFullDiskLetsTheRecordsBeWrittenOver) {
    const Outcome asGoing = CheckedOnAFullDisk(false, false);
    ASSERT_FALSE(HasFailure());
    Afresh();
    const Outcome held = CheckedOnAFullDisk(true, false);
    ExpectSameOutcome(asGoing, held);
    EXPECT_GT(held.result, 0) << "the check did not pass to its storey factors";
    EXPECT_EQ(held.raised, 0);
    EXPECT_TRUE(held.error.empty()) << held.error;
}

// A column file short of a record on the disk: the storey factors' last
// record needs room, and a full disk fails their write-back, which is told
// where it was (the failure raised out of the runs, before the columns'
// second design), not by a later write.
TEST_P(StartStrongColumnWritesTest, AFullDiskIsToldWhereItWasTold) {
    const Outcome asGoing = CheckedOnAFullDisk(false, true);
    ASSERT_FALSE(HasFailure());
    Afresh();
    const Outcome held = CheckedOnAFullDisk(true, true);
    ExpectSameOutcome(asGoing, held);
    EXPECT_TRUE(held.raised != 0 || held.result == StrongColumnRunError) << "the full disk was not told";
}

INSTANTIATE_TEST_SUITE_P(Variants, StartStrongColumnWritesTest,
                         ::testing::Values(Variant{"HighDuctilityDemo", HighDuctility(demo::BuildingSpec{})},
                                           Variant{"SpecialMembersDemo", SpecialMembers()},
                                           Variant{"EightStoreys5x4",
                                                   HighDuctility(demo::BuildingSpec{8, 5, 4, 5.0, 4.0, 3.0})}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
