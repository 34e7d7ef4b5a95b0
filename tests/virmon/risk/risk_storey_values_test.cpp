// The storey values of the storey shear check on the demo's three-storey
// variety building (read through the real readers; every column 3 m high,
// storey rows 1..3, the column S302 of storey 3 of masonry): the largest
// drift ratio of each storey and direction over its columns, times R over
// the height, a masonry column's included, and the storey shears summed
// from the top storey down. The diaphragm displacements and the storey
// forces are set by hand. Then the cantilever area a storey deducts from its
// plan, on the demo's balcony.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "common/helpers/materials.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "risky_demo_project.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

class RiskStoreyValues : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open("TDY2007", 1, 0, "--variety"));
        in = RiskyReportInputsOfProject();
        ASSERT_EQ(in.StoreyCount, 3);
        ASSERT_FLOAT_EQ(in.Rx, 8);
        ASSERT_FLOAT_EQ(in.Ry, 8);
        model::SeismicResultsState& s = model::SeismicResults;
        ASSERT_EQ(s.DiaphragmCount, 3);
        for (int c = 1; c <= 4; ++c)
            for (int row = 0; row <= 3; ++row) s.SeismicDisp[c][row] = s.SeismicRot[c][row] = 0;
    }
    void TearDown() override { Close(); }
    // The column of member number `number`, with its record.
    static std::int32_t ColumnOf(std::int32_t number) {
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c)
            if (model::Model.ColumnTable[c].Number == number) return c;
        return 0;
    }
    RiskyReportInputs in;
};

// Translations only (no turn), so every column of a storey drifts alike:
// (δ/h)·R = |u(top row) − u(bottom row)|·8/3, the ground row not moving.
// X, case 9 (u1 0.003, u2 0.0045, u3 0.0054) and case 10 (0.003, 0.00525,
// 0.00525): storey 1 0.003·8/3 = 0.008 under both; storey 2 0.0015·8/3 =
// 0.004 and 0.00225·8/3 = 0.006, leaving 0.006; storey 3 0.0009·8/3 =
// 0.0024 and 0. Y, case 11 (0.0015, 0.0027, 0.0027) and case 12 (0.0006,
// 0.0012, 0.0015): storey 1 0.004 and 0.0016 leave 0.004; storey 2 0.0032
// and 0.0016 leave 0.0032; storey 3 0 and 0.0008.
// The masonry column S302, its height set to 1.5 m in its record, drifts
// 0.0009·8/1.5 = 0.0048 in X on storey 3 and 0.0003·8/1.5 = 0.0016 in Y:
// those are the storey's values.
TEST_F(RiskStoreyValues, EachStoreyKeepsItsColumnsLargestDriftRatioMasonryIncluded) {
    model::SeismicResultsState& s = model::SeismicResults;
    const double x9[] = {0, 0.003, 0.0045, 0.0054}, x10[] = {0, 0.003, 0.00525, 0.00525};
    const double y11[] = {0, 0.0015, 0.0027, 0.0027}, y12[] = {0, 0.0006, 0.0012, 0.0015};
    for (int row = 1; row <= 3; ++row) {
        s.SeismicDisp[1][row] = x9[row];
        s.SeismicDisp[2][row] = x10[row];
        s.SeismicDisp[3][row] = y11[row];
        s.SeismicDisp[4][row] = y12[row];
    }
    const std::int32_t masonry = ColumnOf(302);
    ASSERT_GT(masonry, 0);
    common::SetElementMaterial(model::Model.ColumnTable[masonry].MaterialNumber);
    ASSERT_EQ(common::Materials.CurrentSteelClass, 6) << "S302 is of masonry";

    ComputeRiskStoreyValues(in);
    const auto& d = RiskyReport.StoreyDriftRatio;
    EXPECT_NEAR(d[1][0], 0.008, 1e-6);
    EXPECT_NEAR(d[1][1], 0.004, 1e-6);
    EXPECT_NEAR(d[2][0], 0.006, 1e-6);
    EXPECT_NEAR(d[2][1], 0.0032, 1e-6);
    EXPECT_NEAR(d[3][0], 0.0024, 1e-6);
    EXPECT_NEAR(d[3][1], 0.0008, 1e-6);

    VM rec;
    rt::Get(model::ColumnFileNo, masonry, rec);
    ASSERT_FLOAT_EQ(rec.Get(VM::Height), 3);
    rec.Set(VM::Height, 1.5f);
    rt::Put(model::ColumnFileNo, masonry, rec);
    ComputeRiskStoreyValues(in);
    EXPECT_NEAR(d[3][0], 0.0048, 1e-6);
    EXPECT_NEAR(d[3][1], 0.0016, 1e-6);
    EXPECT_NEAR(d[2][0], 0.006, 1e-6);  // the other storeys as they were
}

