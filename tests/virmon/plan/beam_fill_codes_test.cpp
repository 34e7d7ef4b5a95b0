// The fill of a beam's body on the storey plan: by its ".BEA" record and its
// flags, its steel profile, a masonry panel's material and further line
// members.

#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_records.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/polygon_fills.h"

namespace virmon {
namespace {

using namespace plantest;

class BeamFillCodes : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetView(40, 1, 1);
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        ForgetPlanRecords();
        PlanTest::TearDown();
    }
    // The colour inside a square filled with (pen, fill) = (code, code), as
    // the second pass fills a body.
    gui::Color ByHand(std::int32_t code) {
        plan.Cls();
        auto& q = Sheets.ScreenPoints;
        q[0] = {300, 200};
        q[1] = {340, 200};
        q[2] = {340, 240};
        q[3] = {300, 240};
        q[4] = q[0];
        FillPlanPolygon(4, code, code);
        return plan.GetPixel(320, 220);
    }
    testing_support::TempFolder dir;
};

// Beam 1 on y = 0 from x = 0 to 5, 40 cm wide; the pixel at (2.5, 0.1) lies
// inside its body. The fill code: 9 without a wall-panel record, else 8 when
// flag bit 0 is set (reduced stiffness), else 6; 14 for any steel profile. A
// wall panel of material kind 6 (masonry) is filled in plan colour 13; a
// further line member (past the beams proper) in code 23.
TEST_F(BeamFillCodes, TheBodysFillFollowsItsRecordFlagsProfileAndMaterial) {
    struct Case {
        const char* what;
        std::int16_t panelRecord;
        std::int16_t flags, profile;
        bool masonry, further;
        std::int32_t code;  // 0: plan colour 13
    };
    const Case cases[] = {
        {"no panel record", 0, 1, 0, false, false, 9},
        {"panel record, flag bit 0", 1, 1, 0, false, false, 8},
        {"panel record, flag bit 0 clear", 1, 2, 0, false, false, 6},
        {"steel profile", 0, 0, 1, false, false, 14},
        {"steel profile with a panel record", 1, 1, 1, false, false, 14},
        {"masonry panel", 1, 0, 0, true, false, 0},
        {"further line member", 1, 1, 0, false, true, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Close(model::BeamFileNo);
        ResetAll();
        SetUp();
        SetBeam(1, 1, 2001, 1001, 1002, 40, 60);
        model::BeamRecord r;
        r.Set(model::BeamRecord::PanelRecord, c.panelRecord);
        rt::Put(model::BeamFileNo, 1, r);
        ForgetPlanRecords();
        Model.BeamTable[1].V25 = c.flags;
        Model.BeamTable[1].ProfileNumber = c.profile;
        if (c.masonry) {
            Model.BeamTable[1].V15 = 1;
            Model.BeamTable[1].MaterialNumber = 2;
            Model.MaterialTable[2].SteelClass = 6;
        }
        if (c.further) Model.BeamCount = 0;
        BuildBeamList(1);
        DrawPlanBeams();
        const gui::Color drawn = plan.GetPixel(static_cast<int>(ToPixelX(2.5)), static_cast<int>(ToPixelY(0.1)));
        const std::int32_t code = c.code != 0 ? c.code : static_cast<std::int32_t>(PlanColour(13));
        EXPECT_EQ(drawn, ByHand(code));
    }
}

}  // namespace
}  // namespace virmon
