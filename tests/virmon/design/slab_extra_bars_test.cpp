// Support extra bars of a solid slab: the bars, and the welded meshes that
// replace them for a slab outside a floor group whose edge case is 0, with
// strip meshes ("TR") only where the edge's strip fits the sheet width.

#include <gtest/gtest.h>

#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_links.h"

namespace {

using virmon::SlabDesign;

class SlabExtraBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        model::Model = model::ProjectModel{};
        model::Settings = model::ViewerSettings{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        virmon::SlabLinks = virmon::SlabLinkState{};
        engineering::SectionDesign.SteelRatioFactor = 1;
        auto& bars = model::BarLibraries;
        bars.BarTable[1][1] = 8;
        bars.BarTable[1][2] = 10;
        bars.BarTable[1][3] = 12;
        bars.BarGroupCount[1] = 3;
        virmon::SlabDesignOptions& o = SlabDesign.Options;
        o.MinExtraDiameter = 8;
        o.MaxExtraSpacing = 30;
        o.MinBarSpacing = 7;
        o.MaxSlabBarSpacing = 20;
        o.SlabBarOptions = 0;
        model::Model.FloorTable[1].Number = 1001;
        model::Model.FloorTable[1].V2 = 12;
        SlabDesign.Work.Slab = 1;
        // Q188/188: 6 mm at 150 both ways, 1.885 cm²/m, 2.96 kg/m², 2.15 m wide.
        Mesh(1, "Q188/188", 2.15, 1.885, 1.885, 6, 2.96);
        // TR131/257: 5 mm / 7 mm at 150, 1.309 and 2.566 cm²/m, 3.04 kg/m², 1.2 m wide.
        Mesh(2, "TR131/257", 1.2, 1.309, 2.566, 5, 3.04, 7);
        // Q257/257: 7 mm at 150 both ways, 2.566 cm²/m, 4.03 kg/m².
        Mesh(3, "Q257/257", 2.15, 2.566, 2.566, 7, 4.03);
        bars.MeshCount = 3;
    }
    static void Mesh(int i, const char* name, float width, float a1, float a2, float d1, float weight, float d2 = 0) {
        model::MeshEntry& m = model::BarLibraries.MeshLibrary[i];
        m.MeshName = name;
        m.V1 = 5;
        m.V2 = width;
        m.MeshSpacing1 = m.MeshSpacing2 = 150;
        m.BarsPerPlace1 = m.BarsPerPlace2 = 1;
        m.MeshDiameter1 = d1;
        m.MeshDiameter2 = d2 > 0 ? d2 : d1;
        m.V9 = a1;
        m.V10 = a2;
        m.MeshValue11 = weight;
        m.MeshUsable = 1;
    }
};

TEST_F(SlabExtraBarsTest, BarsMeshesAndStripMeshes) {
    struct Case {
        const char* what;
        double v, strip;
        int meshInUse, group, edgeCase;
        double code, spacing;
    } cases[] = {
        // Bars: 8 mm, Int(64 / 1.273 / 1.5) = Int(33.5) = 33, capped at 30; 30 >= 2 x 7.
        {"meshes not in use", 1.5, 1.0, 0, 0, 0, 8, 30},
        // Q188: 1.5 / 1.885 <= 1, weight 2.96; TR131/257 on a 1.0 m strip
        // (<= 1.2 m): 1.5 / 2.566 <= 1, 0.9 x 3.04 = 2.736 < 2.96, so the
        // heavier strip mesh wins: 10000 + 1 x 1000 + 70, 150 / 10.
        {"a strip that fits", 1.5, 1.0, 1, 0, 0, 11070, 15},
        // Without a strip length, or a strip wider than the sheet: Q188,
        // 1 x 1000 + 60 at 15.
        {"no strip length", 1.5, 0, 1, 0, 0, 1060, 15},
        {"a strip wider than the sheet", 1.5, 1.5, 1, 0, 0, 1060, 15},
        // 2.2 cm²/m: Q188 no longer serves (2.2 / 1.885 > 1); the strip mesh
        // (2.736) beats Q257 (4.03); without a strip Q257, 1070 at 15.
        {"more steel, a strip", 2.2, 1.0, 1, 0, 0, 11070, 15},
        {"more steel, no strip", 2.2, 0, 1, 0, 0, 1070, 15},
        // A slab of a floor group, or with an edge case, keeps its bars.
        {"a slab of a floor group", 1.5, 1.0, 1, 2, 0, 8, 30},
        {"an edge case", 1.5, 1.0, 1, 0, 1, 8, 30},
    };
    for (const Case& c : cases) {
        SlabDesign.Options.MeshInUse = c.meshInUse;
        virmon::SlabLinks.Slabs[1].GroupNumber = static_cast<std::int16_t>(c.group);
        SlabDesign.Work.EdgeCase = c.edgeCase;
        double code = -1, s = -1;
        virmon::ChooseExtraBars(c.v, c.strip, code, s);
        EXPECT_DOUBLE_EQ(code, c.code) << c.what;
        EXPECT_DOUBLE_EQ(s, c.spacing) << c.what;
    }
}

}  // namespace
