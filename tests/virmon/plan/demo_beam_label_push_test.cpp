// The demo's beam labels pushed along their beams: the mark is the line
// member's own-height field of its ".BEA" record, not the member
// performance code that the assessment writes a few bytes further on.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_records.h"

namespace virmon {
namespace {

class DemoBeamLabelPush : public plantest::PlanTest {
protected:
    void TearDown() override {
        ForgetPlanRecords();
        plantest::PlanTest::TearDown();
        rt::CloseAll();
    }
    // x of the label `text`, or NaN when it is not drawn.
    double LabelX(const std::string& text) {
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == text) return r.coords[0];
        return std::nan("");
    }
    double DrawnWith(std::int32_t beam, std::int16_t ownHeight, std::int16_t performance, const std::string& text) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, beam, r);
        r.Set(model::masonry_fields::OwnHeightFlag, ownHeight);
        r.Set(model::BeamRecord::MemberPerformance, performance);
        rt::Put(model::BeamFileNo, beam, r);
        ForgetPlanRecords();
        rec.Clear();
        DrawMemberMarks(model::Model.BeamTable[beam].Number / model::Model.BeamDivisor);
        return LabelX(text);
    }
    testing_support::TempFolder folder;
};

TEST_F(DemoBeamLabelPush, TheOwnHeightMarkPushesTheLabelNotThePerformanceCode) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::RefreshHelperCopies();
    model::PreparedMembers = model::PreparedMemberState{};
    model::PrepareElementRecords();
    MarkBeamsWithResults();
    const model::ProjectModel& m = model::Model;
    // A plain beam drawn from left to right along a second-family axis.
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= m.BeamCount && beam == 0; ++i) {
        const model::BeamEntry& e = m.BeamTable[i];
        if (e.LineAxis > 2000 && PlanBeamRecord(i).PanelRecord == 0 && e.V16 == 0 &&
            common::AxisCrossX(e.LineAxis, e.EndAxis) > common::AxisCrossX(e.LineAxis, e.StartAxis))
            beam = i;
    }
    ASSERT_GT(beam, 0);
    ASSERT_EQ(m.BeamDivisor, 100);
    const std::string text = "K" + std::to_string(m.BeamTable[beam].Number);
    plan.AttachRecorder(&rec);
    plantest::SetView(20, 0.5, 0.5);

    // At 20 px/m with beam numbers below 1000 per storey the label sits
    // fs = 0.15 * 20 = 3 px along the beam from its middle; a pushed one
    // nearest(4 * 3) = 12 px further, towards the start of a beam at angle
    // 0 (u = -90 degrees). The beam is 5 m = 100 px long: 100 / 3 >= 12.
    const double plain = DrawnWith(beam, 0, 0, text);
    ASSERT_FALSE(std::isnan(plain));
    EXPECT_DOUBLE_EQ(DrawnWith(beam, 0, 3, text), plain) << "a performance code pushes nothing";
    EXPECT_DOUBLE_EQ(DrawnWith(beam, 1, 0, text), plain - 12);
}

}  // namespace
}  // namespace virmon
