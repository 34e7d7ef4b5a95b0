/*
 * Paints one floor slab in passes: the filled outline in the colours of its scheme, then a single
 * kind of detail chosen by shape, class and ribs. Pen colour, fill colour and fill style stay set
 * on the picture from one pass to the next, so the order of the calls decides what each pass looks
 * like. Corners come from the shared work polygon and the outline from PlanPicture, and both must
 * hold this slab before the call. The dome, vault and stair branches return at once, which keeps
 * the hatch and rib passes off those slabs.
 */
#include "dralip/plan/storey_plan_slab.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/plan_colours.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/slab_stages.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

namespace dralip {

using namespace floorfields;
using gui::RGB;

namespace slabstages {

PlanXY Corner(int c) { return {common::WorkPolygon.WorkPolygonX[c], common::WorkPolygon.WorkPolygonY[c]}; }

// The offset is in metres and is therefore added before scaling: x = 1.25 with offset 2 and scale
// 40 gives pixel 130.
PlanXY Pixel(PlanXY m) {
    const PlanPictureState& s = PlanPicture;
    return {rt::RoundEven((m.x + s.PlanOffsetX) * s.PlanScale), rt::RoundEven((m.y + s.PlanOffsetY) * s.PlanScale)};
}

// The pen colour stays changed after the line.
void PlanLine(gui::Picture& p, PlanXY a, PlanXY b, gui::Color colour) {
    p.SetForeColor(colour);
    p.Line(rt::RoundEven(a.x), rt::RoundEven(a.y), rt::RoundEven(b.x), rt::RoundEven(b.y));
}

// A count beyond the point array raises a subscript error before anything is read; zero or less
// draws nothing.
void DrawOutline(gui::Picture& p, std::int32_t count) {
    if (count <= 0) return;
    if (count > static_cast<std::int32_t>(PlanPicture.PlanPolygonPoints.size())) rt::Raise(rt::ErrSubscript);
    p.Polygon(PlanPicture.PlanPolygonPoints.begin(), count);
}

}  // namespace slabstages

using namespace slabstages;

namespace {

const double kPi = 4 * std::atan(1.0);
constexpr gui::Color ShellLine = RGB(47, 140, 185);

// Both values must be positive. A slab with just one of them does not count as ribbed here.
bool Ribbed(std::int32_t s) { return RibWidth(s) > 0 && RibSpacing(s) > 0; }

// The centre is the mean of the four pixel corners, with a spoke to each outline point. Ring
// spacing is 1/16 of the diagonal from 11 to 13, so the eighth ring has half the diagonal as its
// radius: 160 px gives rings 10 px apart out to 80. A diagonal under 32 px draws no marks.
void DomeMarks(gui::Picture& p, std::int32_t count) {
    p.SetFillStyle(1);
    PlanXY m{};
    for (int c = 11; c <= 14; ++c) {
        m.x += Corner(c).x / 4;
        m.y += Corner(c).y / 4;
    }
    const double r = std::hypot(Corner(11).x - Corner(13).x, Corner(11).y - Corner(13).y) / 16;
    if (r < 2) return;
    for (std::int32_t i = 0; i < count; ++i) {
        const gui::PointApi& q = PlanPicture.PlanPolygonPoints[i];
        PlanLine(p, m, {static_cast<double>(q.x), static_cast<double>(q.y)}, ShellLine);
    }
    for (int i = 1; i <= 8; ++i) p.Circle(m.x, m.y, i * r, RGB(63 - i, 160 - 3 * i, 207 - 4 * i));
}

// Kind 5 runs its arch lines from side 11-12 to side 14-13, any other kind from side 11-14 to side
// 12-13. Both sides must be at least 20 px long.
void VaultMarks(gui::Picture& p, std::int32_t kind) {
    p.SetFillStyle(1);
    const PlanXY P11 = Corner(11), P12 = Corner(12), P13 = Corner(13), P14 = Corner(14);
    const double L12 = std::hypot(P12.x - P11.x, P12.y - P11.y), L14 = std::hypot(P14.x - P11.x, P14.y - P11.y);
    if (!(L12 >= 20 && L14 >= 20)) return;
    const bool alongX = kind == 5;
    // The arches run from side (P11, h) to the opposite side (end, g).
    const PlanXY far = alongX ? P14 : P12;
    const PlanXY h = alongX ? PlanXY{(P12.x - P11.x) / 2, (P12.y - P11.y) / 2} : PlanXY{(P14.x - P11.x) / 2, (P14.y - P11.y) / 2};
    const PlanXY g = alongX ? PlanXY{(P13.x - P14.x) / 2, (P13.y - P14.y) / 2} : PlanXY{(P13.x - P12.x) / 2, (P13.y - P12.y) / 2};
    for (int i = 1; i <= 7; ++i) {
        // The factor f crowds the lines towards the edges, which suggests the curve. Measured from
        // the middle in half sides, they stand at 0, 0.38, 0.68 and 0.83 both ways.
        const double t = i - 4, f = std::fabs(std::cos(kPi * t / 8)) + 1;
        PlanLine(p, {P11.x + h.x + f * t * h.x / 5, P11.y + h.y + f * t * h.y / 5},
                 {far.x + g.x + f * t * g.x / 5, far.y + g.y + f * t * g.y / 5}, ShellLine);
    }
    const int n = static_cast<int>(rt::RoundEven(L14 / PlanPicture.PlanScale));
    const PlanXY span = alongX ? PlanXY{P14.x - P11.x, P14.y - P11.y} : PlanXY{P12.x - P11.x, P12.y - P11.y};
    const PlanXY other = alongX ? P12 : P14;
    // Dividing by n + 1 keeps these lines off both end sides: with n = 6 they stand at 1/7 to 6/7
    // of the span.
    for (int j = 1; j <= n; ++j) {
        const PlanXY o{span.x * j / (n + 1), span.y * j / (n + 1)};
        PlanLine(p, {P11.x + o.x, P11.y + o.y}, {other.x + o.x, other.y + o.y}, ShellLine);
    }
}

}  // namespace

void DrawStoreyPlanSlab(gui::Picture& p, std::int32_t slab, std::int32_t count, std::int32_t lineCode,
                        std::int32_t fillCode, std::int32_t& hatch) {
    p.SetFillStyle(0);
    p.SetForeColor(ColourOfCode(lineCode));
    // A and C are used by the rib stage alone. A scheme that does not set them keeps these two
    // shades.
    gui::Color A = RGB(24, 117, 186), C = RGB(15, 71, 113);
    const std::int32_t shape = SlabShape(slab);
    const bool ribbedFlat = Ribbed(slab) && shape < 3;
    switch (fillCode) {
        case 1:
        case 20:
            p.SetFillColor(ribbedFlat ? RGB(15, 71, 113) : fillCode == 1 ? RGB(20, 99, 156) : RGB(22, 109, 173));
            p.SetForeColor(RGB(83, 170, 213));
            if (ribbedFlat) C = RGB(20, 99, 156);
            break;
        case 21: p.SetFillColor(RGB(137, 167, 188)); A = RGB(96, 136, 164), C = RGB(168, 191, 206); break;
        case 22: p.SetFillColor(RGB(45, 71, 162)); A = RGB(50, 80, 184), C = RGB(32, 51, 119); break;
        case 25:
            p.SetFillColor(ribbedFlat ? RGB(0, 112, 176) : RGB(0, 160, 208));
            A = RGB(0, 192, 224), C = ribbedFlat ? RGB(0, 160, 208) : RGB(0, 112, 176);
            break;
        case 26: p.SetFillColor(RGB(160, 160, 160)); A = RGB(64, 64, 96), C = RGB(112, 112, 112); break;
        // These schemes paint the outline twice: a base coat here, then a pattern in the second
        // colour by the common DrawOutline further down. Stair codes 5 to 8 skip that second call
        // and keep the base coat.
        case 27:
        case 28:
            p.SetForeColor(RGB(83, 170, 213));
            p.SetFillColor(fillCode == 27 ? RGB(0, 128, 192) : RGB(19, 95, 151));
            DrawOutline(p, count);
            p.SetFillColor(fillCode == 27 ? RGB(0, 64, 128) : RGB(21, 111, 176));
            p.SetFillStyle(fillCode == 27 ? 5 : 7);
            if (fillCode == 27) A = RGB(0, 128, 160), C = RGB(0, 0, 160);
            break;
        default:
            // QBColor has 16 entries, so other codes leave the current fill colour as it is.
            if (fillCode >= 0 && fillCode < 16) p.SetFillColor(gui::QBColor(fillCode));
            break;
    }
    if (shape == 3) hatch = 7;
    else if (shape == 5) hatch = 2;
    else if (shape == 6) hatch = 3;
    const std::int32_t cls = SlabClass(slab);
    if (cls == 1 && RibSpacing(slab) == 0) hatch = 0;
    const std::int32_t code = StairCode(slab);
    if (!(code > 4 && code < 9)) {
        // With the pen in the fill colour, the outline of a ribbed slab shows no border of its
        // own.
        if (Ribbed(slab)) p.SetForeColor(p.FillColor());
        DrawOutline(p, count);
    }
    if (Ribbed(slab)) hatch = 0;
    if (shape == 3 || shape == 4) {
        hatch = 0;
        DomeMarks(p, count);
        return;
    }
    if (shape == 5 || shape == 6) {
        hatch = 0;
        VaultMarks(p, shape);
        return;
    }
    if ((cls == 1 || cls == 3) && RibSpacing(slab) == 0) {
        DrawStairStage(p, slab);
        return;
    }
    if (hatch > 0) {
        p.SetFillColor(RGB(0, 0, 160));
        p.SetFillStyle(hatch);
        DrawOutline(p, count);
    }
    // Class 0 without ribs is a plain slab and is finished here.
    if (cls == 0 && RibWidth(slab) == 0 && RibSpacing(slab) == 0) return;
    DrawRibStage(p, slab, count, A, C);
}

}  // namespace dralip
