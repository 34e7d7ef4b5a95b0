// The demo's beam labels on the storey plan: a beam-table member whose
// ".BEA" record names a wall panel is labelled "P", a plain beam "K", once
// the start-up has marked the beams that have analysis records. Without
// the mark the records are not read and every beam keeps "K".

#include <gtest/gtest.h>

#include <string>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_records.h"

namespace virmon {
namespace {

class DemoPanelBeamLabels : public plantest::PlanTest {
protected:
    void TearDown() override {
        ForgetPlanRecords();
        plantest::PlanTest::TearDown();
        rt::CloseAll();
    }
    bool Shown(const std::string& text) {
        for (const std::string& t : rec.Texts())
            if (t == text) return true;
        return false;
    }
    testing_support::TempFolder folder;
};

TEST_F(DemoPanelBeamLabels, APanelBeamIsLabelledPOnceItsRecordIsMarked) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::RefreshHelperCopies();
    model::PreparedMembers = model::PreparedMemberState{};
    model::PrepareElementRecords();
    const model::ProjectModel& m = model::Model;
    // A panel beam and a plain beam of one storey, from their records.
    std::int32_t panel = 0, plain = 0;
    for (std::int32_t i = 1; i <= m.BeamCount && (panel == 0 || plain == 0); ++i) {
        const bool isPanel = PlanBeamRecord(i).PanelRecord > 0;
        if (isPanel && panel == 0) panel = i;
        if (!isPanel && plain == 0 && panel != 0 && m.BeamTable[i].Number / m.BeamDivisor ==
                                                       m.BeamTable[panel].Number / m.BeamDivisor)
            plain = i;
    }
    ASSERT_GT(panel, 0);
    ASSERT_GT(plain, 0);
    const std::int32_t storey = m.BeamTable[panel].Number / m.BeamDivisor;
    const std::string panelNumber = std::to_string(m.BeamTable[panel].Number);
    const std::string plainNumber = std::to_string(m.BeamTable[plain].Number);
    plan.AttachRecorder(&rec);
    plantest::SetView(20, 0.5, 0.5);

    DrawMemberMarks(storey);
    std::string all;
    for (const std::string& t : rec.Texts()) all += t + "|";
    EXPECT_TRUE(Shown("K" + panelNumber)) << "before the mark the record is not read: " << all;

    MarkBeamsWithResults();
    for (std::int32_t i = 1; i <= m.BeamCount; ++i) EXPECT_EQ(PlanMembers.Beams[i].ResultFlag, 1) << i;
    EXPECT_EQ(PlanMembers.Beams[m.BeamCount + 1].ResultFlag, 0);
    rec.Clear();
    DrawMemberMarks(storey);
    EXPECT_TRUE(Shown("P" + panelNumber));
    EXPECT_FALSE(Shown("K" + panelNumber));
    EXPECT_TRUE(Shown("K" + plainNumber));

    // Without the beam records nothing is marked.
    rt::CloseAll();
    MarkBeamsWithResults();
    EXPECT_EQ(PlanMembers.Beams[panel].ResultFlag, 0);
}

}  // namespace
}  // namespace virmon
