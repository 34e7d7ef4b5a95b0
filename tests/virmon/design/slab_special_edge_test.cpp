// Main bars of a solid slab carried by a special support (SpecialEdgeFlag
// 1): the start diameter is the first slab bar at most the special-edge
// diameter, the full choice never takes bars under 10 mm and raises d1
// and d2 under the special-edge diameter to its slab bar.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "virmon/design/slab_design.h"

namespace {

using virmon::SlabDesign;

// Slab 1: two-way, 12 cm; slab bars 8, 10, 12; least main and bent
// diameter 8; clear span 4 m (bent bars allowed); no option bits.
class SlabSpecialEdge : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        model::Model = model::ProjectModel{};
        model::Settings = model::ViewerSettings{};
        common::Materials = common::MaterialState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        auto& bars = model::BarLibraries;
        bars.BarTable[1][1] = 8;
        bars.BarTable[1][2] = 10;
        bars.BarTable[1][3] = 12;
        bars.BarGroupCount[1] = 3;
        model::FloorEntry& e = model::Model.FloorTable[1];
        e.Number = 1001;
        e.V2 = 12;
        SlabDesign.Work.Slab = 1;
        SlabDesign.Options.MinMainDiameter = 8;
        SlabDesign.Options.MinBentDiameter = 8;
    }
};

TEST_F(SlabSpecialEdge, TheMainBarsOverASpecialSupport) {
    struct Case {
        const char* what;
        std::int32_t special;
        double diameter, A;
        std::int32_t flag;
        double smax, d1, d2, s;
    };
    const Case cases[] = {
        // Without the flag: d = 8, s = Int(128 / 1.273 / 3.93) = 25, / 2 =
        // 12.5, stored 25 per set.
        {"ordinary", 0, 10, 3.93, 1, 20, 8, 8, 25},
        // 8 mm skipped; d = 10: s = Int(200 / 1.273 / 3.93) = Int(39.98) =
        // 39, / 2 = 19.5 (d1 = d2, accepted), under smax 20: stored 39.
        {"special 10", 1, 10, 3.93, 1, 20, 10, 10, 39},
        // Special-edge diameter 12: d = 10 is raised to 12 for both sets:
        // s = Int(288 / 1.273 / 3.93) = Int(57.57) = 57, / 2 = 28.5,
        // capped at smax 25: stored 50.
        {"special 12", 1, 12, 3.93, 1, 25, 12, 12, 50},
        // No full choice (flag 0, s = Int(64 / 1.273 / 2) = 25 >= 20): the
        // start diameter, the first bar at most 12 (8), at 20.
        {"start diameter", 1, 12, 2.0, 0, 20, 8, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlabDesign.Work.SpecialEdgeFlag = c.special;
        SlabDesign.Options.SpecialEdgeDiameter = c.diameter;
        double d1 = 0, d2 = 0, s = 0;
        virmon::ChooseMainBars(c.A, c.flag, 1, 0, 4.0, c.smax, 0, d1, d2, s);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(d2, c.d2);
        EXPECT_EQ(s, c.s);
    }
}

}  // namespace
