// The diameter an edge case or a special support asks of the main bars is
// taken from the slab bar list at the first-bar position of that size: a
// list of 6, 8, 10 has no 12 mm bar, so 12 stands for its 10 mm bar.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "virmon/design/slab_design.h"

namespace {

using virmon::SlabDesign;

// Slab 1: two-way, 12 cm; slab bars 6, 8, 10 (positions from 8: 2, from
// 10: 3, from 12: none, so 3); least main and bent diameter 8; clear span
// 4 m; no option bits.
class SlabEdgeDiameter : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        model::Model = model::ProjectModel{};
        model::Settings = model::ViewerSettings{};
        common::Materials = common::MaterialState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        auto& bars = model::BarLibraries;
        for (int g = 1; g <= 4; ++g) {
            bars.BarTable[g][1] = 6;
            bars.BarTable[g][2] = 8;
            bars.BarTable[g][3] = 10;
            bars.BarGroupCount[g] = 3;
        }
        model::ComputeFirstBarPositions();
        model::FloorEntry& e = model::Model.FloorTable[1];
        e.Number = 1001;
        e.V2 = 12;
        SlabDesign.Work.Slab = 1;
        SlabDesign.Options.MinMainDiameter = 8;
        SlabDesign.Options.MinBentDiameter = 8;
    }
};

TEST_F(SlabEdgeDiameter, TwelveStandsForTheListsTenWithoutA12) {
    ASSERT_EQ(model::BarLibraries.BarGroupFrom12[1], 3);
    struct Case {
        const char* what;
        std::int32_t edgeCase, special;
        double edgeDiameter, specialDiameter;
        double d1, d2, s;
    };
    const Case cases[] = {
        // Edge case 2 (no bent bars): every d is raised to e = bar 3 = 10:
        // s = Int(100 / 1.273 / 2.6) = Int(30.2) = 30, capped at 20.
        {"edge case 12", 2, 0, 12, 10, 10, 0, 20},
        // Edge diameter 8: e = bar 2 = 8; d = 6 gives d1 = d2 = 8, bent off:
        // s = Int(64 / 1.273 / 2.6) = Int(19.3) = 19.
        {"edge case 8", 2, 0, 8, 10, 8, 0, 19},
        // Special support, diameter 12: 6 and 8 skipped; d = 10 is below 12,
        // so d1 = d2 = e = 10: s = Int(200 / 1.273 / 2.6) = Int(60.4) = 60,
        // / 2 = 30, capped at 20, stored 40 per set.
        {"special 12", 0, 1, 10, 12, 10, 10, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlabDesign.Work.SpecialEdgeFlag = c.special;
        SlabDesign.Options.EdgeCaseDiameter = c.edgeDiameter;
        SlabDesign.Options.SpecialEdgeDiameter = c.specialDiameter;
        double d1 = 0, d2 = 0, s = 0;
        virmon::ChooseMainBars(2.6, 1, 1, 0, 4.0, 20, c.edgeCase, d1, d2, s);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(d2, c.d2);
        EXPECT_EQ(s, c.s);
    }
}

}  // namespace
