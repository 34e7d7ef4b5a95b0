/*
 * Writes the names of slabs, beams, columns and masonry wall pieces on the plan picture, with
 * arrows or arcs for the slabs. DrawMemberMarks takes one label height from the plan scale, runs
 * the four passes in turn and then adds the deferred labels. Each pass walks its table, filters by
 * storey, turns plan metres into pixels as (value + plan offset) * scale, and hands text, point
 * and angle to DrawPlanLabel. The slab, beam and masonry passes leave their last angle in
 * PlanView. The beam pass can also set a performance mark in Model.BeamTable, so drawing may
 * change the model.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels_state.h"
#include "model/project/project_flags.h"
#include "model/results/ductility.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/building/building_services.h"
#include "virmon/masonry/piers.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_records.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/plan_labels.h"

using namespace model;

namespace virmon {

using namespace planfields;


namespace {

constexpr double DegPerRad = 57.2957795130823;
const double Pi = std::acos(-1.0);

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Nearest(double v) { return rt::RoundEven(v); }

bool ExistingBuildingProject() { return model::RetrofitProject(Model) == 1; }

// A level outside 1 to 3 gives an empty text.
std::string DamageText(std::int16_t level) {
    if (level == 1) return common::LangText("HH", "LD");
    if (level == 2) return common::LangText("OH", "MD");
    if (level == 3) return common::LangText("AH", "HD");
    return "";
}

// k is the label height in units of 11 pixels, so the arrows and arcs grow with the text.
void SlabMarks(std::int32_t storey, double size, double k) {
    const double s = PlanScale();
    for (std::int32_t i = 1; i <= 15001; ++i) {
        const std::int32_t number = SlabNumber(i);
        if (!OnStorey(number, storey, Model.SlabDivisor)) {
            // A zero number ends the table, while a slab of another storey is just passed over.
            if (number == 0) break;
            continue;
        }
        // The corners are axis crossings, so a slab lacking one of its four axes has no place for
        // a mark.
        if (SlabAxis(i, 1) == 0 || SlabAxis(i, 2) == 0 || SlabAxis(i, 3) == 0 || SlabAxis(i, 4) == 0) continue;
        const std::int32_t a1 = SlabAxis(i, 1), a2 = SlabAxis(i, 2), a3 = SlabAxis(i, 3), a4 = SlabAxis(i, 4);
        const double xa = common::AxisCrossX(a1, a3), ya = common::AxisCrossY(a1, a3);
        const double xb = common::AxisCrossX(a2, a3), yb = common::AxisCrossY(a2, a3);
        const double xc = common::AxisCrossX(a2, a4), yc = common::AxisCrossY(a2, a4);
        const double xd = common::AxisCrossX(a1, a4), yd = common::AxisCrossY(a1, a4);
        // The label point is the mean of the four corners, moved 10 pixels left and 3 down.
        const double lx = Nearest(((xa + xb + xc + xd) / 4 + PlanOffsetX()) * s) - 10;
        const double ly = Nearest(((ya + yb + yc + yd) / 4 + PlanOffsetY()) * s) + 3;
        if (lx < 0 || lx > PlanPicWidth() || ly < 0 || ly > PlanPicHeight()) continue;
        const double mBC = ((xb + xc) / 2 + PlanOffsetX()) * s, mCD = ((yc + yd) / 2 + PlanOffsetY()) * s;
        // Small slabs get no mark: the middle of side b-c must lie 50 pixels right of the label
        // point, or that of side c-d 30 below it; one is enough. At 100 pixels per metre a slab 1
        // m wide passes with 50 + 10 = 60.
        if (!(mCD - ly >= 30 || mBC - lx >= 50)) continue;
        double a = SlabGeometryValue(i, xa, ya, xb, yb, xc, yc, xd, yd);
        if (model::sheetfields::DirectionBeamNumber(i) > 0 && SlabSpanType(i) == 2) a -= 90;
        // With both edge codes zero, an angle within a half turn either way is folded into -60..60
        // degrees: 100 becomes 10 and 130 becomes -50.
        if (SlabEdgeCode(i, 1) + SlabEdgeCode(i, 2) == 0) {
            if (a < -120) a += 180;
            else if (a < -60) a += 90;
            else if (a > 120) a -= 180;
            else if (a > 60) a -= 90;
        } else {
            // Here the fold goes down to -45..45 in two quarter turns, as one may not be enough:
            // 170 becomes 80, then -10.
            if (a < -90) a += 90;
            else if (a > 90) a -= 90;
            if (a < -45) a += 90;
            else if (a > 45) a -= 90;
        }
        PlanView.SlabMarkAngle = static_cast<float>(a);
        const double t = a / DegPerRad;
        // The arrows start a little left of and below the label point; at k = 1 and angle 0 that
        // is 3 pixels left and 2 down.
        const double p0x = lx - Nearest(3 * k * std::cos(t)), p0y = ly + Nearest(3 * k * std::sin(2.356 - t));
        // The span type chooses the symbol: 1 the arrow along the angle, 2 the one across it, 0
        // both, and above 2 an arc, a half circle unless the special code below narrows it.
        std::int32_t m = SlabSpanType(i);
        double arcStart = 0, arcEnd = Pi;
        std::int32_t n = 0;
        // The arc code: the slab's special code.
        if (SlabKind(i) == 3 && SlabSpecialCode(i) > 4) {
            m = 3;
            n = SlabSpecialCode(i) - 5;
            // Each step of n turns the quarter arc back by 90 degrees: code 5 gives 270 to 360,
            // code 6 gives 180 to 270. Code 9 gives -90 to 0, which the negative case below lifts
            // by a full turn.
            arcEnd = 2 * Pi - n * Pi / 2;
            arcStart = arcEnd - Pi / 2;
            if (arcStart > 6.283) {
                arcStart -= 2 * Pi;
                arcEnd -= 2 * Pi;
            } else if (arcStart < 0) {
                arcStart += 2 * Pi;
                arcEnd += 2 * Pi;
            }
        }
        const std::int32_t cyan = static_cast<std::int32_t>(gui::RGB(192, 255, 255));
        if (m == 0 || m == 1) {
            // Pixel y grows downwards, so the sine is subtracted to make positive angles turn
            // anticlockwise on the screen.
            const double x1 = p0x + 15 * k * std::cos(t), y1 = p0y - 15 * k * std::sin(t);
            DrawThickPlanLine(p0x, p0y, x1, y1, cyan);
            // The head is a single stroke: 3.5 radians is about 200 degrees, so it runs back some
            // 20 degrees off the shaft.
            DrawThickPlanLine(x1, y1, x1 + 3 * k * std::cos(t + 3.5), y1 - 3 * k * std::sin(t + 3.5), cyan);
        }
        if (m == 0 || m == 2) {
            const double x1 = p0x - 10 * k * std::sin(t), y1 = p0y - 10 * k * std::cos(t);
            DrawThickPlanLine(p0x, p0y, x1, y1, cyan);
            DrawThickPlanLine(x1, y1, x1 - 3 * k * std::sin(t + 2.7), y1 - 3 * k * std::cos(t + 2.7), cyan);
        }
        if (m > 2) {
            const double cx = lx + 8 * k * std::cos(t);
            double cy = ly - 8 * k * std::sin(t);
            if (SlabKind(i) == 3 && n < 2) cy -= 8 * k * std::cos(t);
            if (gui::Picture* p = PlanPicture())
                p->Circle(Nearest(cx), Nearest(cy), Nearest(15 * k), gui::RGB(192, 255, 255), arcStart, arcEnd);
        }
        const std::string text = common::ElementLetter("D") + std::to_string(number);
        DrawPlanLabel(text, lx, ly, size, BuildingChecks.FloorStatus[i] != 0 ? 12 : PlanView.PlanTextColour, a);
    }
}

void BeamMarks(std::int32_t storey, double size) {
    const double s = PlanScale();
    // Part of a metre by which the label starts before the beam's middle; it grows with the storey
    // divisor, whose larger values allow longer numbers.
    const double f = Model.BeamDivisor == 10000 ? 0.25 : Model.BeamDivisor == 1000 ? 0.2 : 0.15;
    const double fs = f * s, gap = 0.2 * size;
    StoreyOfNumbers storeyOf(Model.BeamDivisor);
    for (std::int32_t i = 1; i <= 30001; ++i) {
        const std::int32_t number = BeamNumber(i);
        // The first zero number ends the walk, so beams must fill the table without gaps to be
        // labelled.
        if (number == 0) break;
        if (storeyOf(number) != storey) continue;
        if (BeamAxis(i) == 0 || BeamStartAxis(i) == 0 || BeamEndAxis(i) == 0) continue;
        const double b = BeamWidth(i), e = BeamEccentricity(i);
        // Pixels from the axis to each face, with width in cm and eccentricity in mm. At 100
        // pixels per metre, width 25 and eccentricity 50 give side2 = 5 and side1 = 20;
        // eccentricity 0 gives 12 on both sides.
        double side1, side2;
        if (e > 0) {
            side2 = std::floor(s * e / 1000);
            side1 = std::floor((b - e / 10) * s / 100);
        } else if (e == 0) {
            side1 = side2 = std::floor(s * b / 200);
        } else {
            side1 = std::floor(s * -e / 1000);
            side2 = std::floor((b + e / 10) * s / 100);
        }
        side1 = std::max(side1, 1.0);
        side2 = std::max(side2, 1.0);
        const std::int32_t family = BeamAxis(i) / 1000;
        const float* px = BeamPointX(i);
        const float* py = BeamPointY(i);
        const double x1 = std::floor((px[8] + PlanOffsetX()) * s), y1 = std::floor((py[8] + PlanOffsetY()) * s);
        const double x2 = std::floor((px[9] + PlanOffsetX()) * s), y2 = std::floor((py[9] + PlanOffsetY()) * s);
        const double sx = ScreenPixelsX(), sy = ScreenPixelsY();
        // A beam is dropped when both ends lie beyond the same screen edge. One that crosses the
        // screen with both ends outside can still be labelled.
        if (!((x1 <= sx || x2 <= sx) && (x1 >= 0 || x2 >= 0) && (y1 <= sy || y2 <= sy) && (y1 >= 0 || y2 >= 0)))
            continue;
        const double len = std::hypot(x2 - x1, y2 - y1);
        if (len < 30) continue;
        const PlanBeamValues& v = BeamValues(i);
        std::string letter = common::ElementLetter("K");
        double shift = 0;
        // The flag and the row are checked before the record is read, so rows past BeamProperCount
        // never reach PlanBeamRecord.
        if (v.ResultFlag > 0 && i <= BeamProperCount()) {
            const PlanBeamRecordValues& r = PlanBeamRecord(i);
            if (r.PanelRecord > 0) letter = "P";
            if (r.LabelPush > 0) {
                // The push is four label steps, given up when it exceeds a third of the beam. With
                // fs = 20 it is 80 pixels, so the beam must be at least 240 long.
                shift = Nearest(4 * fs);
                if (len / 3 < shift) shift = 0;
            }
        }
        if (i > BeamProperCount()) letter = common::ElementLetter("M");
        // A failed status check comes first, then bit 0 of the flags, then the plan's own text
        // colour.
        std::int32_t colour = BuildingChecks.BeamStatus[i] != 0 ? 12 : (BeamFlags(i) & 1) ? 7 : PlanView.PlanTextColour;
        double ax = x1 + (x2 - x1) / 2, ay = y1 + (y2 - y1) / 2;
        if (BeamBulge(i) != 0) {
            // The bulge is in mm and becomes pixels; its sign turns for axes numbered 1000 to
            // 1999, as in the beam pick.
            double rise = BeamBulge(i) * s / 1000;
            if (family == 1) rise = -rise;
            std::int32_t segments = 16;
            if (common::ArcPoints(x1, y1, x2, y2, rise, 0, 0, segments) > 0) {
                // For a curved beam the label leaves the chord's middle for a point on the arc.
                // ArcLists is shared, so it is read before another ArcPoints call can refill it.
                ax = common::ArcLists.ArcX[100];
                ay = common::ArcLists.ArcY[100];
            }
        }
        const double dx = x2 - x1, dy = y2 - y1;
        // The arctangent gives 0 to 90 degrees, and the signs of dx and dy then place it in the
        // full circle, anticlockwise on the screen. For dx = -10 and dy = 10, 45 becomes 225.
        double a = dx == 0 ? 90 : std::fabs(std::atan(-dy / dx)) * DegPerRad;
        if (dx < 0 && dy <= 0) a = 180 - a;
        else if (dx <= 0 && dy >= 0) a = a + 180;
        else if (dx > 0 && dy > 0) a = 360 - a;
        // Kept from before the flip below: the sideways offset follows the beam's own direction,
        // while the text follows the reading direction.
        const double tu = a / DegPerRad;
        const std::int32_t c = v.LabelOffset;
        if (c != 0) {
            // One number packs two distances in cm: a positive value gives its hundreds, a
            // negative one its last two digits. 1230 widens side1 by 12 cm, -1230 by 30 cm.
            const double w = c > 0 ? std::floor(c / 100.0) : std::abs(c) - 100 * std::floor(std::abs(c) / 100.0);
            side1 = Nearest(w * s / 100 + side1);
        }
        bool flip = false;
        // Text that would stand on its head is turned by half a turn: 200 becomes 20 and 150
        // becomes 330.
        if (a > 105 && a < 285) {
            flip = true;
            a = a < 180 ? std::floor(a + 180) : std::floor(a - 180);
        }
        // Positive d lies to the left of the beam's direction from point 8 to point 9. The flip
        // picks the other face, with a negative distance for family 1.
        const double d = family == 1 ? (flip ? -side1 - gap : side2 + gap) : (flip ? side2 + gap : side1 + gap);
        const double t = a / DegPerRad, u = t - Pi / 2;
        // Steps back from the anchor against the reading direction, so that the text runs across
        // it: at angle 0 and fs = 20 it starts 20 pixels to the left.
        const double ppx = ax + (fs + shift) * std::sin(u), ppy = ay + (fs + shift) * std::cos(u);
        const double lx = ppx - d * std::sin(tu), ly = ppy - d * std::cos(tu);
        std::string text = letter + std::to_string(number);
        if (BeamZurValue(i) > 100 && v.ResultFlag > 0 && common::MemberLabels.EdgeWallMode == 0) text += " @ZUR";
        // An existing building's assessed beam without a level gets level 1,
        // in the beam table itself: the beam's sheet then shows it too.
        const bool assessed = Ductility.AssessmentMethod != 0;
        // Must come before the code is read below, or the label would miss the level just set.
        if (assessed && ExistingBuildingProject() && BeamPerformanceCode(i) == 0) Model.BeamTable[i].PerformanceMark = 1;
        const std::int32_t code = BeamPerformanceCode(i);
        if (assessed && code > 0 && common::MemberLabels.EdgeWallMode == 0)
            text += "-" + common::PerfLevelCode(code, colour);
        if (ExistingBuildingProject() && v.DamageLevel > 0) text += "_" + DamageText(v.DamageLevel);
        common::Axes.LastDirectionDeg = a;
        PlanView.MemberLabelAngle = static_cast<float>(a);
        DrawPlanLabel(text, lx, ly, size, colour, a);
    }
}

void ColumnMarks(std::int32_t storey, double size) {
    const double s = PlanScale();
    const std::int32_t divisor = Model.ColumnDivisor;
    for (std::int32_t i = 1; i <= 15001; ++i) {
        const std::int32_t number = ColumnNumber(i);
        if (!OnStorey(number, storey, divisor)) {
            if (number == 0) break;
            continue;
        }
        // The column's number within its storey is also its node: with divisor 1000, column 3012
        // on storey 3 stands at node 12. The range test keeps n inside the node tables.
        const std::int32_t n = number - storey * divisor;
        if (n < 1 || n > 10001 || NodeAxis1(n) == 0 || NodeAxis2(n) == 0) continue;
        const double b = ColumnWidth(i), h = ColumnDepth(i);
        const double ox = NodeColumnOffsetX(n), oy = NodeColumnOffsetY(n);
        double dx = 0, dy = 0;
        const std::int32_t shape = NodeColumnShape(n);
        if (shape == 1) {
            // Distance in cm from the axis crossing to one face, in the column's own directions.
            // For a width of 40, an offset of -100 mm gives 30, 100 mm gives 10 and 0 gives 20.
            // The pair is then rotated into the plan.
            const double u = ox < 0 ? b - std::fabs(ox) / 10 : ox > 0 ? ox / 10 : b / 2;
            const double v = oy < 0 ? h - std::fabs(oy) / 10 : oy > 0 ? oy / 10 : h / 2;
            const double t = -NodeColumnAngle(n) / DegPerRad;
            dx = std::floor((u * std::cos(t) - v * std::sin(t)) / 100 * s);
            dy = std::floor((u * std::sin(t) + v * std::cos(t)) / 100 * s);
        } else if (shape == 2) {
            // Adding the full width to the negative half leaves half the width plus the offset,
            // the lower right corner of the square round the circle. Other shapes keep dx and dy
            // at 0.
            dx = Nearest((-b / 2 + ox / 10) * s / 100) + 2 * std::floor(s * b / 200);
            dy = Nearest((-b / 2 + oy / 10) * s / 100) + 2 * std::floor(s * b / 200);
        }
        const double px = Nearest((common::AxisCrossX(NodeAxis1(n), NodeAxis2(n)) + PlanOffsetX()) * s) + 1;
        const double py = Nearest((common::AxisCrossY(NodeAxis1(n), NodeAxis2(n)) + PlanOffsetY()) * s) + 1;
        const PlanColumnValues& v = ColumnValues(i);
        const double lx = px + dx + 5;
        // A label row replaces the offset from the column's size: row 2 at label height 11 puts
        // the text 22 pixels below the crossing.
        const double ly = v.LabelRow > 0 ? py + size * v.LabelRow : py + dy + 9;
        if (lx < 0 || lx > ScreenPixelsX() || ly < 0 || ly > ScreenPixelsY()) continue;
        std::int32_t colour = BuildingChecks.ColumnStatus[i] != 0 ? 12 : (ColumnFlags(i) & 1) ? 7 : PlanView.PlanTextColour;
        std::string text = common::ElementLetter("S") + std::to_string(number);
        const std::int32_t edgeMode = common::MemberLabels.EdgeWallMode;
        const std::int32_t code = ColumnPerformanceCode(i);
        if (Ductility.AssessmentMethod != 0 && code > 0 && edgeMode == 0)
            text += "-" + common::PerfLevelCode(code, colour);
        if (ExistingBuildingProject() && v.DamageLevel > 0) text += "_" + DamageText(v.DamageLevel);
        if (ColumnZurValue(i) > 100 && edgeMode == 0) text += " @ZUR";
        // In edge-wall editing a wall offered on the storey of the edges
        // shows its group: the diaphragm block the edge search took it in.
        if (edgeMode == 1 && v.WallMark > 0 && common::MemberLabels.EdgeWallStorey == storey)
            text += "-" + std::to_string(Model.ColumnTable[i].DiaphragmCopy);
        DrawPlanLabel(text, lx, ly, size, colour, 0);
    }
}

// The labels of the masonry wall pieces of the storey shown, from 100
// pixels per metre: the piece number, and for a piece longer than 90 cm its
// thickness and length (cm), along the wall in yellow.
void MasonryPieceMarks(double size) {
    const double s = PlanScale();
    const MasonryPierState& m = MasonryPiers;
    if (s < 100 || m.MasonryWallCount == 0) return;
    // Entry 0 of the table is not used, so the last valid index is its size less one; the stored
    // count is cut to that.
    const std::int32_t count = std::min<std::int32_t>(m.MasonryWallCount, static_cast<std::int32_t>(m.MasonryWallTable.size()) - 1);
    for (std::int32_t i = 1; i <= count; ++i) {
        const MasonryWallSegment& piece = m.MasonryWallTable[static_cast<std::size_t>(i)];
        if (piece.Storey != Model.CurrentStorey) continue;
        std::string text = common::ElementLetter("W") + rt::LTrim(rt::Str(piece.SegNo));
        // The thickness is not trimmed, so a blank that Str puts in front of it stays as the gap
        // after the piece number.
        if (piece.Lw > 90)
            text += rt::Str(static_cast<std::int32_t>(Nearest(piece.Bw))) + "/" +
                    rt::LTrim(rt::Str(static_cast<std::int32_t>(Nearest(piece.Lw))));
        // A fifth of the label height per character, moved back along the wall: ten characters at
        // height 11 give 22 pixels, to the left for direction 1 and downwards otherwise.
        const double w = 0.2 * static_cast<double>(text.size()) * size;
        const double angle = piece.Angle * DegPerRad;
        PlanView.MemberLabelAngle = static_cast<float>(angle);
        double lx = Nearest((piece.X + PlanOffsetX()) * s), ly = Nearest((piece.Y + PlanOffsetY()) * s);
        if (piece.Dir == 1) {
            lx -= w;
            ly += 0.35 * size;
        } else {
            lx += 0.35 * size;
            ly += w;
        }
        DrawPlanLabel(text, lx, ly, size, 14, angle);
    }
}

}  // namespace

// Lines are 1 pixel wide up to 200 pixels per metre, 2 up to 400 and 3 above. The width is not set
// back afterwards.
void DrawThickPlanLine(double x1, double y1, double x2, double y2, std::int32_t colour) {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    const double s = PlanScale();
    p->SetDrawWidth(s > 400 ? 3 : s > 200 ? 2 : 1);
    DrawPlanLine(x1, y1, x2, y2, static_cast<gui::Color>(colour));
}

void DrawMemberMarks(std::int32_t storey) {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    const double size = PlanLabelHeight(PlanScale());
    const double k = size / 11;
    p->SetFontName("ZOV Light");
    SlabMarks(storey, size, k);
    BeamMarks(storey, size);
    ColumnMarks(storey, size);
    MasonryPieceMarks(size);
    const PlanViewState& v = PlanView;
    // Drawn last, so these labels lie over the members' own marks. The list is read but not
    // emptied here.
    for (std::int32_t i = 1; i <= v.DeferredLabelCount; ++i) {
        const DeferredLabel& l = v.DeferredLabels[i];
        DrawPlanLabel(rt::RTrim(l.Text), l.X, l.Y, size, v.PlanTextColour, l.Angle);
    }
}

}  // namespace virmon
