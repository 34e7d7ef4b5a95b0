// The wall panel strip: its loads over the slices, the seismic increment,
// the end actions of each support type and the span moment; and the
// start-up pass that stores them in the panels' beam records of the demo's
// basement walls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/building/strip_analysis.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;

StripSoil Soil(int code = 6, int options = 0) {
    StripSoil s;
    s.Soil.Gamma = 1.8;
    s.Soil.FrictionDeg = 30;
    s.Soil.SeismicCode = code;
    s.Soil.WallOptions = options;
    s.Soil.SoilFactor = 1.4;
    s.Soil.Sds = 0.8;
    s.Soil.A0 = 0.4;
    s.Soil.Importance = 1;
    s.Pressure = EarthPressureOf(s.Soil);
    return s;
}

PanelStrip Collect(const std::vector<PanelLoad>& loads, double H = 3, double top = 0, const StripSoil& soil = Soil()) {
    model::ResultFiles = model::ResultFileState{};
    PanelStrip s;
    const bool any = CollectPanelLoads(1, VM{}, B{}, H, top, loads, soil, s);
    EXPECT_EQ(any, !s.Loads.empty());
    return s;
}

PanelLoad Load(double z0, double c, double q1, double q2, int source = 0) {
    PanelLoad l;
    l.A = z0;
    l.B = c;
    l.P1 = q1;
    l.P2 = q2;
    l.K = source;
    return l;
}

TEST(StripAnalysisTest, AUniformLoadBetweenPanelsGivesTheFixedEndValues) {
    const double H = 3, q = 2, f = 1.4;
    PanelStrip s = Collect({Load(0, H, q, q)}, H);
    double total = 0;
    for (int k = 1; k <= 50; ++k) total += s.StaticLoads[static_cast<std::size_t>(k)];
    EXPECT_NEAR(total, f * q * H, 1e-9);
    StripEnds e = PanelEndActions(0, H, s.StaticLoads);
    EXPECT_NEAR(e.TopMoment, f * q * H * H / 12, 0.01 * f * q * H * H / 12);
    EXPECT_NEAR(e.BottomMoment, f * q * H * H / 12, 0.01 * f * q * H * H / 12);
    EXPECT_NEAR(e.TopShear, f * q * H / 2, 0.03 * f * q * H / 2);
    EXPECT_NEAR(e.BottomShear, f * q * H / 2, 0.03 * f * q * H / 2);
    EXPECT_NEAR(e.TopShear + e.BottomShear, f * q * H, 1e-9);
    // The span moment between two fixed ends: qH²/24, and the sweep's step
    // (each slice's moment taken before its load) adds qH dz / 4.
    const double step = f * q * H * (H / 50) / 4;
    EXPECT_NEAR(PanelSpanMoment(e, s.StaticLoads, H), f * q * H * H / 24 + step, 0.01 * f * q * H * H / 24);
    // Simply supported: qH²/8 in the span, no end moments.
    StripEnds simple = PanelEndActions(5, H, s.StaticLoads);
    EXPECT_EQ(simple.TopMoment, 0);
    EXPECT_NEAR(PanelSpanMoment(simple, s.StaticLoads, H), f * q * H * H / 8 + step, 0.01 * f * q * H * H / 8);
}

TEST(StripAnalysisTest, ALineLoadIsSplitBetweenTheTwoStations) {
    const double H = 5, dz = H / 50, P = 3, f = 1.4;
    const int k = 20;
    // Just above station z_k: 1.5 times to slice k, -0.5 times to slice k - 1.
    PanelStrip above = Collect({Load(k * dz - 1e-9, 0, P, P)}, H);
    EXPECT_NEAR(above.StaticLoads[k], 1.5 * f * P, 1e-6);
    EXPECT_NEAR(above.StaticLoads[k - 1], -0.5 * f * P, 1e-6);
    // Just below station z_(k-1): half to each.
    PanelStrip below = Collect({Load((k - 1) * dz + 1e-9, 0, P, P)}, H);
    EXPECT_NEAR(below.StaticLoads[k], 0.5 * f * P, 1e-6);
    EXPECT_NEAR(below.StaticLoads[k - 1], 0.5 * f * P, 1e-6);
    // Loads that the strip does not take.
    EXPECT_TRUE(Collect({Load(H, 0, P, P)}, H).Loads.empty());
    EXPECT_TRUE(Collect({Load(-1, 0, P, P)}, H).Loads.empty());
}

