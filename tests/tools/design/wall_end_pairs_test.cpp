// The end bars of a wall-like column and option 32.4 (end bars set in
// pairs), on the wall end-pair demo: the front right column line a wall
// 25 cm thick and 260 cm long along Y, its ".COL" records marked as walls.
// The column run lays it out as a wall: its end zones, then its web.
//
// Worked by hand (cover 3 cm; options 13.5 = 0.001, 13.6 = 0.0015, 13.7 =
// 20 cm, end-zone factors 1 x t and 0.1 x L; the smallest end bar 14 mm,
// 196 / 127.3 = 1.5397 cm2; web bars 10 mm, 0.7855 cm2; the wall's ties
// 10 mm, so the bar spacing S and the leg limit T are 25 cm):
//   the end zone Lez = max(20, 25, 26) = 26 cm, the web 260 - 2 x 26 = 208 cm;
//   each end needs 260 x 25 x 0.001 = 6.5 cm2; the least count
//   (RoundUp((26 - 1.5) / 25) + 1) x 2 = 4; 25 - 2 x 3 = 19 cm is not wider
//   than T, so the pairs start from 4 as well;
//   one at a time: 4 x 1.5397 = 6.16 is short, 5 x 1.5397 = 7.70 holds: 5;
//   in pairs: 4, then 6;
//   the web takes the least of its faces, 0.0015 x 25 x 208 / 2 = 3.9 cm2,
//   with Int(208 / 25) - 1 = 7 bars, 8 where 208 / 8 = 26 passes 25:
//   8 x 0.7855 = 6.28 holds;
//   the whole section: 2 x (5 x 1.5397 + 8 x 0.7855) = 27.96 cm2 against
//   2 x 6.5 + 2 x 5.53 (the web area the design asks for) = 24.05: no more bars.

#include <gtest/gtest.h>

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_wall_end_pairs.h"
#include "tools/startup/demo_probe.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using VR = model::VerticalRebarRecord;

// The bars of every storey's wall after the column run, one line each.
std::string WallBars(int pairs) {
    demo::BuildingSpec s;
    s.wallEndPairs = true;
    s.optionValues = "32.4=" + std::to_string(pairs);
    return Probe(s, [] {
        DesignRuns.RedesignMask = 4;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        std::string out;
        for (int c = 1; c <= model::Model.ColumnCount; ++c) {
            const model::ColumnEntry& e = model::Model.ColumnTable[c];
            if (e.SizeX != demo::WallEndPairThickness || e.SizeY != demo::WallEndPairLength) continue;
            VR r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            EXPECT_EQ(r.Get(VR::TieDiameter), 10) << c;
            out += std::to_string(r.Get(VR::MainBarCount)) + "x" + std::to_string(r.Get(VR::MainBarDiameter)) + " + " +
                   std::to_string(r.Get(VR::WebBarCount)) + "x" + std::to_string(r.Get(VR::WebBarCode)) + "\n";
        }
        return out;
    });
}

TEST(WallEndPairsOnDemo, TheEndBarsOfAWallColumnGoInPairsWithTheOption) {
    EXPECT_EQ(WallBars(0), "5x14 + 8x10\n5x14 + 8x10\n");
    EXPECT_EQ(WallBars(1), "6x14 + 8x10\n6x14 + 8x10\n");
}

}  // namespace
}  // namespace virmon::test
