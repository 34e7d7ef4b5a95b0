// The headings of the ZUR wrapping frame of the column and panel tool window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {
namespace {

class Tool2CZurHeadingsTest : public testing::Test {
protected:
    void SetUp() override { common::Language = common::LanguageState{}; }
    void TearDown() override { common::Language = common::LanguageState{}; }
};

TEST_F(Tool2CZurHeadingsTest, EachListHasItsHeadingAboveItInTheRunsLanguage) {
    struct Case {
        std::uint8_t english;
        const char* product;
        const char* wraps;
    };
    const Case cases[] = {
        {0, "LIFLI POLIMER TIPI", "SARILMA ADEDI"},
        {1, "FIBER POLYMER TYPE", "NUMBER CONFINED"},
    };
    for (const Case& c : cases) {
        common::Language.EnglishFlag = c.english;
        Tool2C w;
        EXPECT_EQ(w.Label2Product.Caption(), c.product);
        EXPECT_EQ(w.Label2Wraps.Caption(), c.wraps);
        // Each heading stands over its own list, inside the frame, and the two
        // lists do not overlap.
        EXPECT_NEAR(w.Label2Product.Left(), w.Combo4.Left(), 1);
        EXPECT_NEAR(w.Label2Wraps.Left(), w.Combo3.Left(), 1);
        EXPECT_LT(w.Label2Product.Top() + w.Label2Product.Height(), w.Combo4.Top() + 1);
        EXPECT_LT(w.Label2Wraps.Top() + w.Label2Wraps.Height(), w.Combo3.Top() + 1);
        EXPECT_LE(w.Combo4.Left() + w.Combo4.Width(), w.Combo3.Left());
        // The frame's controls are placed in twips, the frame itself in pixels.
        EXPECT_LE(w.Combo3.Top() + w.Combo3.Height(), gui::PixelsToTwips(w.Frame2.Height()));
        EXPECT_LE(w.Combo3.Left() + w.Combo3.Width(), gui::PixelsToTwips(w.Frame2.Width()));
        EXPECT_LE(w.Label2Wraps.Left() + w.Label2Wraps.Width(), gui::PixelsToTwips(w.Frame2.Width()));
        if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) {
            w.Move(0, 0, gui::PixelsToTwips(900), gui::PixelsToTwips(300));
            w.Frame2.SetVisible(true);
            w.Combo4.AddItem("CARBON FIBER 300");
            w.Combo4.SetListIndex(0);
            w.Combo3.AddItem("2");
            w.Combo3.SetListIndex(0);
            gui::WriteSnapshot(&w, std::string(shot) + "-zur" + std::to_string(c.english) + ".png");
        }
    }
}

}  // namespace
}  // namespace virmon
