// Option 20.6, the lap splice in the confinement zone of a column: at 1 the
// dense-tie zone at the column's foot is as long as the anchorage of its
// bars, so the ties of the whole column carry more shear steel per leg and
// the shear demand asks for fewer legs. On the lap-zone tie demo (its first
// column 30 x 30 cm, 3 m high, 12 bars of 26 mm on the governing faces and a
// shear steel demand of 120) the viewer starts with each value of the
// option and gives the column's tie requirement.
//
// Worked by hand (cover 3 cm, so the core is bk = hk = 30 - 2 x 1 = 28 cm;
// one leg of an 8 mm tie counts 0.785 cm2; ties at 15 cm, 10 cm in the
// zones; D = 30 cm):
//   the zone length lc = max(300 / 6, 30, 30) = 50 cm;
//   option 0: lz = 50 + 50 = 100 cm,
//     S = (200 / 30)(0.785 / 15) + (100 / 30)(0.785 / 10) = 0.61056,
//     legs = roundup(120 / 0.61056 / 28) = roundup(7.019) = 8;
//   option 1: the anchorage of a 26 mm bar is 147 cm, lz = 147 + 50 = 197 cm,
//     S = (103 / 30)(0.785 / 15) + (197 / 30)(0.785 / 10) = 0.69516,
//     legs = roundup(120 / 0.69516 / 28) = roundup(6.165) = 7;
// both below the 12 bars per face that cap them.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/helpers/rebar_rules.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_lap_zone_ties.h"
#include "tools/startup/demo_probe.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

std::string TieLegs(int lapZone) {
    demo::BuildingSpec s;
    s.lapZoneTies = true;
    s.optionValues = "20.6=" + std::to_string(lapZone);
    return Probe(s, [] {
        const std::int32_t c = demo::LapZoneTieColumn;
        VM m;
        VR r;
        rt::Get(model::ColumnFileNo, c, m);
        rt::Get(model::VerticalRebarFileNo, c, r);
        const model::ColumnEntry& e = model::Model.ColumnTable[c];
        // The premises of the hand-worked numbers.
        EXPECT_EQ(e.SizeX, 30);
        EXPECT_EQ(e.SizeY, 30);
        EXPECT_FLOAT_EQ(static_cast<float>(e.V22 - e.V23), 3.0f);
        EXPECT_EQ(ColumnTieOptions().Cover, 3);
        EXPECT_EQ(common::AnchorageLength(2.6, e.MaterialNumber, 1, 0), 147);
        EXPECT_EQ(r.Get(VR::ShearSteelArea), demo::LapZoneTieShearDemand);
        const TieRequirement t = ColumnTieRequirement(c, 0.0, m, r, 0);
        return std::to_string(static_cast<int>(ColumnTieOptions().LapZone)) + ": " + std::to_string(t.LegsAcrossB) + "/" +
               std::to_string(t.LegsAcrossH);
    });
}

TEST(LapZoneTiesOnDemo, TheLapSpliceZoneLowersTheLegsTheShearAsksFor) {
    EXPECT_EQ(TieLegs(0), "0: 8/8");
    EXPECT_EQ(TieLegs(1), "1: 7/7");
}

// The lap-zone ties of the user's column settings ("FilizOps") with nothing
// stored: on for a TBDY 2018 project, off for a TDY 2007 one. The settings
// are read at start-up before the project's options, so the code is told
// when the column run takes its tie options, and the take-off and the column
// editor ask the same question.
TEST(LapZoneTiesOnDemo, NothingStoredMeansTheTiesOfTheProjectsCode) {
    for (const auto& [code, on] : {std::pair{6, 1}, std::pair{5, 0}}) {
        demo::BuildingSpec s;
        s.seismicCode = code;
        EXPECT_EQ(Probe(s, [] { return std::to_string(ColumnRun.Ties.StarterBarOption); }), std::to_string(on)) << code;
    }
}

}  // namespace
}  // namespace virmon::test
