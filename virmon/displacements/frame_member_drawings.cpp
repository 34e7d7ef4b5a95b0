/*
 * Draws the moment diagrams of beams, foundation beams, columns and panels on the frame picture.
 * The value routines pick a vertical member's two end moments, and the drawing routines turn
 * moments into pixels by dividing by force units per pixel. The pass, the case, the beam base
 * line, the support reaches and the step or capacity ends come from the shared FrameDrawing, so
 * the caller must set them for the current member first. With two passes, the last one carries the
 * value labels and the earlier one uses other colours and, for many cases, filled bands.
 */
#include "virmon/displacements/frame_member_drawings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/ui/result_surface.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/displacements/frame_drawing.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using gui::RGB;

constexpr gui::Color Black = RGB(0, 0, 0);
constexpr gui::Color Secondary = RGB(32, 64, 32);

// With a single pass this is true at once, so that pass gets the labels and the final colours.
bool LastPass() { return FrameDrawing.Pass == FrameDrawing.PassCount; }
std::int32_t CaseNow() { return FrameDrawing.Choice.Case; }

bool WhiteBackground(const gui::Picture& p) { return p.BackColor() == RGB(255, 255, 255); }

std::int32_t Round(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }

// A line unless both ends lie beyond the same edge of the picture.
void Line(gui::Picture& p, double x1, double y1, double x2, double y2, gui::Color colour) {
    const double w = p.PixelWidth(), h = p.PixelHeight();
    // A line from beyond one edge to beyond another is still drawn, because it may cross the
    // picture.
    if ((x1 < 0 && x2 < 0) || (x1 > w && x2 > w) || (y1 < 0 && y2 < 0) || (y1 > h && y2 > h)) return;
    p.SetForeColor(colour);
    p.MoveToEx(Round(x1), Round(y1));
    p.LineTo(Round(x2), Round(y2));
}

// A solid polygon in `fill` outlined in `outline`, in the raster mode given,
// then the picture back at a transparent fill, copy-pen and black colours.
void FilledPolygon(gui::Picture& p, const gui::PointApi* pts, int count, gui::Color fill, gui::Color outline,
                   int drawMode) {
    p.SetDrawMode(drawMode);
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(fill);
    p.SetForeColor(outline);
    p.Polygon(pts, count);
    p.SetDrawMode(13);
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetFillColor(Black);
    p.SetForeColor(Black);
}

// The first and last points lie on the curve; the two between only pull it towards them. Unlike
// Line, this puts the earlier drawing colour back.
void Bezier(gui::Picture& p, const std::array<gui::PointApi, 4>& pts, gui::Color colour) {
    const gui::Color before = p.ForeColor();
    p.SetForeColor(colour);
    p.PolyBezier(pts.data(), 4);
    p.SetForeColor(before);
}

void Label(const std::string& text, double x, double y, std::int32_t colour, double s) {
    AddFrameLabel(text, x, y, colour, s);
}

}  // namespace

