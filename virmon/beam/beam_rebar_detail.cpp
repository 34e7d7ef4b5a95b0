/*
 * Draws the elevation of a beam's line with its bar texts, bent bar legs, dimensions, sections and
 * notes on the current result picture. DrawBeamRebarDetail reads the beam's records, gets the
 * extent of the line from BeamSpanDesign through the shared BeamLine, and sets the scale and
 * origin in BeamDetail that the drawing helpers use. Drawing the neighbouring lines changes
 * BeamLine, the origin and the profile, so these are put back before the beam's own line is drawn.
 * BentBarDistance depends on its arguments alone and supplies the place of the bends.
 */
#include "virmon/beam/beam_rebar_detail.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_end_support_depth.h"
#include "virmon/beam/beam_line_elevation.h"
#include "virmon/beam/beam_profile.h"
#include "virmon/beam/beam_section_sheet.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

RebarDetailOptions RebarDetail;

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using K = model::BeamRebarRecord;

const model::BeamEntry& Entry(std::int32_t j) { return Model.BeamTable[j]; }

struct P2 {
    double x = 0, y = 0;
};
P2 Cross(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }
double Dist(P2 a, P2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Length of the line first..last measured along beam p's axis.
double LineLength(std::int32_t p, std::int32_t first, std::int32_t last) {
    // The outer two cross axes alone fix the length. A neighbouring line is measured on the axis
    // of beam p as well, so that it joins the drawn line.
    const std::int16_t axis = Entry(p).LineAxis;
    return Dist(Cross(axis, Entry(first).StartAxis), Cross(axis, Entry(last).EndAxis));
}

std::string Int(int v) { return std::to_string(v); }

// "3ø14 (mon.)", or for a slab strip "ø12/15 (ila.)"; empty without bars.
std::string BarText(const BeamRebarRecord& r, model::BeamBarGroup g, const char* suffix, bool strip) {
    const int n = r.Get(g.Count), d = r.Get(g.Diameter);
    if (n < 1) return "";
    return strip ? "ø" + Int(d) + "/" + Int(n) + suffix : Int(n) + "ø" + Int(d) + suffix;
}

}  // namespace

// Starts from a fifth of the clear span and, in a seismic design, adjusts it rule by rule; the
// later rules work on the result of the earlier ones. For ln 6 and h 0.5 the fifth is 1.2, and
// ln/4 - h/2 = 1.25 replaces it.
double BentBarDistance(double ln, double h, int diameter, bool seismic, double k, bool& shortNote) {
    shortNote = false;
    double d = ln / 5;
    // Without the seismic rules the short note stays false, whatever the diameter.
    if (!seismic) return d;
    if (ln / 4 - h / 2 > d) d = ln / 4 - h / 2;
    // The new distance makes the middle part exactly ln / k. With ln 6 and k 1.5, d = 1.2 leaves
    // 3.6, less than 4, so d becomes 1. A k of 0 turns the rule off and avoids the division.
    if (k != 0 && ln - 2 * d < ln / k) d = (1 - 1 / k) * ln / 2;
    if (ln - 2 * d - 2 * h < 1) d = (ln - 1) / 2 - 2 * h;
    // 50 diameters in metres: 16 mm bars need 0.8 m.
    shortNote = d < diameter * 0.05;
    return d;
}

