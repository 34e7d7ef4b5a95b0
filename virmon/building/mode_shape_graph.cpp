/*
 * Gathers the ordinates of the analysis rows into a storey-by-mode table, uses it to decide how
 * many graphs are drawn and where each is cut, then reads it back for the dots and lines. Row 0
 * and column 0 of that table carry storey numbers rather than ordinates, and later steps rely on
 * them. The steps must keep their order, since the cut changes the table before the common scale
 * and the drawing read it.
 */
#include "virmon/building/mode_shape_graph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/numtext.h"
#include "platform/gui/colors.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

constexpr int ShapeModes = 10;  // the modes whose storey ordinates are kept

// The storey ordinates of one direction: row r the storey, column m the mode;
// row 0 holds the highest storey of each mode, column 0 the storey of a row.
struct ShapeTable {
    int rows = 0;
    std::vector<std::vector<double>> t;
    // The larger of the two counts, because storeys index the ordinates while analysis rows index
    // column 0.
    ShapeTable(int storeys, int storeyRows)
        : rows(std::max(storeys, storeyRows)), t(static_cast<std::size_t>(rows) + 1, std::vector<double>(ShapeModes + 1, 0.0)) {}
    double& operator()(int r, int m) { return t[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]; }
};

}  // namespace

void DrawModeShapeGraph(std::int32_t direction) {
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (p == nullptr) return;
    const model::SeismicResultsState& s = model::SeismicResults;
    const int storeys = std::clamp<int>(model::Model.StoreyCount, 0, 100);
    const int rows = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    const int dir = direction == 2 ? 1 : 0;

    // 1. Title.
    p->Cls();
    SheetHost.ResultPictureIndex = 0;
    p->SetForeColor(common::ColorCode(12));
    TextOutFont(std::string(dir == 0 ? "X" : "Y") + common::LangText(" yonu MODAL ANALIZ MOD GRAFIGI (1000 x Dep. vektoru)",
                                                                     " dir. MODAL ANALYSIS MODE SHAPE   (1000 x Disp. vector)"),
                10, 2, 1);

    // 2. The storey ordinates: per storey the row of the largest magnitude.
    ShapeTable t(storeys, rows);
    const auto& set = s.Directions[dir];
    for (int k = 1; k <= rows; ++k) {
        const int j = common::NumberText.SeismicRowStorey[k];
        if (j < 1 || j > storeys) continue;
        for (int m = 1; m <= ShapeModes; ++m) {
            if (m > set.Count || static_cast<std::size_t>(m) >= set.Shapes.size()) break;
            const auto& shape = set.Shapes[static_cast<std::size_t>(m)];
            const double v = static_cast<std::size_t>(k) < shape.size() ? shape[static_cast<std::size_t>(k)] : 0.0;
            // A storey may own several analysis rows; the strict test on magnitude keeps the sign
            // and skips zeros. Rows giving 0.02 and -0.05 leave -0.05, and a mode with nothing but
            // zeros keeps 0 in row 0.
            if (std::fabs(v) > std::fabs(t(j, m))) {
                t(j, m) = v;
                t(0, m) = std::max(t(0, m), static_cast<double>(j));
                t(k, 0) = j;
            }
        }
    }
    p->SetForeColor(common::ColorCode(10));

    // 3. The graphs: the modes before the first one without ordinates.
    const int modeCount = std::max(0, s.ModesPerDirection);
    int graphs = std::min(modeCount, 7);
    // With five modes and no ordinates for mode 4 this leaves three graphs; mode 5 is not drawn
    // even if it has some.
    for (int m = 1; m <= modeCount; ++m)
        if (m > ShapeModes || t(0, m) == 0) {
            graphs = m - 1;
            break;
        }
    if (graphs <= 0) return;

    // 4, 5. Column step, the cut of each mode and the amplitude normaliser.
    const int width = SheetHost.DrawAreaWidth, height = SheetHost.DrawAreaHeight;
    // One step stays free at either side: width 800 with three graphs puts the axes at 200, 400
    // and 600.
    const int b = width / (graphs + 1);
    const bool cut = model::NamedSettingValue("ModeShapeCutOption") > 0;
    double c = 0;
    for (int i = 1; i <= graphs; ++i)
        for (int l = 1; l <= storeys; ++l) {
            if (cut) {
                float above = 0;
                for (int m = l + 1; m <= storeys; ++m) above += static_cast<float>(std::fabs(t(m, i)));
                const int n = std::max(1, storeys - l);
                // The storeys above l are cleared when their mean magnitude is under a fifth of
                // storey l's: 1.0 at storey 2 with 0.1 at storeys 3 and 4 compares 0.1 with 0.2
                // and clears both. The lowest such storey wins, as the zeros it leaves cannot
                // trigger another cut.
                if (above / n < std::fabs(t(l, i)) / 5) {
                    for (int m = l + 1; m <= storeys; ++m) {
                        t(m, i) = 0;
                        t(m, 0) = 0;
                    }
                    t(0, i) = l;
                }
            }
            // One maximum serves all graphs, so their amplitudes stay comparable; cleared storeys
            // are already zero when they get here.
            c = std::max(c, std::fabs(t(l, i)) * 100);
        }
    if (c <= 0) c = 1;

    // 6. Vertical layout.
    const int v = height / (storeys + 2);
    const int y0 = v * (storeys + 1);
    const double radius = storeys > 0 && static_cast<double>(height) / storeys < 20 ? 3 : 5;

    // 7. The graphs.
    for (int i = 1; i <= graphs; ++i) {
        const int x = i * b;
        p->Line(x, y0, x + 2, v, gui::QBColor(8), gui::BoxMode::Filled);
        DrawSmallText(rt::Str(i) + " . MOD", x - 10, y0 + 15, 14);
        const int dots = cut && t(0, i) != 0 ? static_cast<int>(t(0, i)) : storeys;
        for (int l = 1; l <= dots; ++l) {
            const int cy = y0 - v * l;
            p->SetFillStyle(1);
            p->Circle(x + 1, cy, radius, gui::QBColor(12));
            p->SetFillStyle(0);
            p->SetFillColor(gui::QBColor(12));
            p->FloodFill(x + 1, cy, gui::QBColor(12));
        }
        double previous = 0;
        for (int l = 1; l <= storeys; ++l) {
            const double ordinate = t(l, i) * 100;
            if (ordinate == 0 && t(l, 0) < l) break;
            // The largest ordinate reaches b / 1.2, short of the next axis.
            const double d = ordinate * b / c / 1.2;
            p->Line(x + previous, y0 - v * (l - 1), x + d, y0 - v * l, gui::QBColor(11));
            // The label moves left or right of the point by its deflection: 50 is labelled at x +
            // 30, 20 at x + 23.
            const double e = (d > 40 || (d >= -40 && d <= 0)) ? -20 : 3;
            DrawSmallText(common::FieldNum(ordinate, 5, 1), x + d + e, y0 - v * l, 10);
            previous = d;
        }
    }
    // 8.
    p->SetFillStyle(1);
}

}  // namespace virmon
