// Labels on the plan picture, checked by the drawing recorder.

#include <gtest/gtest.h>

#include <cmath>

#include "dralip/engine/plan_labels.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"

namespace dralip::test {
namespace {

// A count other than one fails with the recorder's dump but does not stop the helper. The empty
// record returned for no text avoids front() on an empty vector, and the callers check the size of
// coords before they index it.
gui::DrawRecord OnlyText(const gui::DrawRecorder& r) {
    const auto texts = r.OfKind(gui::DrawKind::Text);
    EXPECT_EQ(texts.size(), 1u) << r.Dump();
    return texts.empty() ? gui::DrawRecord{} : texts.front();
}

TEST(PlanLabelsTest, RotatedLabelStartsAcrossTheTextTowardsItsTop) {
    struct Case {
        double angle, x, y;
    };
    // The label starts 8 pixels from (100, 100), across the text. At 0 degrees that is straight
    // up, 100 - 8 = 92; at 90 degrees it is to the left, and cos(90 / 57.295) is nearly 0, so y
    // stays at about 100.
    const Case cases[] = {{0, 100, 92}, {90, 92, 100 - std::cos(90 / 57.295) * 8}};
    for (const Case& c : cases) {
        gui::Picture scr;
        scr.Resize(400, 300);
        scr.SetScaleMode(gui::vbPixels);
        gui::DrawRecorder recorder;
        scr.AttachRecorder(&recorder);
        DrawRotatedLabel(scr, "AB", 100, 100, 10, 4, c.angle);
        const gui::DrawRecord t = OnlyText(recorder);
        ASSERT_GE(t.coords.size(), 2u);
        EXPECT_NEAR(t.coords[0], c.x, 0.6) << c.angle;
        EXPECT_NEAR(t.coords[1], c.y, 0.6) << c.angle;
        EXPECT_EQ(t.font, "ZOV light");
        // Angles are recorded in tenths of a degree: 90 gives 900.
        EXPECT_EQ(t.angle, static_cast<int>(c.angle * 10));
        EXPECT_EQ(t.colour, gui::QBColor(4));
    }
}

TEST(PlanLabelsTest, TinyTextStandsSixPixelsAboveItsPoint) {
    gui::Picture scr;
    scr.Resize(200, 100);
    scr.SetScaleMode(gui::vbPixels);
    gui::DrawRecorder recorder;
    scr.AttachRecorder(&recorder);
    DrawTinyText(scr, "S101", 20, 30, 12);
    const gui::DrawRecord t = OnlyText(recorder);
    ASSERT_GE(t.coords.size(), 2u);
    EXPECT_NEAR(t.coords[1], 24, 0.01);
    EXPECT_EQ(t.font, "Calibri");
    // DrawTinyText leaves its font set on the picture.
    EXPECT_EQ(scr.Font().name, "Calibri");
    EXPECT_NEAR(scr.Font().size, 5, 0.3);
}

}  // namespace
}  // namespace dralip::test
