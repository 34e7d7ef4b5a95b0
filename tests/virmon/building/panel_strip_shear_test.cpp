// The shear check of the wall panels' soil strips at the end of the
// start-up pass, on the default demo's ten basement panels (0.5 m deep,
// loaded by soil and, the first, ground water): a strip within its
// concrete's share keeps its tie record; without a concrete share (every
// concrete class at strength 0, so Vc = 0 under both codes) the strip's
// small excess gives the least count of 4 ties of the record's own
// diameter, or of the default row's when the record's is not 8 to 10 mm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/building/strip_analysis.h"
#include "virmon/startup/project_values.h"
#include "virmon/wall/basement_wall_loads.h"
#include "support/environment.h"

namespace virmon {
namespace {

using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class PanelStripShear : public ::testing::Test {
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
        kept = common::Materials;
        const std::int32_t divisor = model::Model.BeamDivisor > 0 ? model::Model.BeamDivisor : 100;
        for (std::int32_t i = 1; i <= model::ResultFiles.PanelRecordCount; ++i) {
            VM w;
            rt::Get(model::PanelFileNo, i, w);
            if (model::Model.BeamTable[w.Get(VM::PanelLink)].Number / divisor == 1) basement.push_back(i);
        }
    }
    void TearDown() override {
        common::Materials = kept;
        rt::Files.CloseAll();
    }
    // The largest of the four stored end shears of panel i (static and seismic).
    static double DesignShear(std::int32_t i) {
        VM w;
        rt::Get(model::PanelFileNo, i, w);
        B b;
        rt::Get(model::BeamFileNo, w.Get(VM::PanelLink), b);
        return std::max({b.Get(B::LeftShear, 8), b.Get(B::RightShear, 8), b.Get(B::LeftShear, 21), b.Get(B::RightShear, 21)});
    }
    common::MaterialState kept;
    std::vector<std::int32_t> basement;
};

// Each strip carries at most F x 0.3625 + F x 0.125 = 1.4 x 0.4875 = 0.68 t
// of soil and water over its 0.5 m; its concrete share 0.65 x fctd x 100 x
// width / 1000 is many tonnes for any class: no record changes.
TEST_F(PanelStripShear, AStripWithinItsConcreteShareKeepsItsTieRecord) {
    ASSERT_EQ(basement.size(), 10u);
    std::vector<VR> before;
    for (const std::int32_t i : basement) {
        VR r;
        rt::Get(model::PanelRebarFileNo, i, r);
        before.push_back(r);
    }
    UpdateBeamWallRecords();
    for (std::size_t k = 0; k < basement.size(); ++k) {
        EXPECT_LT(DesignShear(basement[k]), 0.7) << basement[k];
        VR after;
        rt::Get(model::PanelRebarFileNo, basement[k], after);
        EXPECT_EQ(std::memcmp(&after, &before[k], sizeof(VR)), 0) << basement[k];
    }
}

// Vc = 0: every loaded strip needs ties. Its excess 1000 x Vd is below
// 680 kg (the demo's strips carry under 0.45 t), and one tie of 8 mm
// (0.5024 cm2) across the 30 cm wall less its two 3 cm covers carries
// Vs = 24 x 0.5024 x 4200 / 1.15 / 100 = 440 kg (TS500; 507 kg under ACI,
// where fyd is the strength itself): round(excess / Vs) + 1 is at most 3,
// raised to 4.
TEST_F(PanelStripShear, WithoutAConcreteShareAStripGetsAtLeastFourTies) {
    ASSERT_EQ(basement.size(), 10u);
    const std::int32_t option = rt::CInt(model::BarLibraries.ColumnDefaultBars[2]);
    const struct {
        int code;             // reinforced-concrete code index: 0 TS500, 3 ACI 318
        std::int16_t stirrup;  // the record's tie diameter
        std::int32_t taken;    // the diameter the ties take; 0: the default row's
    } cases[] = {{0, 8, 8}, {0, 10, 10}, {0, 12, 0}, {3, 8, 8}, {3, 6, 0}};
    const double code = model::Options.Value[22][2];
    for (const std::int32_t i : basement) {
        VM w;
        rt::Get(model::PanelFileNo, i, w);
        ASSERT_EQ(model::Model.BeamTable[w.Get(VM::PanelLink)].Width, 30) << i;
    }
    ASSERT_EQ(model::Options.Value[12][1], 3);
    for (const auto& c : cases) {
        common::Materials = kept;
        for (int k = 0; k <= 10; ++k) common::Materials.ConcreteClassStrength[k] = 0;
        model::Options.Value[22][2] = c.code;
        for (const std::int32_t i : basement) {
            VR r;
            rt::Get(model::PanelRebarFileNo, i, r);
            r.Set(VR::TieDiameter, c.stirrup);
            r.Set(VR::WallTieCount, std::int16_t{0});
            r.Set(VR::WallTieDiameter, std::int16_t{0});
            rt::Put(model::PanelRebarFileNo, i, r);
        }
        UpdateBeamWallRecords();
        for (const std::int32_t i : basement) {
            ASSERT_GT(DesignShear(i), 0) << i;
            VR r;
            rt::Get(model::PanelRebarFileNo, i, r);
            EXPECT_EQ(r.Get(VR::WallTieCount), 4) << c.code << ' ' << c.stirrup << ' ' << i;
            EXPECT_EQ(r.Get(VR::WallTieDiameter), c.taken ? c.taken : option) << c.code << ' ' << c.stirrup << ' ' << i;
        }
    }
    model::Options.Value[22][2] = code;
}

// The static support moment of a propped strip (a slab at its top, the
// foundation below: type 1) gives way to its span: fixed at the bottom
// under a near-uniform load it takes about qH^2/8 against a span moment of
// about 9qH^2/128, and 1.1 x 9/128 = 0.077 is below 1/8, so the stored
// bottom moment is 0.85 of the strip's own; the top stays 0, and the
// seismic moments keep theirs.
TEST_F(PanelStripShear, AProppedStripsSupportMomentGivesWayToItsSpan) {
    const PanelLoadIndex loads = PanelLoadsOfProject();
    const StripSoil soil = StripSoilOfProject();
    int propped = 0;
    struct Strip {
        std::int32_t i;
        StripEnds st, se;
    };
    std::vector<Strip> strips;
    for (const std::int32_t i : basement) {
        VM w;
        rt::Get(model::PanelFileNo, i, w);
        if (w.Get(VM::MemberAbove) > 0) continue;
        const std::int32_t r = w.Get(VM::PanelLink);
        const model::BeamEntry& e = model::Model.BeamTable[r];
        B b;
        rt::Get(model::BeamFileNo, r, b);
        PanelStrip strip;
        const double H = e.Depth / 100.0;
        ASSERT_TRUE(CollectPanelLoads(r, w, b, H, PanelTopLevel(e), loads.at(e.Number), soil, strip)) << i;
        const std::int32_t type = PanelSupportType(w.Get(VM::MemberAbove), w.Get(VM::BottomStorey) == 0 ? 1 : w.Get(VM::MemberBelow),
                                                   b.Get(B::LeftSlab), b.Get(B::RightSlab));
        ASSERT_EQ(type, 1) << i;
        Strip s{i, PanelEndActions(type, H, strip.StaticLoads), PanelEndActions(type, H, strip.SeismicLoads)};
        StripEnds copy = s.st;
        ASSERT_LT(1.1 * PanelSpanMoment(copy, strip.StaticLoads, H), s.st.BottomMoment) << i;
        strips.push_back(s);
    }
    UpdateBeamWallRecords();
    for (const Strip& s : strips) {
        VM w;
        rt::Get(model::PanelFileNo, s.i, w);
        B b;
        rt::Get(model::BeamFileNo, w.Get(VM::PanelLink), b);
        EXPECT_EQ(b.Get(B::LeftMoment, 8), 0) << s.i;
        EXPECT_FLOAT_EQ(b.Get(B::RightMoment, 8), static_cast<float>(0.85 * s.st.BottomMoment)) << s.i;
        EXPECT_FLOAT_EQ(b.Get(B::RightMoment, 21), static_cast<float>(s.se.BottomMoment)) << s.i;
        ++propped;
    }
    EXPECT_EQ(propped, 8);
}

// The concrete's share and the tie count by value, on classes weak enough
// that every strip of the demo (each carrying 0.31 to 0.45 t) needs ties:
// every concrete class 0.04 (root 0.2), every steel class 23, the record's
// ties 8 mm (0.5024 cm2) across 30 - 2 x 3 = 24 cm of a 1 m strip
// (Ac = 3000 cm2).
//   TS500: fctd = 1.106 x 0.2 / 1.5 = 0.147467, Vc = 0.65 x 0.147467 x
//     3000 / 1000 = 0.287560 t; fyd = 23 / 1.15 = 20, Vs = 24 x 0.5024 x
//     20 / 100 = 2.41152 kg.
//   ACI 318: N = 1.4 x 100 + 1.6 x 50 = 220 from the wall record,
//     1 + 220 / 3000 / 0.14 = 1.523810, 0.5376 x 0.2 x 3000 / 1000 x
//     1.523810 = 0.491520; phi 0.6 (entry 5, with a zone coefficient) gives
//     Vc = 0.294912, phi 0.5 (entry 4, zone coefficient 0) Vc = 0.245760;
//     fyd = 23, Vs = 24 x 0.5024 x 23 / 100 = 2.773248 kg.
// The least-loaded strip (0.3166 t) then needs round(29.05 / 2.41152) + 1 =
// 13, round(21.70 / 2.773248) + 1 = 9 and round(70.85 / 2.773248) + 1 = 27
// ties: the count itself, above the least 4.
TEST_F(PanelStripShear, TheConcreteShareAndTheTieCountByValueUnderBothCodes) {
    ASSERT_EQ(basement.size(), 10u);
    ASSERT_EQ(model::Options.Value[12][1], 3);
    const struct {
        int code;
        float zone;
        double Vc, Vs;
        std::int32_t least;  // the count of the least-loaded strip
    } cases[] = {{0, 0.4f, 0.287560, 2.41152, 13}, {3, 0.4f, 0.294912, 2.773248, 9}, {3, 0.0f, 0.245760, 2.773248, 27}};
    const double code = model::Options.Value[22][2];
    const float zone = model::Model.ZoneCoefficient;
    const model::CodeTableState tables = model::CodeTables;
    for (const auto& c : cases) {
        common::Materials = kept;
        auto& mat = common::Materials;
        for (int k = 0; k <= 20; ++k) mat.ConcreteClassStrength[k] = 0.04f;
        for (int k = 0; k <= 10; ++k) mat.SteelClassStrength[k] = 23;
        mat.DesignMethod = 1;
        mat.DesignCodeIndex = c.code;
        mat.ConcreteMaterialFactor = 1.5f;
        mat.SteelMaterialFactor = 1.15f;
        model::Options.Value[22][2] = c.code;
        model::Model.ZoneCoefficient = c.zone;
        model::CodeTables.PhiFactors[5] = 0.6f;
        model::CodeTables.PhiFactors[4] = 0.5f;
        model::CodeTables.DesignDeadFactor = 1.4f;
        model::CodeTables.DesignLiveFactor = 1.6f;
        for (const std::int32_t i : basement) {
            VM w;
            rt::Get(model::PanelFileNo, i, w);
            w.Set(VM::AxialForce, 1, 100.0f);
            w.Set(VM::AxialForce, 2, 50.0f);
            rt::Put(model::PanelFileNo, i, w);
            VR r;
            rt::Get(model::PanelRebarFileNo, i, r);
            r.Set(VR::TieDiameter, std::int16_t{8});
            r.Set(VR::WallTieCount, std::int16_t{0});
            rt::Put(model::PanelRebarFileNo, i, r);
        }
        UpdateBeamWallRecords();
        double least = 1e9;
        std::int32_t leastCount = 0;
        for (const std::int32_t i : basement) {
            const double Vd = DesignShear(i);
            ASSERT_GT(Vd, c.Vc) << c.code << ' ' << i;
            VR r;
            rt::Get(model::PanelRebarFileNo, i, r);
            const std::int32_t want = static_cast<std::int32_t>(std::nearbyint(1000 * (Vd - c.Vc) / c.Vs)) + 1;
            EXPECT_GT(want, 4);
            EXPECT_EQ(r.Get(VR::WallTieCount), want) << c.code << ' ' << c.zone << ' ' << i;
            EXPECT_EQ(r.Get(VR::WallTieDiameter), 8);
            if (Vd < least) least = Vd, leastCount = r.Get(VR::WallTieCount);
        }
        EXPECT_EQ(leastCount, c.least) << c.code << ' ' << c.zone;
    }
    model::Options.Value[22][2] = code;
    model::Model.ZoneCoefficient = zone;
    model::CodeTables = tables;
}

}  // namespace
}  // namespace virmon
