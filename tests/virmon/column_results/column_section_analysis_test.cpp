// The neutral-axis search of the combination section analysis, checked
// against hand calculations, and its failures.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_section_analysis.h"

namespace {

// A 30 x 60 rectangle (60 upright), centred on the origin (or moved by
// `dx` along x), with bars of 20 mm at y = ±25.
void Section(bool bars, float dx = 0) {
    common::WorkPolygon = common::WorkPolygonState{};
    common::WorkPolygonState& w = common::WorkPolygon;
    const float xs[5] = {-15, -15, 15, 15, -15}, ys[5] = {-30, 30, 30, -30, -30};
    for (int k = 0; k < 5; ++k) {
        w.WorkPolygonX[k + 1] = xs[k] + dx;
        w.WorkPolygonY[k + 1] = ys[k];
    }
    w.WorkPolygonCount = 5;
    common::PolygonExtents();
    virmon::ColumnBars = virmon::ColumnBarState{};
    if (!bars) return;
    for (const float y : {25.0f, -25.0f}) {
        virmon::ColumnBar b;
        b.Y = y;
        b.Diameter = 20;
        virmon::ColumnBars.Bars.push_back(b);
    }
}

TEST(SectionAnalysisTest, PlainConcreteBlockByHand) {
    Section(false);
    // c = 20: block depth 17, force 0.85 x 200 x 30 x 17 = 86,700 kg at y = 21.5.
    virmon::FindNeutralAxis(86700, 200, 3650, 1, 1);
    const virmon::SectionAnalysisResult& s = virmon::SectionAnalysis;
    ASSERT_FALSE(s.Failed);
    EXPECT_NEAR(s.c, 20, 0.002);
    EXPECT_NEAR(s.SumN, 86700, 5);
    EXPECT_NEAR(s.SumM, 86700 * 21.5, 86700 * 0.002);
}

TEST(SectionAnalysisTest, CentroidOfTheZoneKeepsItsX) {
    // The block of the plain test moved 25 cm along x: x from 10 to 40, so
    // the 30 x 17 block at c = 20 has its centroid at (25, 21.5).
    Section(false, 25);
    virmon::FindNeutralAxis(86700, 200, 3650, 1, 1);
    const virmon::SectionAnalysisResult& s = virmon::SectionAnalysis;
    ASSERT_FALSE(s.Failed);
    EXPECT_NEAR(s.Ac, 510, 0.2);
    EXPECT_NEAR(s.cx, 25, 0.001);
    EXPECT_NEAR(s.cy, 21.5, 0.01);
}

TEST(SectionAnalysisTest, YieldingBarsByHand) {
    Section(true);
    virmon::FindNeutralAxis(86700, 200, 3650, 1, 3);
    const virmon::SectionAnalysisResult& s = virmon::SectionAnalysis;
    ASSERT_FALSE(s.Failed);
    EXPECT_NEAR(s.c, 20, 0.002);
    // Top bar 6000 x (1 - 5/20) = 4500 capped at 3650; bottom bar -3650: the forces cancel, the moments add.
    EXPECT_DOUBLE_EQ(s.BarStress[1], 3650);
    EXPECT_DOUBLE_EQ(s.BarStress[2], -3650);
    const double As = 400 / 127.38;
    EXPECT_NEAR(s.SumM, 86700 * 21.5 + 2 * As * 3650 * 25, 200);
}

TEST(SectionAnalysisTest, FailuresOfCompressionAndTension) {
    Section(true);
    virmon::FindNeutralAxis(1e7, 200, 3650, 1, 3);  // far beyond the section
    EXPECT_TRUE(virmon::SectionAnalysis.Failed);
    EXPECT_EQ(virmon::SectionAnalysis.SumN, 0);
    EXPECT_DOUBLE_EQ(virmon::SectionAnalysis.SumM, 0.1);
    virmon::FindNeutralAxis(-1e6, 200, 3650, 1, 3);  // tension beyond the steel
    EXPECT_TRUE(virmon::SectionAnalysis.Failed);
}

}  // namespace
