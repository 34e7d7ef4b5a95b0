#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "dralip/engine/fea_page_estimates.h"

namespace dralip::test {
namespace {

TEST(FeaPageEstimatesTest, EstimatesForAPageOf280Millimetres) {
    common::Language = common::LanguageState{};
    FeaCounts c;
    c.Joints = 800;
    c.ConstraintJoints = 100;
    c.AreaElements = 500;
    c.Modes = 12;
    c.FrameKinds = {1, 1, 4, 5, 2, 2, 3};
    // Lines per page: 80, 79 and 80.
    const auto labels = EstimateFeaPages(c, false, 280);
    EXPECT_EQ(labels[0], " 800 Nokta");
    EXPECT_EQ(labels[1], " 100 Nokta");
    EXPECT_EQ(labels[2], " 1 Sayfa");     // 100 / 3 / 80
    EXPECT_EQ(labels[3], " 3 Sayfa");     // 167 / 80
    EXPECT_EQ(labels[4], " 18 Sayfa");    // 2 x up(700 / 79)
    EXPECT_EQ(labels[5], " 150 Sayfa");   // all joints even with constraint joints chosen
    EXPECT_EQ(labels[6], " 2 Sayfa");     // up(64 / 80) + 1
    EXPECT_EQ(labels[7], " 1 Sayfa");
    EXPECT_EQ(labels[8], " 20 Sayfa");
    c.FrameKinds.clear();
    EXPECT_EQ(EstimateFeaPages(c, true, 280)[6], " 1 Sayfa");   // no beams: one page
}

}  // namespace
}  // namespace dralip::test
