// The pushover curve in spectral form, its performance point and the Sa-Sd
// spreadsheet of both directions.

#include "virmon/report/pushover_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/results/seismic_results.h"
#include "platform/office/workbook.h"
#include "support/temp_folder.h"
#include "virmon/report/sasd_export.h"

namespace {

using virmon::CapacitySpectrumOf;

// Checks the chain from a mode shape to exported cells. Storey masses and a shape give an
// effective mass and the product GammaPhi; these turn each pushover step's C3 into Sd and its C2
// into Sa, from which the performance point is found and the sheet is filled. The performance
// point tests pass their inputs in directly, while the spreadsheet tests go through the global
// model::SeismicResults, so their fixture must reset it before each one. Expected numbers are
// worked by hand from small one- and two-storey models.
TEST(CapacitySpectrum, ReferenceStoreyAndParticipation) {
    struct Case {
        std::vector<double> phi;
        std::int32_t reference;
    };
    // Storeys count from 1, so the leading 0 in the masses and in each shape is an unused slot.
    const std::vector<double> mass{0, 1, 2, 1};
    for (const Case& c : {Case{{0, 0.2, 0.5, 1.0}, 3},     // the top storey holds the largest
                          Case{{0, 1.0, 0.5, 0.2}, 1},     // highest positive smaller: the largest wins
                          Case{{0, -0.2, -1.0, -0.5}, 2},  // none positive: the lowest largest
                          Case{{0, -1.0, 0.3, 1.0}, 3},    // equal to the largest: the highest positive stays
                          Case{{0, 1.0, -1.0, 0.0}, 1}}) {
        const virmon::CapacitySpectrum s = CapacitySpectrumOf(mass, c.phi);
        double l = 0, mn = 0;
        for (int i = 1; i <= 3; ++i) {
            l += mass[i] * c.phi[i];
            mn += mass[i] * c.phi[i] * c.phi[i];
        }
        EXPECT_EQ(s.ReferenceStorey, c.reference);
        EXPECT_DOUBLE_EQ(s.EffectiveMass, l * l / mn);
        // Both factors are taken as magnitudes, so a shape's sign cannot turn displacements
        // negative. The last case has l = 1 - 2 = -1 and mn = 1 + 2 = 3, and still gives GammaPhi
        // = 1/3.
        EXPECT_DOUBLE_EQ(s.GammaPhi, std::fabs(l / mn) * std::fabs(c.phi[c.reference]));
    }
    // No mode shape: nothing divides by zero and the component is 1.
    const virmon::CapacitySpectrum z = CapacitySpectrumOf(mass, {0, 0, 0, 0});
    EXPECT_FALSE(z.Valid);
    EXPECT_EQ(z.GammaPhi, 1);
}

class PerformancePointTest : public testing::Test {
protected:
    // One storey of unit mass and unit component: Sa = 9.81 V, Sd = u.
    void SetUp() override {
        c = CapacitySpectrumOf({0, 1}, {0, 1});
        Steps({{0.01, 0.2}, {0.02, 0.4}, {0.05, 0.4}, {0.10, 0.4}});
        // A constant S makes the elastic demand independent of T1: 2.5 x 0.4 x 9.81 = 9.81. The
        // tests can then change TB without moving it.
        d.S = [](double) { return 2.5; };
        d.A = 0.4;
        d.TA = 0.15;
        d.TB = 0.6;
    }
    // Replaces the whole curve, so no step of an earlier one survives. Pairs are displacement,
    // then base shear ratio, and the first goes to Steps[1].
    void Steps(std::initializer_list<std::pair<double, double>> uv) {
        list = model::PushoverList{};
        for (auto [u, v] : uv) {
            model::PushoverStep& s = list.Steps[++list.Count];
            s.C3 = u;
            s.C2 = v;
        }
    }
    virmon::CapacitySpectrum c;
    model::PushoverList list;
    virmon::DemandSpectrum d;
};

TEST_F(PerformancePointTest, BilinearCurveGivesYieldPeriodAndCr) {
    const virmon::PerformancePoint p = virmon::FindPerformancePoint(c, list, 0, d);
    ASSERT_TRUE(p.Computed);
    // The area includes the triangle from the origin to the first step: 0.02 x 3.924 / 2 + 0.08 x
    // 3.924 = 0.03924 + 0.31392.
    EXPECT_NEAR(p.Area, 0.35316, 1e-9);
    EXPECT_NEAR(p.YieldDisplacement, 0.02, 1e-9);  // (2 Ac - Sau Sdu) / (k0 Sdu - Sau)
    EXPECT_NEAR(p.YieldAcceleration, 3.924, 1e-9);
    EXPECT_NEAR(p.T1, 2 * M_PI * std::sqrt(0.01 / 1.962), 1e-9);
    EXPECT_NEAR(p.Sde1, 0.05, 1e-6);                // Sae / k0 on the initial branch
    EXPECT_NEAR(p.Ry, 2.5, 1e-9);
    // T1 is about 0.449, below TB = 0.6, so the short-period formula applies with Ry - 1 = 1.5. Cr
    // comes to about 1.203 and Sdi to about 0.0601, which lies between steps 3 and 4.
    const double cr = (1 + 1.5 * 0.6 / p.T1) / 2.5;
    EXPECT_NEAR(p.Cr, cr, 1e-9);
    EXPECT_NEAR(p.Sdi, cr * p.Sde1, 1e-12);
    EXPECT_EQ(p.Step, 4);                           // the first step beyond the demand
    EXPECT_NEAR(p.Sdp, p.Sdi, 1e-12);               // along a flat segment
    EXPECT_NEAR(p.Sap, 3.924, 1e-9);
}

TEST_F(PerformancePointTest, MarkedStepEndsTheSearchFirst) {
    // The third argument is the marked step; 0 in the other tests means none. Step 2 has Sd =
    // 0.02, still short of the demand of about 0.0601, yet the search stops there.
    const virmon::PerformancePoint p = virmon::FindPerformancePoint(c, list, 2, d);
    EXPECT_EQ(p.Step, 2);
    const double len = std::hypot(0.01, 1.962);
    // The remaining demand is laid off along the segment from step 1 to step 2, and its Sd share
    // is 0.01 / len. On this steep segment Sdp is only about 0.01026, whereas on a flat one the
    // share is 1 and Sdp equals Sdi.
    EXPECT_NEAR(p.Sdp, 0.01 + (p.Sdi - 0.01) * 0.01 / len, 1e-12);  // can lie beyond the segment
}

TEST_F(PerformancePointTest, CrIsOneBeyondTheCornerAndNeverBelowOne) {
    d.TB = 0.3;  // T1 beyond TB
    virmon::PerformancePoint p = virmon::FindPerformancePoint(c, list, 0, d);
    EXPECT_EQ(p.Cr, 1);
    EXPECT_DOUBLE_EQ(p.Sdi, p.Sde1);
    d.TB = 0.6;
    // Demand falls to 2.4525 against a yield of 3.924, so Ry = 0.625 and the formula gives about
    // 0.80. TB goes back to 0.6 first, or the long-period branch would hide the lower limit.
    d.A = 0.1;  // Ry below 1 gives a formula value below 1
    p = virmon::FindPerformancePoint(c, list, 0, d);
    EXPECT_LT((1 + (p.Ry - 1) * 0.6 / p.T1) / p.Ry, 1);
    EXPECT_EQ(p.Cr, 1);
}

TEST_F(PerformancePointTest, FirstPointSkipsTheOriginAndShortCurvesAreEmpty) {
    Steps({{0, 0}, {0.01, 0.2}, {0.03, 0.3}});
    virmon::PerformancePoint p = virmon::FindPerformancePoint(c, list, 0, d);
    EXPECT_DOUBLE_EQ(p.Sd1, 0.01);
    EXPECT_NEAR(p.Sa1, 1.962, 1e-12);
    Steps({{0.01, 0.2}});
    // A single step forms no segment, so no performance point is computed.
    EXPECT_FALSE(virmon::FindPerformancePoint(c, list, 0, d).Computed);
    // No initial stiffness anywhere: no division by zero.
    Steps({{0, 0}, {0, 0}});
    p = virmon::FindPerformancePoint(c, list, 0, d);
    EXPECT_EQ(p.T1, 0);
    EXPECT_EQ(p.Cr, 1);
}

// ---- Sa-Sd spreadsheet ----

class SaSdTest : public testing::Test {
protected:
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResultsState& s = model::SeismicResults;
        s.DiaphragmCount = 2;
        s.DofMass = {0, 2, 2, 0, 0, 0, 0};
        for (int dir = 0; dir < 2; ++dir) {
            // Shapes, like storeys, count from 1: the empty first entry is a placeholder for the
            // unused mode 0.
            s.Directions[dir].Count = 1;
            s.Directions[dir].Shapes = {{}, {0, 0.5, 1.0}};
        }
        for (auto* list : {&s.PushoverX, &s.PushoverY}) {
            list->Count = 2;
            list->Steps[1].C2 = 0.9;
            list->Steps[1].C3 = 0.012;
            list->Steps[2].C2 = 1.2;
            list->Steps[2].C3 = 0.03;
        }
    }
    testing_support::TempFolder dir;
};

