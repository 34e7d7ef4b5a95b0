/*
 * Turns the storey rows of one wall stack into a picture and a chain of shear figures. A first
 * pass over the rows finds the extremes that fix the scales, and the mappings built on them place
 * the bands, values and marker lines. The basement rule then runs before the shear lines, because
 * it can reset the two factors passed by reference and those lines multiply by them. The storey
 * rows themselves are only read.
 */
#include "virmon/wall/shear_wall_seismic_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/design/panel_run.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;

constexpr double Left = 430, Top = 5, Right = 880, Bottom = 690;
// The 50 taken off each way leaves margins for labels inside the frame, so the plot measures 400
// by 635.
constexpr double Width = Right - Left - 50, Height = Bottom - Top - 50;

// A storey outside the table counts as level 0, so asking for the one under the lowest storey
// needs no check by the caller.
double Level(std::int32_t s) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(s) ? t[s].Level : 0;
}

std::string Num(double v) { return common::FormatNum(v, "###0.0#"); }

// The number as the platform turns it into text, without its leading blank.
std::string Plain(double v) {
    std::string s = rt::Str(v);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

gui::PointApi Pt(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

}  // namespace

// Without a picture, storey rows or wall record it returns 0 and leaves both factors as passed.
double DrawShearWallSeismicSheet(const ShearWallSheetInput& in, double& momentRatio, double& shearFactor) {
    gui::Picture* pp = CurrentResultPicture();
    if (pp == nullptr || in.Storeys == nullptr || in.Wall == nullptr) return 0;
    gui::Picture& p = *pp;
    const auto& T = *in.Storeys;
    const model::ProjectModel& m = model::Model;
    // Columns of a storey row: 1 and 2 are demand and capacity in X, 3 and 4 the same in Y.
    const int dem = in.GovernX ? 1 : 3, cap = in.GovernX ? 2 : 4;
    const double mu = common::NumberText.MomentUnitFactor, fu = model::Options.ForceUnitFactor;
    // The clamp to 0..100 also protects the read of row s + 1 in the demand band, since the array
    // has one spare row, 101.
    const std::int32_t lo = std::clamp(in.Lowest, 0, WallStoreyRows - 1), hi = std::clamp(in.Highest, 0, WallStoreyRows - 1);
    const auto holds = [&](std::int32_t s) { return T[s][0] != 0; };
    // The storey below a stack storey: the stack's own, else the one under it.
    const auto below = [&](std::int32_t s) {
        // A stack can skip storeys, so the link in column 5 comes first; 0 there means no link and
        // falls back to s - 1.
        const std::int32_t b = static_cast<std::int32_t>(T[s][5]);
        return b > 0 ? b : s - 1;
    };

    // 1, 2. Frame and scales.
    DrawHingeMarker(Left, Top, Right, Bottom, 15);
    // Starting from 0 keeps the zero-moment line inside the plot even if every demand has the same
    // sign.
    double largestCap = 0, largestDemand = 0, smallestDemand = 0;
    for (std::int32_t s = lo; s <= hi; ++s) {
        if (!holds(s)) continue;
        largestCap = std::max(largestCap, T[s][cap]);
        largestDemand = std::max(largestDemand, std::fabs(T[s][dem]));
        smallestDemand = std::min(smallestDemand, T[s][dem]);
    }
    const double top = std::max(largestCap, largestDemand);
    // smallestDemand is 0 or negative, so subtracting it widens the range. Capacity 900 with
    // demands from -100 to 600 gives 1000, hence a scale of 400 / 1000 = 0.4.
    double range = top - smallestDemand;
    if (range < largestDemand) range = largestDemand;
    const double xs = range > 0 ? Width / range : 1;
    const double base = Level(lo - 1), height = Level(hi) - base;
    const double ys = height > 0 ? Height / height : 1;
    // The zero line moves left to make room for negative demands. In the example x0 = 850 - 40 =
    // 810, so capacity 900 lands at 450 and demand -100 at 850: positive moments run to the left.
    const double x0 = Right - 30 + smallestDemand * xs, y0 = Bottom - 20;
    const auto X = [&](double v) { return x0 - rt::Int(v * xs); };
    const auto Y = [&](double h) { return y0 - rt::Int((h - base) * ys); };

    // 3, 4. Capacity bars and the demand band.
    const auto band = [&](gui::Color outline, gui::Color fill, bool demand) {
        // Each storey is one four-cornered shape standing on the zero line. Capacity is constant
        // over the storey, while demand slopes from the value at its own foot to the one in the
        // next row, which is the foot of the storey above.
        p.SetFillStyle(gui::vbFSSolid);
        p.SetFillColor(fill);
        p.SetForeColor(outline);
        for (std::int32_t s = lo; s <= hi; ++s) {
            if (!holds(s)) continue;
            const double yb = Y(Level(below(s))), yt = Y(Level(s));
            const double xb = X(T[s][demand ? dem : cap]);
            const double xt = demand ? X(T[s + 1][dem]) : xb;
            const gui::PointApi pts[4] = {Pt(xb, yb), Pt(x0, yb), Pt(x0, yt), Pt(xt, yt)};
            p.Polygon(pts, 4);
        }
    };
    // Capacity goes first because both fills are solid: the demand band covers it, and what stays
    // visible is the reserve.
    band(gui::RGB(0, 255, 0), gui::RGB(192, 255, 192), false);
    band(gui::RGB(255, 128, 0), gui::RGB(255, 224, 192), true);

    // 5. The zero-moment line.
    p.Line(x0, Y(Level(hi)), x0 + 1, Y(base), gui::QBColor(7), gui::BoxMode::Filled);

    // 6. Values.
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetFillColor(gui::QBColor(0));
    p.SetForeColor(gui::QBColor(0));
    for (std::int32_t s = lo; s <= hi; ++s) {
        if (!holds(s)) continue;
        const double y = Y(Level(below(s))) - 5;
        DrawSmallText(Num(T[s][dem] * mu), X(T[s][dem]) + 5, y, 1);
        // Capacity values stop at y 120 because the shear lines below are written at heights 35 to
        // 110 on the same left side.
        if (y > 120) DrawSmallText(Num(T[s][cap] * mu), X(T[s][cap]) + 5, y, 1);
    }

    // 7-9. Title, the governing storey and the axis labels.
    DrawSmallText(common::LangText("PERDE DEPREM MOMENTI VE KAPASITESI", "SHEAR WALL SEISMIC MOMENT AND CAPACITY"),
                  Left + 30, Top + 10, 1);
    const std::int32_t J = std::clamp(in.Governing, 0, WallStoreyRows - 1);
    const double yJ = Y(Level(below(J))) + 1;
    // Both marker lines share one height, so the demand line drawn second covers the capacity line
    // as far as it reaches.
    p.Line(x0, yJ, X(T[J][cap]), yJ, gui::QBColor(3), gui::BoxMode::Filled);
    DrawSmallText(common::LangText("PERDE TABANI", "SHEAR WALL BASEMENT"), Left + 150, yJ - 1 + 8, 4);
    p.Line(x0, yJ, X(T[J][dem]), yJ, gui::QBColor(4), gui::BoxMode::Filled);
    DrawSmallText("Mp", X(T[1][cap]), Bottom - 8, 3);
    DrawSmallText("Me", x0 - 50, Bottom - 8, 4);

    // 10. The basement rule (the modal analysis's, option 29.10).
    const double own = Level(in.OwnStorey);
    bool basement = false;
    if (model::ModalBasementRule()) {
        if (in.GovernX && m.SeismicLoadLevel + 0.5 > own) basement = true;
        if (!in.GovernX && m.Setting7_6 + 0.5 > own) basement = true;
    }
    // This comes before the option test below, so the caller gets the reset factors even when the
    // shear lines are off.
    if (basement) momentRatio = shearFactor = 1;

    // 11. The design-shear lines.
    if (PanelRun.WallDesignShearLinesOption == 0) return 0;
    const VM& w = *in.Wall;
    // a is the shear along the governing direction and o the one across it; the case and factor
    // choices below swap in the same way.
    const rt::LoadCaseField a = in.GovernX ? VM::ShearX : VM::ShearY, o = in.GovernX ? VM::ShearY : VM::ShearX;
    const double VG = std::fabs(w.Get(a, 1)), VQ = std::fabs(w.Get(a, 2));
    const double VEa = std::fabs(w.Get(a, in.GovernX ? in.CaseX : in.CaseY));
    const double VEb = std::fabs(w.Get(o, in.GovernX ? in.CaseY : in.CaseX));
    const double fa = in.GovernX ? in.FactorX : in.FactorY, fb = in.GovernX ? in.FactorY : in.FactorX;
    const double k = in.Orthogonal;
    // Absolute values make the parts add up whatever their signs. With VG 20, VQ 5, VEa 100, VEb
    // 40 and k 0.3, Vd is 137; with both factors 2, Ve2 is 20 + 5 + 200 + 24 = 249.
    const double Vd = VG + VQ + VEa + k * VEb;
    double Ve2 = VG + VQ + fa * VEa + fb * k * VEb;
    // Changes only the wording of the lines, not the figures.
    const bool modern = common::Materials.SeismicCodeIndex >= 6;
    const auto& columns = m.ColumnTable;
    // Decides only whether the crosswise term is printed; Vd already holds it, weighted by k.
    const bool orthogonalShown = columns.InRange(in.WallRecord) && columns[in.WallRecord].OrthogonalFlag != 0;

    std::string line = in.GovernX ? "V(G+Q+E,Bax+0.3×Bay)=" : "V(G+Q+E,Bay+0.3×Bax)=";
    line += "(" + Num((VG + VQ) * fu) + "+" + Num(VEa * fu);
    if (orthogonalShown) line += "+ 0.3×" + Num(VEb * fu);
    line += ") =" + Num(Vd * fu);
    DrawCourierText(line, Left + 10, 35, 1);
    DrawCourierText(std::string(modern ? "Ve(G+Q+1.2×D×E)=" : "Ve(Ra=2)=") + common::FormatNum(Ve2 * fu, "####0.0#"),
                    Left + 10, 50, 1);
    if (model::WallShearHalfFloor(PanelRun.WallShearOptionBits)) {
        DrawCourierText(std::string("Ve=Ved/2=") + (modern ? "Ved(G+Q+1.2×D×E)/2=" : "Ved(Ra=2)/2=") +
                            Num(in.DesignShear / 2 * fu),
                        Left + 10, 65, 1);
        // Half the design shear is a lower bound for Ve2, applied after the line above printed the
        // unraised value. A DesignShear of 560 would lift 249 to 280.
        Ve2 = std::max(Ve2, in.DesignShear / 2);
    }
    const double level = in.GovernX ? m.SeismicLoadLevel : m.Setting7_6;
    if (Level(hi) - 0.5 < level) {
        DrawCourierText(common::LangText("BODRUM KAT", "BASEMENT STORY"), Left + 10, 80, 1);
    } else {
        const double c = T[J][cap], d = T[J][dem];
        // This prints the plain quotient at the governing storey, with 0 for a zero demand; the
        // shear below uses momentRatio, which may differ from it.
        DrawCourierText("â=(Mp)t/(Md)t= " + Num(c * mu) + "/" + Num(d * mu) + " = " + Num(d != 0 ? c / d : 0), Left + 10,
                        80, 1);
    }
    const double Ve = Vd * momentRatio * shearFactor;
    line = basement ? "Ve= Vd =" + Num(Vd * fu) + ",   Rb=1.5"
                    : "Ve=" + Plain(shearFactor) + "× " + Num(momentRatio) + "×" + Num(Vd * fu) + " =" + Num(Ve * fu);
    // Ve2 caps the amplified shear: with both factors 1.5, Ve = 137 × 2.25 = 308.25, and the line
    // ends with 249.
    line += (Ve >= Ve2 ? " > " : " < ") + Num(Ve2 * fu) + " >> Ve=" + Num(std::min(Ve, Ve2) * fu);
    DrawCourierText(line, Left + 10, 95, 1);
    DrawCourierText("ßv=" + Num(shearFactor), Left + 10, 110, 1);
    // The caller gets Vd before amplification and before the cap.
    return Vd;
}

}  // namespace virmon
