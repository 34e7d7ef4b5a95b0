#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "platform/gui/colors.h"
#include "platform/rt/numtext.h"
#include "virmon/foundation/single_footing_sheet.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;
namespace ff = model::foundationfields;

constexpr double Left = 540, Top = 30;             // the figure's top-left corner, pixels
constexpr double FitWidth = 150, FitHeight = 100;  // the box the footing is fitted into

// The shown number of a column of the column table; empty outside it.
std::string ColumnLabel(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    if (!m.ColumnTable.InRange(column)) return "";
    return common::ElementLetter("S") + common::StrDot(m.ColumnTable[column].Number);
}

}  // namespace

void DrawFootingPlanFigure() {
    const SingleSheetWork& w = SingleSheet;
    const model::ProjectModel& m = model::Model;
    gui::Picture* p = CurrentResultPicture();
    if (!p || !m.SingleFootingTable.InRange(w.Footing)) return;
    const model::SingleFootingEntry& e = ff::Footing(w.Footing);
    const double bx = ff::FootingSizeX(e), by = ff::FootingSizeY(e), D = ff::FootingThicknessOrDefault(e);
    // A footing without both sizes has no scale: no figure.
    if (bx <= 0 || by <= 0) return;

    // 1, 2. Scale and the column's place on the footing.
    double s = FitWidth / bx;
    if (FitHeight / by < s) s = FitHeight / by;
    const model::FootingColumnExtents& c = w.Column;
    const double xc = model::FootingColumnAxis(bx, ff::FootingOffsetModeX(e), c.Left, c.Right);
    const double yc = model::FootingColumnAxis(by, ff::FootingOffsetModeY(e), c.Top, c.Bottom);
    const double cx1 = Left + s * (xc - c.Left), cy1 = Top + s * (yc - c.Top);
    const double cx2 = Left + s * (xc + c.Right), cy2 = Top + s * (yc + c.Bottom);
    const double fx2 = Left + s * bx, fy2 = Top + s * by;

    // 3. The footing.
    const gui::Color outline = gui::RGB(111, 211, 255);
    p->Line(Left, Top, fx2, fy2, gui::RGB(0, 141, 202), gui::BoxMode::Filled);
    p->Line(Left, Top, fx2, fy2, outline, gui::BoxMode::Box);

    // 4. The sloped top of a footing falling towards its edges.
    const double h = ff::FootingEdgeHeightOrDefault(e);
    if (h > 0 && D > h) {
        p->Line(cx1, cy1, cx2, cy2, gui::QBColor(1), gui::BoxMode::Filled);
        p->Line(cx1, cy1, cx2, cy2, gui::QBColor(15), gui::BoxMode::Box);
        p->Line(Left, Top, cx1, cy1, outline);
        p->Line(Left, fy2, cx1, cy2, outline);
        p->Line(fx2, fy2, cx2, cy2, outline);
        p->Line(fx2, Top, cx2, cy1, outline);
    }

    // 5. The column, 2 pixels inside its section.
    p->Line(cx1 + 2, cy1 + 2, cx2 - 2, cy2 - 2, gui::RGB(250, 95, 20), gui::BoxMode::Filled);

    // 6. The two sizes.
    DrawHorizontalDimension(rt::Str(static_cast<float>(bx)), Left, fy2 + 15, s * bx);
    DrawVerticalDimension(rt::Str(static_cast<float>(by)), fx2 + 25, fy2, s * by);

    // 7. The labels of the columns on the footing, one under the other.
    const FR& r = model::WorkBuffers.Foundation[0];
    const std::int32_t count = std::clamp<std::int32_t>(r.Get(FR::SpanType), 0, 4);
    const std::int32_t columns[4] = {r.Get(FR::ColumnA), r.Get(FR::ColumnB),
                                     static_cast<std::int32_t>(std::lround(r.Get(FR::MaxSpanMoment))),
                                     static_cast<std::int32_t>(std::lround(r.Get(FR::MaxSpanMomentAt)))};
    for (std::int32_t i = 1; i <= count; ++i)
        DrawSmallText(ColumnLabel(columns[i - 1]), cx2 + 5, Top + s * yc + 10.0 * i - 10, 15);
    p->SetForeColor(gui::QBColor(15));
}

}  // namespace virmon
