// The existing bars of a column in a risky-building assessment against its
// designed bars, where a designed bar group names a mesh library row: the
// row's wire diameter counts to the nearest millimetre.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/environment.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/building/member_check.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

using model::Model;
using C = model::VerticalMemberRecord;
using S = model::VerticalRebarRecord;

class ExistingBarArea : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--risk-check"}));
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::PrepareElementRecords();
        LoadProjectValues();
        BuildingChecks = BuildingCheckState{};
        InsufficientList = InsufficientListState{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        InsufficientList = InsufficientListState{};
        BuildingChecks = BuildingCheckState{};
    }
};

TEST_F(ExistingBarArea, AMeshRowsWireDiameterCountsToTheNearestMillimetre) {
    MemberCheckValues v = MemberCheckValuesOfProject();
    ASSERT_EQ(v.ExistingBarMode, 1);
    ASSERT_EQ(v.ExistingBarsOption, 1);
    v.CheckExistingArea = 1;
    v.CheckExistingCapacity = 0;
    std::int32_t i = 0;
    S existing;
    for (std::int32_t k = 1; k <= Model.ColumnCount && i == 0; ++k) {
        C col;
        rt::Get(model::ColumnFileNo, k, col);
        if (Model.ColumnTable[k].MaterialNumber > 0 && col.Get(C::PanelLink) == 0 && ColumnSectionKindOf(k) == 1) {
            S designed;
            rt::Get(model::VerticalRebarFileNo, k, designed);
            model::WorkBuffers.Rebar[1] = designed;
            int kind = 1;
            model::UseExistingRebar(kind, k, 1);
            existing = model::WorkBuffers.Rebar[1];
            if (existing.Get(S::MainBarCount) > 0) i = k;
        }
    }
    ASSERT_GT(i, 0);
    // The surveyed bars: 2 x 12 mm, E = 2 x 144 / 127.3 cm2.
    ASSERT_EQ(existing.Get(S::MainBarCount), 2);
    ASSERT_EQ(existing.Get(S::MainBarDiameter), 12);
    ASSERT_EQ(existing.Get(S::WebBarCount), 0);
    // Designed: 1 x 12 mm and 4 bars of mesh row 1; D = (144 + 4 d^2) / 127.3
    // fails when 0.99 D > E, that is when 4 d^2 > 288 / 0.99 - 144 = 146.9.
    const struct {
        float wire;  // the row's wire diameter, mm
        bool fails;  // d: its nearest whole mm, halves to the even one
    } cases[] = {
        {6.0f, false},  // 4 x 36 = 144
        {6.4f, false},  // d = 6 (unrounded 163.8 would fail)
        {6.5f, false},  // d = 6, the even one (7 would give 196)
        {5.5f, false},  // d = 6
        {7.4f, true},   // d = 7: 196
    };
    S s;
    rt::Get(model::VerticalRebarFileNo, i, s);
    s.Set(S::MainBarCount, std::int16_t{1});
    s.Set(S::MainBarDiameter, std::int16_t{12});
    s.Set(S::WebBarCount, std::int16_t{4});
    s.Set(S::WebBarCode, std::int16_t{10001});
    rt::Put(model::VerticalRebarFileNo, i, s);
    for (const auto& c : cases) {
        model::BarLibraries.MeshLibrary[1].MeshDiameter1 = c.wire;
        std::int16_t status[2] = {0, 0};
        for (const std::int32_t area : {0, 1}) {
            v.CheckExistingArea = area;
            ClearInsufficientList();
            CheckColumnSections(v);
            status[area] = BuildingChecks.ColumnStatus[i];
        }
        // Bit value 16: the section is insufficient.
        EXPECT_EQ(status[0] & 16, 0) << c.wire;
        EXPECT_EQ((status[1] & 16) != 0, c.fails) << c.wire;
    }
}

}  // namespace
}  // namespace virmon
