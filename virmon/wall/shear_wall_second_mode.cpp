/*
 * Draws a wall stack's dynamic moment and shear over the height, marks two plastic hinges and
 * prints the factor and collapse-load lines at fixed pixel positions. The storey rows, factors and
 * design shear come ready in the input and are scaled here, not changed. Both profiles share one
 * height scale, so a storey sits at the same height in each. On a wide screen the first frame of a
 * looping picture is painted too, its place stored and the main window's timer started; the
 * painter of later frames reads that stored place.
 */
#include "virmon/wall/shear_wall_second_mode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

ShearWallSecondModeState ShearWallSecondMode;

namespace {

// The frame in pixels. Its margins leave 400 px for the curves and 635 px for the height, and both
// profiles are measured from the axis X0 = 1115.
constexpr double Left = 890, Top = 5, Right = 1340, Bottom = 690;
constexpr double Width = Right - Left - 50, Height = Bottom - Top - 50;
constexpr double X0 = (Left + Right) / 2;

// A storey outside the table counts as level 0, so the row under the lowest storey can be asked
// for without a check.
double Level(std::int32_t s) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(s) ? t[s].Level : 0;
}

std::string Num(double v) { return common::FormatNum(v, "###0.0#"); }
std::string Num2(double v) { return common::FormatNum(v, "##0.0#"); }

gui::PointApi Pt(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

}  // namespace

