// A beam's details on the storey plan take the body corners and the support
// faces from its ".BEA" record: the long edges run between the record's
// corners, and a released end's symbol sits 0.2 m past the record's face.

#include <algorithm>
#include <vector>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"

namespace virmon {
namespace {

using namespace plantest;
using model::BeamRecord;

class BeamDetailsTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        // A 50 cm beam along y = 0 from x = 0 to x = 5; its prepared outline
        // runs from axis crossing to axis crossing.
        SetBeam(1, 1, 2001, 1001, 1002, 50, 60);
        SetView(40, 1, 1);  // plan (0, 0) at pixel (40, 40)
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        ForgetPlanRecords();
        PlanTest::TearDown();
    }
    // The record: the faces trimmed 0.25 m inside the start crossing and
    // 0.25 m inside the end crossing; support faces as given.
    void PutRecord(float faceStart, float faceEnd) {
        BeamRecord r;
        r.Set(BeamRecord::OutlineStoredX1, 0.25f);
        r.Set(BeamRecord::OutlineStoredY1, -0.25f);
        r.Set(BeamRecord::OutlineStoredX2, 0.25f);
        r.Set(BeamRecord::OutlineStoredY2, 0.25f);
        r.Set(BeamRecord::OutlineStoredX3, 4.75f);
        r.Set(BeamRecord::OutlineStoredY3, -0.25f);
        r.Set(BeamRecord::OutlineStoredX4, 4.75f);
        r.Set(BeamRecord::OutlineStoredY4, 0.25f);
        r.Set(BeamRecord::StartSupportInner, faceStart);
        r.Set(BeamRecord::EndSupportInner, faceEnd);
        rt::Put(model::BeamFileNo, 1, r);
        ForgetPlanRecords();
    }
    std::vector<std::vector<double>> LinesIn(gui::Color c) const {
        std::vector<std::vector<double>> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.colour == c) out.push_back(r.coords);
        return out;
    }
    void Draw() {
        plan.Cls();
        rec.Clear();
        BuildBeamList(1);
        DrawPlanBeams();
    }
    testing_support::TempFolder dir;
};

TEST_F(BeamDetailsTest, TheLongEdgesRunBetweenTheRecordsCorners) {
    PutRecord(0, 0);
    plan.AttachRecorder(&rec);
    Draw();
    // By hand, 40 px/m with (0, 0) at pixel 40: x 0.25 -> 50, 4.75 -> 230;
    // y -0.25 -> 30, 0.25 -> 50. The prepared outline would give x 40 to 240.
    const auto white = LinesIn(PlanColour(15));
    ASSERT_EQ(white.size(), 2u);
    std::vector<std::vector<double>> expected = {{50, 30, 230, 30}, {50, 50, 230, 50}};
    auto sorted = white;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
    EXPECT_EQ(sorted, expected);

    // Grey edges of a panel code above 100 follow the same corners.
    Model.BeamTable[1].V24 = 101;
    Draw();
    auto grey = LinesIn(gui::QBColor(8));
    ASSERT_EQ(grey.size(), 2u);
    std::sort(grey.begin(), grey.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
    EXPECT_EQ(grey, expected);
}

TEST_F(BeamDetailsTest, AReleasedEndsSymbolSitsTwentyCentimetresPastTheRecordsSupportFace) {
    // Start face 0.25 m, end face 0.5 m from the axis crossings; both ends
    // pinned (-1000: a circle, no cross).
    PutRecord(0.25f, 0.5f);
    Model.BeamTable[1].V10 = -1000;
    Model.BeamTable[1].V11 = -1000;
    plan.AttachRecorder(&rec);
    Draw();
    // By hand: axis ends at pixels 40 and 240 (y 40), angle 0, centred beam
    // (t = 0), r = nearest(0.05 x 40) = 2. Start: d = (0.25 + 0.2) x 40 = 18
    // -> centre x 58; end: d = (0.5 + 0.2) x 40 = 28 -> 240 - 28 = 212.
    std::vector<std::vector<double>> centres;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle))
        centres.push_back({r.coords[0], r.coords[1], r.coords[2]});
    std::sort(centres.begin(), centres.end());
    const std::vector<std::vector<double>> expected = {{58, 40, 2}, {212, 40, 2}};
    EXPECT_EQ(centres, expected);
}

// The plan's copies of the records follow the result files as last opened:
// after an outside program wrote ".BEA" again and the set was reopened, the
// new support faces are drawn, without a call to forget the copies.
TEST_F(BeamDetailsTest, AReopenedResultSetIsReadAgain) {
    PutRecord(0.15f, 0.15f);
    EXPECT_FLOAT_EQ(PlanBeamRecord(1).FaceStart, 0.15f);
    BeamRecord r;
    rt::Get(model::BeamFileNo, 1, r);
    r.Set(BeamRecord::StartSupportInner, 0.25f);
    rt::Put(model::BeamFileNo, 1, r);
    // Not reopened: the copy stands.
    EXPECT_FLOAT_EQ(PlanBeamRecord(1).FaceStart, 0.15f);
    ++model::ResultFiles.OpenCount;  // what every opening of the set does
    EXPECT_FLOAT_EQ(PlanBeamRecord(1).FaceStart, 0.25f);
}

}  // namespace
}  // namespace virmon
