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

}  // namespace
}  // namespace dralip::test
