/*
 * Draws the page of mode-shape graphs from the modal results in model::SeismicResults.
 * PrintModeShapes starts the page, then takes X and Y in turn: ModeShapePeaks condenses the storey
 * rows into a peak table, an optional pass cuts the storeys above a sharp drop, and the remaining
 * ordinates become scaled polylines with storey circles and numbers. Row 0 and column 0 of the
 * table carry markers that tell the drawing loops where a graph ends. The results must be filled
 * before the call.
 */
#include "dralip/chapters/seismic/mode_shapes.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace dralip::seismic {

SeismicChapterInputs ChapterInputs;

namespace {

constexpr int PeakModes = 10;

// The ordinate of storey row `row` in mode `mode` of a direction; 0 outside.
double Ordinate(int direction, long row, long mode) {
    // The direction is used as an index without a check, so callers pass 0 or 1. The mode is
    // checked against the count and the vector size, the row against its own vector; slot 0 counts
    // as outside.
    const auto& set = model::SeismicResults.Directions[direction];
    if (mode < 1 || mode > set.Count || static_cast<std::size_t>(mode) >= set.Shapes.size()) return 0;
    const auto& shape = set.Shapes[static_cast<std::size_t>(mode)];
    return row >= 1 && static_cast<std::size_t>(row) < shape.size() ? shape[static_cast<std::size_t>(row)] : 0;
}

}  // namespace

ModePeakTable ModeShapePeaks(int direction) {
    ModePeakTable peak(PeakTableSize);
    for (auto& row : peak) row.fill(0);
    const model::SeismicResultsState& sr = model::SeismicResults;
    const long N = std::min<long>(model::Model.StoreyCount, PeakTableSize - 1);
    const long S = sr.DiaphragmCount;
    // The rows of each storey, in row order.
    std::vector<std::vector<long>> rows(static_cast<std::size_t>(N) + 1);
    for (long r = 1; r <= S; ++r) {
        const long s = sr.DiaphragmStorey[r];
        if (s >= 1 && s <= N) rows[static_cast<std::size_t>(s)].push_back(r);
    }
    // Storeys are visited in ascending order, so peak[0][m] ends as the highest storey with a
    // non-zero ordinate in mode m.
    for (long s = 1; s <= N; ++s)
        for (const long r : rows[static_cast<std::size_t>(s)])
            for (long m = 1; m <= PeakModes; ++m) {
                const double v = Ordinate(direction, r, m);
                auto& cell = peak[static_cast<std::size_t>(s)][static_cast<std::size_t>(m)];
                // The strict comparison keeps the sign and the first of equal magnitudes: -0.8
                // replaces 0.5, a later 0.8 changes nothing, and a zero ordinate leaves the cell
                // and its markers at 0.
                if (std::fabs(cell) < std::fabs(v)) {
                    cell = v;
                    peak[0][static_cast<std::size_t>(m)] = static_cast<double>(s);
                    if (r < PeakTableSize) peak[static_cast<std::size_t>(r)][0] = static_cast<double>(s);
                }
            }
    return peak;
}