// Storey forces X 5, 10, 20 t and Y 1, 2, 4 t on rows 1..3 (storeys 1..3):
// the top storey's shear is its own force (20; 4), storey 2 adds its own
// (30; 6), storey 1 is the sum of all (35; 7).
TEST_F(RiskStoreyValues, TheStoreyShearsAreSummedFromTheTopDown) {
    model::SeismicResultsState& s = model::SeismicResults;
    const double fx[] = {0, 5, 10, 20}, fy[] = {0, 1, 2, 4};
    for (int row = 1; row <= 3; ++row) {
        ASSERT_EQ(s.DiaphragmStorey[row], row);
        s.DesignForceX[row] = fx[row];
        s.DesignForceY[row] = fy[row];
    }
    ComputeRiskStoreyValues(in);
    const auto& t = RiskyReport.StoreyStressTable;
    EXPECT_DOUBLE_EQ(t[3][3], 20);
    EXPECT_DOUBLE_EQ(t[2][3], 30);
    EXPECT_DOUBLE_EQ(t[1][3], 35);
    EXPECT_DOUBLE_EQ(t[3][4], 4);
    EXPECT_DOUBLE_EQ(t[2][4], 6);
    EXPECT_DOUBLE_EQ(t[1][4], 7);
}

// The deducted cantilever area on the demo's balcony (storey 1, the bay of
// 5 m along X, 1.5 m beyond the last Y axis less half the 30 cm edge beam it
// stands on): a = 5 × 1.35 = 6.75 m². The storey's plan area is that of
// ".MASS", 3 × 5 m by 2 × 4 m = 120 m², or one set on its earthquake row.
// Half of it greater than a keeps a (120/2 = 60 and 14/2 = 7 against
// 6.75); half of 13 m², 6.5, is not, so the storey deducts nothing. The
// storey wall check of critical storey 1 works with Ap = plan + 0.001 − a:
// 120.001 − 6.75 = 113.251 m² ("113.25").
class RiskCantileverArea : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open("TDY2007", 1, 1, "--cantilever-slab")); }
    void TearDown() override { Close(); }
};

TEST_F(RiskCantileverArea, TheBalconyIsDeductedWhileBelowHalfThePlan) {
    model::SeismicResultsState& s = model::SeismicResults;
    std::int32_t first = 0;
    for (std::int32_t row = 1; row <= s.DiaphragmCount && first == 0; ++row)
        if (s.DiaphragmStorey[row] == 1) first = row;
    ASSERT_GT(first, 0);
    const float asRead = s.StoreyArea[first];
    const struct {
        float plan;  // m², 0: as ".MASS" gives it
        double deducted;
        const char* line;
    } cases[] = {
        {0, 6.75, " Critical Story plan area =120.0 m\xB2 ,  console area =6.75 m\xB2  >>   Ap=113.25 m\xB2"},
        {14, 6.75, " Critical Story plan area =14.0 m\xB2 ,  console area =6.75 m\xB2  >>   Ap=7.25 m\xB2"},
        {13, 0, " Critical Story plan area =13.0 m\xB2 ,  console area =0.0 m\xB2  >>   Ap=13.0 m\xB2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        for (std::int32_t row = 1; row <= s.DiaphragmCount; ++row)
            if (s.DiaphragmStorey[row] == 1) s.StoreyArea[row] = row == first ? (c.plan > 0 ? c.plan : asRead) : 0.0f;
        ReportLineList lines;
        WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);
        const std::array<double, 4>& a = RiskyReport.StoreyAreaTable[1];
        EXPECT_NEAR(a[0], c.plan > 0 ? c.plan : 120.0, 1e-3);
        EXPECT_NEAR(a[3], c.deducted, 1e-4);
        EXPECT_EQ(RiskyReport.CriticalStorey, 1);
        for (std::int32_t st = 2; st <= model::Model.StoreyCount; ++st) EXPECT_EQ(RiskyReport.StoreyAreaTable[static_cast<std::size_t>(st)][3], 0) << st;
        EXPECT_TRUE(std::any_of(lines.lines.begin(), lines.lines.end(), [&](const auto& l) { return l.first == c.line; })) << c.line;
    }
}

}  // namespace
}  // namespace virmon
