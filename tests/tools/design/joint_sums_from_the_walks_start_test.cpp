// The joint shear pass that tells its threads' copies of the beams' bars
// are the file's at the start of its walk (WalkBegins) compares none of them
// again: a beam's bars are summed afresh at the turns of its joints only once
// the walk's own marks have changed them, and the pass writes, from records
// that hold no mark yet, what the serial pass writes. The governing groups
// worked out on the threads are taken only where the check would work them
// out from the same sums and the same choice of ratio.

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tools/startup/high_ductility_variants.h"
#include "tests/support/records_on_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/check_passes.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {
namespace {

using KR = model::BeamRebarRecord;
using VR = model::VerticalRebarRecord;

using Variant = testing_support::DemoVariant;

struct Records {
    std::vector<VR> columns;
    std::vector<KR> beams;
};

struct PassOutcome {
    Records records;
    std::vector<KR> buffers;  // the ".KMX" buffers as the pass leaves them
    std::int32_t jointsTaken = 0, barsTaken = 0;
};

using testing_support::DifferentRecords;

// What the pass is given: the project's options; the bars' yield weighed
// throughout; the other choice of the groups' ratio, made after the threads.
enum class Change { None, BarsYield, EuroRatio };

struct Case {
    const char* name;
    Change change;
};

class JointSumsFromTheWalksStartTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    Records Read() const {
        return {testing_support::TypedRecordsOnFile<VR>(model::VerticalRebarFileNo, model::Model.ColumnTotal),
                testing_support::TypedRecordsOnFile<KR>(model::BeamRebarFileNo, model::Model.BeamCount)};
    }

    void Restore(const Records& r) const {
        for (std::size_t i = 0; i < r.columns.size(); ++i)
            rt::Put(model::VerticalRebarFileNo, static_cast<std::int32_t>(i) + 1, r.columns[i]);
        for (std::size_t k = 0; k < r.beams.size(); ++k)
            rt::Put(model::BeamRebarFileNo, static_cast<std::int32_t>(k) + 1, r.beams[k]);
    }

    // The pass from the records `from`, the member files held as the design
    // run holds them; side by side with the threads through every joint and
    // the walk begun as the pass begins it.
    PassOutcome Pass(const Records& from, bool sideBySide, Change change) {
        Restore(from);
        const JointShearOptions options = JointShear.Options;
        const std::int32_t code = common::Materials.SeismicCodeIndex;
        PassOutcome out;
        {
            const rt::HeldReads hold = model::HoldMemberRecordFiles();
            CheckRuns.JointsSideBySide = sideBySide;
            model::WorkBuffers.BeamRebar[0] = KR{};
            model::WorkBuffers.BeamRebar[1] = KR{};
            LoadJointShearOptions();
            if (change == Change::BarsYield) JointShear.Options.BeamYieldOption = 2;
            std::optional<JointGeometryAhead> ahead;
            if (sideBySide) {
                ahead.emplace(std::min<std::int32_t>(model::Model.ColumnTotal, 15001));
                EXPECT_TRUE(ahead->WaitForTheThreads(60));
                ahead->WalkBegins();
            }
            if (change == Change::EuroRatio) common::Materials.SeismicCodeIndex = code == 2 ? 6 : 2;
            CheckJointShear();
            out.buffers = {model::WorkBuffers.BeamRebar[0], model::WorkBuffers.BeamRebar[1]};
            out.jointsTaken = CheckRuns.JointsTakenAhead;
            out.barsTaken = CheckRuns.JointBarsTakenAhead;
            ahead.reset();
        }
        CheckRuns.JointsSideBySide = true;
        JointShear.Options = options;
        common::Materials.SeismicCodeIndex = code;
        out.records = Read();
        return out;
    }

