// The stair stage of the storey plan slab drawing: straight stairs get their
// stringers and step lines with shadows that show the run, turning stairs a
// filled polygon per step and their step edges.

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/slab_stages.h"
#include "dralip/plan/stair_steps.h"
#include "platform/rt/convert.h"

namespace dralip::slabstages {

using namespace floorfields;
using gui::RGB;

namespace {

constexpr gui::Color Shadow1 = RGB(17, 84, 134);
constexpr gui::Color Shadow2 = RGB(17, 96, 147);

// Reduces a stair code to a run direction. Codes up to 9 are returned as they are; larger ones
// hold an angle in tenths of a degree plus 10, so 910 means 90 degrees and gives 1, and 1810 means
// 180 and gives 3. An angle code can therefore only yield 1 to 4.
int RunDirection(std::int32_t code) {
    if (code <= 9) return code;
    const double phi = rt::RoundEven((code - 10) / 10.0);
    if (phi >= 45 && phi < 135) return 1;
    if (phi >= 135 && phi < 225) return 3;
    if (phi >= 225 && phi < 315) return 2;
    return 4;
}

PlanXY Add(PlanXY a, PlanXY b, double k = 1) { return {a.x + b.x * k, a.y + b.y * k}; }
PlanXY Sub(PlanXY a, PlanXY b) { return {a.x - b.x, a.y - b.y}; }
double Len(PlanXY a) { return std::hypot(a.x, a.y); }
PlanXY Round(PlanXY a) { return {rt::RoundEven(a.x), rt::RoundEven(a.y)}; }

void StraightStair(gui::Picture& p, std::int32_t slab, int d) {
    const double scale = PlanPicture.PlanScale;
    // The level difference divided by a riser of 0.17 m: levels 300 apart give 17.65, so 18 steps.
    // Equal levels give 0 and nothing is drawn, which also protects the divisions by N.
    const double N = rt::RoundEven(std::abs(StartLevel(slab) - EndLevel(slab)) / 100.0 / 0.17);
    if (N <= 0) return;
    gui::Color A = RGB(27, 130, 205);
    const double k = rt::RoundEven(scale / 150) + 1;
    const PlanXY P1 = Corner(1), P2 = Corner(2), P3 = Corner(3), P4 = Corner(4);
    const bool across = d >= 3;
    // The run goes from s to e along two opposite slab sides: 1-2 and 4-3 when across, otherwise
    // 1-4 and 2-3. Each step line joins the two sides at the same fraction of the run.
    const PlanXY s1 = P1, e1 = across ? P2 : P4, s2 = across ? P4 : P2, e2 = P3;
    // Sign of the run along s to e; the shadows fall on the opposite side of each step line.
    const double sigma = across ? (d == 3 ? 1 : -1) : (d == 1 ? 1 : -1);
    const double len1 = Len(Sub(e1, s1)), len2 = Len(Sub(e2, s2));
    if (len1 * len2 == 0) return;
    // Sum of both sides, hence twice the mean tread in pixels. Two sides of 4.5 m with 18 steps at
    // scale 30 give 15; below 4 the lines would merge, so nothing is drawn.
    const double tread = (len1 + len2) / N * scale;
    if (tread < 4) return;
    if (tread < 8) A = RGB(18, 89, 141);
    const PlanXY q1 = {(e1.x - s1.x) / N, (e1.y - s1.y) / N}, q2 = {(e2.x - s2.x) / N, (e2.y - s2.y) / N};
    const PlanXY u1 = {(e1.x - s1.x) / len1, (e1.y - s1.y) / len1}, u2 = {(e2.x - s2.x) / len2, (e2.y - s2.y) / len2};
    if (across) {
        // Corners 11 to 14 go to PlanLine as they are, while corners 1 to 4 pass through Pixel
        // first.
        PlanLine(p, Corner(11), Corner(12), A);
        PlanLine(p, Corner(13), Corner(14), A);
    } else {
        PlanLine(p, Corner(11), Corner(14), A);
        PlanLine(p, Corner(12), Corner(13), A);
    }
    // A marked slab keeps its stringers but gets no step lines.
    if (SlabMarkFlag(slab) >= 1) return;
    // N steps need N + 1 lines, both ends of the run included.
    for (int i = 0; i <= N; ++i) {
        const PlanXY a = Pixel(Add(s1, q1, i)), b = Pixel(Add(s2, q2, i));
        if (scale > 30) {
            p.SetDrawWidth(static_cast<int>(k));
            // At scale 100, k is 2, so with sigma = 1 the first shadow lies 1 pixel back and the
            // second 2 pixels further. The step line itself is drawn last to stay on top.
            const double e = rt::RoundEven(-0.7 * k * sigma);
            PlanXY a1 = Round(Add(a, u1, e)), b1 = Round(Add(b, u2, e));
            PlanLine(p, a1, b1, Shadow1);
            a1 = Add(a1, u1, -k * sigma);
            b1 = Add(b1, u2, -k * sigma);
            if (scale > 60) PlanLine(p, a1, b1, Shadow2);
            p.SetDrawWidth(1);
            PlanLine(p, Add(a, u1, sigma), Add(b, u2, sigma), A);
        }
        PlanLine(p, a, b, scale > 10 ? 0 : Shadow1);
    }
}

// BuildStairSteps refills the shared StairStepList, so it must run before the list is read.
// Records 0 to Count are used: the one after the last step supplies its closing edge.
void TurningStair(gui::Picture& p, std::int32_t slab) {
    const double scale = PlanPicture.PlanScale;
    BuildStairSteps(slab, 1);
    const StairStepListState& list = StairStepList;
    p.SetFillStyle(0);
    p.SetForeColor(RGB(27, 130, 205));
    const auto px = [](float x, float y) {
        const PlanXY q = Pixel({x, y});
        return gui::PointApi{static_cast<std::int32_t>(q.x), static_cast<std::int32_t>(q.y)};
    };
    std::vector<gui::PointApi> pts;
    for (std::int32_t j = 0; j < list.Count; ++j) {
        const StairStepRecord& r = list.Records[j];
        const StairStepRecord& next = list.Records[j + 1];
        pts.clear();
        for (int m = 0; m <= r.LastPoint; ++m) pts.push_back(px(r.Side1X[m], r.Side1Y[m]));
        pts.push_back(px(next.Side1X[0], next.Side1Y[0]));
        pts.push_back(px(next.Side2X[0], next.Side2Y[0]));
        // Side 2 is walked backwards so that the points form a ring instead of crossing over.
        // LastPoint is inclusive: 0 gives 4 points, 1 gives 6.
        for (int m = r.LastPoint; m >= 0; --m) pts.push_back(px(r.Side2X[m], r.Side2Y[m]));
        p.Polygon(pts.data(), static_cast<int>(pts.size()));
    }
    if (SlabMarkFlag(slab) >= 1) return;
    const gui::Color A = scale < 8 ? RGB(27, 130, 205) : RGB(43, 146, 221);
    const double k = rt::RoundEven(scale / 120) + 1;
    const double sigma = (TurnFlags(slab) & 1) ? 1 : -1;
    // The second condition keeps record 0 from being drawn when the list is empty.
    for (std::int32_t j = 0; j <= list.Count && list.Count > 0; ++j) {
        const StairStepRecord& r = list.Records[j];
        const PlanXY a = Pixel({r.Side1X[0], r.Side1Y[0]}), b = Pixel({r.Side2X[0], r.Side2Y[0]});
        const double beta = common::VectorAngle(a.x, b.x, a.y, b.y);
        // Subtracting 1.57, about a quarter turn, makes n perpendicular to the step edge; sigma
        // then chooses the side by the lowest turn flag.
        const PlanXY n{std::cos(beta - 1.57), std::sin(beta - 1.57)};
        p.SetDrawWidth(static_cast<int>(k));
        double e = sigma * k;
        // Wide pens are pulled closer to the edge: scale 400 gives k = 4 and offsets of 2 and 6,
        // whereas scale 120 gives k = 2 and offsets of 2 and 4.
        if (k > 2) e /= 2;
        PlanXY a1 = Add(a, n, e), b1 = Add(b, n, e);
        PlanLine(p, a1, b1, Shadow1);
        a1 = Add(a1, n, sigma * k);
        b1 = Add(b1, n, sigma * k);
        PlanLine(p, a1, b1, Shadow2);
        p.SetDrawWidth(1);
        PlanLine(p, Add(a, n, sigma), Add(b, n, sigma), 0);
        PlanLine(p, a, b, A);
    }
}

}  // namespace

void DrawStairStage(gui::Picture& p, std::int32_t slab) {
    if (!(StairCode(slab) > 0 && SlabShape(slab) < 3 && RibWidth(slab) == 0)) return;
    p.SetDrawWidth(1);
    const int d = RunDirection(StairCode(slab));
    // Directions 5 to 8 can only come from the plain codes. With another slab class they are drawn
    // as straight stairs, where they act like direction 4.
    if (SlabClass(slab) == 3 && d > 4 && d < 9) TurningStair(p, slab);
    else StraightStair(p, slab, d);
}

}  // namespace dralip::slabstages
