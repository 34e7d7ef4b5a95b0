// The highlighted lines of the plan: a dark blue band, a blinking core and,
// above 50 px/m, a grey dashed centre line.

#include <vector>

#include "plan_fixture.h"
#include "platform/gui/colors.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_view.h"

namespace virmon {
namespace {

using namespace plantest;

class HighlightLinesTest : public PlanTest {};

struct Stroke {
    std::vector<double> coords;
    int width;
    gui::Color colour;
    bool operator==(const Stroke&) const = default;
};

std::vector<Stroke> Strokes(const gui::DrawRecorder& rec) {
    std::vector<Stroke> out;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line)) out.push_back({r.coords, r.width, r.colour});
    return out;
}

// Two rows, (0.25, 1)-(4.25, 1) and (0, 2)-(0, 4), with the plan offset 1 m.
// At exactly 50 px/m: x (0.25 + 1) 50 = 62.5 -> 62 and (4.25 + 1) 50 = 262.5
// -> 262 (halves to even), y 100; the second row x 50, y 150..250. Widths 3
// (base, palette 1) then 1 (core, colour 14 at the first call); no grey line.
// At 50.0001: 62.500125 -> 63 and 262.500525 -> 263; widths 5 then 3 (core,
// colour 11 at the second call), each core followed by its grey line of width
// 1. The pen is left at width 1 and solid.
TEST_F(HighlightLinesTest, WidthsColoursAndTheGreyLineEitherSideOfFiftyPixelsPerMetre) {
    PlanView.HighlightLineCount = 2;
    PlanView.HighlightLines[1] = {0, 0.25f, 1, 4.25f, 1, 1};
    PlanView.HighlightLines[2] = {0, 0, 2, 0, 4, 1};
    plan.AttachRecorder(&rec);
    const gui::Color blue = gui::QBColor(1), grey = gui::RGB(128, 128, 128);
    SetView(50, 1, 1);
    DrawHighlightLines();
    const std::vector<double> a{62, 100, 262, 100}, b{50, 150, 50, 250};
    EXPECT_EQ(Strokes(rec), (std::vector<Stroke>{{a, 3, blue}, {b, 3, blue}, {a, 1, gui::QBColor(14)}, {b, 1, gui::QBColor(14)}}));
    EXPECT_EQ(plan.DrawWidth(), 1);
    rec.Clear();
    SetView(50.0001, 1, 1);
    DrawHighlightLines();
    const std::vector<double> a2{63, 100, 263, 100};
    const gui::Color core = gui::QBColor(11);
    EXPECT_EQ(Strokes(rec), (std::vector<Stroke>{{a2, 5, blue}, {b, 5, blue}, {a2, 3, core}, {a2, 1, grey}, {b, 3, core}, {b, 1, grey}}));
    EXPECT_EQ(plan.DrawWidth(), 1);
    EXPECT_EQ(plan.DrawStyle(), 0);
}

}  // namespace
}  // namespace virmon
