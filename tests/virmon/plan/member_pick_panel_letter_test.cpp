// The letter of a beam under the mouse: the first beam found takes "P" from
// its ".BEA" record's panel mark, the second from the beam table's panel
// flag.

#include <string>

#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_geometry.h"
#include "virmon/plan/plan_records.h"

namespace virmon {
namespace {

using namespace plantest;
using model::BeamRecord;

class MemberPickPanelLetter : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetXAxis(3, 10);
        SetYAxis(1, 0);
        SetView(20, 2, 2);  // plan (0, 0) at pixel (40, 40)
        // Two beams along y = 0 over each other: 101 to x = 5, 102 to x = 10.
        SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
        SetBeam(2, 1, 2001, 1001, 1003, 30, 50);
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        ForgetPlanRecords();
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        ForgetPlanRecords();
        PlanTest::TearDown();
    }
    void PanelMark(std::int32_t beam, std::int16_t mark) {
        BeamRecord r;
        r.Set(BeamRecord::PanelRecord, mark);
        rt::Put(model::BeamFileNo, beam, r);
    }
    std::string TextAt(double x, double y) {
        std::int32_t kind = 0, n = 0;
        std::string t;
        ShowMemberUnderCursor(kind, n, static_cast<float>(ToPixelX(x)), static_cast<float>(ToPixelY(y)), t);
        return t;
    }
    testing_support::TempFolder dir;
};

// Each case sets the record's mark and the table's panel flag (V15) against
// each other, so the label shows which one each line followed.
TEST_F(MemberPickPanelLetter, TheFirstBeamReadsItsRecordTheSecondItsTableEntry) {
    struct Case {
        std::int16_t mark1, mark2;
        std::int16_t flag1, flag2;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, 0, 0, "P101 \r  K102"},  // record marks, table flags clear
        {0, 0, 1, 1, "K101 \r  P102"},  // table flags, records unmarked
        {2, 0, 0, 1, "P101 \r  P102"},  // a mark of 2 counts as 1 or more
        {0, 1, 0, 0, "K101 \r  K102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PanelMark(1, c.mark1);
        PanelMark(2, c.mark2);
        ForgetPlanRecords();
        Model.BeamTable[1].V15 = c.flag1;
        Model.BeamTable[2].V15 = c.flag2;
        EXPECT_EQ(TextAt(2, 0.05), c.text);
    }
}

}  // namespace
}  // namespace virmon
