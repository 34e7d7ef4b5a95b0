#include "model/passes/basement_levels.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"

namespace model {
namespace {

// The lower level is the smaller of the X and Y levels, the upper level the
// larger; the two never swap, whichever direction holds which.
TEST(BasementLevelsTest, LowerIsTheSmallerUpperTheLarger) {
    struct Case {
        float x, y, lower, upper;
    };
    const Case cases[] = {
        {3.0f, 0.0f, 0.0f, 3.0f},
        {0.0f, 3.0f, 0.0f, 3.0f},
        {-1.5f, 2.0f, -1.5f, 2.0f},
        {6.0f, 6.0f, 6.0f, 6.0f},
    };
    for (const Case& c : cases) {
        Model = ProjectModel{};
        Model.SeismicLoadLevel = c.x;
        Model.Setting7_6 = c.y;
        EXPECT_FLOAT_EQ(LowerBasementLevel(), c.lower) << c.x << " " << c.y;
        EXPECT_FLOAT_EQ(UpperBasementLevel(), c.upper) << c.x << " " << c.y;
    }
    Model = ProjectModel{};
}

}  // namespace
}  // namespace model
