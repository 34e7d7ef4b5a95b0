// What the column shear check draws in the screen: the two background
// pictures, the direction headings, the four capacity-shear sketches of the
// senses +X, -X, +Y, -Y with their numbers, the panel and basement notes and
// the lines of the upper shear limit and the tie and concrete shares.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/design/column_own_height.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/numtext.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "common/helpers/materials_state.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using common::FormatNum;
using common::LangText;

constexpr gui::Color InfillColour = 0x14FC6;

// Drops one leading blank, so \" 12\" becomes \"12\" and the factors of the formula lines join
// without gaps.
std::string Whole(double v) {
    std::string s = rt::Str(v);
    return s.empty() || s[0] != ' ' ? s : s.substr(1);
}

}  // namespace

// One sense of the capacity shear: the column between its joints with the
// beam ends, the moment arrows and the numbers below. direction 1 +X, -1 -X,
// 2 +Y, -2 -Y; on return it holds the sign alone.
void CapacityShearText(std::int32_t column, double x, double y, std::int32_t& direction, double ln, double capAbove,
                       double capOwn, double capBelow, double mTop, double mBot, double vr, double vLim,
                       float shortLength) {
    // Without a current picture the call ends here and direction keeps its full value.
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    // direction must not be 0, as it is divided by its own size; -2 gives sign -1 and row 2.
    const std::int32_t s = direction / std::abs(direction);
    const int row = std::abs(direction);
    direction = s;
    // The record comes from the work buffer, not from `column`, so the buffer must still hold this
    // column.
    const VM& col = model::WorkBuffers.Vertical[0];
    const bool above = col.Get(VM::MemberAbove) >= 1, below = col.Get(VM::MemberBelow) >= 1;
    // The line runs past a joint only where a member continues: it starts at the upper joint (y +
    // 30) without one above, and ends at the lower joint (y + 220) with a foot mark without one
    // below.
    const double top = above ? y : y + 30;
    double bottom = y + 250;
    if (!below) {
        bottom = y + 220;
        p->Line(x - 10, y + 222, x + 10, y + 222, gui::QBColor(7));
    }
    // The infill is drawn before the column line, which then stays visible on top of it.
    if (shortLength > 0) {
        p->Line(x - 50, y + 190, x + 50, y + 220, InfillColour, gui::BoxMode::Filled);
        for (int c = 0; c <= 6; ++c) p->Line(x - 50, y + 190 + 5 * c, x + 50, y + 190 + 5 * c, gui::QBColor(8));
        for (int i = 0; i <= 5; ++i) {
            // Even rows are shifted by 10 to stagger the brick joints; the test drops the joint
            // that would then fall at x + 60, outside the block ending at x + 50.
            const int shift = i % 2 == 0 ? 10 : 0;
            for (int o = -50; o <= 50; o += 20)
                if (o + shift < 51) p->Line(x + o + shift, y + 190 + 5 * i, x + o + shift, y + 195 + 5 * i, gui::QBColor(8));
        }
    }
    // The beam ends of the two joints (the joint moment table's slots of the sense).
    const auto& t = JointData.JointMomentTable;
    // Row 1 of the table is the upper joint and row 2 the lower. The slots by sense, left then
    // right, are 5 and 4 for +X, 3 and 2 for -X, 9 and 8 for +Y, 7 and 6 for -Y.
    int left = 0, right = 0;
    if (row == 1) { left = s > 0 ? 5 : 3; right = s > 0 ? 4 : 2; }
    else { left = s > 0 ? 9 : 7; right = s > 0 ? 8 : 6; }
    const double topLeft = t[1][left], topRight = t[1][right], botLeft = t[2][left], botRight = t[2][right];
    p->SetDrawWidth(3);
    if (topLeft != 0) p->Line(x - 30, y + 30, x, y + 30, gui::QBColor(9));
    if (topRight != 0) p->Line(x, y + 30, x + 30, y + 30, gui::QBColor(9));
    if (botLeft != 0) p->Line(x - 30, y + 220, x, y + 220, gui::QBColor(9));
    if (botRight != 0) p->Line(x, y + 220, x + 30, y + 220, gui::QBColor(9));
    p->Line(x, top, x, y + 60, gui::QBColor(7));
    p->Line(x, y + 90, x, y + 160, gui::QBColor(7));
    p->Line(x, y + 190, x, bottom, gui::QBColor(7));
    p->SetDrawWidth(1);
    // With a short length the arrows of the neighbouring members and beams shrink to 8, while the
    // column's own stay at 14.
    const double size = shortLength > 0 ? 8 : 14;
    // A zero moment gets neither arrow nor number.
    auto arrow = [&](double v, double yy, int side, int sense, double sz) {
        if (v != 0) DrawMomentArrow(FormatNum(v, "##0.##"), x, yy, side, sense, static_cast<int>(sz), 40);
    };
    // Column moments turn with the sense and beam moments against it. The column's own capacity
    // appears at both joints, below the member above at the top and above the member below at the
    // bottom.
    arrow(capAbove, y + 30, 1, s, size);
    arrow(capOwn, y + 30, 3, s, 14);
    arrow(topLeft, y + 30, 2, -s, size);
    arrow(topRight, y + 30, 4, -s, size);
    arrow(capOwn, y + 220, 1, s, 14);
    arrow(capBelow, y + 220, 3, s, size);
    arrow(botLeft, y + 220, 2, -s, size);
    arrow(botRight, y + 220, 4, -s, size);

    // The numbers start from the end of the column line, so they move up by 30 when nothing
    // continues below.
    const double J = below ? y + 250 : y + 220;
    DrawSmallText("Ln=" + FormatNum(ln, "##0.00#") + "m", x + 10, y + 120, 11);
    // The column's own height, from its top and bottom levels.
    const double H = engineering::ColumnOwnHeight(column, {});
    // The infill shows for any short length, but the label only below 0.6 of the column's own
    // height: under 1.8 m for a height of 3 m.
    if (shortLength > 0 && shortLength < 0.6 * H) DrawSmallText("Kisa kolon", x + 10, y + 135, 15);
    DrawSmallText("Mru=" + FormatNum(mTop, "##0.##"), x - 20, J + 40, 11);
    DrawSmallText("Mra=" + FormatNum(mBot, "##0.##"), x - 20, J + 55, 11);
    // Worked out here from the two end moments, for instance (12 + 9) / 2.8 = 7.5; ln must not be
    // 0.
    const double ve = (mTop + mBot) / ln;
    const bool limitOn = ColumnRun.WallShearFactorOption == 1.0;
    const bool over = ve > vLim;
    // Colour 11 goes to the smaller of the shear and its limit and colour 3 to the larger; on
    // equality the shear gets 11. The comparison colours this line even when the limit itself is
    // not printed.
    DrawSmallText("Ve=" + FormatNum(ve, "##0.##"), x - 20, J + 70, over ? 3 : 11);
    if (limitOn) {
        std::string label = "Ve(Ra=2)=";
        // From seismic code index 6 on, the label names the load combination, with the factor 1.2
        // for a member that has a wall direction.
        if (common::Materials.SeismicCodeIndex >= 6) label = col.Get(VM::WallDirection) != 0 ? "Ve(G+Q+1.2.D.E)=" : "Ve(G+Q+D.E)=";
        DrawSmallText(label + FormatNum(vLim, "##0.##"), x - 20, J + 85, over ? 11 : 3);
    }
    // Moves up into the limit's row when that line is absent.
    DrawSmallText("Vr=" + FormatNum(vr, "##0.##"), x - 20, limitOn ? J + 100 : J + 85, 11);
}

