/*
 * Picks the pen and fill colours for a pair of codes and draws the current plan outline with them.
 * The fill code selects a row of the table, the line code selects the pen within that row, and the
 * plan scale decides between a plain outline and a double one. The outline points must be in
 * PlanPicture beforehand. The picture's drawing settings are put back at the end, as later drawing
 * shares them.
 */
#include "dralip/plan/plan_colours.h"

#include <optional>

#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/slab_stages.h"

namespace dralip {

PlanPictureState PlanPicture;

using gui::RGB;
using slabstages::DrawOutline;

// Negative codes also pass through unchanged, which lets Keep (-1) stay distinct from the palette.
gui::Color ColourOfCode(std::int32_t code) { return code >= 0 && code < 16 ? gui::QBColor(code) : code; }

namespace {

struct Row {
    std::int32_t code;
    bool threshold;                 // the pen colour is a border candidate
    double limit;                   // scale below which the candidate is the pen
    gui::Color equal, white, other; // pen when fill = line, when line = 15, otherwise (-1: unchanged)
    gui::Color fill;
};

constexpr gui::Color Keep = -1;
constexpr gui::Color Black = 0;

// Codes are unique here, so the order of rows does not matter. A fill code without a row keeps the
// colours given by ColourOfCode.
const Row kRows[] = {
    {12, true, 20, RGB(253, 179, 142), RGB(253, 179, 142), RGB(253, 179, 142), RGB(250, 95, 20)},
    {9, false, 0, RGB(195, 195, 195), RGB(233, 233, 233), Keep, RGB(195, 195, 195)},
    {6, true, 30, RGB(157, 166, 111), RGB(223, 226, 207), Black, RGB(157, 166, 111)},
    {14, false, 0, Keep, Keep, Keep, RGB(200, 200, 160)},
    {16, false, 0, RGB(125, 152, 134), Black, Black, RGB(125, 152, 134)},
    {17, false, 0, RGB(161, 195, 172), Black, Black, RGB(161, 195, 172)},
    {18, false, 0, RGB(159, 174, 187), RGB(219, 225, 230), RGB(219, 225, 230), RGB(159, 174, 187)},
    {19, true, 30, RGB(137, 156, 171), RGB(194, 203, 211), RGB(194, 203, 211), RGB(137, 156, 171)},
    {20, false, 0, RGB(205, 213, 220), Black, Black, RGB(205, 213, 220)},
    {21, false, 0, RGB(179, 243, 243), Black, Black, RGB(179, 243, 243)},
    {22, false, 0, RGB(206, 223, 213), Black, Black, RGB(206, 223, 213)},
    {23, false, 0, RGB(121, 159, 166), Black, Black, RGB(121, 159, 166)},
};

}  // namespace

void SetDrawColours(gui::Picture& p, std::int32_t count, std::int32_t lineCode, std::int32_t fillCode) {
    const double scale = PlanPicture.PlanScale;
    gui::Color fill = ColourOfCode(fillCode);
    gui::Color pen = ColourOfCode(lineCode);
    std::optional<gui::Color> border;
    if (!(lineCode == 1 && PlanPicture.PlanModeFlag == -1)) {
        for (const Row& r : kRows) {
            if (r.code != fillCode) continue;
            const gui::Color chosen = fillCode == lineCode ? r.equal : lineCode == 15 ? r.white : r.other;
            fill = r.fill;
            // Fill code 6 with line code 15 shows the cases: at scale 25 the light colour is the
            // pen, while at 40 the pen is black and the light colour becomes the border.
            if (r.threshold) {
                if (scale < r.limit) {
                    pen = chosen;
                } else {
                    pen = Black;
                    border = chosen;
                }
            } else if (chosen != Keep) {
                pen = chosen;
            }
            break;
        }
    } else {
        pen = RGB(0, 0, 192);
    }
    // Comes after the table, so line code 11 overrides any pen chosen there.
    if (lineCode == 11) {
        p.SetDrawStyle(2);
        pen = RGB(208, 208, 208);
    }
    p.SetFillColor(fill);
    // The 3-wide outline is drawn first and the narrow one over it, which leaves a dark rim on
    // both sides of the border colour. A black border would not show against it, so that case
    // takes the single outline.
    if (border && *border != Black) {
        p.SetForeColor(pen);
        p.SetDrawWidth(3);
        p.SetFillStyle(1);
        DrawOutline(p, count);
        p.SetDrawWidth(1);
        pen = *border;
    } else if (scale < 20) {
        pen = fill;
    }
    p.SetForeColor(pen);
    p.SetFillStyle(0);
    DrawOutline(p, count);
    p.SetFillStyle(1);
    p.SetDrawStyle(0);
    p.SetFillColor(0);
    p.SetForeColor(0);
}

}  // namespace dralip
