// The steel bolt solid.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/helpers/stroke_font.h"
#include "model/project/project_model.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/steel_bolt.h"
#include "virmon/view3d/view3d_services.h"

namespace {

using namespace virmon;
using model::Model;

class SteelBoltTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        SteelBolts = SteelBoltState{};
        View3D = View3DState{};
        common::StrokeFont = common::StrokeFontState{};
        common::StrokeFont.StrokeFontRecords[1] = {77, 100, 0};
        for (int c : {'M', '1', '6', ' '}) common::StrokeFont.GlyphFirst[c] = common::StrokeFont.GlyphLast[c] = 1;
        Model.SteelItemTable[3].V2 = 16;   // diameter, mm
        Model.SteelItemTable[3].V8 = 80;   // length, mm
    }
    std::vector<GlCall> Draw(int mode) {
        ScopedGlRecorder rec;
        SteelBoltSolid(1, 3, mode, common::Vec3{0, 0, 0.2f}, common::Vec3{0, 0, 0});
        return rec.Recorder.Calls;
    }
};

TEST_F(SteelBoltTest, ASuppressedBoltDrawsNothing) {
    SteelBolts.BoltSuppress.assign(10, 0);
    SteelBolts.BoltSuppress[3] = 1;
    EXPECT_TRUE(Draw(0).empty());
    EXPECT_TRUE(Draw(1).empty());
}

TEST_F(SteelBoltTest, ModeTwoIsModeZeroWithoutTheLabel) {
    View3D.StoreyLimitedView = 1;  // labels on
    const auto zero = Draw(0), two = Draw(2);
    EXPECT_GT(zero.size(), two.size());
    auto lines = [](const std::vector<GlCall>& calls) {
        return std::count_if(calls.begin(), calls.end(), [](const GlCall& c) { return c.Name == "Begin" && c.Ints[0] == glc::Lines; });
    };
    EXPECT_EQ(lines(zero), lines(two) + 1);  // the label's one block of lines
    View3D.StoreyLimitedView = 0;
    EXPECT_EQ(Draw(0).size(), two.size());
}

TEST_F(SteelBoltTest, AnAnchorRodsNutSitsNearTheShankEnd) {
    ScopedGlRecorder rec;
    SteelBoltSolid(1, 3, 1, common::Vec3{0, 0, 1}, common::Vec3{0, 0, 0});
    // Vertices go out as (x, z, y): the elevation is the second value. The
    // shank ends 0.08 m below A (z 1.001); the nut lies 1.5 r .. 3 r above that.
    const double shankEnd = 1.001 - 0.08, r = 0.008;
    bool nutFound = false;
    for (const auto& b : rec.Recorder.Blocks())
        for (const auto& v : b.Vertices)
            if (std::abs(v[1] - (shankEnd + 3 * r)) < 1e-5 || std::abs(v[1] - (shankEnd + 1.5 * r)) < 1e-5) nutFound = true;
    EXPECT_TRUE(nutFound);
}

}  // namespace
