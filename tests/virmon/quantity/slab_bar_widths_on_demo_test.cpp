// The bar widths of the quantity demo's grouped slabs, read through the real
// readers: the first back slab of storey 2 and its neighbour along X share a
// group (code digits 1 and more), so the bars across X spread over both bays.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/helpers/language_state.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/slab_bar_widths.h"
#include "virmon/startup/project_values.h"

namespace {

using F = model::SlabResultRecord;

class SlabBarWidthsOnDemo : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        rt::Files.CloseAll();
        common::Language.EnglishFlag = 0;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--quantity-members"}));
        model::LoadBarTables();
        model::PickDefaultBars();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
        model::ReadUnitPricesAndTables();
        virmon::Quantities = virmon::QuantityState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }
};

// The demo's bays are 5 m along X and 4 m along Y. Joined with its
// neighbour along X, the slab's bars across X cover the two bays' union,
// 5 + 5 = 10 m between the outer axes; across Y it has no neighbour of its
// group and keeps its own 4 m. Without the group digits both slabs keep
// their own 5 m and 4 m.
TEST_F(SlabBarWidthsOnDemo, TwoSlabsOfAGroupAlongX) {
    std::vector<std::int32_t> grouped;
    for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s) {
        F f;
        rt::Get(model::SlabResultFileNo, s, f);
        if (f.Get(F::GroupCode) % 10 >= 1) grouped.push_back(s);
    }
    ASSERT_EQ(grouped.size(), 2u);
    const auto widths = [](std::int32_t s) {
        float w1 = 0, w2 = 0;
        virmon::SlabBarWidths(s, w1, w2, engineering::ViewerSlabGroupRules);
        return std::pair<float, float>{std::max(w1, w2), std::min(w1, w2)};
    };
    for (const std::int32_t s : grouped) {
        EXPECT_NEAR(widths(s).first, 10, 1e-4) << s;
        EXPECT_NEAR(widths(s).second, 4, 1e-4) << s;
    }
    for (const std::int32_t s : grouped) {
        F f;
        rt::Get(model::SlabResultFileNo, s, f);
        f.Set(F::GroupCode, static_cast<std::int16_t>(f.Get(F::GroupCode) / 10 * 10 + 10 * s));
        rt::Put(model::SlabResultFileNo, s, f);
    }
    for (const std::int32_t s : grouped) {
        EXPECT_NEAR(widths(s).first, 5, 1e-4) << s;
        EXPECT_NEAR(widths(s).second, 4, 1e-4) << s;
    }
}

}  // namespace
