// The door and the window in the demo's walled beam line, read from the
// project's opening list: each takes its width times its height of wall away,
// whatever its sill.

#include <gtest/gtest.h>

#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "virmon/seismic/infill_wall_weights.h"

namespace virmon {
namespace {

TEST(InfillWallOpeningsOnDemo, AnOpeningTakesItsWidthTimesItsHeight) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir));
    const InfillWallInputs all = InfillWallInputsOfProject();
    // The demo's window: 150 cm wide, 120 cm high on a 90 cm sill; its door:
    // 100 cm wide and 210 cm high from the wall base.
    const InfillOpening* window = nullptr;
    const InfillOpening* door = nullptr;
    for (const InfillOpening& o : all.Openings) {
        if (o.Kind != 1) continue;
        if (o.Width == 150 && o.Sill == 90 && o.Height == 120) window = &o;
        if (o.Width == 100 && o.Sill == 0 && o.Height == 210) door = &o;
    }
    ASSERT_NE(window, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(window->Owner, door->Owner);
    ASSERT_GT(window->Owner, 0);
    ASSERT_LT(static_cast<std::size_t>(window->Owner), all.Beams.size());
    InfillWallInputs one;
    one.Beams.assign(static_cast<std::size_t>(window->Owner) + 1, InfillBeam{});
    one.Beams.back() = all.Beams[static_cast<std::size_t>(window->Owner)];
    one.Items = {InfillWallItem{}};
    const InfillBeam& b = one.Beams.back();
    ASSERT_EQ(b.HeightCode, 10270);  // a 2.70 m high wall
    const double span = b.Length - b.CutStart - b.CutEnd;
    ASSERT_GT(span, 0);
    const double plain = InfillWallWeights(one)[0];
    ASSERT_GT(plain, 0);
    // The wall weighs net = plain / span per metre, net x 100 / 270 per m²:
    // the window takes 1.50 x 1.20 = 1.8 m² of it, the door 1.00 x 2.10 =
    // 2.1 m² (a sill-to-top reading would give the window 1.50 x 0.30).
    const double perArea = plain / span * 100 / 270;
    one.Openings = {*window};
    EXPECT_NEAR(InfillWallWeights(one)[0], plain - perArea * 1.8, 1e-4);
    one.Openings = {*window, *door};
    EXPECT_NEAR(InfillWallWeights(one)[0], plain - perArea * (1.8 + 2.1), 1e-4);
    model::ResetProjectModel();
}

}  // namespace
}  // namespace virmon