TEST(StripAnalysisTest, ALoadPastThePanelBottomIsCutWithItsIntensityAtTheCut) {
    // The part inside the panel keeps the load's slope: a soil triangle from 0
    // to 8 over 3 m stands at 0 + 8 x 0.5 / 3 = 1.333 at the bottom of a 0.5 m
    // panel, and the panel takes 1.4 x 1.333 x 0.5 / 2 = 0.4667 (not the
    // 1.4 x 8 x 0.5 / 2 = 2.8 of the whole triangle squeezed into the panel).
    const struct {
        const char* name;
        double H, z0, c, q1, q2;
        double total;  // factored load inside the panel, by hand
        double last;   // factored load of slice 50, by hand
    } cases[] = {
        {"triangle from the top", 0.5, 0, 3, 0, 8, 0.466667, 1.4 * (8.0 / 3) * 0.495 * 0.01},
        {"uniform from 0.2 m", 0.5, 0.2, 5, 2, 2, 1.4 * 2 * 0.3, 1.4 * 2 * 0.01},
        // From 1 m above the top, 2 to 8 over 3 m: 6 at the bottom of a 1 m
        // panel; the part above the top goes to slice 1: 1.4 x (2 + 6) / 2 x 2.
        {"from above the top", 1, -1, 3, 2, 8, 11.2, 1.4 * (2 + 2 * 1.99) * 0.02},
        {"ending at the bottom", 0.5, 0, 0.5, 1, 3, 1.4 * 2 * 0.5, 1.4 * (3 - 0.01 * 4 / 2) * 0.01},
    };
    for (const auto& c : cases) {
        const PanelStrip s = Collect({Load(c.z0, c.c, c.q1, c.q2)}, c.H);
        double total = 0;
        for (int k = 1; k <= 50; ++k) total += s.StaticLoads[static_cast<std::size_t>(k)];
        EXPECT_NEAR(total, c.total, 1e-5) << c.name;
        EXPECT_NEAR(s.StaticLoads[50], c.last, 1e-9) << c.name;
        // The list keeps the load as the table gives it.
        ASSERT_EQ(s.Loads.size(), 1u) << c.name;
        EXPECT_EQ(s.Loads[0].B, c.c) << c.name;
    }
    // Simply supported under the cut triangle (0 to 1.333 over 0.5 m): the
    // bottom reaction is two thirds of the load, and a little more as each
    // slice acts at its lower station, half a slice (0.005 m) down.
    const PanelStrip t = Collect({Load(0, 3, 0, 8)}, 0.5);
    EXPECT_NEAR(PanelEndActions(5, 0.5, t.StaticLoads).BottomShear, 0.466667 * (2.0 / 3 + 0.005 / 0.5), 5e-4);
}

TEST(StripAnalysisTest, TheSeismicIncrementOfWaterSoilAndTheLastLoad) {
    const double H = 3, dz = H / 50, top = 6;
    const StripSoil soil = Soil();
    // Water 1 m below the top: nothing down to 1 m + dz, then growing with sqrt(u).
    PanelStrip water = Collect({Load(1, 2, 1, 3, 1)}, H, top, soil);
    const double Hr = top - 1;
    for (int k = 1; k <= 50; ++k) {
        const double z = k * dz;
        const double expect = z > 1 + dz ? dz * 7.0 / 8.0 * 0.4 * 0.8 * std::sqrt((z - 1) * Hr) : 0;
        EXPECT_NEAR(water.SeismicLoads[static_cast<std::size_t>(k)], expect, 1e-9) << k;
    }
    // Two loads: the increment is the second one's, with the retained
    // height as the first left it.
    PanelStrip two = Collect({Load(1, 2, 1, 3, 1), Load(0.5, 1, 1, 1, 1)}, H, top, soil);
    for (int k = 1; k <= 50; ++k) {
        const double z = k * dz;
        const double expect = z > 0.5 + dz ? dz * 7.0 / 8.0 * 0.4 * 0.8 * std::sqrt((z - 0.5) * (Hr - 0.5)) : 0;
        EXPECT_NEAR(two.SeismicLoads[static_cast<std::size_t>(k)], expect, 1e-9) << k;
    }
    // Under the codes with Sds and bit 0 clear, soil from the top gives
    // the same increment in every slice.
    PanelStrip uniform = Collect({Load(0, H, 2, 2, 0)}, H, top, soil);
    for (int k = 1; k <= 50; ++k)
        EXPECT_NEAR(uniform.SeismicLoads[static_cast<std::size_t>(k)], dz * 0.4 * 0.8 * 1.8 * top, 1e-9) << k;
    // A load starting at or below the retained height leaves no increment.
    PanelStrip deep = Collect({Load(2, 0.5, 1, 1, 1)}, H, 1.5, soil);
    for (int k = 1; k <= 50; ++k) EXPECT_EQ(deep.SeismicLoads[static_cast<std::size_t>(k)], 0) << k;
}

