// The viewer's take-off of a column's second tie on the demo project, read
// through the real readers: the hoops of its leg code are weighed as the
// column sheet draws them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"
#include "virmon/startup/project_values.h"

namespace {

using virmon::Quantities;

class ColumnWallBarsOnDemo : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        rt::Files.CloseAll();
        common::Language.EnglishFlag = 0;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
        model::ReadUnitPricesAndTables();
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // The storey's column bars of diameter d after a take-off.
    static double ColumnBars(std::int32_t storey, double d) {
        Quantities = virmon::QuantityState{};
        virmon::ComputeQuantityTakeoff();
        return Quantities.BarWeightTable[3][storey][virmon::QuantityDiameterSlot(d)];
    }
};

// A first-storey column made 30 x 50 cm with a second tie of kind 2: the
// tens digit counts hoops along its longer side h, 2 x (50 - 3) x 2 + 0.7 x
// 30 + 16 = 225 cm a set for code 20, the units those along b, 2 x (30 - 3)
// x 2 + 0.7 x 50 + 16 = 159 cm for code 2 (cover 3 cm, hooks 8 cm). Both
// codes weigh the same number of sets, so the added weights stand as
// 225 : 159.
TEST_F(ColumnWallBarsOnDemo, ASecondTiesHoopsRunAsTheColumnSheetDrawsThem) {
    using VR = model::VerticalRebarRecord;
    const std::int32_t divisor = model::Model.ColumnDivisor;
    ASSERT_GT(divisor, 0);
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= model::Model.ColumnCount && c == 0; ++k) {
        const model::ColumnEntry& e = model::Model.ColumnTable[k];
        if (e.Number / divisor == 1 && e.V14 == 0 && e.SizeX == e.SizeY) c = k;
    }
    ASSERT_GT(c, 0);
    model::Model.ColumnTable[c].SizeX = 30;
    model::Model.ColumnTable[c].SizeY = 50;
    VR bars;
    rt::Get(model::VerticalRebarFileNo, c, bars);
    const double d = bars.Get(VR::TieDiameter);
    ASSERT_GT(d, 0);
    ASSERT_EQ(bars.Get(VR::TiePattern), 0);
    const double plain = ColumnBars(1, d);
    const auto withCode = [&](std::int16_t code) {
        VR r = bars;
        r.Set(VR::TiePattern, std::int16_t{2});
        r.Set(VR::TieLegCode, code);
        rt::Put(model::VerticalRebarFileNo, c, r);
        return ColumnBars(1, d) - plain;
    };
    const double alongH = withCode(20), alongB = withCode(2);
    ASSERT_GT(alongB, 0);
    // (The take-off sums its weights in single precision.)
    EXPECT_NEAR(alongH / alongB, 225.0 / 159.0, 1e-5);
    rt::Put(model::VerticalRebarFileNo, c, bars);
}

}  // namespace
