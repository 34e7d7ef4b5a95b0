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
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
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

    // The demo's switches.
    virtual std::vector<std::string> Variant() const { return {}; }

    void SetUp() override {
        rt::Files.CloseAll();
        common::Language.EnglishFlag = 0;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, Variant()));
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
        model::ReadUnitPricesAndTables();
    }
    void TearDown() override {
        rt::Files.CloseAll();
        model::Settings.BagKirOps = 0;
    }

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

// The demo's column lines standing 1 m below storey 0 (the switch
// "--column-foot=-1"): with the tie-beam option ("BagKirOps") on, a
// first-storey column is measured from storey 0 and its ties run on over
// the metre below at the end spacing, whole(100 / 10) = 10 more ties of
// 2 x 8 + 2 x (b + h - 4 x (3 - 1.5)) cm (hooks 8 cm, cover 3 cm); a 30 x 30
// column: 10 x 1.24 m x 64 / 162.2 = 4.893 kg of ø8. The option off, or a
// column on a member below, counts none.
class FootedColumnBarsOnDemo : public ColumnWallBarsOnDemo {
protected:
    std::vector<std::string> Variant() const override { return {"--column-foot=-1"}; }
};

TEST_F(FootedColumnBarsOnDemo, AColumnBelowTheLowestLevelTiesItsExtension) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor;
    ASSERT_GT(divisor, 0);
    ASSERT_FLOAT_EQ(m.StoreyTable[0].Level, 0);
    // One plain 30 x 30 first-storey column keeps the reader's bottom level;
    // the others stand on storey 0.
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount; ++k) {
        model::ColumnEntry& e = m.ColumnTable[k];
        if (e.Number / divisor != 1) continue;
        VM v;
        rt::Get(model::ColumnFileNo, k, v);
        ASSERT_LT(v.Get(VM::MemberBelow), 1);
        VR bars;
        rt::Get(model::VerticalRebarFileNo, k, bars);
        if (c == 0 && e.V14 == 0 && e.SizeX == 30 && e.SizeY == 30 && bars.Get(VR::TiePattern) == 0 &&
            bars.Get(VR::ExtraLegsX) == 0 && bars.Get(VR::ExtraLegsY) == 0 &&
            model::MemberInStorey(e.Number, divisor) >= 1 &&
            m.NodeTable[model::MemberInStorey(e.Number, divisor)].Kind <= 1) {
            c = k;
            ASSERT_FLOAT_EQ(e.V23, -1.0f);  // the reader's, from the column line's foot
            ASSERT_EQ(bars.Get(VR::TieDiameter), 8);
            ASSERT_EQ(bars.Get(VR::TieSpacingConfined), 10);
            ASSERT_EQ(bars.Get(VR::TieSpacing), 15);
        } else {
            e.V23 = 0;
        }
    }
    ASSERT_GT(c, 0);
    ASSERT_DOUBLE_EQ(model::Options.Value[12][1], 3);
    model::Settings.BagKirOps = 0;
    const double off = ColumnBars(1, 8);
    model::Settings.BagKirOps = 1;
    const double on = ColumnBars(1, 8);
    EXPECT_NEAR(on - off, 10 * 1.24 * 64 / 162.2, 1e-3);
    // Standing on storey 0 it has no extension.
    m.ColumnTable[c].V23 = 0;
    EXPECT_NEAR(ColumnBars(1, 8), off, 1e-6);
}

}  // namespace
