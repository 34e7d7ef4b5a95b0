// The top-slab bars of a ribbed slab with welded meshes in use: the mesh
// row found is stored as 1000 × the X wire diameter (mm) + the row, with the
// X spacing in cm; without a row the slab bar stays.

#include <gtest/gtest.h>

#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "virmon/design/slab_design.h"

namespace {

using virmon::SlabDesign;

void Mesh(int k, const char* name, float s1, float s2, float d1, float d2, float a1, float a2) {
    model::MeshEntry& m = model::BarLibraries.MeshLibrary[k];
    m.MeshName = name;
    m.MeshSpacing1 = s1;
    m.MeshSpacing2 = s2;
    m.BarsPerPlace1 = 1;
    m.MeshDiameter1 = d1;
    m.BarsPerPlace2 = 1;
    m.MeshDiameter2 = d2;
    m.V9 = a1;
    m.V10 = a2;
    m.MeshValue11 = 3.5f;
    m.MeshUsable = 1;
    if (k > model::BarLibraries.MeshCount) model::BarLibraries.MeshCount = k;
}

class FlangeMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::BarLibraries = model::BarLibraryState{};
        model::Model = model::ProjectModel{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        engineering::SectionDesign.SteelRatioFactor = 1;
        auto& bars = model::BarLibraries;
        bars.BarTable[1][1] = 8;
        bars.BarTable[1][2] = 10;
        bars.BarGroupCount[1] = 2;
        auto& o = SlabDesign.Options;
        o.FlangeBarGroup = 1;
        o.MinFlangeDiameter = 6;
        o.MaxSlabBarSpacing = 20;
        o.MeshInUse = 1;
        // Row 1 carries 2.21 both ways; row 2 3.17 along its first wires and 1.13 across.
        Mesh(1, "Q221", 150, 150, 6.5f, 6.5f, 2.21f, 2.21f);
        Mesh(2, "R317", 150, 250, 7.8f, 6.0f, 3.17f, 1.13f);
    }
};

TEST_F(FlangeMeshTest, TheMeshRowIsStoredWithItsXWireDiameter) {
    struct Case {
        double need;
        int spanMode;
        double code, s;
    } const cases[] = {
        // Two-way need 2.0: Q221 (2/2.21 both ways); 1000 × 6.5 + 1, 150 mm → 15 cm.
        {2.0, 0, 6501, 15},
        // One-way need 3.0 (nothing across, the nominal 0.1): only R317 as laid
        // (3/3.17 + 0.1/1.13); 1000 × 7.8 + 2 = 7802 at 15 cm.
        {3.0, 1, 7802, 15},
        // Two-way 3.0: no row carries it; the group's 8 mm at
        // Nearest(8·8/127.3 × 100/3 = 16.76) = 17 cm.
        {3.0, 0, 8, 17},
    };
    for (const Case& c : cases) {
        double code = 0, s = 0;
        virmon::ChooseFlangeBars(c.need, c.spanMode, code, s);
        EXPECT_EQ(code, c.code) << c.need << " " << c.spanMode;
        EXPECT_EQ(s, c.s) << c.need << " " << c.spanMode;
    }
}

}  // namespace
