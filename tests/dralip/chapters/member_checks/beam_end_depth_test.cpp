// The depth at a run's end carried by a beam, on the demo building's beam
// 46, whose start rests on beam 36 running through the joint and whose end
// stands on a column.

#include <cmath>
#include <functional>
#include <vector>

#include "../../print_fixture.h"
#include "dralip/chapters/member_checks/beam_end_depth.h"
#include "dralip/chapters/member_checks/beam_run.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;

class BeamEndDepthTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        B r;
        rt::Get(model::BeamFileNo, 46, r);
        ASSERT_EQ(r.Get(B::StartColumn), 0);
        ASSERT_EQ(r.Get(B::StartCrossBeam1), 36);
        ASSERT_EQ(r.Get(B::StartCrossBeam2), 36);
        r.Set(B::LeftShear, 1, 3.0f);  // the dead-load shear runs towards the supporting beam
        rt::Put(model::BeamFileNo, 46, r);
    }
    // The depths at the run's two ends, starting from (d1, d2), with the
    // caller's reads of the run's records.
    static std::pair<double, double> Depths(double d1, double d2) {
        member_checks::BeamRunSpan(46, 0);
        rt::Get(model::BeamFileNo, member_checks::BeamRun.RunFirstBeam, model::WorkBuffers.Beam[0]);
        rt::Get(model::BeamFileNo, member_checks::BeamRun.RunLastBeam, model::WorkBuffers.Beam[1]);
        member_checks::BeamEndSupportDepth(46, d1, d2);
        return {d1, d2};
    }
};

struct DepthCase {
    const char* what;
    std::function<void()> edit;
    double d1, expected1;
};

TEST_F(BeamEndDepthTest, OverlapWithTheSupportingBeam) {
    auto& table = model::Model.BeamTable;
    const model::BeamEntry own = table[46], girder = table[36];
    const double overlap = rt::RoundEven(std::min<double>(own.StartLevel, girder.StartLevel) -
                                         std::max<double>(own.StartLevel - own.Depth, girder.StartLevel - girder.Depth));
    ASSERT_GT(overlap, 10);
    const std::vector<DepthCase> cases = {
        {"the overlap limits a deeper section", [] {}, 200, overlap},
        {"a depth below the overlap stays", [] {}, overlap - 5, overlap - 5},
        {"a girder 20 cm lower overlaps 20 cm less",
         [&] {
             table[36].StartLevel -= 20;
             table[36].EndLevel -= 20;
         },
         200, overlap - 20},
        {"beams that do not overlap leave 10 cm",
         [&] {
             table[36].StartLevel -= 500;
             table[36].EndLevel -= 500;
         },
         200, 10},
        {"a column at the end keeps the depth",
         [] {
             B r;
             rt::Get(model::BeamFileNo, 46, r);
             r.Set(B::StartColumn, std::int16_t{26});
             rt::Put(model::BeamFileNo, 46, r);
         },
         200, 200},
        {"a shear away from the support keeps the depth",
         [] {
             B r;
             rt::Get(model::BeamFileNo, 46, r);
             r.Set(B::LeftShear, 1, -3.0f);
             rt::Put(model::BeamFileNo, 46, r);
         },
         200, 200},
    };
    B saved;
    rt::Get(model::BeamFileNo, 46, saved);
    for (const DepthCase& c : cases) {
        c.edit();
        const auto [d1, d2] = Depths(c.d1, 77);
        EXPECT_EQ(d1, c.expected1) << c.what;
        EXPECT_EQ(d2, 77) << c.what << " (the end stands on a column)";
        table[36] = girder;
        rt::Put(model::BeamFileNo, 46, saved);
    }
}

// Worked by hand on the demo: beam 46 (storey 3, at 9 m; 50 deep, level 0
// at both ends) starts at the joint (5, 0) of axes 1002 and 2001, on beam 36
// of axis 2001 (storey 3, 50 deep). T = 0, H = 50, D = 50, so w = min(0, L)
// − max(−50, L − 50).
// - A sloped girder (ends more than 10 cm apart) moved to start on axis 1001:
//   P1 = (0, 0), P2 = (10, 0), V = 10, W = |P1 J| = 5; levels 0 and −40 give
//   L = 0 + (−40 − 0) x 5 / 10 = −20 and w = −20 + 50 = 30.
// - The same girder on storey 2 (at 6 m), levels 300 and 260: L = 280 +
//   (6 − 9) x 100 = −20, w = 30 again (without the storey term L = 280 and
//   no overlap: 10).
// - A level girder (5 and 0, 5 cm apart) on storey 2 keeps L = 5 without the
//   storey term: w = 0 − max(−50, −45) = 45.
// - A sloped girder of no plan length (both ends on axis 1002): V = 1 and W =
//   0, so L = 0 and w = 50.
// - A beam in line before the start (beam 45 named as the previous segment)
//   whose end level lies 30 cm off, more than H/2 = 25: no continuation, the
//   girder limits the depth to 50; 20 cm off it continues the run and the
//   depth stays.
TEST_F(BeamEndDepthTest, SlopedGirdersStoreysAndBeamsInLine) {
    auto& table = model::Model.BeamTable;
    const model::BeamEntry girder = table[36], inLine = table[45];
    ASSERT_EQ(table[46].Number, 312);
    ASSERT_EQ(girder.Number, 302);
    ASSERT_EQ(table[46].StartLevel, 0);
    ASSERT_EQ(table[46].Depth, 50);
    ASSERT_EQ(girder.Depth, 50);
    ASSERT_EQ(girder.LineAxis, 2001);
    ASSERT_EQ(table[46].LineAxis, 1002);
    ASSERT_EQ(table[46].StartAxis, 2001);
    const auto slope = [&](std::int32_t number, std::int16_t startAxis, std::int16_t endAxis, float level1, float level2) {
        return [&table, number, startAxis, endAxis, level1, level2] {
            table[36].Number = number;
            table[36].StartAxis = startAxis;
            table[36].EndAxis = endAxis;
            table[36].StartLevel = level1;
            table[36].EndLevel = level2;
        };
    };
    const auto previous = [&](float endLevel) {
        return [&table, endLevel] {
            table[45].EndLevel = endLevel;
            B r;
            rt::Get(model::BeamFileNo, 46, r);
            r.Set(B::PreviousSpan, std::int16_t{45});
            rt::Put(model::BeamFileNo, 46, r);
        };
    };
    const std::vector<DepthCase> cases = {
        {"a sloped girder's level where it passes the joint", slope(302, 1001, 1003, 0, -40), 200, 30},
        {"a sloped girder of another storey", slope(202, 1001, 1003, 300, 260), 200, 30},
        {"a level girder of another storey", slope(202, 1001, 1003, 5, 0), 200, 45},
        {"a sloped girder of no plan length", slope(302, 1002, 1002, 0, -40), 200, 50},
        {"a beam in line 30 cm off", previous(30), 200, 50},
        {"a beam in line 20 cm off", previous(20), 200, 200},
    };
    B saved;
    rt::Get(model::BeamFileNo, 46, saved);
    for (const DepthCase& c : cases) {
        c.edit();
        const auto [d1, d2] = Depths(c.d1, 77);
        EXPECT_EQ(d1, c.expected1) << c.what;
        EXPECT_EQ(d2, 77) << c.what;
        table[36] = girder;
        table[45] = inLine;
        rt::Put(model::BeamFileNo, 46, saved);
    }
}

}  // namespace
}  // namespace dralip::test