TEST(StripAnalysisTest, SupportTypesAndTheCantilever) {
    const struct {
        int upper, lower, slab1, slab2, type;
    } cases[] = {{3, 4, 0, 0, 0}, {0, 4, 7, 0, 1}, {0, 4, 0, 7, 1}, {0, 4, 0, 0, 3}, {3, 0, 0, 0, 2}, {0, 0, 5, 5, 5}};
    for (const auto& c : cases) EXPECT_EQ(PanelSupportType(c.upper, c.lower, c.slab1, c.slab2), c.type);
    const double H = 3;
    PanelStrip s = Collect({Load(0, H, 2, 2)}, H);
    StripEnds e = PanelEndActions(3, H, s.StaticLoads);
    EXPECT_EQ(e.TopMoment, 0);
    EXPECT_GT(e.BottomMoment, 0);
    EXPECT_NEAR(e.TopShear, -e.BottomMoment / H, 1e-9);
    EXPECT_EQ(PanelSpanMoment(e, s.StaticLoads, H), 0);
}

// ---- The start-up pass on the demo's basement walls -------------------------

class PanelSoilResultsTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--panel-walls", "--basement-walls"}));
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::PrepareElementRecords();
        LoadProjectValues();
        BuildingChecks = BuildingCheckState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }
};

TEST_F(PanelSoilResultsTest, LoadedPanelsGetTheirBalancedResults) {
    const std::int32_t count = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(count, 0);
    UpdateBeamWallRecords();
    EXPECT_EQ(BuildingChecks.BeamWallUpdateRuns, 1);
    const PanelLoadIndex loads = PanelLoadsOfProject();
    int loaded = 0, stacked = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        VM w;
        rt::Get(model::PanelFileNo, i, w);
        const std::int32_t r = w.Get(VM::PanelLink);
        const model::BeamEntry& e = model::Model.BeamTable[r];
        B b;
        rt::Get(model::BeamFileNo, r, b);
        if (loads.count(e.Number) == 0 || e.Depth == 0) {
            // No lateral load: its soil entries are cleared.
            EXPECT_EQ(b.Get(B::LeftMoment, 8), 0) << i;
            EXPECT_EQ(b.Get(B::LeftMoment, 22), 0) << i;
            continue;
        }
        ++loaded;
        EXPECT_FLOAT_EQ(b.Get(B::SoilResultsGiven), 0.222f) << i;
        EXPECT_GT(b.Get(B::LeftMoment, 22), 0) << i;
        if (b.Get(B::EndCondition) == 3) {
            EXPECT_FLOAT_EQ(b.Get(B::SpanMoment), 0.0001f) << i;
        }
        // A loaded panel on a loaded panel: equal moments at their joint.
        const std::int32_t below = w.Get(VM::MemberBelow);
        if (below < 1 || below > count) continue;
        VM wb;
        rt::Get(model::PanelFileNo, below, wb);
        const model::BeamEntry& eb = model::Model.BeamTable[wb.Get(VM::PanelLink)];
        if (loads.count(eb.Number) == 0 || eb.Depth == 0) continue;
        B bb;
        rt::Get(model::BeamFileNo, wb.Get(VM::PanelLink), bb);
        EXPECT_NEAR(b.Get(B::RightMoment, 8), bb.Get(B::LeftMoment, 8), 1e-4) << i;
        ++stacked;
    }
    EXPECT_GT(loaded, 0);
    (void)stacked;
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

class DefaultDemoPanelsTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::PrepareElementRecords();
        LoadProjectValues();
        BuildingChecks = BuildingCheckState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }
};

