/*
 * Turns one direction's pushover history into a chart built from line segments and short texts.
 * The chart's corner is taken from the current print line and the band is reserved first, then the
 * history is picked and checked. Two scales, in mm per metre and mm per tonne, come from its last
 * step, and the curve, grid and tick values all use them, so they stay aligned.
 */
#include "dralip/performance/nonlinear/pushover_curve.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/results/seismic_results.h"

namespace dralip::nonlinear {

PushoverCurveOrigin PushoverCurveChart;

namespace {

void Segment(double x1, double y1, double x2, double y2, int colour, double width) {
    PrintLineSegment(x1, y1, x2, y2, colour, -1, width, 0);
}

void Text(const std::string& text, double x, double y, double size) { PrintLine(text, x, y, size, 1); }

}  // namespace

void PrintPushoverCurve(int direction) {
    PrintEngineState& e = Engine;
    if (e.OutputMode == OutputTextFile) return;
    const double x0 = 20, y0 = e.LineY + 5, w = 160, h = 80;
    PushoverCurveChart = {x0, y0};
    // Moved before the checks below, so the text that follows starts at the same place whether or
    // not a curve is drawn.
    e.LineY += 85;

    if (direction != 1 && direction != 2) return;
    const model::PushoverList& curve = direction == 1 ? model::SeismicResults.PushoverX : model::SeismicResults.PushoverY;
    const int n = curve.Count;
    if (n < 2) return;
    // Steps are read from 1 to n, so Steps[n] is the last one, and it sets both scales.
    const float dn = static_cast<float>(curve.Steps[n].C3), vn = static_cast<float>(curve.Steps[n].C2);
    // Both values are divisors in the scales below.
    if (dn * vn == 0) return;
    // The 20 mm taken off leaves room for the arrowheads. With dn = 0.25 and vn = 300, sx is 560
    // and sy is 0.2, so the last point lies 140 mm right of and 60 mm above the origin.
    const double sx = (w - 20) / dn, sy = (h - 20) / vn;
    const float zx = dn / 10, zy = vn / 6;

    // Frame and arrowheads.
    Segment(x0, y0 + h, x0, y0, 0, 1);
    Segment(x0, y0 + h, x0 + w + 5, y0 + h, 0, 1);
    Segment(x0 + w + 5, y0 + h, x0 + w + 2, y0 + h - 0.5, 0, 1);
    Segment(x0 + w + 5, y0 + h, x0 + w + 2, y0 + h + 0.5, 0, 1);
    Segment(x0, y0, x0 - 0.5, y0 + 3, 0, 1);
    Segment(x0, y0, x0 + 0.5, y0 + 3, 0, 1);

    // Axis labels and title.
    Text("Vb", x0 - 5, y0, 8);
    Text("(t)", x0 - 5, y0 + 4, 7);
    Text("d", x0 + w + 3, y0 + h + 2, 8);
    Text("(m)", x0 + w + 2, y0 + h + 5, 7);
    const std::string dir = direction == 1 ? common::LangText("X YÖNÜ ", "X DIR.") : common::LangText("Y YÖNÜ ", "Y DIR.");
    Text(dir + common::LangText("NONLINEER İTME EĞRİSİ", "NONLINEAR PUSHING CURVE"), x0 + 20, y0 + 10, 8);

    // The curve from the origin.
    double px = x0, py = y0 + h;
    for (int i = 1; i <= n; ++i) {
        // Page y grows downwards, hence shear is subtracted from the bottom edge.
        const double x = x0 + curve.Steps[i].C3 * sx, y = y0 + h - curve.Steps[i].C2 * sy;
        Segment(px, py, x, y, 1, 2);
        px = x;
        py = y;
    }

    // Displacement and shear grids with their tick values.
    for (int i = 1; i <= 10; ++i) {
        const double x = x0 + zx * i * sx;
        Segment(x, y0 + h, x, y0 + h - 6 * zy * sy, 7, 1);
        Text(common::FormatNum(static_cast<double>(zx) * i, "###0.###"), x - 3, y0 + h + 2, 8);
    }
    for (int i = 1; i <= 6; ++i) {
        const double y = y0 + h - zy * i * sy;
        Segment(x0, y, x0 + 10 * zx * sx, y, 7, 1);
        Text(common::FormatNum(static_cast<double>(zy) * i, "###0"), x0 - 7, y - 2, 8);
    }
    e.LineY += 5;
}

}  // namespace dralip::nonlinear
