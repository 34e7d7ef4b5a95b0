#include "engineering/design/end_section_area.h"

#include <gtest/gtest.h>

#include "section_design_fixture.h"

namespace {

using engineering::EndSectionValues;
using engineering::SectionDesign;
using R = model::VerticalRebarRecord;

// A 50 x 50 column, fc' 250, fy' 4200, ω = 0.084; x pair 1 carries M and N.
double Area(double M, double N) {
    R rec;
    rec.Set(R::CaseMajorMomentX(1), static_cast<float>(M));
    rec.Set(R::CaseAxialForceX(1), static_cast<float>(N));
    double result = -1;
    EndSectionValues(result, 1, 1, 50, 50, rec);
    return result;
}

TEST_F(SectionDesignTest, EndSectionAreaByAxialRatio) {
    SectionDesign.ReducedAreaOption = 1;
    struct Case {
        double N, area;
    } cases[] = {
        {100, 2097.41685},   // ν 0.16: first rule
        {125, 2057.15436},   // ν 0.2: middle rule
        {187.5, 2057.15436}, // ν 0.3: middle rule
        {187.6, 1716.25914}, // ν just above 0.3: third rule
        {-125, 2057.15436},  // tension as compression
    };
    for (const Case& c : cases) EXPECT_NEAR(Area(20, c.N), c.area, 1e-3) << c.N;
}

TEST_F(SectionDesignTest, EndSectionAreaLimits) {
    SectionDesign.ReducedAreaOption = 1;
    EXPECT_EQ(Area(0, 0), 1250);
    EXPECT_EQ(Area(500, 100), 2500);
    SectionDesign.ReducedAreaOption = 0;
    EXPECT_EQ(Area(20, 125), 2500);
    EXPECT_EQ(Area(0, 0), 2500);
}

}  // namespace
