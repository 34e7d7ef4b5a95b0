// The anchorage mark of the beam reinforcement tool picture: a red line with
// its arrow heads and the two texts under and over it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/toolwindows/beam_tool_picture.h"

namespace virmon {
namespace {

TEST(AnchorageMark, LineArrowHeadsAndTexts) {
    gui::Picture picture(400, 200);
    picture.SetScaleMode(gui::vbPixels);
    gui::DrawRecorder rec;
    picture.AttachRecorder(&rec);
    common::Language.EnglishFlag = 0;
    DrawAnchorageMark(picture, 50, 150, 100, 16);
    picture.AttachRecorder(nullptr);
    const std::vector<gui::DrawRecord> lines = rec.OfKind(gui::DrawKind::Line);
    ASSERT_EQ(lines.size(), 5u) << rec.Dump();
    // The line, then the heads 6 pixels long and 2 high at both ends.
    const std::vector<std::vector<double>> expected = {
        {50, 100, 150, 100}, {50, 100, 56, 98}, {50, 100, 56, 102}, {150, 100, 144, 98}, {150, 100, 144, 102}};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(lines[k].coords, expected[k]) << k << "\n" << rec.Dump();
        EXPECT_EQ(lines[k].colour, gui::QBColor(12)) << k;
    }
    const std::vector<gui::DrawRecord> texts = rec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u) << rec.Dump();
    EXPECT_EQ(texts[0].text, "Lh=0.4 Lb  ");
    EXPECT_EQ(texts[0].coords[0], 60);
    EXPECT_EQ(texts[0].coords[1], 86);
    EXPECT_EQ(texts[1].text, std::string("Max. Cap= ") + "\xD8" + "16");
    EXPECT_EQ(texts[1].coords[0], 60);
    EXPECT_EQ(texts[1].coords[1], 101);
    common::Language.EnglishFlag = 1;
    rec.Clear();
    picture.AttachRecorder(&rec);
    DrawAnchorageMark(picture, 50, 150, 100, 16);
    picture.AttachRecorder(nullptr);
    ASSERT_EQ(rec.OfKind(gui::DrawKind::Text).size(), 2u);
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Text)[1].text, std::string("Max. Rebar=") + "\xD8" + "16");
    common::Language.EnglishFlag = 0;
}

}  // namespace
}  // namespace virmon