void PrintModeShapes() {
    PrintPageHeader(0);
    for (long k = 1; k <= 4; ++k) Engine.TableRepeatLines[k].clear();
    const long count = std::min<long>(model::SeismicResults.ModesPerDirection, 4);
    const double x0 = Engine.LineX;
    Engine.LineY += 3;
    double tx = x0 + 5;
    PrintLine(PrintableText(common::LangText("MODAL ANALİZ MOD GRAFİĞİ (1000 x Dep. vektörü)",
                                             "MODAL ANALYSIS MODE SHAPE (1000 x Dis. vector)")),
              tx, Engine.LineY, 10, 1);
    Engine.LineY += 10;
    const double y0 = Engine.LineY;
    const long N = std::min<long>(model::Model.StoreyCount, PeakTableSize - 1);
    const double bottom = Engine.UsablePageHeight;
    if (N < 1) return;
    // Dividing by count + 1 leaves a margin at both sides: a width of 190 with 4 modes gives 38,
    // so the axes stand at 38, 76, 114 and 152.
    const double h = std::floor(Engine.PageWidthMm / static_cast<double>(count + 1));
    // The height is shared by two directions: with 200 left after the 50 and 10 storeys, 20 / 2
    // gives 10 per storey. The return above keeps N from being zero here.
    const double v = std::nearbyint(std::floor((bottom - y0 - 50) / static_cast<double>(N)) / 2);
    const bool trim = ChapterInputs.PerStoreyFactorsOption > 0;
    for (int d = 1; d <= 2; ++d) {
        ModePeakTable peak = ModeShapePeaks(d - 1);
        const auto P = [&](long s, long m) -> double& { return peak[static_cast<std::size_t>(s)][static_cast<std::size_t>(m)]; };
        const double B = y0 + (d - 1) * (bottom - y0) / 2 - 40;
        const double T = B + y0 + 15;
        const double G = T + static_cast<double>(N) * v;
        double lx = x0 + 3, ly = B + 70;
        PrintLine(PrintableText(d == 1 ? common::LangText("X yönü", "X DIR.") : common::LangText("Y yönü", "Y dir.")), lx, ly, 8, 1);
        double M = 0;
        for (long i = 1; i <= count; ++i)
            for (long j = 1; j <= N; ++j) {
                // M becomes the largest gap between neighbouring modes at one storey and later
                // sets the scale. Mode i + 1 reaches 5 at most, inside the 10 modes that the table
                // fills.
                const double delta = (P(j, i) - P(j, i + 1)) * 100;
                M = std::max(M, std::fabs(delta));
                if (!trim) continue;
                float sum = 0;
                for (long l = j + 1; l <= N; ++l) sum += static_cast<float>(std::fabs(P(l, i)));
                const double n = static_cast<double>(std::max<long>(1, N - j));
                // With 1.0 here and 0.1 on both storeys above, the mean 0.1 is under 1.0 / 5, so
                // both are cleared and row 0 records this storey as the last one. Column 0 is
                // cleared too, or the drawing loop would run on through the zeros.
                if (sum / n < std::fabs(P(j, i)) / 5) {
                    for (long l = j + 1; l <= N; ++l) {
                        P(l, i) = 0;
                        P(l, 0) = 0;
                    }
                    P(0, i) = static_cast<double>(j);
                }
            }
        if (M == 0) return;
        const double scale = std::min(10.0, h / M / 1.2);
        double radius = 1;
        // Tall buildings get smaller circles: bottom 280 and 40 storeys give 200 / 40 / 2 = 2.5,
        // under 4, so the radius is 0.625.
        if ((bottom - 80) / static_cast<double>(N) / 2 < 4) radius = (bottom - 80) / static_cast<double>(N) / 8;
        for (long i = 1; i <= count; ++i) {
            const double xi = static_cast<double>(i) * h;
            PrintLineSegment(xi, G, xi, T, 0, -1, 1, 0);
            double mx = xi - 5, my = G + 5;
            PrintLine(" " + std::to_string(i) + ". MOD", mx, my, 8, 0);
            long circles = N;
            if (trim && P(0, i) != 0) circles = static_cast<long>(P(0, i));
            for (long j = 1; j <= circles; ++j) PrintCircle(xi, G - v * static_cast<double>(j), radius, 0, 0, 1, 0);
            double p = 0;
            for (long k = 1; k <= N; ++k) {
                const double a = P(k, i) * 100;
                // A zero ordinate alone does not end the line, since a shape may pass through
                // zero; the marker in column 0 must also lie below storey k.
                if (a == 0 && P(k, 0) < static_cast<double>(k)) break;
                const double dx = scale * a;
                PrintLineSegment(xi + p, G - v * static_cast<double>(k - 1), xi + dx, G - v * static_cast<double>(k), 0, -1, 1, 0);
                const double o = (a > 10 || (a >= -10 && a <= 0)) ? -4 : 1;
                PrintSmallTextAt(common::FormatNum(a, "##0.0"), xi + dx + o, G - v * static_cast<double>(k));
                p = dx;
            }
        }
    }
    Engine.LineY = y0;
}

}  // namespace dralip::seismic