    // The texts of each column's sheet (command 30) drawn from the records
    // `from` in turn, as in Pass.
    std::vector<std::string> Sheets(const Records& from, bool sideBySide, Change change) {
        Restore(from);
        const JointShearOptions options = JointShear.Options;
        const std::int32_t code = common::Materials.SeismicCodeIndex;
        std::vector<std::string> out;
        {
            const rt::HeldReads hold = model::HoldMemberRecordFiles();
            CheckRuns.JointsSideBySide = sideBySide;
            LoadJointShearOptions();
            if (change == Change::BarsYield) JointShear.Options.BeamYieldOption = 2;
            const std::int32_t members = std::min<std::int32_t>(model::Model.ColumnTotal, 15001);
            std::optional<JointGeometryAhead> ahead;
            if (sideBySide) {
                ahead.emplace(members);
                EXPECT_TRUE(ahead->WaitForTheThreads(60));
                ahead->WalkBegins();
            }
            if (change == Change::EuroRatio) common::Materials.SeismicCodeIndex = code == 2 ? 6 : 2;
            for (std::int32_t i = 1; i <= members; ++i) {
                gui::DrawRecorder rec;
                window->EKR[1].Surface().AttachRecorder(&rec);
                MainState.CurrentMemberNumber = i;
                RunCommand(30);
                window->EKR[1].Surface().AttachRecorder(nullptr);
                std::string texts;
                for (const std::string& t : rec.Texts()) texts += t + "\n";
                out.push_back(std::move(texts));
            }
            ahead.reset();
        }
        CheckRuns.JointsSideBySide = true;
        JointShear.Options = options;
        common::Materials.SeismicCodeIndex = code;
        return out;
    }
};

TEST_P(JointSumsFromTheWalksStartTest, TheWalksMarksAreSeenAndTheRecordsAreThoseOfTheSerialPass) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    // The records as the start leaves them: no joint mark written yet, so
    // that the walk's first marks change bars later joints read.
    const Records start = Read();
    for (const Case c : {Case{"as the run makes it", Change::None}, Case{"the bars' yield weighed", Change::BarsYield},
                         Case{"the other ratio chosen", Change::EuroRatio}}) {
        SCOPED_TRACE(c.name);
        const PassOutcome serial = Pass(start, false, c.change);
        EXPECT_EQ(serial.barsTaken, 0);
        // The walk changes bars of beams at joints after the one it marks.
        EXPECT_NE(DifferentRecords(serial.records.beams, start.beams), 0u);
        const PassOutcome ahead = Pass(start, true, c.change);
        EXPECT_GT(ahead.barsTaken, 0);
        EXPECT_LT(ahead.barsTaken, ahead.jointsTaken);
        EXPECT_EQ(DifferentRecords(serial.records.columns, ahead.records.columns), 0u);
        EXPECT_EQ(DifferentRecords(serial.records.beams, ahead.records.beams), 0u);
        EXPECT_EQ(DifferentRecords(serial.buffers, ahead.buffers), 0u);
    }
    Restore(start);
}

// The sheets of every column drawn within the pass's walk, with its threads
// through every joint, show what the checks without threads show (the
// governing groups, their ratios and the joint's confinement among them),
// the groups' ratio chosen otherwise after the threads worked them out too;
// and that choice, and the bars' yield, tell on the sheets.
TEST_P(JointSumsFromTheWalksStartTest, TheSheetsShowTheGroupsOfTheChecksWithoutThreads) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    const Records start = Read();
    std::vector<std::string> plain;
    for (const Case c : {Case{"as the run makes it", Change::None}, Case{"the bars' yield weighed", Change::BarsYield},
                         Case{"the other ratio chosen", Change::EuroRatio}}) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> serial = Sheets(start, false, c.change);
        const std::vector<std::string> ahead = Sheets(start, true, c.change);
        ASSERT_EQ(serial.size(), ahead.size());
        std::size_t drawn = 0;
        for (std::size_t i = 0; i < serial.size(); ++i) {
            EXPECT_EQ(serial[i], ahead[i]) << "column " << i + 1;
            drawn += !serial[i].empty();
        }
        EXPECT_GT(drawn, 2u);
        if (c.change == Change::None) plain = serial;
        else EXPECT_NE(plain, serial);
    }
    Restore(start);
}
INSTANTIATE_TEST_SUITE_P(Variants, JointSumsFromTheWalksStartTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(),
                                           testing_support::ColumnVarietyDemo(),
                                           testing_support::BeamDetailsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
