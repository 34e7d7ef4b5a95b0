// The storey factors of the strong-column check for members with a second
// diaphragm row, and for polygon sections, on the demo read by the real
// readers.

#include <gtest/gtest.h>

#include <cstddef>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class StrongColumnSecondRow : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        JointData = StrongColumnJointState{};
    }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;  // a polygonal jacket on the top storey
        return s;
    }
};

TEST_F(StrongColumnSecondRow, TheLargerRatioOfTheSecondDiaphragmAndPolygonsAlwaysChanged) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    RunStrongColumnCheck();
    ASSERT_GE(CheckRuns.StrongColumnResult, 0);
    auto& s = CheckRuns.Sums;
    ASSERT_GE(s.DiaphragmCount, 2);
    const std::int32_t top = BuildingTopStorey();
    std::int32_t a = 0, b = 0, poly = 0;
    for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) {
        if (ColumnStoreyOf(i) < top && a == 0) a = i;
        else if (ColumnStoreyOf(i) < top && b == 0) b = i;
        if (ColumnSectionKindOf(i) == 3 && poly == 0) poly = i;
    }
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_GT(poly, 0);
    VM r;
    rt::Get(model::ColumnFileNo, a, r);
    const std::int32_t d = r.Get(VM::DiaphragmRow);
    const std::int32_t t = d == 1 ? 2 : 1;
    const std::size_t di = static_cast<std::size_t>(d), ti = static_cast<std::size_t>(t);
    for (std::size_t i = 1; i < s.Vkx.size(); ++i) {
        s.Vkx[i] = s.Vky[i] = 100;
        s.Vsx[i] = s.Vsy[i] = 100;
    }
    // Own row: 100 / 80 = 1.25 in X, 1 in Y. Second row: 150 / 100 = 1.5 in
    // X, larger; in Y no passing shear (set to 1) and 0.5 / 1 = 0.5, smaller.
    s.Vsx[di] = 80;
    s.Vkx[ti] = 150;
    s.Vky[ti] = 0.5;
    s.Vsy[ti] = 0;
    CheckRuns.StrongColumnFail = decltype(CheckRuns.StrongColumnFail){};
    // a with the second row; b on its own row only.
    r.Set(VM::SecondDiaphragmRow, static_cast<std::int16_t>(t));
    rt::Put(model::ColumnFileNo, a, r);
    rt::Get(model::ColumnFileNo, b, r);
    r.Set(VM::SecondDiaphragmRow, std::int16_t{0});
    rt::Put(model::ColumnFileNo, b, r);
    // The polygonal jacket stands on the top storey: its factors are kept.
    ASSERT_GE(ColumnStoreyOf(poly), top);
    {
        VM p;
        rt::Get(model::ColumnFileNo, poly, p);
        p.Set(VM::StrongColumnCheck1, 1.0f);
        p.Set(VM::StrongColumnCheck2, 1.0f);
        rt::Put(model::ColumnFileNo, poly, p);
    }
    StrongColumnStoreyRatios();
    rt::Get(model::ColumnFileNo, a, r);
    EXPECT_FLOAT_EQ(r.Get(VM::StrongColumnCheck1), 1.5f);
    EXPECT_FLOAT_EQ(r.Get(VM::StrongColumnCheck2), 1.0f);
    EXPECT_EQ(s.Vsy[ti], 1.0);  // the zero of the second row set to 1 in the sums
    rt::Get(model::ColumnFileNo, b, r);
    if (r.Get(VM::DiaphragmRow) == d) {
        EXPECT_FLOAT_EQ(r.Get(VM::StrongColumnCheck1), 1.25f);  // 100 / 80, no second row
    }
    // The polygon's factors stay 1, yet it is marked changed.
    VM p;
    rt::Get(model::ColumnFileNo, poly, p);
    EXPECT_FLOAT_EQ(p.Get(VM::StrongColumnCheck1), 1.0f);
    EXPECT_FLOAT_EQ(p.Get(VM::StrongColumnCheck2), 1.0f);
    EXPECT_EQ(DesignRuns.ColumnRedesignMark[poly], 1);
}

}  // namespace
}  // namespace virmon::test