void DrawShearWallSecondModePicture(const ShearWallSecondModeInput& in) {
    gui::Picture* pp = CurrentResultPicture();
    if (pp == nullptr || in.Storeys == nullptr) return;
    gui::Picture& p = *pp;
    ShearWallSecondModeState& st = ShearWallSecondMode;
    ++st.Draws;
    const auto& T = *in.Storeys;
    // The clamps keep both ends inside the table. With hi below lo the storey loops make no pass,
    // and the moment and shear scales fall back to 1.
    const std::int32_t lo = std::clamp(in.Lowest, 1, WallStoreyRows - 1), hi = std::clamp(in.Highest, 0, WallStoreyRows - 2);
    // Column 0 holds the wall's record number; 0 marks a storey without a wall of the stack, which
    // gets no shape and no value.
    const auto holds = [&](std::int32_t s) { return T[s][0] != 0; };
    // The unit factors go into printed values; the shapes are drawn from the unconverted ones.
    const double mu = common::NumberText.MomentUnitFactor, fu = model::Options.ForceUnitFactor;

    // Extra width on a wide picture.
    const double area = SheetHost.DrawAreaWidth;
    // The extra width moves the pictures and text at the right edge outwards, while the curves
    // stay put. A draw area of 1400 gives 50, one of 1600 gives 200, and 1350 or less gives 0.
    double W = 0;
    if (Right < area - 200) W = 200;
    else if (Right < area - 10) W = area - Right - 10;
    st.ExtraWidth = W;

    // Scales: the X columns, or the Y ones where they are larger for a Y wall.
    int mc = 6, vc = 8;
    double Mmax = 0, Vmax = 0, MmaxY = 0, VmaxY = 0;
    for (std::int32_t s = lo; s <= hi; ++s) {
        Mmax = std::max(Mmax, std::fabs(T[s][6]));
        Vmax = std::max(Vmax, std::fabs(T[s][8]));
        MmaxY = std::max(MmaxY, std::fabs(T[s][7]));
        VmaxY = std::max(VmaxY, std::fabs(T[s][9]));
    }
    // A Y wall draws columns 7 and 9, but its scale still takes in the X maxima, so its curves may
    // stay short of the full half width.
    if (!in.GovernX) {
        mc = 7, vc = 9;
        Mmax = std::max(Mmax, MmaxY);
        Vmax = std::max(Vmax, VmaxY);
    }
    // The largest moment reaches 160 px from the axis and the largest shear 200 px. With zero
    // values throughout, the scale of 1 avoids a division by zero.
    const double ms = Mmax > 0 ? Width * 0.8 / 2 / Mmax : 1;
    const double vs = Vmax > 0 ? Width / 2 / Vmax : 1;
    const double stack = Level(hi) - Level(lo - 1);
    const double ys = stack > 0 ? Height / stack : 1;
    // Sets the base of the lowest storey at y = 670 whatever its level. For a stack from level 0
    // to 10, ys is 63.5 and level 4 lands at 670 - 254 = 416.
    const double y0 = Bottom - 20 + Level(lo - 1) * ys;
    const auto Y = [&](double h) { return y0 - rt::Int(h * ys); };
    const auto XM = [&](double m) { return X0 + rt::Int(m * ms); };
    const auto XV = [&](double v) { return X0 + rt::Int(v * vs); };
    // The storey below a stack storey: the stack's own, else the one under it.
    const auto below = [&](std::int32_t s) {
        const std::int32_t b = static_cast<std::int32_t>(T[s][5]);
        return b > 0 ? b : s - 1;
    };

    // 1. Frame and its picture.
    DrawHingeMarker(Left, Top, Right + W, Bottom, 15);
    p.PaintPicture(DetailPicture("Picture1", 21), Right + W - 170, 10);

    // 2. Dynamic moment band.
    p.SetFillStyle(gui::vbFSSolid);
    p.SetForeColor(gui::RGB(255, 128, 0));
    p.SetFillColor(gui::RGB(255, 224, 192));
    for (std::int32_t k = lo; k <= hi; ++k) {
        if (!holds(k)) continue;
        const std::int32_t up = static_cast<std::int32_t>(T[k][10]);
        const double yb = Y(Level(below(k))), yt = Y(Level(k));
        // The band runs from this storey's bottom moment to the bottom moment of the next wall up,
        // so neighbouring pieces meet at the floor. The topmost wall has no next one and runs to
        // 0.
        const double upper = up >= 1 && up < WallStoreyRows ? T[up][mc] : 0;
        const gui::PointApi pts[4] = {Pt(XM(T[k][mc]), yb), Pt(X0, yb), Pt(X0, yt), Pt(XM(upper), yt)};
        p.Polygon(pts, 4);
    }
    // 3. Dynamic shear bars, masked over the band.
    p.SetDrawMode(gui::vbMaskPen);
    p.SetForeColor(gui::RGB(0, 0, 255));
    p.SetFillColor(gui::RGB(192, 192, 255));
    for (std::int32_t k = lo; k <= hi; ++k) {
        if (!holds(k)) continue;
        // Shear is constant over a storey, so the same x serves for its bottom and top and the
        // shape is a rectangle.
        const double yb = Y(Level(below(k))), yt = Y(Level(k)), x = XV(T[k][vc]);
        const gui::PointApi pts[4] = {Pt(x, yb), Pt(X0, yb), Pt(X0, yt), Pt(x, yt)};
        p.Polygon(pts, 4);
    }
    p.SetDrawMode(gui::vbCopyPen);
    p.SetFillStyle(gui::vbFSTransparent);
    // 4. Axis.
    p.Line(X0, Y(Level(hi)), X0 + 1, Y(Level(lo - 1)), gui::QBColor(7), gui::BoxMode::Filled);
    // 5. Values.
    for (std::int32_t k = lo; k <= hi; ++k) {
        if (!holds(k)) continue;
        DrawSmallText(Num(T[k][vc] * fu), XV(T[k][vc]) + 5, Y(Level(k)) + 7, 1);
        DrawSmallText(Num(T[k][mc] * mu), XM(T[k][mc]) + 5, Y(Level(k - 1)) - 4, 4);
    }
    // 6. Title.
    DrawArialText(common::LangText("PERDE 2. MOD KESME ETKISI Ra=2", "SHEAR WALL 2. MODE SHEAR EFFECT Ra=2"), 920, 15, 1, 8,
                  1);
    // 7, 8. The plastic hinges: the storey of the smallest dynamic moment and
    // the base of the storey of the largest dynamic shear.
    std::int32_t s2 = lo, s1 = lo;
    double least = 0, most = 0;
    bool first = true;
    for (std::int32_t k = lo; k <= hi; ++k) {
        if (!holds(k)) continue;
        // Values are compared with their signs, and the first held storey seeds both searches so
        // that negative values work too. Equal values keep the lower storey.
        if (first || T[k][mc] < least) least = T[k][mc], s2 = k;
        if (first || T[k][vc] > most) most = T[k][vc], s1 = k;
        first = false;
    }
    st.SecondHingeStorey = s2, st.FirstHingeStorey = s1;
    const double p2x = XM(T[s2][mc]), p2y = Y(Level(s2 - 1));
    // The label of the second hinge hangs 20 px above the top of the first hinge's storey, and its
    // arrow runs from there to the point on the moment curve.
    const double y2 = Y(Level(s1)) - 20;
    DrawArrowWithText("", 900, y2 - 10, p2x - 2, p2y, 9);
    DrawSmallText(common::LangText("2. PLASTIKLESME NOKTASI", "2. PLASTIC HINGES      "), 900, y2, 1);
    DrawSmallText("M", p2x - 15, p2y - 6, 4);
    DrawSmallText("V", X0 - 40, 31, 1);
    const double y1 = Y(Level(s1 - 1));
    DrawSmallText(common::LangText("1. PLASTIKLESME NOKTASI", "1. PLASTIC HINGES      "), 900, y1, 1);
    DrawArrowWithText("", X0 - 30, y1, X0 - 4, y1, 9);
    // 9. The factor lines.
    const double Vd = std::fabs(in.DesignShear);
    // H and Heff are printed as terms; the result after the equals sign is the Beta handed in,
    // which the seismic design may take from an option instead of these two.
    DrawCourierText("ß=" + Num2(2.0 / 3.0 * in.H) + "/" + Num2(in.Heff) + "=" + Num2(in.Beta), 1170 + W, 185, 0);
    DrawCourierText("â=(Mp)t/(Md)t= " + Num2(in.MomentRatio), 1170 + W, 200, 0);
    // The product is shown as a magnitude: Beta 1.3, ratio 1.5 and a shear of -100 print 195 at a
    // force factor of 1.
    DrawArialText("Ve=" + Num(in.Beta) + "× " + Num(in.MomentRatio) + "× " + Num(Vd * fu) + "= " +
                      Num(std::fabs(in.Beta * in.MomentRatio * in.DesignShear) * fu),
                  1170 + W, 215, 1, 8, 1);
    // 10. The collapse loads.
    p.PaintPicture(DetailPicture("Picture1", 22), Right + W - 170, 225);
    DrawSmallText(common::LangText("YAPI GOCME YUKU", "BUILDING COLLAPSE LOADS"), Right + W - 130, 237, 1);
    DrawCourierText("=" + Num2(in.RatioLimit), Right + W - 40, 274, 0);
    DrawCourierText("Vlim=ß×è×Vu=" + Num(in.RatioLimit * in.Beta * in.DesignShear * fu), Right + W - 170, 363, 1);
    // 12. The looping picture of the mode on a wide screen.
    st.Animated = false;
    if (MainState.ScreenWidthPx > 1200 && in.Mode == 1) {
        // The place is stored as well as painted, because PaintWallPicture puts the later frames
        // there and they must cover this one.
        MainEvents.WallPictureX = 892;
        MainEvents.WallPictureY = 25;
        p.PaintPicture(DetailPicture("ANimod", 0), 892, 25);
        // Without a main window there is no timer to start, so the first frame simply stays on the
        // picture.
        if (ZovMain* w = MainWindow()) {
            w->Timer1.SetInterval(400);
            w->Timer1.SetEnabled(true);
        }
        MainState.AnimationKind = 4;
        MainEvents.AnimationStep = -1;
        st.Animated = true;
    }
}

// Accepts frames 0 to 7 and ignores others, as well as a call with no current picture. The place
// is whatever was stored last, so a draw that starts the animation has to come first.
void PaintWallPicture(std::int32_t frame) {
    gui::Picture* p = CurrentResultPicture();
    if (p == nullptr || frame < 0 || frame > 7) return;
    p->PaintPicture(DetailPicture("ANimod", frame), MainEvents.WallPictureX, MainEvents.WallPictureY);
}

}  // namespace virmon