// Must run before the numbers are drawn, since the pictures would cover them; ColumnShearCheck
// calls it before the capacity work.
void DrawColumnShearBackground() {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->PaintPicture(DetailPicture("Picture1", 6), 660, 10);
    p->PaintPicture(DetailPicture("Picture1", 7), 10, 520);
    if (common::Materials.DesignCodeIndex == 3) {
        // For this design code the formulas in the lower picture are blanked with black boxes and
        // the other formula is written instead, so the boxes have to follow the pictures.
        p->Line(220, 520, 450, 542, gui::QBColor(0), gui::BoxMode::Filled);
        p->Line(20, 718, 300, 742, gui::QBColor(0), gui::BoxMode::Filled);
        p->SetForeColor(gui::QBColor(15));
        const std::string f = "Vr= â×[0.17×ûfc×bw×d×(1+Nu/14/Ag)+Av×fyt×d/s]";
        TextOutFont(f, 30, 34.2, 2);
        TextOutFont(f, 5, 46.5, 2);
    }
}

// Draws from ColumnShear, so `column` must be the one checked last, with its final resistance
// already stored.
void DrawColumnShearDirections(std::int32_t column) {
    const ColumnShearState& w = ColumnShear;
    const CapacityShearInput& j = w.Joints;
    const CapacityShear& c = w.Capacity;
    const ShearResistance& r = w.Resistance;
    TextOutFont(LangText("X YONU KONTROLU", "X DIR CHECK    "), 12, 3, 1);
    TextOutFont(LangText("Y YONU KONTROLU", "Y DIR CHECK    "), 52, 3, 1);
    const struct {
        double x;
        std::int32_t direction;
        // k is the index of the sense in the joint, moment and Ve arrays, in the order +X, -X, +Y,
        // -Y; x is the centre line of the sketch.
        int k;
    } senses[] = {{80, 1, 0}, {230, -1, 1}, {400, 2, 2}, {550, -2, 3}};
    for (const auto& q : senses) {
        // A copy, because CapacityShearText reduces its direction argument to the sign.
        std::int32_t d = q.direction;
        const bool x = q.k < 2;
        CapacityShearText(column, q.x, 100, d, x ? w.LnX : w.LnY, j.Above[q.k], j.Own[q.k], j.Below[q.k], c.Top[q.k],
                          c.Bottom[q.k], x ? r.VrX : r.VrY, x ? c.LimitX : c.LimitY, x ? w.ShortX : w.ShortY);
    }
    // The panel and basement notes.
    const std::uint8_t bits = column <= 15001 ? model::PreparedMembers.Columns[column].PanelDirections : 0;
    const bool panelEnd = model::PanelEndCountOf(column) != 0;
    const double level = StoreyLevelOf(ColumnStoreyOf(column));
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(15));
    // Bit 1 stands for X and bit 2 for Y. The panel note takes precedence, so a panel end in a
    // basement storey shows only that note.
    if ((bits & 1) != 0 && panelEnd) TextOutFont(LangText("Panel başlığı", "Panel end zone"), 12, 4, 0);
    else if (!(level > model::Model.SeismicLoadLevel)) TextOutFont(LangText("Bodrum kat", "  Basement"), 12, 4, 0);
    if ((bits & 2) != 0 && panelEnd) TextOutFont(LangText("Panel başlığı", "Panel end zone"), 52, 4, 0);
    else if (!(level > model::Model.Setting7_6)) TextOutFont(LangText("Bodrum kat", "  Basement"), 52, 4, 0);

    // The upper limit and the shares.
    const double vemax = std::max({c.Ve[0], c.Ve[1], c.Ve[2], c.Ve[3]});
    const bool enough = r.Vmax >= vemax;
    const std::string sign = enough ? ">" : "<";
    const std::string warning = enough ? "" : LangText("  ALANI BUYUTUN", "  ENLARGE COLUMN AREA");
    const auto& mat = common::Materials;
    const std::int32_t code = mat.SeismicCodeIndex;
    const bool family2018 = code == 6 || code == 8 || code == 9;
    const double a1 = 0.00785 * w.Diameter * w.Diameter;
    if (mat.DesignCodeIndex != 3) {
        std::string line = (family2018 ? "Vrc=0.85×Ac×(fck)½=" : "Vrc=0.22×fcd×Ac=") + FormatNum(r.Vmax, "####0.#") + sign +
                           FormatNum(vemax, "####0.#") + warning;
        // The line spells out legs × bar area × depth × strength / spacing, but the printed result
        // is the stored share, not a product formed here. An 8 mm bar shows as 0.502.
        line += "      Vwx=" + Whole(w.LegsX) + "×" + FormatNum(a1, "##0.###") + "×" + Whole(w.SideB) + "×" +
                FormatNum(r.fywd, "#####") + " / " + Whole(w.Spacing) + " = " + FormatNum(r.VwX, "#####.0#");
        line += "      Vwy=" + Whole(w.LegsY) + "×" + FormatNum(a1, "##0.###") + "×" + Whole(w.SideH) + "×" +
                FormatNum(r.fywd, "#####") + " / " + Whole(w.Spacing) + " = " + FormatNum(r.VwY, "#####.0#");
        DrawSmallText(line, 50, 470, enough ? 11 : 12);
        const bool zero = r.Vc == 0;
        // VcBefore is printed even when the concrete share used is 0; the sign and the added note
        // then tell that the share was dropped.
        std::string second = "Vc=0.65×fcd×Ac=" + FormatNum(r.VcBefore, "####0.#") + "      Nd" + (zero ? " < " : " > ") +
                             "0.05×fck×Ac";
        if (zero) second += "   > Vc=0    TBDY2018-7.3.7.6";
        DrawSmallText(second, 50, 485, 11);
        DrawSmallText("Vr = Vc + Vw", 50, 500, 11);
    } else {
        if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(enough ? 11 : 12));
        // The unit option changes only the coefficient in the text; the number printed after it is
        // the stored limit in both cases.
        const std::string lead = model::Options.ForceUnitFactor == 1.0f ? "Vrc=2.2×ûfc×Ac=" : "Vrc=0.66×ûfc×Ac=";
        TextOutFont(lead + FormatNum(r.Vmax, "####0.#") + sign + FormatNum(vemax, "####0.#") + warning, 10, 29, 2);
    }
}

}  // namespace virmon
