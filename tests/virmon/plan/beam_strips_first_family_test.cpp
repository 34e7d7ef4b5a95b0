// The side strips of a masonry panel along a first-family axis: the strip
// code's sign exchanges the two widths and the first family keeps them.

#include <algorithm>

#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_records.h"

namespace virmon {
namespace {

using namespace plantest;
using model::BeamRecord;

class BeamStripsFirstFamily : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetYAxis(1, 0);
        SetYAxis(2, 5);
        // A 50 cm masonry panel along x = 0 (axis 1001) from y = 0 to y = 5.
        // Walking +y, the first face lies at -0.25 along the left normal
        // (-1, 0), i.e. at x = +0.25; the record's corners are 0.25 m inside
        // the crossings: P1/P2 the first/second face at the start, P3/P4 at
        // the end.
        SetBeam(1, 1, 1001, 2001, 2002, 50, 60);
        Model.BeamTable[1].V15 = 1;
        Model.BeamTable[1].MaterialNumber = 2;
        Model.MaterialTable[2].SteelClass = 6;
        SetView(40, 1, 1);  // plan (0, 0) at pixel (40, 40)
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        BeamRecord r;
        r.Set(BeamRecord::PanelRecord, std::int16_t{1});
        r.Set(BeamRecord::OutlineStoredX1, 0.25f);
        r.Set(BeamRecord::OutlineStoredY1, 0.25f);
        r.Set(BeamRecord::OutlineStoredX2, -0.25f);
        r.Set(BeamRecord::OutlineStoredY2, 0.25f);
        r.Set(BeamRecord::OutlineStoredX3, 0.25f);
        r.Set(BeamRecord::OutlineStoredY3, 4.75f);
        r.Set(BeamRecord::OutlineStoredX4, -0.25f);
        r.Set(BeamRecord::OutlineStoredY4, 4.75f);
        rt::Put(model::BeamFileNo, 1, r);
        ForgetPlanRecords();
        plan.AttachRecorder(&rec);
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        ForgetPlanRecords();
        PlanTest::TearDown();
    }
    // The pixel columns the strip polygons span: left of the face at x =
    // -0.25 (30 px) and right of the face at x = +0.25 (50 px).
    struct Spans {
        double left = 0, right = 0;
    };
    Spans StripSpans() {
        Spans s;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) {
            if (r.coords.size() != 8) continue;
            double lo = 1e9, hi = -1e9;
            for (std::size_t k = 0; k < 8; k += 2) {
                lo = std::min(lo, r.coords[k]);
                hi = std::max(hi, r.coords[k]);
            }
            if (hi <= 30.5 && lo < 30) s.left = hi - lo;
            if (lo >= 49.5 && hi > 50) s.right = hi - lo;
        }
        return s;
    }
    testing_support::TempFolder dir;
};

// Code -1520: sA = Int(1520 / 100) = 15, sB = 1520 - 1500 = 20; the minus sign
// exchanges them to sA = 20, sB = 15, and a first-family axis keeps that.
// Strip A is cut at the shifted axis -(wA + sA / 100) = -(0.25 + 0.20) =
// -0.45 m: from x -0.25 to -0.45, (1 - 0.25) * 40 - (1 - 0.45) * 40 = 30 - 22
// = 8 px; strip B at wB + sB / 100 = 0.25 + 0.15 = 0.40 m: 50 to 56, 6 px.
// Code +1520 keeps 15/20: 0.40 m (6 px) on the left, 0.45 m (8 px) on the
// right. (Along a second-family axis the family exchanges them once more.)
TEST_F(BeamStripsFirstFamily, TheMinusSignExchangesTheWidthsAndTheFamilyKeepsThem) {
    struct Case {
        std::int32_t code;
        double left, right;
    };
    for (const Case& c : {Case{-1520, 8, 6}, Case{1520, 6, 8}}) {
        SCOPED_TRACE(c.code);
        Model.BeamTable[1].V25 = c.code;
        rec.Clear();
        BuildBeamList(1);
        DrawPlanBeams();
        const Spans s = StripSpans();
        EXPECT_NEAR(s.left, c.left, 0.5) << rec.Dump();
        EXPECT_NEAR(s.right, c.right, 0.5);
    }
}

}  // namespace
}  // namespace virmon
