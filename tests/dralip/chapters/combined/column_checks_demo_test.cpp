// The concrete strength and the wall exemption of the combined column
// chapter's checks on demo columns read through the printing program's
// start-up: the existing column paired with a new column of the project's
// concrete takes 0.9 times that concrete for its size check, and a column at
// the end of a brick wall panel is exempt from the size and slenderness
// warnings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/column_block.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_masonry_walls.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A column whose ".COL" record names another record in `field` (above 0),
// with its ".COL" and ".SMX" records.
struct NamingColumn {
    std::int32_t c = 0, named = 0;
    VM col;
    VR bars;
};
template <class Field>
std::vector<NamingColumn> ColumnsNaming(Field field) {
    std::vector<NamingColumn> out;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c) {
        NamingColumn n;
        n.c = c;
        rt::Get(model::ColumnFileNo, c, n.col);
        n.named = n.col.Get(field);
        if (n.named <= 0) continue;
        rt::Get(model::VerticalRebarFileNo, c, n.bars);
        out.push_back(n);
    }
    return out;
}

// The design rows of column c from its records, with the X-(G+Q+E) concrete
// stress and the magnifier ßx set; returns the warning of the reinforcement
// line.
std::string WarningOf(std::int32_t c, const VM& col, VR bars, float stress, float betaX) {
    bars.Set(VR::CaseConcreteValueX(2), stress);
    bars.Set(VR::BetaX, betaX);
    bars.Set(VR::BetaY, 1.0f);
    const combined::ColumnBars areas = combined::ColumnBarTexts(c, 1, bars);
    combined::ColumnBlock block;
    return combined::AddColumnDesignRows(block, c, 1, col, bars, areas, combined::ColumnBlockOptions{});
}

class CompanionCheckStrength : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.linearSchedules = s.linearCompanion = true;
        return s;
    }
};

// The demo's existing concrete (material 1) has 160 kg/cm², the project's
// own (material 0) 250; the option word has bit 0 set and bit 1 clear (a
// strengthening design). The existing column names the new one, of material
// 0, as its related column: fc = max(160, 0.9 x 250 = 225) = 225. The new
// column names the existing one, whose material is 1: its own 250. A stress
// of 200 is below 225 (no size warning) but at least 160, the fc the
// existing column has with no related column.
TEST_F(CompanionCheckStrength, ExistingColumnTakesNinetyPercentOfTheNewConcrete) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(model::StrengtheningDesign(m), 1);
    ASSERT_FLOAT_EQ(common::Materials.MaterialTable[0].MaterialConcreteStrength, 250);
    int pairs = 0;
    for (const NamingColumn& n : ColumnsNaming(VM::LinkedMember)) {
        SCOPED_TRACE(n.c);
        common::SetElementMaterial(m.ColumnTable[n.c].MaterialNumber);
        const double own = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
        if (m.ColumnTable[n.c].MaterialNumber == 1) {
            ++pairs;
            ASSERT_EQ(m.ColumnTable[n.named].MaterialNumber, 0);
            ASSERT_DOUBLE_EQ(own, 160);
            EXPECT_DOUBLE_EQ(combined::ColumnCheckStrength(n.col), 225);
            EXPECT_FALSE(Has(WarningOf(n.c, n.col, n.bars, 200, 1), "KESIT YETERSIZ"));
            EXPECT_TRUE(Has(WarningOf(n.c, n.col, n.bars, 225, 1), "KESIT YETERSIZ"));
            VM alone = n.col;
            alone.Set(VM::LinkedMember, std::int16_t{0});
            EXPECT_DOUBLE_EQ(combined::ColumnCheckStrength(alone), 160);
            EXPECT_TRUE(Has(WarningOf(n.c, alone, n.bars, 200, 1), "KESIT YETERSIZ"));
        } else {
            ++pairs;
            ASSERT_EQ(m.ColumnTable[n.c].MaterialNumber, 0);
            ASSERT_EQ(m.ColumnTable[n.named].MaterialNumber, 1);
            ASSERT_DOUBLE_EQ(own, 250);
            EXPECT_DOUBLE_EQ(combined::ColumnCheckStrength(n.col), 250);
        }
    }
    EXPECT_EQ(pairs, 2);
}

class BrickWallEndColumns : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        demo::ParseMasonryWalls("masonry", s);
        s.masonryTieBeams = true;
        return s;
    }
};

// The columns at the ends of the demo's brick wall panels name the panel's
// ".SWL" record, whose beam is of the masonry material (steel class 6). A
// stress equal to fc sets the size flag and, without the buckling file
// ".PDE", ßx = 12 (at least 10) the slenderness flag; at such a column both
// are cleared and no warning is handed on. With the wall record taken off
// the same column gets both.
TEST_F(BrickWallEndColumns, AreExemptFromTheSizeAndSlendernessWarnings) {
    const model::ProjectModel& m = model::Model;
    ASSERT_TRUE(rt::Files.IsOpen(model::PanelFileNo));
    rt::Close(model::BucklingFileNo);
    int ends = 0;
    for (const NamingColumn& n : ColumnsNaming(VM::PanelLink)) {
        SCOPED_TRACE(n.c);
        ++ends;
        VM panel;
        rt::Get(model::PanelFileNo, n.named, panel);
        const std::int32_t beam = panel.Get(VM::PanelLink);
        ASSERT_GE(beam, 1);
        ASSERT_EQ(common::Materials.MaterialTable[m.BeamTable[beam].MaterialNumber].SteelClass, 6);
        common::SetElementMaterial(m.ColumnTable[n.c].MaterialNumber);
        const auto fc = static_cast<float>(combined::ColumnCheckStrength(n.col));
        EXPECT_EQ(WarningOf(n.c, n.col, n.bars, fc, 12), "");
        VM free = n.col;
        free.Set(VM::PanelLink, std::int16_t{0});
        EXPECT_EQ(WarningOf(n.c, free, n.bars, fc, 12), "!!!! KESIT YETERSIZ !!!!, NARIN KOLON, BUYUTUN.");
    }
    EXPECT_GT(ends, 0);
}

}  // namespace
}  // namespace dralip::test