TEST_F(SaSdTest, CellsHoldSdInMillimetresAndSaInG) {
    office::Workbook book;
    virmon::FillSaSdSheet(book);
    // L = 3, Mn = 2.5, M* = 3.6, Gamma = 1.2, reference storey 2: Gamma Phi = 1.2.
    ASSERT_NE(book.CellAt(4, 1), nullptr);
    EXPECT_DOUBLE_EQ(book.CellAt(4, 1)->number, 10.0);     // 0.012 / 1.2 x 1000
    EXPECT_DOUBLE_EQ(book.CellAt(4, 2)->number, 0.25);     // 0.9 / 3.6
    EXPECT_DOUBLE_EQ(book.CellAt(5, 4)->number, 25.0);
    // 1.2 / 3.6 is stored rounded to four decimals, so the exact comparison with 0.3333 holds.
    EXPECT_DOUBLE_EQ(book.CellAt(5, 5)->number, 0.3333);
    EXPECT_EQ(book.CellAt(3, 2)->text, "  Sa/g");
    EXPECT_EQ(book.CellAt(2, 4)->text, "Y yonu Sa/Sd degerleri");
}

TEST_F(SaSdTest, WrittenFileOpensInASpreadsheetReader) {
    office::Workbook book;
    virmon::FillSaSdSheet(book);
    const std::string path = dir.File("P_SaSd.xlsx");
    ASSERT_TRUE(book.Save(path));
    // The skip comes after the save has been asserted, so writing the file is tested even where
    // Python or openpyxl is absent.
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) GTEST_SKIP() << "no openpyxl";
    const std::string out = dir.File("cells.txt");
    const std::string cmd = "/usr/bin/python3 -c \"import openpyxl; ws = openpyxl.load_workbook('" + path +
                            "').active; print(ws.cell(1,1).value); print(ws.cell(4,1).value, ws.cell(5,5).value)\" > " +
                            out;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(testing_support::ReadFile(out), "Nonlineer analiz Sa-Sd degerleri\n10 0.3333\n");
}

TEST_F(SaSdTest, NoModeShapeLeavesTheDirectionEmpty) {
    // Only the Y direction loses its shape; its pushover steps remain, so the empty cell at column
    // 4 comes from the shape alone.
    model::SeismicResults.Directions[1].Shapes = {{}, {0, 0, 0}};
    office::Workbook book;
    virmon::FillSaSdSheet(book);
    EXPECT_NE(book.CellAt(4, 1), nullptr);
    EXPECT_EQ(book.CellAt(4, 4), nullptr);
}

}  // namespace