std::string DiagramValueText(double value) {
    // Rounds down to two decimals, not to the nearest: with a unit factor of 1, 12.349 gives 12.34
    // and -12.341 gives -12.35. The blank that Str puts before a positive number is removed below,
    // so text widths count only visible characters.
    const double v = std::floor(value * model::Options.ForceUnitFactor * 100) / 100;
    std::string t = rt::Str(v);
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

double FrameBaselineY(double x) {
    const FrameDrawingState& f = FrameDrawing;
    // A base line without horizontal extent would divide by zero. Otherwise a line from (100, 200)
    // to (300, 220) gives 205 at x = 150, and positions outside the ends are extrapolated.
    if (f.BaselineX1 == f.BaselineX0) return f.BaselineY1;
    return f.BaselineY1 + (x - f.BaselineX0) * (f.BaselineY2 - f.BaselineY1) / (f.BaselineX1 - f.BaselineX0);
}

// Plots one beam segment as a Bezier curve or a straight line on the sloping base line. Picture y
// grows downwards: a positive Mi lies above the base line, a positive Mj and a positive span
// moment below it. x1 and x2 are references, and with support-face diagrams on they come back
// moved inwards, so the caller must not expect the joint positions afterwards.
void DrawBeamMomentCurve(double beamMax, double Mi, double Mj, double span, double& x1, double& x2, double xSpan,
                         double P, double V, std::int32_t secondary) {
    gui::Picture* pp = FramePicture();
    if (!pp) return;
    gui::Picture& p = *pp;
    const FrameDrawingState& f = FrameDrawing;
    // Leaves before x1 and x2 are changed, and before V or P can give a zero divisor.
    if (x1 > p.PixelWidth() + 50 || x2 < -50 || V == 0 || P == 0) return;
    const bool white = WhiteBackground(p);
    const std::int32_t index = LastPass() ? (white ? 4 : 12) : (white ? 12 : 4);
    const std::int32_t c = CaseNow();
    if (model::NamedSettingValue("FrameSupportFaceDiagrams") > 0) {
        // The middle between the outer and inner reach is taken as the face, and P converts it to
        // pixels.
        x1 += P * (f.StartSupportOuter + f.StartSupportInner) / 2;
        x2 -= P * (f.EndSupportOuter + f.EndSupportInner) / 2;
    }
    const double L = std::fabs(x2 - x1);
    // Force units per pixel: V = 200 per metre at P = 50 pixels per metre gives 4, so a moment of
    // 80 is 20 pixels high.
    const double u = V / P;
    const double e0 = Mi / u, e3 = -Mj / u;
    const double ks = f.SegmentOfLongerBeam == 1 ? 1.9 : 2;
    // Twice the span moment is a control height, not a point on the curve. For Mi = 80, Mj = -80,
    // span 40 and u = 1 the ends lie at -80 and the controls at 80, so the middle is (-80 + 240 +
    // 240 - 80) / 8 = 40, the span moment itself.
    double c1 = span * ks / u, c2 = c1;
    // Only a segment within two per cent of beamMax gets a span label, and the near-end branches
    // below withdraw it.
    bool F = f.RecordSpanMoment != 0 && span > 0.98 * beamMax;
    // With the span moment's position within a tenth of the length from an end, the controls
    // follow that end's moment and the far one is held to 0.8 of the near one.
    if (std::fabs(xSpan - x1) < L / 10) {
        c1 = std::fabs(Mi) / u;
        c2 = std::min(c2, 0.8 * c1);
        F = false;
    }
    if (std::fabs(xSpan - x2) < L / 10) {
        c2 = std::fabs(Mj) / u;
        c1 = std::min(c1, 0.8 * c2);
        F = false;
    }
    // These controls replace the ones chosen above when a support is marked and both end moments
    // have the sign for it. beamMax must not be 0, since it divides.
    if (((c >= 1 && c <= 7) || c == 16) && beamMax != 0) {
        if (f.StartSupport > 0 && Mi > 0 && Mj > 0) {
            double r = std::fabs(span / beamMax);
            // Keeps the control height within V, but the lower limit of 1 comes afterwards and
            // wins when Mj alone exceeds V. Mj = 50, span 60, beamMax 40, V = 200 and u = 4 give r
            // = 1.5 and controls of 7.5 and 18.75 pixels.
            if (Mj * r > V) r = V / Mj;
            if (r < 1) r = 1;
            c1 = 0.6 * Mj / u;
            c2 = Mj * r / u;
        } else if (f.EndSupport > 0 && Mi < 0 && Mj < 0) {
            double r = std::fabs(span / beamMax);
            if (std::fabs(Mi) * r > V) r = V / std::fabs(Mi);
            if (r < 1) r = 1;
            c1 = std::fabs(Mi) * r / u;
            c2 = 0.6 * std::fabs(Mi) / u;
        }
    }
    std::array<gui::PointApi, 4> q{{{Round(x1), Round(-e0)},
                                     {Round(x1 + L / 3), Round(c1)},
                                     {Round(x2 - L / 3), Round(c2)},
                                     {Round(x2), Round(-e3)}}};
    if (span == 0) {
        if (Mi > 0 && Mj > 0) q[2].y = q[3].y;
        else if (Mi < 0 && Mj < 0) q[1].y = q[0].y;
        else {
            // The controls take the quarter and three-quarter heights while their x stays at the
            // thirds, so the curve bends slightly. Ends at -20 and 20 put them at -10 and 10.
            const std::int32_t step = Round((q[3].y - q[0].y) / 4.0);
            q[1].y = q[0].y + step;
            q[2].y = q[0].y + 3 * step;
        }
    }
    // Up to here y is an offset from the base line. Adding the base line at the point's own x
    // tilts the diagram with a sloping beam, so the shape must be settled before this loop.
    for (gui::PointApi& pt : q) pt.y += Round(FrameBaselineY(pt.x));
    const gui::Color palette = secondary == 1 ? Secondary : FramePaletteColour(index);
    if (span != NoSpanValue && (c < 8 || c == 16)) Bezier(p, q, secondary == 1 ? Secondary : common::ColorCode(index));
    else Line(p, q[0].x, q[0].y, q[3].x, q[3].y, palette);
    // An earlier pass from case 8 on is filled as a band; otherwise two short lines close the
    // diagram to the base line.
    if (LastPass() || c < 8) {
        Line(p, q[0].x, q[0].y, q[0].x, FrameBaselineY(q[0].x), palette);
        Line(p, q[3].x, q[3].y, q[3].x, FrameBaselineY(q[3].x), palette);
    } else {
        const std::array<gui::PointApi, 4> band{{{q[0].x, Round(FrameBaselineY(q[0].x))}, q[0], q[3],
                                                 {q[3].x, Round(FrameBaselineY(q[3].x))}}};
        FilledPolygon(p, band.data(), 4, RGB(64, 0, 0), common::ColorCode(index), p.DrawMode());
    }
    // Below 15 pixels per metre no labels are written.
    if (secondary == 1 || !LastPass() || P < 15) return;
    const double s = FrameTextSize(P);
    const std::string ti = DiagramValueText(Mi), tj = DiagramValueText(Mj);
    Label(ti, q[0].x + 0.7 * s, q[0].y - 10, index, s);
    // A character is taken as 0.7 of the text size, so five characters at size 10 move the label
    // 35 pixels left and it ends near the beam end instead of running past it.
    Label(tj, q[3].x - static_cast<double>(tj.size()) * 0.7 * s, q[3].y - 10, index, s);
    if (F && c < 8 && span != NoSpanValue) {
        const std::string ts = DiagramValueText(span);
        const double w = static_cast<double>(ts.size()) * 0.7 * s;
        const double xm = (x1 + x2) / 2;
        Label(ts, xm - w / 2, FrameBaselineY(xm - w / 2) + span / u - 10, index, s);
    }
}

// Works like the beam curve, but on a level base line at y and with a positive span moment above
// it. The ends are passed by value and are not moved to support faces.
void DrawFoundationMomentCurve(double memberMax, double Mi, double Mj, double span, double x1, double x2, double y,
                               double P, double S) {
    gui::Picture* pp = FramePicture();
    if (!pp || S == 0 || P == 0) return;
    gui::Picture& p = *pp;
    const bool white = WhiteBackground(p);
    const std::int32_t index = LastPass() ? (white ? 1 : 10) : 6;
    const std::int32_t c = CaseNow();
    const double u = S / P, L = std::fabs(x2 - x1);
    const bool F = FrameDrawing.FoundationRecordSpan != 0 && std::fabs(span) > 0.98 * memberMax;
    const double e0 = Mi / u, e3 = -Mj / u;
    // The controls start from the span moment and take off half the end moment. Mi = 40, Mj = -40,
    // span 100 and u = 4 put both controls at 20 pixels and both ends at 10.
    double e1 = (span - Mi / 2) / u, e2 = (span + Mj / 2) / u;
    // Past case 8 the controls sit at the end heights, so the span moment no longer shapes the
    // curve.
    if (c > 8) {
        e1 = e0;
        e2 = e3;
    }
    const std::array<gui::PointApi, 4> q{{{Round(x1), Round(y - e0)},
                                           {Round(x1 + L / 3), Round(y - e1)},
                                           {Round(x2 - L / 3), Round(y - e2)},
                                           {Round(x2), Round(y - e3)}}};
    if (span != NoSpanValue && c < 18) Bezier(p, q, common::ColorCode(index));
    else Line(p, q[0].x, q[0].y, q[3].x, q[3].y, FramePaletteColour(index));
    if (LastPass() || c < 8) {
        Line(p, q[0].x, q[0].y, q[0].x, y, FramePaletteColour(index));
        Line(p, q[3].x, q[3].y, q[3].x, y, FramePaletteColour(index));
    } else {
        const std::array<gui::PointApi, 4> band{{{q[0].x, Round(y)}, q[0], q[3], {q[3].x, Round(y)}}};
        FilledPolygon(p, band.data(), 4, RGB(64, 0, 0), common::ColorCode(index), p.DrawMode());
    }
    if (!LastPass() || P < 15) return;
    const double s = FrameTextSize(P);
    const std::string ti = DiagramValueText(Mi), tj = DiagramValueText(Mj);
    Label(ti, q[0].x + 0.7 * s, q[0].y - 10, index, s);
    Label(tj, q[3].x - static_cast<double>(tj.size()) * 0.7 * s, q[3].y - 10, index, s);
    if (F && c < 8 && span != NoSpanValue) {
        const std::string ts = DiagramValueText(span);
        const double w = static_cast<double>(ts.size()) * 0.7 * s;
        Label(ts, (x1 + x2) / 2 - w / 2, y - span / u - 10, index, s);
    }
}

BandValues VerticalBandValues(const model::VerticalMemberRecord& r, std::int32_t direction, double half,
                              const model::BeamRecord* panelBeam) {
    const FrameCaseChoice& c = FrameDrawing.Choice;
    BandValues v;
    // StepEnds and CapacityEnds must already hold this member's values, because the record is not
    // read for them. A call with a panel beam skips both branches and gets zeros for case 50 and
    // for cases 21 to 24.
    if (c.Case == 50 && !panelBeam) return {FrameDrawing.StepEnds.I, FrameDrawing.StepEnds.J};
    if (c.Case >= 21 && c.Case <= 24 && half == 0 && !panelBeam)
        return {FrameDrawing.CapacityEnds.I, FrameDrawing.CapacityEnds.J};
    if (c.Case < 1 || c.Case > 20) return v;
    const bool plane1 = direction == 2;
    v.A = CaseValue(r, plane1 ? VM::TopMomentX : VM::TopMomentY, c);
    v.B = CaseValue(r, plane1 ? VM::BottomMomentX : VM::BottomMomentY, c);
    // The beam's torsions act on the upper value only: half = 1.5 with torsions 4 and 6 adds 15.
    // This comes before the sign reversal so that the sum is reversed as a whole.
    if (half > 0 && panelBeam) v.A += half * (CaseValue(*panelBeam, BR::LeftTorsion, c) + CaseValue(*panelBeam, BR::RightTorsion, c));
    if (c.SeismicSignReversed()) {
        v.A = -v.A;
        v.B = -v.B;
    }
    return v;
}

// Draws the moments along a column or panel from (x, yA) down to (x + dx, yB), where dx allows for
// a lower end that is shifted sideways. A positive A goes to the right and a positive B to the
// left.
void DrawVerticalMomentBand(const BandValues& v, double x, double yA, double yB, double dx, double P, double V,
                            std::int32_t kind, bool wallColumn) {
    gui::Picture* pp = FramePicture();
    if (!pp || V == 0 || P == 0) return;
    gui::Picture& p = *pp;
    // Takes yA as the upper end, so yA must not be greater than yB for the test to hold.
    if (yB < -50 || yA > p.PixelHeight() + 50 || x < -100 || x > p.PixelWidth() + 100) return;
    const bool white = WhiteBackground(p);
    const std::int32_t index = LastPass() ? (white ? 3 : 14) : (white ? 14 : 3);
    const double u = V / P;
    const double a = v.A / u, b = -v.B / u;
    const std::array<gui::PointApi, 4> q{{{Round(x), Round(yA + 1)},
                                           {Round(x + a), Round(yA + 1)},
                                           {Round(x + dx + b), Round(yB - 1)},
                                           {Round(x + dx), Round(yB - 1)}}};
    // A column on the last pass is an open outline, without the side along its axis; panels and
    // the earlier pass are filled.
    if (LastPass() && kind == 0) {
        p.SetForeColor(common::ColorCode(index));
        p.Polyline(q.data(), 4);
    } else {
        FilledPolygon(p, q.data(), 4, RGB(128, 128, 0), common::ColorCode(index), 15);
    }
    if (!LastPass() || P < 15) return;
    const double s = FrameTextSize(P);
    const std::int32_t colour = kind == 0 && wallColumn ? 6 : index;
    const std::string ta = DiagramValueText(v.A), tb = DiagramValueText(v.B);
    // Puts the text on the outer side of the band: to the right of a positive offset, otherwise to
    // the left by the estimated text width.
    const double oa = a > 0 ? 0.6 * s : -0.6 * s * static_cast<double>(ta.size());
    const double ob = b > 0 ? 0.6 * s : -0.6 * s * static_cast<double>(tb.size());
    Label(ta, x + a + oa, yA + s, colour, s);
    Label(tb, x + dx + b + ob, yB - s / 2, colour, s);
}

BandValues Mc1BandValues(const model::Mc1Record& r, std::int32_t caseIndex, std::int32_t direction) {
    using M = model::Mc1Record;
    if (caseIndex < 9 || caseIndex > 14) return {};
    // Cases 9 to 14 become groups 1 to 6, so case 11 reads group 3; other cases give zeros.
    const int g = caseIndex - 8;
    if (direction == 2) return {r.Get(M::TopMomentX(g)), r.Get(M::BottomMomentX(g))};
    return {r.Get(M::TopMomentY(g)), r.Get(M::BottomMomentY(g))};
}

// Uses the same geometry as the band above but two pixels inside the ends instead of one, so the
// end lines of the two do not coincide. It writes no labels and does not depend on the pass.
void DrawMc1MomentBand(const BandValues& v, double x, double yA, double yB, double dx, double P, double V) {
    gui::Picture* pp = FramePicture();
    if (!pp || V == 0 || P == 0) return;
    gui::Picture& p = *pp;
    const double u = V / P;
    const double a = v.A / u, b = -v.B / u;
    const std::array<gui::PointApi, 4> q{{{Round(x), Round(yA + 2)},
                                           {Round(x + a), Round(yA + 2)},
                                           {Round(x + dx + b), Round(yB - 2)},
                                           {Round(x + dx), Round(yB - 2)}}};
    const bool white = WhiteBackground(p);
    const gui::Color colour = white ? RGB(128, 208, 208) : RGB(64, 64, 0);
    if (white) {
        p.SetForeColor(colour);
        p.Polyline(q.data(), 4);
        return;
    }
    FilledPolygon(p, q.data(), 4, RGB(8, 8, 8), colour, 15);
}

}  // namespace virmon
