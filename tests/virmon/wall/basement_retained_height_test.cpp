// The basement wall design's retained soil surface: the climb up the
// soil-retaining panels above, the cut by the deepest load start of the
// topmost panel, and the uniform dynamic pressure it feeds, on the wall stack
// of the basement-walls demo read through the real readers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/wall/basement_wall_design.h"
#include "virmon/wall/basement_wall_loads.h"

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;

class DemoRetainedHeight : public sheettest::SheetTest {
protected:
    void Open(std::vector<std::string> variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
    }
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    // Replaces the panel loads of member `number` by `rows`.
    static void SetPanelLoads(std::int32_t number, const std::vector<model::ExternalLoadEntry>& rows) {
        auto& m = model::Model;
        long n = m.ExternalLoadCount;
        for (long k = 1; k <= n; ++k)
            if (m.ExternalLoadTable[k].Number == number) m.ExternalLoadTable[k].V8 = 0;
        for (const model::ExternalLoadEntry& r : rows) m.ExternalLoadTable[++n] = r;
        m.ExternalLoadCount = static_cast<std::int16_t>(n);
    }
    static void SetSoilWallFlag(int record, std::int8_t flag) {
        VM w;
        rt::Get(model::PanelFileNo, record, w);
        w.Set(VM::PanelExternalLoad, flag);
        rt::Put(model::PanelFileNo, record, w);
    }
    testing_support::TempFolder dir;
};

// Panel 101 (3 m, top at 3 m, wall record 1) under 0.5 m panel 201 (record
// 11, top 6 m) under 0.5 m panel 301 (record 13, top 9 m). Panel 101 carries
// one soil load from a = 0.4 m. Its soil surface is the top of the topmost
// flagged panel reached by climbing from 101 (the climb stops at the first
// panel above without the flag), less the deepest load start of that topmost
// panel only:
//   nothing flagged above               3 - 0.4 = 2.6
//   201 flagged, no load on 201         6 - 0   = 6
//   201 flagged, a load at 0.7 on 201   6 - 0.7 = 5.3 (101's own 0.4 not taken)
//   201 and 301 flagged                 9 - 0   = 9
//   only 301 flagged (201 stops it)     3 - 0.4 = 2.6
// Under a code with Sds and the coefficient method not asked for, the last
// load being soil, every station below a + s = 0.46 m takes
// s x 0.4 x Sds x gamma x Ts = 0.06 x 0.4 x 0.75 x 1.8 x Ts = 0.0324 Ts in
// the seismic set over the unfactored loads (s = 3 / 50, Sds set to 0.75,
// the demo's gamma 1.8): 0.08424, 0.1944, 0.17172, 0.2916, 0.08424; the
// stations at or above 0.46 m (j <= 7, x = 0.42) none.
TEST_F(DemoRetainedHeight, TheSoilSurfaceClimbsTheFlaggedStackAndSetsTheUniformPressure) {
    Open({"--basement-walls", "--code", "TBDY2018"});
    auto& m = model::Model;
    ASSERT_EQ(m.BeamTable[1].Number, 101);
    ASSERT_EQ(m.BeamTable[1].Depth, 300);
    ASSERT_EQ(m.BeamTable[18].Number, 201);
    ASSERT_EQ(m.BeamTable[35].Number, 301);
    ASSERT_NEAR(m.Setting9_3, 1.8, 1e-6);
    m.SpectralAccelerationS = 0.75f;
    const virmon::BasementSoilValues v = virmon::BasementSoilOfProject();
    ASSERT_EQ(v.SeismicCode, 6);
    ASSERT_EQ(v.WallOptions & 1, 0);
    ASSERT_FLOAT_EQ(static_cast<float>(v.Sds), 0.75f);
    BR beam;
    rt::Get(model::BeamFileNo, 1, beam);
    beam.Set(BR::SoilResultsGiven, 0.0f);
    rt::Put(model::BeamFileNo, 1, beam);
    const model::ExternalLoadEntry own{101, 0.4f, 2.6f, 1, 1, 0, 0, 1};
    const model::ExternalLoadEntry upper{201, 0.7f, 0.3f, 1, 1, 0, 0, 1};
    const struct {
        std::int8_t flag201, flag301;
        bool loadOn201;
        double Ts, increment;
    } cases[] = {
        {0, 0, false, 2.6, 0.08424}, {1, 0, false, 6.0, 0.1944}, {1, 0, true, 5.3, 0.17172},
        {1, 1, false, 9.0, 0.2916},  {0, 1, false, 2.6, 0.08424},
    };
    const std::int16_t count = m.ExternalLoadCount;
    for (const auto& c : cases) {
        m.ExternalLoadCount = count;
        SetPanelLoads(101, {own});
        SetPanelLoads(201, c.loadOn201 ? std::vector<model::ExternalLoadEntry>{upper} : std::vector<model::ExternalLoadEntry>{});
        SetPanelLoads(301, {});
        SetSoilWallFlag(1, 1);
        SetSoilWallFlag(11, c.flag201);
        SetSoilWallFlag(13, c.flag301);
        double moment = 0;
        virmon::BasementWallDesign(1, moment, 470);
        const virmon::BasementWallWork& w = virmon::BasementWall;
        const std::string label = std::to_string(c.flag201) + std::to_string(c.flag301) + (c.loadOn201 ? "L" : "-");
        EXPECT_NEAR(w.Tp, 3, 1e-6) << label;
        EXPECT_NEAR(w.Ts, c.Ts, 1e-6) << label;
        ASSERT_FALSE(w.Given) << label;
        ASSERT_EQ(w.Loads, 1) << label;
        for (const int j : {0, 7, 8, 20, 50}) {
            const std::size_t k = static_cast<std::size_t>(j);
            EXPECT_NEAR(w.P2[k] - w.P1[k] / v.SoilFactor, j >= 8 ? c.increment : 0, 1e-6) << label << " station " << j;
        }
    }
}

}  // namespace
