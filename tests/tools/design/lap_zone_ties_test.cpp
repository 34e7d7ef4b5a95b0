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
#include "tools/demo/demo_lap_zone_shear.h"
#include "tools/demo/demo_lap_zone_ties.h"
#include "tools/startup/demo_probe.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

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

// Option 20.6 in the column design run: on the lap-zone shear demo the first
// column (30 x 30 cm, 3 m, no rigid end zones) takes earthquake shears of
// 20.05 t, which the shear step turns into a demand Vd = 39.847 for the
// ties. The design lays out 14 mm bars, three on each face it holds, and
// 8 mm ties. The tie choice tries the spacings from 15 cm down, first with
// the ties of one spacing, then with 10 cm in the zone of dense ties at the
// column's foot.
//
// Worked by hand (the core 30 - 2 x 1 = 28 cm, three legs across it: the
// leg length 84 cm; one 8 mm leg 64 / 127.3 = 0.50275 cm2; the depth 30 cm):
//   the zone lc = max(Int(300 / 6), 50) = 50 cm, the lap zone al = lc (option 0)
//   or the anchorage of the 14 mm bars, 79 cm (option 1); the dense zone
//   Lend = 0 + al + lc = 100 or 129 cm;
//   one spacing s: C(s) = (300 / 30) x 84 x 0.50275 / s = 42.231 x 10 / s;
//   two zones: Cz(s) = 1.40770 x ((300 - Lend) / s + Lend / 10);
//   option 0: C(11) = 38.39 and Cz(11) = 1.4077 x (200 / 11 + 10) = 39.67, both
//     below 39.847, so the ties take 10 cm throughout: C(10) = 42.23;
//   option 1: C(11) = 38.39 but Cz(11) = 1.4077 x (171 / 11 + 12.9) = 40.04
//     (Cz(12) = 38.22 still short): 11 cm in the middle, 10 cm in the zones.
// The cross ties the run lays out for these spacings go with them to ".SMX".
std::string DesignedTies(int lapZone) {
    demo::BuildingSpec s;
    s.lapZoneShear = true;
    s.optionValues = "20.6=" + std::to_string(lapZone);
    return Probe(s, [] {
        const std::int32_t c = demo::LapZoneShearColumn;
        const model::ColumnEntry& e = model::Model.ColumnTable[c];
        // The premises of the hand-worked numbers.
        EXPECT_EQ(e.SizeX, 30);
        EXPECT_EQ(e.SizeY, 30);
        EXPECT_FLOAT_EQ(static_cast<float>(e.V22 - e.V23), 3.0f);
        EXPECT_EQ(common::AnchorageLength(1.4, e.MaterialNumber, 1, 0), 79);
        VM m;
        rt::Get(model::ColumnFileNo, c, m);
        EXPECT_EQ(m.Get(VM::RigidZoneX), 0);
        EXPECT_EQ(m.Get(VM::RigidZoneY), 0);
        DesignRuns.RedesignMask = 4;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        VR r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        EXPECT_NEAR(r.Get(VR::ShearSteelArea), 39.847, 1e-3);
        EXPECT_EQ(r.Get(VR::MainBarDiameter), 14);
        EXPECT_EQ(r.Get(VR::TieDiameter), 8);
        return std::to_string(r.Get(VR::TieSpacing)) + "/" + std::to_string(r.Get(VR::TieSpacingConfined)) + " cross " +
               std::to_string(r.Get(VR::TiePattern)) + " " + std::to_string(r.Get(VR::TieLegCode)) + " " +
               std::to_string(r.Get(VR::ExtraLegsX)) + " " + std::to_string(r.Get(VR::ExtraLegsY));
    });
}

TEST(LapZoneShearOnDemo, TheLapSpliceZoneGivesTheTieSpacingsTheShearAsksFor) {
    const std::string without = DesignedTies(0), with = DesignedTies(1);
    const auto spacings = [](const std::string& t) { return t.substr(0, t.find(' ')); };
    const auto cross = [](const std::string& t) { return t.substr(t.find(' ')); };
    EXPECT_EQ(spacings(without), "10/0") << without;
    EXPECT_EQ(spacings(with), "11/10") << with;
    EXPECT_NE(cross(without), cross(with)) << without << " | " << with;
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
