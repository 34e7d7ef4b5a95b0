// The side a slab's ribs are referred to, by the printer's storey plan and
// by the viewer's rib layout: both name the same beam, the same side and the
// same direction, on a skewed slab and on the demo's ribbed slabs read by the
// real readers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/geometry/axis_lines.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/slab_ribs.h"
#include "dralip/plan/slab_span.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/sheets/sheet_host.h"

namespace dralip::test {
namespace {

using namespace floorfields;

class RibDirectionTwin : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Clear();
        PlanPictureState& s = PlanPicture;
        s.PlanScale = 20;
        s.PlanOffsetX = s.PlanOffsetY = 1;
    }
    void TearDown() override {
        rt::CloseAll();
        Clear();
        PlanTest::TearDown();
    }
    static void Clear() {
        PlanPicture = PlanPictureState{};
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        RibDirection = RibDirectionState{};
        virmon::SheetHost.RibBeam = virmon::SheetHost.RibEdge = 0;
    }
    struct Reference {
        double angle = 0;
        std::int32_t beam = 0, side = 0;
    };
    // The corners 1..4 (a1 x b1, a2 x b1, a2 x b2, a1 x b2) in plan pixels.
    void Corners(std::int32_t slab, double (&x)[5], double (&y)[5]) const {
        const int axes[5][2] = {{0, 0}, {1, 3}, {2, 3}, {2, 4}, {1, 4}};
        const PlanPictureState& s = PlanPicture;
        for (int c = 1; c <= 4; ++c) {
            x[c] = (common::AxisCrossX(SideAxis(slab, axes[c][0]), SideAxis(slab, axes[c][1])) + s.PlanOffsetX) * s.PlanScale;
            y[c] = (common::AxisCrossY(SideAxis(slab, axes[c][0]), SideAxis(slab, axes[c][1])) + s.PlanOffsetY) * s.PlanScale;
        }
    }
    Reference Printer(std::int32_t slab) const {
        double x[5], y[5];
        Corners(slab, x, y);
        SlabSpan.BeamByNumber.Build(model::Model);
        const double a = SlabRibDirection(slab, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
        return {a, RibDirection.RibReferenceBeam, RibDirection.RibReferenceEdge};
    }
    Reference Viewer(std::int32_t slab) const {
        double x[5], y[5];
        Corners(slab, x, y);
        const double a = virmon::SlabSpanForRibs(slab, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
        return {a, virmon::SheetHost.RibBeam, virmon::SheetHost.RibEdge};
    }
};

// A trapezoid 5 m along side 1-2 (y = 0) with a slanted side 3-4 from
// (5, 3) to (0, 4) (y = -0.2 x + 4), sides 4-1 x = 0 and 2-3 x = 5, and a
// beam on side 1-2 only. Corners 1 and 2 are square (y = 0 against x = 0 and
// x = 5), corners 3 and 4 are not: the two square corners name edge A-B,
// which has the beam, so the ribs are referred to side 1-2, its beam and its
// direction, 0 degrees on the plan (P1 -> P2 runs along +x).
// Handing the span routine the corners 1, 4, 3, 2 named the same beam but
// side 4-1 and the direction of P1 -> P4, 90 degrees.
TEST_F(RibDirectionTwin, BothProgramsReferTheRibsOfASkewedSlabToTheBeamSide) {
    model::FloorEntry& f = model::Model.FloorTable[1];
    f.V5 = 2;
    f.V7 = 10, f.V8 = 50;
    f.V9 = static_cast<std::int16_t>(XAxis(1, 0));
    f.V10 = static_cast<std::int16_t>(XAxis(2, 5));
    f.V11 = static_cast<std::int16_t>(YAxis(1, 0));
    f.V12 = static_cast<std::int16_t>(YAxis(2, 4, -0.2f));
    model::Model.FloorCount = 1;
    model::Model.BeamTotal = 1;
    model::BeamEntry& b = model::Model.BeamTable[1];
    b.Number = 4711;
    b.Width = 30;
    b.LineAxis = f.V11;
    b.StartAxis = f.V9;
    b.EndAxis = f.V10;
    EdgeBeam(1, 3) = 1;  // side 1-2
    const Reference p = Printer(1);
    EXPECT_EQ(p.beam, 1);
    EXPECT_EQ(p.side, 1);
    EXPECT_EQ(p.angle, 0);
    const Reference v = Viewer(1);
    EXPECT_EQ(v.beam, p.beam);
    EXPECT_EQ(v.side, p.side);
    EXPECT_NEAR(v.angle, p.angle, 1e-3);
}

// The demo's ribbed slabs (both rib values above 0; --direction-beam gives
// one that names a direction beam), read through the project text reader and
// the slab result copies: each program refers the ribs to the same beam and
// side and gives the same direction, with the direction beam and, once it is
// taken away, from the edge rules (the beam along edge A-B, side 1-2).
TEST_F(RibDirectionTwin, BothProgramsReferTheDemosRibbedSlabsAlike) {
    testing_support::TempFolder folder;
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--direction-beam"}));
    const std::string base = model::Paths.ProjectBasePath;
    rt::Open(model::SlabResultFileNo, base + ".FLO", rt::OpenMode::Random, static_cast<int>(model::SlabResultRecord::Size));
    rt::Open(model::ColumnFileNo, base + ".COL", rt::OpenMode::Random, model::VerticalMemberRecordLength);
    model::ReadStrongColumnAndFloorValues();
    for (const bool directionBeams : {true, false}) {
        int ribbed = 0, fromEdges = 0;
        for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s) {
            model::FloorEntry& f = model::Model.FloorTable[s];
            if (!(f.V7 > 0 && f.V8 > 0)) continue;
            if (!directionBeams) f.V14 = 0, f.V35 = 0;
            ++ribbed;
            const Reference p = Printer(s);
            const Reference v = Viewer(s);
            fromEdges += p.side != 0;
            EXPECT_EQ(p.beam, v.beam) << "slab " << s << " " << directionBeams;
            EXPECT_EQ(p.side, v.side) << "slab " << s << " " << directionBeams;
            EXPECT_NEAR(std::remainder(p.angle - v.angle, 180.0), 0, 1e-3) << "slab " << s << " " << directionBeams;
        }
        EXPECT_GT(ribbed, 0);
        if (!directionBeams) {
            EXPECT_GT(fromEdges, 0);
        }
    }
}

}  // namespace
}  // namespace dralip::test