void DrawBeamRebarDetail(std::int32_t p, std::int32_t mode) {
    gui::Picture* pic = CurrentResultPicture();
    if (!pic || p < 1 || !Model.BeamTable.InRange(p) || !rt::Files.IsOpen(model::BeamFileNo) ||
        !rt::Files.IsOpen(model::BeamRebarFileNo))
        return;
    const gui::Color back = gui::RGB(0x00, 0x20, 0x20);
    const double width = pic->PixelWidth(), height = pic->PixelHeight();
    if (mode == 0) pic->Line(0, 0, width, height, back, gui::BoxMode::Filled);
    BeamRecord rec;
    BeamRebarRecord bars;
    rt::Get(model::BeamFileNo, p, rec);
    rt::Get(model::BeamRebarFileNo, p, bars);
    // Members numbered above BeamCount are slab strips.
    const bool strip = p > Model.BeamCount;
    double R = strip ? 200 : (rec.Get(BeamRecord::EndCondition) > 2 ? 200 : 500);
    // R is the width kept free at the right, at least a fifth of the plan width.
    R = std::max(R, MainState.PlanWidth / 5.0);
    BeamLineValues line;
    BeamSpanDesign(line, p, 0);
    // The range is copied because the calls of BeamSpanDesign for the neighbours overwrite the
    // shared one.
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    const double ln = line.Lc;
    const double Ltot = LineLength(p, first, last);
    BuildBeamLineProfile(first, last);
    double Lmin = 1e9, Lmax = -1e9;
    for (std::int32_t k = first; k <= last; ++k) {
        Lmin = std::min({Lmin, Entry(k).StartLevel / 100.0, Entry(k).EndLevel / 100.0});
        Lmax = std::max({Lmax, Entry(k).StartLevel / 100.0, Entry(k).EndLevel / 100.0});
    }
    // Back in centimetres, the unit of the section depth it is added to below.
    const double levelRange = std::abs(Lmax - Lmin) * 100;
    const double W = width - R;
    double H = height - 100;
    // A nearly level line, or one on the shear and torsion sheet, gets a strip 100 pixels high.
    if ((H > 100 && levelRange < 30) || mode == 1) H = 100;
    const double theta = Ltot > 0 ? std::atan((Entry(last).EndLevel / 100.0 - Entry(first).StartLevel / 100.0) / Ltot) : 0.0;
    // Support dimensions above 1 m are drawn as 1 m, so that a long support does not squeeze the
    // span.
    auto cap = [](double x) { return std::min(x, 1.0); };
    double So = cap(rec.Get(BeamRecord::StartSupportOuter)), Sf = cap(rec.Get(BeamRecord::StartSupportInner));
    double Ef = cap(rec.Get(BeamRecord::EndSupportInner)), Eo = cap(rec.Get(BeamRecord::EndSupportOuter));
    const model::BeamEntry& e = Entry(p);
    // The tighter of width and height sets the scale. 800 pixels for 8 m give 100 pixels per m; a
    // total depth of 0.5 m in 100 pixels would allow 200, so 100 stays, while a depth of 2 m
    // brings it down to 50.
    double scale = Ltot + So + Eo > 0 ? W / (Ltot + So + Eo) : 1.0;
    const double depthRange = (e.Depth + e.V9 + levelRange) / 100;
    if (depthRange > 0 && H / depthRange < scale) scale = H / depthRange;
    BeamDetail.Scale = scale;
    SheetHost.DetailScale = scale;
    BeamDetail.OriginX = scale * So + 50;
    // The highest top level of the line comes to lie 50 pixels below the picture's upper edge.
    BeamDetail.OriginY = scale * Lmax + 50;

    // Neighbouring lines: their concrete only.
    const double originX = BeamDetail.OriginX;
    BeamRecord end;
    rt::Get(model::BeamFileNo, first, end);
    const std::int32_t leftNb = end.Get(BeamRecord::PreviousSpan);
    // No neighbour is drawn beside an end beam that is curved in plan.
    if (leftNb >= 1 && Model.BeamTable.InRange(leftNb) && Entry(first).V16 == 0) {
        BeamSpanDesign(line, leftNb, 0);
        const double Ln = LineLength(p, BeamLine.ChainFirst, BeamLine.ChainLast);
        // Shifted left by its own length, the neighbouring line ends where station 0 of this line
        // lies.
        BeamDetail.OriginX = originX - scale * Ln;
        // Neighbours 210 cm deep or more are left out.
        if (Entry(leftNb).Depth < 210) {
            BuildBeamLineProfile(BeamLine.ChainFirst, BeamLine.ChainLast);
            DrawBeamLineElevation(leftNb, BeamLine.ChainFirst, BeamLine.ChainLast, Ln, false);
        }
    }
    rt::Get(model::BeamFileNo, last, end);
    const std::int32_t rightNb = end.Get(BeamRecord::NextSpan);
    if (rightNb >= 1 && Model.BeamTable.InRange(rightNb) && Entry(last).V16 == 0) {
        BeamSpanDesign(line, rightNb, 0);
        const double Lr = LineLength(p, BeamLine.ChainFirst, BeamLine.ChainLast);
        BeamDetail.OriginX = originX + scale * Ltot;
        if (Entry(rightNb).Depth < 210) {
            BuildBeamLineProfile(BeamLine.ChainFirst, BeamLine.ChainLast);
            DrawBeamLineElevation(rightNb, BeamLine.ChainFirst, BeamLine.ChainLast, Lr, false);
        }
    }
    // The neighbours have replaced the range, the origin and the profile. Without putting them
    // back, the line and the texts below would be placed by the last neighbour.
    BeamLine.ChainFirst = first;
    BeamLine.ChainLast = last;
    BeamDetail.OriginX = originX;
    BeamRecord fr, lr;
    rt::Get(model::BeamFileNo, first, fr);
    rt::Get(model::BeamFileNo, last, lr);
    // From here on the support values are those of the line's outer ends: the start from its first
    // beam, the end from its last.
    So = cap(fr.Get(BeamRecord::StartSupportOuter)), Sf = cap(fr.Get(BeamRecord::StartSupportInner));
    Ef = cap(lr.Get(BeamRecord::EndSupportInner)), Eo = cap(lr.Get(BeamRecord::EndSupportOuter));
    BuildBeamLineProfile(first, last);
    DrawBeamLineElevation(p, first, last, Ltot, p == MainState.CurrentMemberNumber);

    // Bar texts and bent-up bar legs.
    const double h = e.Depth / 100.0, c = strip ? 0.02 : 0.04;
    const double ox = BeamDetail.OriginX, oy = BeamDetail.OriginY;
    const double yTop = oy + scale * c + 12, yBottom = oy + scale * (h - c) - 7;
    // Undoes the negated level, so that a text row moves up with the top surface at its station.
    auto L = [](double s) { return -BeamLineLevel(s); };
    auto text = [&](const std::string& t, double x, double row, double s) {
        if (!t.empty()) DrawScaledText(t, x, row - scale * L(s), 4);
    };
    // Steel classes above 5 get neither bar texts nor bent legs; the text lines of the result
    // sheet call such members unreinforced.
    if (common::Materials.CurrentSteelClass <= 5) {
        if (!strip) text(BarText(bars, model::BeamBars::Montage, " (mon.)", strip), ox + scale * Ltot / 2, yTop, Ltot / 2);
        text(BarText(bars, model::BeamBars::Straight, " (duz)", strip), ox + scale * Ltot / 2, yBottom, Ltot / 2);
        text(BarText(bars, model::BeamBars::LeftTop, " (ila.)", strip), ox + 10, yTop, 0);
        text(BarText(bars, model::BeamBars::LeftBottom, " (ila.)", strip), ox + 10, yBottom, 0);
        text(BarText(bars, model::BeamBars::RightTop, " (ila.)", strip), ox + scale * (Ltot - Ef) + 10, yTop, Ltot - Ef);
        text(BarText(bars, model::BeamBars::RightBottom, " (ila.)", strip), ox + scale * (Ltot - Ef) + 10, yBottom,
             Ltot - Ef);
        std::string bent = BarText(bars, model::BeamBars::Bent, " (pilye)", strip);
        if (!strip) bent += BarText(bars, model::BeamBars::SecondBent, " (2.pilye)", strip);
        if (!bent.empty()) {
            bool shortNote = false;
            // Both conditions are needed: a ground acceleration above 0 and the switch at exactly
            // 1.0.
            const bool seismic = DesignSettings.GroundAccelerationCoefficient > 0 && RebarDetail.BentBarSwitch == 1.0;
            const double d = BentBarDistance(ln, h, bars.Get(K::BentUpDiameter), seismic, RebarDetail.BentBarMiddleDivisor,
                                             shortNote);
            if (shortNote) DrawCourierText("lb<50í", ox + scale * (Sf + h / 2) + 20, yTop + 5, 4);
            // The bend starts half a depth before the computed distance, but at least half a depth
            // from the support face. With d 1.25, Sf 0.25 and h 0.5, x1 is 1.25.
            const double x1 = std::max(d + Sf - h / 2, Sf + h / 2);
            // 1.41 is close to the square root of 2: a leg at 45 degrees between the covers. A
            // depth of 0.5 with covers of 0.04 gives 0.42 × 1.41 = 0.59 m.
            const double Lb = (h - 2 * c) * 1.41;
            const double quarter = std::atan(1.0);
            // Half the slope angle of the line is taken off here and added at the other end,
            // because the two legs run in opposite directions.
            DrawProfileLine(x1, c, x1 + std::cos(quarter - theta / 2) * Lb, h - c, 1, 2, 0, 0);
            DrawScaledText(bent, ox + scale * x1 + 40, oy + scale * 2 * c + 20 - scale * L(x1), 4);
            // Mirrors the first bend: the same distance from the end support face.
            const double x3 = Ltot - Ef - (x1 - Sf);
            DrawProfileLine(x3, c, x3 - std::cos(quarter + theta / 2) * Lb, h - c, 1, 2, 0, 0);
        }
    }
    // Dimension lines of the faces and the clear span.
    const double yd = BeamDetail.BottomY + 25;
    DrawHorizontalDimension(common::FormatNum(Sf, "###.00"), ox, yd, scale * Sf);
    DrawHorizontalDimension(common::FormatNum(Ef, "###.00"), ox + scale * (Ltot - Ef), yd, scale * Ef);
    DrawHorizontalDimension(common::FormatNum(ln, "###.00"), ox + scale * Sf, yd, scale * (Ltot - Sf - Ef));

    // The sections to the right.
    double xr = (Ltot + So + Eo) * scale + 100;
    // The sections need no more than 500 pixels: with a plan width of 1500 and xr 800, they start
    // at 1000.
    if (mode == 1 && MainState.PlanWidth - xr > 500) xr = MainState.PlanWidth - 500;
    // Clears what a right neighbour has drawn into the section area, so it must come after the
    // elevation and before the sections.
    pic->Line(xr, 0, width, height, mode == 0 ? back : gui::QBColor(0), gui::BoxMode::Filled);
    if (!strip) DrawBeamSections(p, first, last, xr, ln);

    // Hanger bars at ends resting on carrying beams.
    double leftDepth = e.Depth, rightDepth = e.Depth;
    const std::int32_t hangers = BeamEndSupportDepth(p, first, last, fr, lr, leftDepth, rightDepth).HangerFlags;
    // Bit 1 marks the start of the line and bit 2 its end; both can be set.
    if (hangers & 1) DrawArrowWithText("Aski donatisi gerekli", ox, yBottom, ox, yTop, 14);
    if (hangers & 2) DrawArrowWithText("Aski donatisi gerekli", ox + scale * Ltot, yBottom, ox + scale * Ltot, yTop, 14);

    // A beam curved in plan.
    if (e.V16 != 0) {
        const double Rh = e.V16 / 1000.0;
        const double xa = ox + scale * (Ltot + Sf - Ef) / 2 - 100, xb = xa + 200;
        const bool up = Rh >= 0;
        const double chord = BeamDetail.BottomY + (up ? 55 : 85);
        const double cy = up ? chord - 100 : chord + 100;
        pic->Line(xa, chord, xb, chord, gui::QBColor(9));
        // The centre lies 100 pixels from a chord of 200, so a radius of 142 passes about through
        // the chord's ends, and the angles cut out the quarter circle between them. The sign of
        // the radius chooses the side to which it bulges.
        pic->Circle((xa + xb) / 2, cy, 142, gui::QBColor(15), up ? 3.93 : 0.78, up ? 5.5 : 2.36);
        DrawVerticalDimension("Rh=" + common::FormatNum(Rh, "###0.0##"), xb + 20, BeamDetail.BottomY + (up ? 90 : 85), 35);
    }
}

}  // namespace virmon