// The default demo: soil on the ten basement panels (water too on the first),
// no lateral load on the shear-wall panels above them. The panels' rows are
// beam rows 50 cm deep, so each strip is 0.5 m high.
TEST_F(DefaultDemoPanelsTest, TheBasementPanelsStoreTheirStripsAndThePanelsAboveStayUnmarked) {
    UpdateBeamWallRecords();
    const PanelLoadIndex loads = PanelLoadsOfProject();
    const std::int32_t count = model::ResultFiles.PanelRecordCount;
    const std::int32_t divisor = model::Model.BeamDivisor > 0 ? model::Model.BeamDivisor : 100;
    int loaded = 0, propped = 0, underWall = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        VM w;
        rt::Get(model::PanelFileNo, i, w);
        const std::int32_t r = w.Get(VM::PanelLink);
        const model::BeamEntry& e = model::Model.BeamTable[r];
        B b;
        rt::Get(model::BeamFileNo, r, b);
        const auto own = loads.find(e.Number);
        if (e.Number / divisor != 1) {
            // A shear-wall panel above the basement: no load, entries cleared, not marked.
            EXPECT_TRUE(own == loads.end()) << i;
            EXPECT_NE(b.Get(B::SoilResultsGiven), 0.222f) << i;
            for (const int c : {8, 21, 22}) EXPECT_EQ(b.Get(B::LeftMoment, c), 0) << i << ' ' << c;
            EXPECT_EQ(b.Get(B::RightShear, 8), 0) << i;
            continue;
        }
        ASSERT_TRUE(own != loads.end()) << i;
        ++loaded;
        EXPECT_EQ(e.Depth, 50) << i;
        EXPECT_FLOAT_EQ(b.Get(B::SoilResultsGiven), 0.222f) << i;
        const float staticSpan = b.Get(B::LeftMoment, 22), seismicSpan = b.Get(B::RightMoment, 22);
        EXPECT_GT(staticSpan, 0) << i;
        EXPECT_FLOAT_EQ(b.Get(B::SpanMoment), std::max(staticSpan, seismicSpan)) << i;
        const std::int32_t type = b.Get(B::EndCondition);
        if (w.Get(VM::MemberAbove) > 0) {
            // Fixed under a shear-wall panel that carries no load: that joint
            // is balanced against a panel not analysed, so its moment is 0.
            ++underWall;
            EXPECT_EQ(type, 0) << i;
            EXPECT_EQ(b.Get(B::LeftMoment, 8), 0) << i;
            EXPECT_GT(b.Get(B::RightMoment, 8), 0) << i;
        } else {
            // A slab at the top, the foundation below.
            ++propped;
            EXPECT_EQ(type, 1) << i;
            EXPECT_EQ(b.Get(B::LeftMoment, 8), 0) << i;
        }
        if (own->second.back().K == 1) {
            // The last load is ground water, whose increment needs Sds (0 under this code).
            EXPECT_EQ(b.Get(B::LeftShear, 21), 0) << i;
            EXPECT_EQ(seismicSpan, 0) << i;
        } else {
            EXPECT_GT(seismicSpan, 0) << i;
            EXPECT_LT(seismicSpan, staticSpan) << i;
        }
    }
    EXPECT_EQ(loaded, 10);
    EXPECT_EQ(underWall, 2);
    EXPECT_EQ(propped, 8);
}

// The demo's soil rows run the storey height (3 m, 0.5 to 0.5 + 1.8 x 0.5 x 3
// = 3.2 t/m2) down panels 0.5 m deep: each panel takes the part down to its
// bottom, 0.5 to 0.5 + 2.7 x 0.5 / 3 = 0.95, F x (0.5 + 0.95) / 2 x 0.5 =
// F x 0.3625 with the demo's F of 1.4; the first one adds its ground water
// (0 to 2 over 2 m, 0.5 at 0.5 m): F x 0.125. The two end shears of a panel without a loaded neighbour
// carry that load.
TEST_F(DefaultDemoPanelsTest, TheSoilRowsAreCutAtThePanelBottomOnTheirOwnSlope) {
    const PanelLoadIndex loads = PanelLoadsOfProject();
    const double F = StripSoilOfProject().Soil.SoilFactor;
    ASSERT_NEAR(F, 1.4, 1e-6);
    UpdateBeamWallRecords();
    const std::int32_t count = model::ResultFiles.PanelRecordCount;
    int checked = 0, water = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        VM w;
        rt::Get(model::PanelFileNo, i, w);
        const std::int32_t r = w.Get(VM::PanelLink);
        const auto own = loads.find(model::Model.BeamTable[r].Number);
        if (own == loads.end()) continue;
        const PanelLoad& soil = own->second.front();
        ASSERT_EQ(soil.A, 0) << i;
        ASSERT_FLOAT_EQ(static_cast<float>(soil.B), 3.0f) << i;
        ASSERT_FLOAT_EQ(static_cast<float>(soil.P1), 0.5f) << i;
        ASSERT_FLOAT_EQ(static_cast<float>(soil.P2), 3.2f) << i;
        const bool withWater = own->second.size() == 2;
        water += withWater;
        B b;
        rt::Get(model::BeamFileNo, r, b);
        const double expected = withWater ? 0.6825 : 0.5075;  // 1.4 x 0.4875, 1.4 x 0.3625
        EXPECT_NEAR(b.Get(B::LeftShear, 8) + b.Get(B::RightShear, 8), expected, 1e-5) << i;
        ++checked;
    }
    EXPECT_EQ(checked, 10);
    EXPECT_EQ(water, 1);
}

}  // namespace
}  // namespace virmon
