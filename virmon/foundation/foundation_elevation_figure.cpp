#include "virmon/foundation/continuous_sheet_work.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/foundation/footing_end_label.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/soil_file.h"
#include "platform/gui/colors.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;
namespace ff = model::foundationfields;

// Pixel positions of the figure: its left limit, the member's two ends, its
// right limit.
constexpr double FigureLeft = 650, MemberStart = 680, MemberEnd = 900, FigureRight = 950;
// The text columns of the soil stress values of end I and end J.
constexpr double StartValueColumn = 89, EndValueColumn = 105;

// The joint's axis at x: dash-dotted from the member; and an arrow pointing
// up at it, at `arrow`.
void JointAxis(gui::Picture& p, double x, double arrow) {
    p.SetDrawStyle(gui::vbDashDot);
    p.Line(x, 80, x, 140, gui::QBColor(14));
    p.SetDrawStyle(gui::vbSolid);
    p.Line(arrow, 150, arrow + 3, 158, gui::QBColor(10));
    p.Line(arrow, 150, arrow - 3, 158, gui::QBColor(10));
    p.Line(arrow, 150, arrow, 190, gui::QBColor(10));
}

}  // namespace

void DrawFoundationElevationFigure() {
    ContinuousSheetWork& w = ContinuousSheet;
    gui::Picture* p = CurrentResultPicture();
    const FR& r = model::WorkBuffers.Foundation[0];
    const bool continuous = r.Get(FR::FoundationKind) == model::ContinuousFootingKind;
    const std::int32_t t = r.Get(FR::FoundationNumber);
    const model::ProjectModel& m = model::Model;
    const bool entry = m.ContinuousFootingTable.InRange(t);

    // 1. Length and scale; a member without length is drawn at its full width.
    const double dx = r.Get(FR::X2) - r.Get(FR::X1), dy = r.Get(FR::Y2) - r.Get(FR::Y1);
    w.Length = std::sqrt(dx * dx + dy * dy);
    w.Scale = w.Length > 0 ? 220 / w.Length : 0;
    const double s = w.Scale, L = w.Length;
    const double end = w.Length > 0 ? MemberStart + s * L : MemberEnd;

    if (p) {
        // 2. The wall or the peripheral beam on the member.
        if (continuous && entry) {
            if (model::ResultFiles.PanelRecordCount > 0 && r.Get(FR::WallPanel) > 0)
                p->Line(MemberStart, 75, end, 100, gui::QBColor(6), gui::BoxMode::Filled);
            else if (ff::StripBeamDepth(t) > 0 && ff::StripBeamWidth(t) > 0)
                p->Line(MemberStart, 90, end, 100, gui::QBColor(8), gui::BoxMode::Filled);
        }
        // 3. The member.
        p->Line(MemberStart, 100, end, 110, gui::QBColor(7), gui::BoxMode::Filled);
        p->Line(MemberStart, 100, end, 110, gui::RGB(240, 240, 240), gui::BoxMode::Box);
    }
    // 4. Its length, cut to two decimals.
    DrawSmallText("L=" + common::StrDot(std::trunc(L * 100) / 100), 770, 130, 15);

    // 5. Direction and plate distance.
    w.Direction = model::SpanSoilRotationDirection(r.Get(FR::X1), r.Get(FR::Y1), r.Get(FR::X2), r.Get(FR::Y2));
    const double B = entry ? ff::StripBaseWidth(t) : 0;
    w.PlateDistance = entry && ff::StripEccentricSide(t) != 0 ? B / 100 : B / 200;

    // An end with a column and a joint: its label, its soil stresses, its
    // support block and the support's two widths; else the soil stresses
    // only, of the other joint when this end has none.
    const auto endOf = [&](std::int32_t column, std::int32_t joint, std::int32_t otherJoint, double valueColumn,
                           double labelX, double left, double right, double widthX1, double widthX2, double before,
                           double after) {
        if (column > 0 && joint > 0) {
            DrawSmallText(engineering::FootingEndLabel(model::Model, column), labelX, 70, 15);
            if (continuous) PrintJointSoilStresses(joint, valueColumn, w.Direction, w.PlateDistance);
            if (p) p->Line(left, 75, right, 110, gui::RGB(250, 95, 20), gui::BoxMode::Filled);
            DrawSmallText(common::FormatNum(before, "###0.###"), widthX1, 140, 15);
            DrawSmallText(common::FormatNum(after, "###0.###"), widthX2, 140, 15);
        } else if (continuous) {
            PrintJointSoilStresses(joint > 0 ? joint : otherJoint, valueColumn, w.Direction, w.PlateDistance);
        }
    };
    const std::int32_t ci = r.Get(FR::ColumnA), cj = r.Get(FR::ColumnB);
    const std::int32_t ji = r.Get(FR::StartJoint), jj = r.Get(FR::EndJoint);

    // 6. End I.
    {
        const double before = r.Get(FR::StartOffset1), after = r.Get(FR::StartOffset2);
        endOf(ci, ji, jj, StartValueColumn, 680, std::max(MemberStart - s * before, FigureLeft),
              std::min(MemberStart + s * after, FigureRight), 660, 685, before, after);
        if (p) JointAxis(*p, MemberStart, MemberStart);
    }
    // 7. End J.
    {
        const double before = r.Get(FR::EndOffset1), after = r.Get(FR::EndOffset2);
        endOf(cj, jj, ji, EndValueColumn, 900, std::max(MemberStart + s * (L - before), FigureLeft),
              std::min(MemberStart + s * (L + after), FigureRight), 885, 910, before, after);
        if (p) JointAxis(*p, end, MemberEnd);
    }
}

}  // namespace virmon
