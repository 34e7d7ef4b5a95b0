// Two switches of the column design cells that no project file holds, set
// by an engineer in the settings store (section "NamedSettings") and taken
// as the start-up takes them: the jacket's concrete for the column it
// encases in a retrofit project, and the required section area of members
// of a concrete of their own.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/column_wall/column_design_cells.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/required_section.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/startup/project_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;

class ColumnDesignStoreSettings : public SlabBeamFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        cw::ColumnWallSettings = cw::ColumnWallSettingValues{};
        slab_beam::Services.RetrofitProject = 0;
        SlabBeamFixture::TearDown();
    }
    // Stores the value under the name (nullptr: no key) and loads the
    // chapter values as the start-up does.
    static void Store(const char* name, const char* value) {
        if (value)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, value);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, name);
        model::LoadNamedSettingsFromStore();
        LoadDesignChapterValues();
    }
};

// A retrofit project: column 1's record encases column 2, a new column
// (material 0). Column 1 is designed on concrete class 1 of the options
// (160 kg/cm²) and shows stresses of 200 kg/cm²; the project material's
// concrete is 250, so the jacket's concrete counts 0.9 x 250 = 225 when the
// switch is 1: 200 < 225 and the section holds. At the switch's table value
// 0 (no key) or a stored 0 fc stays 160 and 200 >= 160 asks for a larger
// section.
TEST_F(ColumnDesignStoreSettings, JacketConcreteRaisesTheEncasedColumnsStrength) {
    model::ProjectModel& m = model::Model;
    ASSERT_GE(m.ColumnCount, 2);
    ASSERT_EQ(m.ColumnTable[2].MaterialNumber, 0);
    VerticalMemberRecord col;
    VerticalRebarRecord bars;
    rt::Get(model::ColumnFileNo, 1, col);
    rt::Get(model::VerticalRebarFileNo, 1, bars);
    col.Set(VerticalMemberRecord::LinkedMember, std::int16_t{2});
    for (int k = 1; k <= 3; ++k) bars.Set(VerticalRebarRecord::CaseConcreteValueX(k), 200.0f), bars.Set(VerticalRebarRecord::CaseConcreteValueY(k), 200.0f);
    const struct {
        const char* stored;
        bool retrofit;
        bool warned;
    } cases[] = {{nullptr, true, true}, {"0", true, true}, {"1", true, false}, {"1", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no key");
        Store("RetrofitEncasingOption", c.stored);
        slab_beam::Services.RetrofitProject = c.retrofit ? 1 : 0;
        common::SetElementMaterial(0);
        common::Materials.CurrentConcreteClass = 1;
        ASSERT_FLOAT_EQ(common::Materials.ConcreteClassStrength[1], 160.0f);
        ASSERT_FLOAT_EQ(common::Materials.MaterialTable[0].MaterialConcreteStrength, 250.0f);
        VerticalRebarRecord copy = bars;
        const cw::ColumnDesignTexts t = cw::ColumnDesignCells(1, 1, col, copy);
        std::string cells;
        for (const std::string& s : t.Cells) cells += s + "|";
        EXPECT_EQ(cells.find("KESIT YETERSIZ") != std::string::npos, c.warned) << cells;
    }
}

// A member of a concrete of its own (class above 5) while the required
// section option (option 12.13) is off: at the switch's table value 0 the
// area is the gross section, 40 x 40 = 1600 cm²; with a stored 1 it is
// worked out, and without forces it is half the section, 800 cm². With the
// option on (the demo's 1) every member's area is worked out.
TEST_F(ColumnDesignStoreSettings, OwnConcreteMembersGetTheRequiredArea) {
    const VerticalRebarRecord none;
    double& option = model::Options.Value[12][13];
    const double demoOption = option;
    ASSERT_EQ(demoOption, 1.0);
    const struct {
        const char* stored;
        double option;
        int concreteClass;
        double area;
    } cases[] = {{nullptr, 0, 6, 1600}, {"0", 0, 6, 1600}, {"1", 0, 6, 800}, {"1", 0, 5, 1600}, {nullptr, 1, 5, 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no key");
        Store("OwnMaterialSectionFlag", c.stored);
        option = c.option;
        common::SetElementMaterial(0);
        common::Materials.CurrentConcreteClass = c.concreteClass;
        const std::optional<double> area = cw::RequiredSectionArea(40, 40, 0, none, 1, 1);
        option = demoOption;
        ASSERT_TRUE(area);
        EXPECT_DOUBLE_EQ(*area, c.area) << c.option << " " << c.concreteClass;
    }
}

}  // namespace
}  // namespace dralip::test
