// The side strips of a masonry panel on the storey plan: their widths from
// the strip code, exchanged by its sign and by the axis family.

#include <algorithm>
#include <vector>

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

class BeamSideStrips : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        // A 50 cm masonry panel along y = 0 (axis 2001, second family) from
        // x = 0 to x = 5; its record's corners 0.25 m inside the crossings,
        // its faces at y = -0.25 and 0.25.
        SetBeam(1, 1, 2001, 1001, 1002, 50, 60);
        Model.BeamTable[1].V15 = 1;
        Model.BeamTable[1].MaterialNumber = 2;
        Model.MaterialTable[2].SteelClass = 6;
        SetView(40, 1, 1);  // plan (0, 0) at pixel (40, 40)
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        BeamRecord r;
        r.Set(BeamRecord::PanelRecord, std::int16_t{1});
        r.Set(BeamRecord::OutlineStoredX1, 0.25f);
        r.Set(BeamRecord::OutlineStoredY1, -0.25f);
        r.Set(BeamRecord::OutlineStoredX2, 0.25f);
        r.Set(BeamRecord::OutlineStoredY2, 0.25f);
        r.Set(BeamRecord::OutlineStoredX3, 4.75f);
        r.Set(BeamRecord::OutlineStoredY3, -0.25f);
        r.Set(BeamRecord::OutlineStoredX4, 4.75f);
        r.Set(BeamRecord::OutlineStoredY4, 0.25f);
        rt::Put(model::BeamFileNo, 1, r);
        ForgetPlanRecords();
        plan.AttachRecorder(&rec);
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        ForgetPlanRecords();
        PlanTest::TearDown();
    }
    // The pixel rows the strip polygons span: below the axis (y < 40 px) and
    // above it.
    struct Spans {
        double below = 0, above = 0;
    };
    Spans StripSpans() {
        Spans s;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) {
            if (r.coords.size() != 8) continue;
            double lo = 1e9, hi = -1e9;
            for (std::size_t k = 1; k < 8; k += 2) {
                lo = std::min(lo, r.coords[k]);
                hi = std::max(hi, r.coords[k]);
            }
            // A strip runs from a face (30 or 50 px) outwards.
            if (hi <= 30.5 && lo < 30) s.below = hi - lo;
            if (lo >= 49.5 && hi > 50) s.above = hi - lo;
        }
        return s;
    }
    testing_support::TempFolder dir;
};

// Code -1520: sA = Int(1520 / 100) = 15, sB = 20; the sign exchanges them (20,
// 15) and the second-family axis back (15, 20). Strip A lies 0.25 + 0.15 m
// off the axis on the negative side: from y -0.25 to -0.40, 6 px (30 down to
// 24); strip B to 0.25 + 0.20 = 0.45: 8 px (50 to 58). Code +1520 is exchanged
// by the axis family alone: 20 below (8 px), 15 above (6 px).
TEST_F(BeamSideStrips, TheStripCodesSignAndTheAxisFamilyExchangeTheSides) {
    struct Case {
        std::int32_t code;
        double below, above;
    };
    for (const Case& c : {Case{-1520, 6, 8}, Case{1520, 8, 6}}) {
        SCOPED_TRACE(c.code);
        Model.BeamTable[1].V25 = c.code;
        rec.Clear();
        BuildBeamList(1);
        DrawPlanBeams();
        const Spans s = StripSpans();
        EXPECT_NEAR(s.below, c.below, 1) << rec.Dump();
        EXPECT_NEAR(s.above, c.above, 1);
    }
}

}  // namespace
}  // namespace virmon
